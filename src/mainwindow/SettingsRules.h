// The settings panel's rules: the version text, which blocks and rows show,
// the keyboard status line, the found relic's name, the four progress
// resets with their texts and their one shared confirmation, and Quit.
// Plain functions of model values; mainwindow/views/SettingsPanel lays them
// out.
//
//   auto rows = settings::progressResetRows(Scope::reset, isClassic, hasRun, test);
//   confirmation.confirm(ProgressResetAction::resetAll, [&] { vm.resetAllProgress(); });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raid/engine/RunValues.h"
#include "services/AppUpdateManager.h"
#include "support/BuildInfo.h"

namespace tarnwick {
class GameViewModel;
struct RoguelikeRun;
}  // namespace tarnwick

namespace tarnwick::settings {

// ------------------------------------------------------------ version text

inline constexpr std::string_view kDevelopmentBuildLabel = "Development build";

// "Version <short> · Build <build>", or "Development build" when either is
// missing. Both values go in as they stand, empty ones too.
std::string formatVersionLabel(const std::optional<std::string>& shortVersion,
                               const std::optional<std::string>& build);
// The label of a build's information dictionary (a value counts only as text).
std::string versionLabel(const BundleInfo& bundle);
// The running build's label, read afresh on every call.
std::string appVersionLabel();

// ---------------------------------------------------------------- colours

// The colours the rules name; the views map them onto the palette.
enum class Tint { primary, secondary, gold, green, mutedGrey, orange, red, coral };

// ------------------------------------------------------------ the panel

// The ten blocks of the scrolling column, in order.
enum class Block {
  keyboard,
  gameplay,
  soundAndEffects,
  general,
  privacy,
  leaderboardSettings,
  updates,
  bugReport,
  leaderboardServer,
  progressAndReset
};

struct Heading {
  std::string_view title;
  std::string_view symbol;
  Tint tint;
};
// The card or section heading of the seven blocks the panel draws itself;
// none for the three other subsystems draw.
std::optional<Heading> blockHeading(Block block);

// Whether the hidden game-server block shows: a "beta" build with a
// preferences store, where the player revealed it or a non-production
// server is in use.
bool showsServerSection(const std::optional<std::string>& releaseChannel, bool hasSaveDefaults,
                        bool showsServerSwitch, bool usesNonProductionServer);
// The blocks shown, in order.
std::vector<Block> visibleBlocks(bool hasSaveDefaults, bool showsServerSection);

// The version text's click: whether it flips the server switch. Only an
// Alt-click on a "beta" build does.
bool revealFlipsServerSwitch(const std::optional<std::string>& releaseChannel, bool altHeld);

// ---------------------------------------------------------------- keyboard

struct StatusLine {
  std::string_view text;
  std::string_view symbol;
  Tint tint;
};
StatusLine keyboardStatus(bool monitorRunning, bool hasKeyboardAccess);

inline constexpr std::string_view kSetupButtonLabel = "Setup & typing test";
inline constexpr std::string_view kResyncButtonLabel = "Resync";
inline constexpr std::string_view kResyncHelp =
    "Restart the key listener if typing stopped attacking. Your run keeps going.";
std::string_view setupButtonHelp(bool isFirstRun);

// ---------------------------------------------------------------- gameplay

std::string_view modeName(GameMode mode);
inline constexpr std::string_view kSwitchModeHelp = "Switch modes. Each mode keeps its own progress.";
inline constexpr std::string_view kAutoBuyNote = "Buy the next stronger weapon when you can afford it.";

struct GameplayRows {
  bool autoBuy = false;     // the auto-buy switch and its note
  bool resetBlock = false;  // the gameplay-scope progress reset
};
GameplayRows gameplayRows(GameMode mode, bool hasRun);

// The name of the relic the active run found, as the catalogue lists it;
// none for no run, a test run, no find or an id the catalogue lacks.
std::optional<std::string> foundRelicName(const RoguelikeRun* run);

// ------------------------------------------------------- sound & effects

struct SwitchRow {
  std::string_view label;
  std::string_view help;  // empty: none
};
// "Combat sounds", "Kill & death chimes", "Damage numbers", "Hit & victory
// effects", in that order.
const std::vector<SwitchRow>& feedbackSwitches();

// ------------------------------------------------------- privacy, updates

inline constexpr std::string_view kAnalyticsLabel = "Share anonymous usage & errors";
inline constexpr std::string_view kAnalyticsNote =
    "Helps fix crashes and see which features get used. Never includes which keys you press.";

// The installer's status, or "Not checked yet." when it is empty.
std::string updateStatusText(const std::string& status);
std::string_view channelNote(UpdateChannel channel);
std::string_view channelName(UpdateChannel channel);
inline constexpr std::string_view kUpdateReadyNote =
    "When an update is ready, choose Install Update. Tarnwick saves and relaunches by itself.";
inline constexpr std::string_view kDevelopmentUpdatesNote = "Release builds update themselves from Tarnwick's update server.";

// The collapsible heading's tooltip.
std::string sectionToolTip(std::string_view title, bool expanded);

// --------------------------------------------------------- progress reset

enum class ProgressResetAction { restartClassic, endClassicTest, abandonRun, resetAll };

struct ResetTexts {
  std::string_view symbol;
  Tint symbolTint;
  std::string_view title;
  std::string_view confirmLabel;
  bool destructive;
  std::string_view description;
};
const ResetTexts& resetTexts(ProgressResetAction action);
std::string resetRowText(ProgressResetAction action);      // title + "…"
std::string resetHeadingText(ProgressResetAction action);  // title + "?"
// The abandon confirmation's warning about the relic found this run.
std::string foundRelicWarning(const std::string& relicName);
inline constexpr std::string_view kResetKeepsSettingsNote = "App settings and permissions are kept.";

enum class ResetScope { gameplay, reset };

struct ResetRows {
  std::vector<ProgressResetAction> actions;  // top to bottom
  bool dividerAfterFirst = false;            // under the classic row
  bool note = false;                         // the closing note
};
ResetRows progressResetRows(ResetScope scope, bool isClassic, bool hasRun, bool classicTest);

// The panel's one pending confirmation, shared by both reset placements.
class ProgressConfirmation {
 public:
  const std::optional<ProgressResetAction>& pending() const { return pending_; }
  bool isPending(ProgressResetAction action) const { return pending_ == action; }
  // The row: opens this action's confirmation in place of any other.
  void open(ProgressResetAction action);
  void cancel();
  // The confirm button: clears first, then runs the action.
  void confirm(const std::function<void()>& action);
  // The game's state as the panel sees it now; a change of either closes
  // the confirmation. The first report only records it.
  void noteState(bool isClassic, bool hasRun);
  // Called after every change of `pending`.
  std::function<void()> onChange;

 private:
  void set(std::optional<ProgressResetAction> value);
  std::optional<ProgressResetAction> pending_;
  std::optional<std::pair<bool, bool>> state_;
};

// ------------------------------------------------------------------- quit

inline constexpr std::string_view kQuitLabel = "Quit Tarnwick";

// The one way to quit from a screen: saves, stops monitoring, flushes
// analytics when enabled, then asks the application to end.
void quitGame(GameViewModel& vm, const std::function<void()>& terminate);

}  // namespace tarnwick::settings
