// VictoryCards: every text and choice of the classic victory screen, worked
// out from the model without any widget: the test or real form of the frame,
// the final boss and the hero, the stats, the hero's rush card or the test
// notice, the ten chapter bosses, the final weapon and the totals. The
// screen's two actions are here too, so the primary button reads
// `classicTest` at the tap.
//
//   VictoryScreen v = victoryScreen(vm, currentLocaleId());
//   v.title;          // "CLASSIC COMPLETE"
//   victoryPrimary(vm);  // ends the test rush or asks for a mode
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "classic/Weapons.h"
#include "raid/pets/RaidPets.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::mainwindow {

inline constexpr std::array<int, 10> kChapterBossLevels = {10, 20, 30, 40, 50, 60, 70, 80, 90, 99};

struct ChapterBossCell {
  int level = 0;
  std::string bossName;
  std::string tag;        // "CH 1" … "CH 9", "FINAL"
  bool gold = false;      // only the final boss
  std::string tooltip;    // "<boss> · <chapter>"
  std::string accessibilityLabel;  // "<boss>, boss of <chapter>"
};

struct FinalWeaponCard {
  Weapon weapon;
  std::string detail;  // "12.3K damage per hit · 4 of 12 weapons owned"
};

struct VictoryScreen {
  bool test = false;
  std::string title;         // "TEST RUSH COMPLETE" / "CLASSIC COMPLETE"
  std::string note;
  std::string primaryLabel;  // "End test rush" / "Select mode"

  std::string heroID, heroName;
  // The legacy's chosen pet: it walks beside the hero when its sheet is had.
  std::optional<RaidPet> pet;
  std::string heroLine;      // "The keep falls silent. Knight has beaten all 99 bosses."
  std::string bossLine;      // "<boss> · +2,970 gold"

  std::string attacksText;   // grouped
  std::string rushTimeText;  // durationText, or "—"

  bool showsTestNotice = false;
  bool showsShareSection = false;
  bool showsRushCard = false;
  std::string rushTitle;     // "Knight's first rush" / "Knight's rush #2"
  std::string rushSubtitle;  // "12 bosses slain by this hero in Classic"
  std::string clearsBadge;   // "×2"

  std::array<ChapterBossCell, 10> chapters;
  std::optional<FinalWeaponCard> weapon;  // none: the card is left out
  std::string goldLine;      // "1,234 gold remaining"
  std::string trophiesLine;  // "7 trophies earned"
};

inline constexpr std::string_view kTestRushNotice =
    "A test rush stays off your records, trophies and bestiary, and can't be shared. Ending it brings "
    "back your real rush.";

// The boss line's reward after the boss of `level`: level × 15, doubled for a
// chapter boss (2,970 at 99, 2,700 at 90, 1,425 at 95).
std::int64_t victoryReward(int level);

// Reads the model under observation.
VictoryScreen victoryScreen(const GameViewModel& vm, std::string_view localeId);

// The primary button: ends the test rush while `classicTest` holds at the
// tap, else asks for a mode pick.
void victoryPrimary(GameViewModel& vm);
// The screen appeared: the pending toast goes, the unread defeats are read.
void victoryAppeared(GameViewModel& vm);

}  // namespace tarnwick::mainwindow
