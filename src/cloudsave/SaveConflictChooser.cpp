#include "cloudsave/SaveConflictChooser.h"

#include <utility>
#include <vector>

#include "heroes/RoguelikeHero.h"
#include "support/DateText.h"
#include "support/Text.h"

namespace tarnwick {

std::string cardLabel(SaveConflictChoice choice) {
  return choice == SaveConflictChoice::keepThisMac ? "This computer" : "Other computer";
}

std::string cardHeader(SaveConflictChoice choice) { return uppercased(cardLabel(choice)); }

std::string deviceText(const SaveCopy& copy) { return copy.deviceName ? *copy.deviceName : "Another computer"; }

namespace {

std::string relativeTime(const SaveCopy& copy, Date now, std::string_view localeId) {
  return relativeDateText(copy.updatedAt, now, RelativeDatePresentation::numeric, localeId);
}

std::string heirloomCount(std::int64_t heirlooms) {
  return std::to_string(heirlooms) + (heirlooms == 1 ? " heirloom" : " heirlooms");
}

}  // namespace

std::string updatedText(const SaveCopy& copy, Date now, std::string_view localeId) {
  return "updated " + relativeTime(copy, now, localeId);
}

std::string levelText(const SaveSnapshotSummary::Classic& classic) {
  return "Lv " + std::to_string(classic.bossLevel);
}

std::string goldText(const SaveSnapshotSummary::Classic& classic, std::string_view localeId) {
  return formatGroupedInteger(classic.gold, localeId) + " gold";
}

std::optional<std::string> heroText(const SaveSnapshotSummary::Classic& classic) {
  if (!classic.heroID) return std::nullopt;
  return RoguelikeHero::lookup(*classic.heroID).name;
}

std::string pictureName(const SaveSnapshotSummary::Classic& classic) {
  return classic.creatureID ? *classic.creatureID : classic.bossName;
}

std::optional<RaidLines> raidLines(const SaveSnapshotSummary& summary) {
  if (!summary.raid) return std::nullopt;
  const SaveSnapshotSummary::Raid& raid = *summary.raid;
  return RaidLines{raid.heroClass + " in the " + raid.realm, raid.foeName, heirloomCount(raid.heirlooms)};
}

std::string accessibilityDescription(const SaveCopy& copy, SaveConflictChoice choice, Date now,
                                     std::string_view localeId) {
  const SaveSnapshotSummary::Classic& classic = copy.summary.classic;
  std::vector<std::string> parts;
  parts.push_back(cardLabel(choice) + ", " + deviceText(copy) + ", updated " + relativeTime(copy, now, localeId));
  parts.push_back("Classic level " + std::to_string(classic.bossLevel) + ", " + classic.bossName + ", " +
                  goldText(classic, localeId));
  if (std::optional<std::string> hero = heroText(classic)) parts.push_back(*hero);
  if (const auto& raid = copy.summary.raid) {
    std::string text = "Raid: " + raid->heroClass + " in the " + raid->realm;
    if (raid->foeName) text += ", facing " + *raid->foeName;
    text += ", " + heirloomCount(raid->heirlooms);
    parts.push_back(std::move(text));
  } else {
    parts.push_back("No Raid run");
  }
  if (copy.isFurther) parts.push_back("Further along");
  // The card's children are hidden from screen readers, so its note is said here.
  if (!copy.opensHere) parts.emplace_back(kUnopenableCopyNote);
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += ", ";
    out += part;
  }
  return out;
}

const SaveCopy& copyOf(const SaveConflict& conflict, SaveConflictChoice choice) {
  return choice == SaveConflictChoice::keepThisMac ? conflict.local : conflict.remote;
}

std::optional<SaveConflictChoice> keepableSelection(const SaveConflictChooserState& state,
                                                    const std::optional<SaveConflict>& conflict) {
  if (!state.selection || !conflict) return std::nullopt;
  if (!copyOf(*conflict, *state.selection).opensHere) return std::nullopt;
  return state.selection;
}

