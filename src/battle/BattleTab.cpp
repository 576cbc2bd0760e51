#include "battle/BattleTab.h"

#include <algorithm>
#include <cmath>

#include "art/layers/Palette.h"
#include "art/scenery/SceneryTables.h"
#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "support/NumberFormat.h"

namespace tarnwick::battle {

std::optional<double> clearance(double headerHeight) {
  if (!(headerHeight > 0)) return std::nullopt;
  return headerHeight + 16 + 8;
}

bool isRaidFight(const FightStage& stage) { return stage.dungeonID.has_value(); }

std::string rankPrefix(BossRank rank) {
  switch (rank) {
    case BossRank::none: return "";
    case BossRank::realm: return "REALM BOSS · ";
    case BossRank::dungeon: return "DUNGEON BOSS · ";
    case BossRank::worldEvent: return "WORLD EVENT · ";
  }
  return "";
}

HealthBarArguments healthBarArguments(const FightStage& stage, int bossLevel, std::string_view encounterName) {
  HealthBarArguments out;
  if (stage.foe && stage.dungeonID) {
    out.name = stage.name;
    out.isGuardian = stage.isBoss;
    out.badge = rankPrefix(stage.bossRank) + "LV " + std::to_string(stage.foe->level);
    out.thresholds = false;
    out.framed = stage.bossRank != BossRank::none;
    out.hasTraits = true;
    return out;
  }
  out.name = "Lvl " + std::to_string(bossLevel) + "  ·  " + std::string(encounterName);
  out.isGuardian = isChapterBossLevel(bossLevel);
  out.badge = "CHAPTER BOSS";
  out.thresholds = true;
  return out;
}

double phaseMarkX(double fraction, double barWidth) { return fraction * std::max(barWidth - 6, 0.0) + 3; }

bool showsChapterBox(bool raidRunActive, int bossLevel) { return !raidRunActive && isChapterBossLevel(bossLevel); }

ChapterBoxHeading chapterBoxHeading(std::optional<GuardianPhase> phase, int bossLevel) {
  if (!phase) return {"CHAPTER BOSS DEFEATED · +" + std::to_string(classicKillReward(bossLevel)) + " GOLD", {}, {}};
  const GuardianPhaseLabel label = guardianPhaseLabel(*phase);
  return {std::string(label.label), std::string(label.symbol), std::string(label.hint)};
}

FightHeaderState fightHeaderState(const FightStage& stage, int bossLevel, std::string_view encounterName,
                                  std::optional<GuardianPhase> phase, bool raidRunActive, std::string goalLine) {
  FightHeaderState state;
  state.bar = healthBarArguments(stage, bossLevel, encounterName);
  if (showsChapterBox(raidRunActive, bossLevel)) state.chapterBox = chapterBoxHeading(phase, bossLevel);
  state.goalLine = std::move(goalLine);
  return state;
}

std::string strikeFirstLine(bool isComplete, bool bossSlain, int bossLevel) {
  if (isComplete) return "The keep falls silent.";
  if (bossSlain) return "Boss slain · +" + std::to_string(classicKillReward(bossLevel)) + " gold";
  return "Mash keys anywhere to slay the monster!";
}

std::string strikeAccessibilityLabel(double strikeDamage, const NumberMarks& marks) {
  return "Strike for " + formatDecimal(strikeDamage, 1, marks) + " damage";
}

double bossScale(BossRank rank) { return rank == BossRank::none ? 1.0 : 1.12; }

layers::Color rankTint(BossRank rank) {
  switch (rank) {
    case BossRank::dungeon: return layers::Palette::crimson();
    case BossRank::worldEvent: return {0.35, 0.78, 0.95, 1};
    case BossRank::none:
    case BossRank::realm: break;
  }
  return layers::Palette::gold();
}

SceneGeometry sceneGeometry(double width, double height, std::optional<double> clearance, double bossHeight) {
  double top = std::max(height - 90 - kStageRowHeight - 8, 0.0);
  if (clearance) top = std::max(top, std::max(bossHeight, 60.0) + *clearance - kStageRowHeight);
  const double stage = std::min(396.0, std::max(width - 32, 0.0));
  return {top, stage, top + kStageRowHeight - 2};
}

PetPlacement petPlacement(double halfWidth, double stageWidth) {
  const double slot = std::max(roundHalfAwayFromZero(2 + halfWidth), 24.0);
  const double t = std::clamp((stageWidth - 276) / 120, 0.0, 1.0);
  const double gap = 24 + 6 * t;
  const double lead = roundHalfAwayFromZero(std::max(halfWidth + slot - 48, 0.0) + gap);
  return {slot, gap, lead};
}

std::array<std::string, 4> sceneKey(const FightStage& stage) {
  return {std::to_string(stage.level), stage.name, stage.nextBossName.value_or(""), stage.dungeonID.value_or("")};
}

const RoguelikeDungeon* sceneryDungeon(const RoguelikeDungeon* dungeon, int level) {
  return dungeon ? dungeon : classicLevelDungeon(level);
}

std::string sceneLabel(int level, std::string_view heroID, std::string_view name, const RoguelikeDungeon* dungeon) {
  std::string place;
  if (const RoguelikeDungeon* scenery = sceneryDungeon(dungeon, level))
    place = scenery->title;
  else
    place = std::string(classicChapterNames()[static_cast<std::size_t>(classicChapterIndex(level))]);
  return place + ". " + RoguelikeHero::lookup(heroID).name + " versus " + std::string(name);
}

std::string_view swingClipName(HeroAttack attack) {
  switch (attack) {
    case HeroAttack::secondary: return "secondary";
    case HeroAttack::special: return "special";
    case HeroAttack::primary: break;
  }
  return "attack";
}

double defaultClipDuration(HeroAttack attack) {
  switch (attack) {
    case HeroAttack::secondary: return 0.36;
    case HeroAttack::special: return 0.54;
    case HeroAttack::primary: break;
  }
  return 0.30;
}

std::string_view introRankText(BossRank rank) {
  switch (rank) {
    case BossRank::realm: return "REALM BOSS";
    case BossRank::dungeon: return "DUNGEON BOSS";
    case BossRank::worldEvent: return "WORLD EVENT";
    case BossRank::none: break;
  }
  return "BOSS";
}

std::string introMotto(BossRank rank, std::string_view realmTitle) {
  if (rank == BossRank::dungeon) return "Master of the dungeon. Fell it and the run is won.";
  return "Keeper of " + std::string(realmTitle);
}

std::string introLevelLine(int level, const std::optional<std::string>& realmLine) {
  std::string line = "LV " + std::to_string(level);
  if (realmLine) line += " · " + *realmLine;
  return line;
}

bool claimIntro(std::set<std::string>& introsShown, const FightStage& stage) {
  if (!stage.fightKey || stage.bossRank == BossRank::none) return false;
  return introsShown.insert(*stage.fightKey).second;
}

}  // namespace tarnwick::battle
