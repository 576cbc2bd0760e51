#include "mainwindow/VictoryCards.h"

#include "art/scenery/SceneryTables.h"
#include "classic/ClassicLadder.h"
#include "heroes/HeroClassKit.h"
#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/screens/DurationText.h"
#include "server/FeatureFlags.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick::mainwindow {

std::int64_t victoryReward(int level) { return classicKillReward(level); }

namespace {

std::string nameOfLevel(const std::vector<std::string>& names, int level) {
  const auto index = static_cast<std::size_t>(level - 1);
  return level >= 1 && index < names.size() ? names[index] : std::string();
}

}  // namespace

VictoryScreen victoryScreen(const GameViewModel& vm, std::string_view localeId) {
  VictoryScreen v;
  v.test = vm.classicTest.get();
  v.title = v.test ? "TEST RUSH COMPLETE" : "CLASSIC COMPLETE";
  v.note = v.test ? "Your real rush is waiting where you left it."
                  : "Choose Classic to start fresh. Your trophies and records stay.";
  v.primaryLabel = v.test ? "End test rush" : "Select mode";

  const RoguelikeHero& hero = heroDefinition(vm.classicHeroID.get().value_or("knight"));
  v.heroID = hero.id;
  v.heroName = hero.name;
  v.pet = vm.legacy.get().chosenPet();
  v.heroLine = "The keep falls silent. " + hero.name + " has beaten all 99 bosses.";
  const int level = vm.bossLevel.get();
  v.bossLine = vm.currentEncounterName() + " · +" + formatGroupedInteger(victoryReward(level), localeId) + " gold";

  v.attacksText = formatGroupedInteger(vm.totalAttacks.get(), localeId);
  const std::optional<double> elapsed = vm.classicElapsed();
  v.rushTimeText = elapsed ? screens::durationText(*elapsed) : std::string("—");

  v.showsTestNotice = v.test;
  v.showsRushCard = !v.test;
  // Only the Boolean true turns sharing on; a number or a text is off.
  v.showsShareSection = !v.test && vm.saveDefaults != nullptr && vm.featureFlags &&
                        vm.featureFlags->isOn(FeatureFlag::shareRuns);
  ClassicHeroRecord record;
  const auto& records = vm.classicRecords.get();
  if (auto it = records.find(hero.id); it != records.end()) record = it->second;
  v.rushTitle = record.clears < 2 ? hero.name + "'s first rush"
                                  : hero.name + "'s rush #" + std::to_string(record.clears);
  v.rushSubtitle = formatGroupedInteger(record.slain, localeId) + " bosses slain by this hero in Classic";
  v.clearsBadge = "×" + std::to_string(record.clears);

  const auto& names = vm.encounterNames.get();
  const auto& chapters = classicChapterNames();
  for (std::size_t i = 0; i < kChapterBossLevels.size(); ++i) {
    const int l = kChapterBossLevels[i];
    ChapterBossCell& cell = v.chapters[i];
    cell.level = l;
    cell.bossName = nameOfLevel(names, l);
    cell.gold = l == 99;
    cell.tag = cell.gold ? std::string("FINAL") : "CH " + std::to_string(l / 10);
    const std::string chapter(chapters[static_cast<std::size_t>(classicChapterIndex(l))]);
    cell.tooltip = cell.bossName + " · " + chapter;
    cell.accessibilityLabel = cell.bossName + ", boss of " + chapter;
  }

  const auto& weapons = vm.availableWeapons.get();
  const std::string& equipped = vm.equippedWeaponID.get();
  for (const Weapon& w : weapons) {
    if (w.id != equipped) continue;
    v.weapon = FinalWeaponCard{
        w, formatCompactNumber(vm.currentDamage.get()) + " damage per hit · " +
               std::to_string(vm.purchasedWeaponIDs.get().size()) + " of " + std::to_string(weapons.size()) +
               " weapons owned"};
    break;
  }

  v.goldLine = formatGroupedInteger(vm.gold.get(), localeId) + " gold remaining";
  v.trophiesLine = std::to_string(vm.unlockedAchievementIDs.get().size()) + " trophies earned";
  return v;
}

void victoryPrimary(GameViewModel& vm) {
  if (vm.classicTest.peek()) vm.endClassicTest();
  else vm.requestModePick();
}

void victoryAppeared(GameViewModel& vm) {
  vm.latestAchievement.set(std::nullopt);
  vm.markDefeatsRead();
}

}  // namespace tarnwick::mainwindow
