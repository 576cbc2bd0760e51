#include "mainwindow/SettingsRules.h"

#include <array>

#include "model/GameViewModel.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/Analytics.h"

namespace tarnwick::settings {

std::string formatVersionLabel(const std::optional<std::string>& shortVersion,
                               const std::optional<std::string>& build) {
  if (!shortVersion || !build) return std::string(kDevelopmentBuildLabel);
  return "Version " + *shortVersion + " \u00B7 Build " + *build;
}

std::string versionLabel(const BundleInfo& bundle) {
  return formatVersionLabel(bundle.string(kBundleShortVersionKey), bundle.string(kBundleVersionKey));
}

std::string appVersionLabel() { return versionLabel(BundleInfo::main()); }

std::optional<Heading> blockHeading(Block block) {
  switch (block) {
    case Block::keyboard: return Heading{"Keyboard", "keyboard", Tint::gold};
    case Block::gameplay: return Heading{"Gameplay", "gamecontroller", Tint::gold};
    case Block::soundAndEffects: return Heading{"Sound & effects", "speaker.wave.2", Tint::gold};
    case Block::general: return Heading{"General", "power", Tint::gold};
    case Block::privacy: return Heading{"Privacy", "hand.raised", Tint::gold};
    case Block::updates: return Heading{"Updates", "arrow.down.circle", Tint::gold};
    case Block::progressAndReset: return Heading{"Progress & reset", "arrow.counterclockwise", Tint::mutedGrey};
    case Block::leaderboardSettings:
    case Block::bugReport:
    case Block::leaderboardServer: return std::nullopt;
  }
  return std::nullopt;
}

bool showsServerSection(const std::optional<std::string>& releaseChannel, bool hasSaveDefaults,
                        bool showsServerSwitch, bool usesNonProductionServer) {
  return releaseChannel == "beta" && hasSaveDefaults && (showsServerSwitch || usesNonProductionServer);
}

std::vector<Block> visibleBlocks(bool hasSaveDefaults, bool showsServer) {
  std::vector<Block> blocks{Block::keyboard, Block::gameplay, Block::soundAndEffects, Block::general,
                            Block::privacy};
  if (hasSaveDefaults) blocks.push_back(Block::leaderboardSettings);
  blocks.push_back(Block::updates);
  if (hasSaveDefaults) blocks.push_back(Block::bugReport);
  if (showsServer) blocks.push_back(Block::leaderboardServer);
  blocks.push_back(Block::progressAndReset);
  return blocks;
}

bool revealFlipsServerSwitch(const std::optional<std::string>& releaseChannel, bool altHeld) {
  return releaseChannel == "beta" && altHeld;
}

StatusLine keyboardStatus(bool monitorRunning, bool hasKeyboardAccess) {
  if (monitorRunning) return {"Listening for background typing", "checkmark.circle.fill", Tint::green};
  if (hasKeyboardAccess) return {"Listener stopped \u00B7 resync to restart", "exclamationmark.circle", Tint::gold};
  return {"Keyboard permission needed", "exclamationmark.circle", Tint::gold};
}

std::string_view setupButtonHelp(bool isFirstRun) {
  return isFirstRun ? "Finish the first boss and setup appears there."
                    : "Open keyboard permissions and test background typing.";
}

std::string_view modeName(GameMode mode) { return mode == GameMode::roguelike ? "Raid" : "Classic"; }

GameplayRows gameplayRows(GameMode mode, bool hasRun) {
  return GameplayRows{.autoBuy = mode == GameMode::free, .resetBlock = hasRun};
}

std::optional<std::string> foundRelicName(const RoguelikeRun* run) {
  if (!run || run->length != RunLength::full || !run->heirloomFoundID) return std::nullopt;
  const auto& items = RelicCatalog::itemsByID();
  const auto found = items.find(*run->heirloomFoundID);
  if (found == items.end()) return std::nullopt;
  return found->second.name;
}

const std::vector<SwitchRow>& feedbackSwitches() {
  static const std::vector<SwitchRow> rows{
      {"Combat sounds", ""},
      {"Kill & death chimes", "A faint chime when a Raid enemy falls or your hero dies, even with the window closed."},
      {"Damage numbers", ""},
      {"Hit & victory effects",
       "Critical flashes mark chapter boss weak-point hits. Reduce Motion limits animation."},
  };
  return rows;
}

std::string updateStatusText(const std::string& status) { return status.empty() ? "Not checked yet." : status; }

std::string_view channelNote(UpdateChannel channel) {
  return channel == UpdateChannel::beta
             ? "Beta builds arrive first and may be unstable. Switching back to Stable waits for a stable release "
               "newer than this build."
             : "Stable releases only.";
}

std::string_view channelName(UpdateChannel channel) { return channel == UpdateChannel::beta ? "Beta" : "Stable"; }

std::string sectionToolTip(std::string_view title, bool expanded) {
  return std::string(expanded ? "Hide " : "Show ") + std::string(title);
}

const ResetTexts& resetTexts(ProgressResetAction action) {
  static const std::array<ResetTexts, 4> texts{{
      {"arrow.counterclockwise", Tint::primary, "Restart Classic", "Restart Classic", false,
       "Restart at boss 1. Classic progress, gold, weapons, trophies, missions and session key statistics will be "
       "reset. Lifetime book comparisons stay."},
      {"flag.checkered", Tint::primary, "End test rush", "End test rush", false,
       "Back to your Classic rush as you left it. Nothing from the test rush is kept."},
      {"rectangle.portrait.and.arrow.right", Tint::orange, "Abandon current run", "Abandon run", false,
       "Your current journey will end. The relics you already own stay yours."},
      {"trash", Tint::red, "Reset all progress", "Reset everything", true,
       "Erase Classic progress, the current Raid, relics, records, the bestiary and your Scribe\u2019s Shelf. This "
       "cannot be undone."},
  }};
  return texts[static_cast<std::size_t>(action)];
}

std::string resetRowText(ProgressResetAction action) { return std::string(resetTexts(action).title) + "\u2026"; }
std::string resetHeadingText(ProgressResetAction action) { return std::string(resetTexts(action).title) + "?"; }

std::string foundRelicWarning(const std::string& relicName) {
  return "You will lose " + relicName + ", the relic found this run: only death or a cleared dungeon takes it home.";
}

ResetRows progressResetRows(ResetScope scope, bool isClassic, bool hasRun, bool classicTest) {
  ResetRows rows;
  if (scope == ResetScope::gameplay) {
    if (hasRun) rows.actions.push_back(ProgressResetAction::abandonRun);
    return rows;
  }
  if (isClassic && !hasRun) {
    rows.actions.push_back(classicTest ? ProgressResetAction::endClassicTest : ProgressResetAction::restartClassic);
    rows.dividerAfterFirst = true;
  }
  rows.actions.push_back(ProgressResetAction::resetAll);
  rows.note = true;
  return rows;
}

void ProgressConfirmation::set(std::optional<ProgressResetAction> value) {
  if (pending_ == value) return;
  pending_ = value;
  if (onChange) onChange();
}

void ProgressConfirmation::open(ProgressResetAction action) { set(action); }
void ProgressConfirmation::cancel() { set(std::nullopt); }

void ProgressConfirmation::confirm(const std::function<void()>& action) {
  set(std::nullopt);
  if (action) action();
}

void ProgressConfirmation::noteState(bool isClassic, bool hasRun) {
  const std::pair<bool, bool> now{isClassic, hasRun};
  const bool changed = state_ && *state_ != now;
  state_ = now;
  if (changed) set(std::nullopt);
}

void quitGame(GameViewModel& vm, const std::function<void()>& terminate) {
  vm.saveNow();
  vm.stopMonitoring();
  if (Analytics::isEnabled()) Analytics::client().flush();
  if (terminate) terminate();
}

}  // namespace tarnwick::settings
