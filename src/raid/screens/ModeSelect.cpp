#include "raid/screens/ModeSelect.h"

#include <algorithm>
#include <cmath>

#include "art/layers/Palette.h"
#include "heroes/RoguelikeHero.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick::screens {

namespace {

using Phase = RoguelikeRun::Phase;

constexpr std::string_view kRaidLong =
    "Pick a hero and fight on for as long as you last. A fight takes about an hour; after every win, choose your "
    "next enemy, and every three fights a new realm, closed by its boss. Enemies and silence only get harsher.";
constexpr std::string_view kRaidWaiting = "Your raid is waiting where you left it.";
constexpr std::string_view kClassicPlain =
    "The classic Tarnwick: pick a hero, then 99 bosses, gold, weapons, missions and trophies. Take as long as you "
    "like.";

std::string completeRushText(const std::optional<std::string>& firstWeapon) {
  std::string text = "Start again at boss 1 with 100 gold";
  if (firstWeapon) text += " and the " + *firstWeapon;
  return text + ". Your earned trophies stay unlocked.";
}

std::string confirmTitle(GameMode chosen, const RoguelikeRun* run, bool isComplete, int64_t bossLevel) {
  if (chosen == GameMode::roguelike) {
    if (!run) return "Start a raid";
    return run->isOver() ? "See how the raid ended" : "Resume raid";
  }
  if (isComplete) return "Start new rush";
  return bossLevel < 2 ? "Start Classic" : "Resume Classic";
}

}  // namespace

GameMode chosenMode(std::optional<GameMode> draftMode, GameMode mode) { return draftMode.value_or(mode); }

std::string ModeProgress::percentText() const {
  return std::to_string(truncateToInt64(std::floor(value * 100))) + "%";
}

double ModeProgress::shownValue() const { return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0); }

std::string raidPhaseLine(const RoguelikeRun& run) {
  switch (run.phase) {
    case Phase::choosingRealm:
      return run.realmIDs.empty() ? "Choosing the first realm" : "Choosing the next realm";
    case Phase::choosingFoe: return "Choosing the next enemy";
    case Phase::fighting: {
      // Rounded up: a foe with any health left never reads 0 %.
      const double left = std::ceil(run.enemyHP / std::max(run.enemyMaxHP, 1.0) * 100);
      return "Fighting " + run.foeName() + ", " + std::to_string(truncateToInt64(left)) + "% of its health left";
    }
    case Phase::looting: return "A chest waits to be opened";
    case Phase::dead: return "The hero fell at level " + std::to_string(run.level);
    case Phase::cleared: return "The dungeon boss is beaten";
  }
  return {};
}

RaidSummary raidSummary(const RoguelikeRun& run) {
  RaidSummary s;
  switch (run.phase) {
    case Phase::cleared:
      s.status = RaidSummary::Status::cleared;
      s.badge = "DUNGEON CLEARED";
      s.color = layers::Palette::gold();
      break;
    case Phase::dead:
      s.status = RaidSummary::Status::lost;
      s.badge = "RAID LOST";
      s.color = layers::systemColor(layers::SystemColor::red);
      break;
    default:
      s.status = RaidSummary::Status::inProgress;
      s.badge = "RAID IN PROGRESS";
      s.color = layers::systemColor(layers::SystemColor::green);
      break;
  }
  s.heroLine = run.hero().name + " · Level " + std::to_string(run.level);
  if (run.difficultyStored) s.heroLine += " · " + std::string(run.difficultyStored->name());
  s.heroLine += " · " + (run.realmIDs.empty() ? std::string("Before the first realm") : run.realmLabel());
  s.phaseLine = raidPhaseLine(run);
  s.dungeon = {"DUNGEON", run.progress()};
  return s;
}

std::string ModeCard::accessibilityLabel() const { return title + ". " + description; }

ModeSelectScreen modeSelectScreen(const ModeSelectInputs& in) {
  ModeSelectScreen s;
  s.chosen = chosenMode(in.draftMode, in.mode);
  const RoguelikeRun* run = in.storedRun;

  ModeCard& raid = s.raid;
  raid.mode = GameMode::roguelike;
  raid.title = "Raid";
  // An id the roster lacks shows the default hero.
  raid.heroID = run ? RoguelikeHero::lookup(run->heroID).id : "archer";
  raid.description = run ? kRaidWaiting : kRaidLong;
  if (run) raid.summary = raidSummary(*run);
  raid.tagline = uppercased("Heroes · Relics · Realms");
  raid.selected = s.chosen == GameMode::roguelike;

  ModeCard& classic = s.classic;
  classic.mode = GameMode::free;
  classic.title = "Classic";
  classic.heroID = in.isComplete ? "knight" : RoguelikeHero::lookup(in.classicHeroID.value_or("knight")).id;
  classic.description = in.isComplete ? completeRushText(in.firstWeaponName) : std::string(kClassicPlain);
  if (!in.isComplete && in.bossLevel > 1)
    classic.bar = ModeProgress{"BOSS " + std::to_string(in.bossLevel) + " OF 99",
                               static_cast<double>(in.bossLevel - 1) / 99};
  classic.tagline = uppercased(in.isComplete ? "Fresh rush · Trophies kept" : "Heroes · Weapons · Missions · Trophies");
  classic.selected = s.chosen == GameMode::free;

  s.confirmTitle = confirmTitle(s.chosen, run, in.isComplete, in.bossLevel);
  return s;
}

}  // namespace tarnwick::screens
