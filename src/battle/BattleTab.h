// The battle tab's own rules: what its header, strike panel, dungeon scene and
// boss intro show for a fight, as plain values the widgets only draw. The
// widgets live in battle/views/; everything here is tested without them.
//
//   auto bar = battle::healthBarArguments(stage, bossLevel, encounterName);
//   auto g = battle::sceneGeometry(width, height, clearance, bossHeight);
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "art/layers/Geometry.h"
#include "art/scenery/BossRank.h"
#include "classic/ClassicLadder.h"
#include "classic/SwingMix.h"
#include "heroes/RunTexts.h"
#include "model/ModelRecords.h"

namespace tarnwick {
struct RoguelikeDungeon;
}

namespace tarnwick::battle {

// --- tab layout

// The band the fight header covers: its measured height, the 16-point outer
// padding and an 8-point gap; none until a height has been measured.
std::optional<double> clearance(double headerHeight);

// A raid fight is one whose stage names a dungeon; it strikes through the
// hidden Space button and shows the hero's vitality instead of the panel.
bool isRaidFight(const FightStage& stage);

// --- fight header

// "REALM BOSS · ", "DUNGEON BOSS · ", "WORLD EVENT · "; empty for `none`.
std::string rankPrefix(BossRank rank);

// What the health bar shows. `hasTraits` marks the raid form, whose heading
// carries the foe's trait row.
struct HealthBarArguments {
  std::string name;
  bool isGuardian = false;
  std::string badge;
  bool thresholds = false;
  bool framed = false;
  bool hasTraits = false;
  friend bool operator==(const HealthBarArguments&, const HealthBarArguments&) = default;
};

// The raid form needs both a foe and a dungeon id; any other stage gets the
// classic form, named from the classic boss level and its encounter name.
HealthBarArguments healthBarArguments(const FightStage& stage, int bossLevel, std::string_view encounterName);

// The guardian phase marks, as fractions of the boss's health.
inline constexpr std::array<double, 2> kPhaseMarkFractions{0.25, 0.6};
// The leading edge of a mark on a bar `barWidth` wide (3-point inset each side).
double phaseMarkX(double fraction, double barWidth);

// The chapter box shows on classic chapter-boss levels outside a raid run.
bool showsChapterBox(bool raidRunActive, int bossLevel);

// The box's heading: a phase's title, symbol and line, or with no phase the
// defeat text "CHAPTER BOSS DEFEATED · +<gold> GOLD" alone.
struct ChapterBoxHeading {
  std::string title;
  std::optional<std::string> symbol;
  std::optional<std::string> line;
  friend bool operator==(const ChapterBoxHeading&, const ChapterBoxHeading&) = default;
};
ChapterBoxHeading chapterBoxHeading(std::optional<GuardianPhase> phase, int bossLevel);

// What the header shows apart from its live fill and numbers.
struct FightHeaderState {
  HealthBarArguments bar;
  std::optional<ChapterBoxHeading> chapterBox;  // none: no box
  std::string goalLine;
  friend bool operator==(const FightHeaderState&, const FightHeaderState&) = default;
};
FightHeaderState fightHeaderState(const FightStage& stage, int bossLevel, std::string_view encounterName,
                                  std::optional<GuardianPhase> phase, bool raidRunActive, std::string goalLine);

// --- strike panel

// The first line: the finished rush wins over a slain boss.
std::string strikeFirstLine(bool isComplete, bool bossSlain, int bossLevel);
inline constexpr std::string_view kStrikeSecondLine = "TAP SPACE OR CLICK · HOLDING DOES NOT ATTACK";
// "Strike for <d> damage", d with 0 to 1 fraction digits in `marks`.
std::string strikeAccessibilityLabel(double strikeDamage, const NumberMarks& marks = currentNumberMarks());

// --- dungeon scene

// 1.12 for a ranked boss, else 1.
double bossScale(BossRank rank);
// Gold for `none` and `realm`, crimson for `dungeon`, sky blue for a world event.
layers::Color rankTint(BossRank rank);

struct SceneGeometry {
  double top = 0;         // c: the clear space above the stage row
  double stageWidth = 0;  // S
  double feetLine = 0;    // F, from the top of the scene
  friend bool operator==(const SceneGeometry&, const SceneGeometry&) = default;
};
inline constexpr double kStageRowHeight = 132;
// `bossHeight` is the creature's display height already times the boss scale.
SceneGeometry sceneGeometry(double width, double height, std::optional<double> clearance, double bossHeight);

// Where the pet stands beside the hero: its slot, the gap and the hero's lead.
struct PetPlacement {
  double slot = 0;
  double gap = 0;
  double lead = 0;
  friend bool operator==(const PetPlacement&, const PetPlacement&) = default;
};
PetPlacement petPlacement(double halfWidth, double stageWidth);

// The key the scene's artwork task restarts on: level, name, next boss (or
// ""), and the raid dungeon's id (or ""; never a classic level's scenery).
std::array<std::string, 4> sceneKey(const FightStage& stage);

// The dungeon whose scenery the scene shows: the raid's, else the classic
// level's; null on classic levels without scenery.
const RoguelikeDungeon* sceneryDungeon(const RoguelikeDungeon* dungeon, int level);

// "<place>. <hero> versus <name>".
std::string sceneLabel(int level, std::string_view heroID, std::string_view name, const RoguelikeDungeon* dungeon);

// The hero's swing clip for an attack kind and the clip time used when its
// sheet gives none.
std::string_view swingClipName(HeroAttack attack);
double defaultClipDuration(HeroAttack attack);

// --- boss intro

inline constexpr double kIntroFadeIn = 0.35;
inline constexpr double kIntroHold = 2.8;
inline constexpr double kIntroFadeOut = 0.45;
inline constexpr double kIntroStartScale = 0.85;

// "BOSS", "REALM BOSS", "DUNGEON BOSS", "WORLD EVENT".
std::string_view introRankText(BossRank rank);
std::string introMotto(BossRank rank, std::string_view realmTitle);
std::string introLevelLine(int level, const std::optional<std::string>& realmLine);

// Claims the stage's fight for its one announcement: true when the banner is
// to show now (a ranked fight with a key not yet in `introsShown`, which it
// joins). A stage without a key or of rank `none` claims nothing.
bool claimIntro(std::set<std::string>& introsShown, const FightStage& stage);

}  // namespace tarnwick::battle