std::string keepButtonTitle(std::optional<SaveConflictChoice> selection, bool online) {
  if (!online) return "Reconnect to choose";
  if (!selection) return "Choose a save to keep";
  return *selection == SaveConflictChoice::keepThisMac ? "Keep this computer\u2019s save"
                                                       : "Keep the other computer\u2019s save";
}

bool keepButtonEnabled(std::optional<SaveConflictChoice> selection, bool online, bool working) {
  return selection && online && !working;
}

bool keepButtonActiveLook(std::optional<SaveConflictChoice> selection, bool online, bool working) {
  return keepButtonEnabled(selection, online, working) || working;
}

// The state and the repaint hook, shared with a running request so that its
// answer lands only while this chooser is still the window's content.
struct SaveConflictChooser::Shared {
  SaveConflictChooserState state;
  std::function<void()> changed;
};

SaveConflictChooser::SaveConflictChooser(SaveConflictSource source, TaskScope& tasks, std::function<void()> changed)
    : source_(std::move(source)), tasks_(tasks), shared_(std::make_shared<Shared>()) {
  shared_->changed = std::move(changed);
}

SaveConflictChooser::~SaveConflictChooser() = default;

const SaveConflictChooserState& SaveConflictChooser::state() const { return shared_->state; }

const std::optional<SaveConflict>& SaveConflictChooser::conflict() const {
  static const std::optional<SaveConflict> none;
  return source_.conflict ? source_.conflict->peek() : none;
}

bool SaveConflictChooser::online() const { return source_.online ? source_.online->peek() : true; }

void SaveConflictChooser::notify() {
  if (shared_->changed) shared_->changed();
}

void SaveConflictChooser::choose(SaveConflictChoice choice) {
  SaveConflictChooserState& s = shared_->state;
  const std::optional<SaveConflict>& pending = conflict();
  if (!pending || copyOf(*pending, choice).opensHere) s.selection = choice;
  s.focused = true;
  notify();
}

void SaveConflictChooser::focusByClick() {
  if (shared_->state.focused) return;
  shared_->state.focused = true;
  notify();
}

void SaveConflictChooser::dropFocus() {
  if (!shared_->state.focused) return;
  shared_->state.focused = false;
  notify();
}

bool SaveConflictChooser::handleKey(ChooserKey key) {
  SaveConflictChooserState& s = shared_->state;
  if (!s.focused || !conflict()) return false;
  switch (key) {
    case ChooserKey::left:
    case ChooserKey::right: {
      const SaveConflictChoice choice =
          key == ChooserKey::left ? SaveConflictChoice::keepThisMac : SaveConflictChoice::keepOtherMac;
      if (copyOf(*conflict(), choice).opensHere) {
        s.selection = choice;
        notify();
      }
      return true;
    }
    case ChooserKey::returnKey:
      keep();
      return keepableSelection(s, conflict()).has_value();
  }
  return false;
}

void SaveConflictChooser::keep() {
  SaveConflictChooserState& s = shared_->state;
  const std::optional<SaveConflictChoice> choice = keepableSelection(s, conflict());
  if (!choice || !online() || s.working || !source_.resolve) return;
  s.working = true;
  s.failure.reset();
  notify();
  tasks_.spawn(resolve(source_.resolve, *choice, shared_));
}

Async<void> SaveConflictChooser::resolve(std::function<Async<Status<SaveSyncError>>(SaveConflictChoice)> resolve,
                                         SaveConflictChoice choice, std::weak_ptr<Shared> shared) {
  const Status<SaveSyncError> settled = co_await resolve(choice);
  std::shared_ptr<Shared> still = shared.lock();
  if (!still) co_return;
  still->state.working = false;
  if (!settled) still->state.failure = std::string(kResolveFailedText);
  if (still->changed) still->changed();
}

}  // namespace tarnwick
