#include "bugreport/BugReportFormRules.h"

#include <array>

#include "support/Text.h"

namespace tarnwick::bugreport {

namespace {

std::size_t trimmedCount(const std::string& text) { return graphemeCount(trimmedWhitespace(text)); }

constexpr std::array<Chip, 3> kChips{{
    {BugReport::Category::bug, "Bug", "ladybug"},
    {BugReport::Category::crash, "Crash", "bolt.trianglebadge.exclamationmark"},
    {BugReport::Category::other, "Other", "lightbulb"},
}};

}  // namespace

std::string titleCounter(const BugReport& report) {
  return std::to_string(trimmedCount(report.title)) + "/" + std::to_string(BugReport::kMaxTitleCharacters);
}

std::string messageCounter(const BugReport& report) {
  const std::size_t count = trimmedCount(report.message);
  if (count < BugReport::kMinMessageCharacters) {
    return "at least " + std::to_string(BugReport::kMinMessageCharacters) + " characters";
  }
  return std::to_string(count) + "/" + std::to_string(BugReport::kMaxMessageCharacters);
}

bool showsMessagePlaceholder(const BugReport& report) { return report.message.empty(); }

std::span<const Chip> chips() { return kChips; }

bool isChipSelected(const BugReport& report, BugReport::Category category) { return report.category == category; }

bool canSend(const BugReport& report, bool isSending) { return !isSending && report.isValid(); }

bool canAcceptDrop(bool didSend, bool isSending, bool isLoadingMedia) {
  return !didSend && !isSending && !isLoadingMedia;
}

std::optional<std::string> problemText(const BugReportOutcome& outcome) {
  using Kind = BugReportOutcome::Kind;
  switch (outcome.kind) {
    case Kind::sent: return std::nullopt;
    case Kind::rejected: return outcome.message;
    case Kind::notRegistered: return "Join the leaderboard first: reports are sent with your Tarnwick name.";
    case Kind::banned: return "This install cannot send reports.";
    case Kind::rateLimited: return "You have sent a few reports already. Try again in an hour.";
    case Kind::failed: break;
  }
  return "Could not send the report. Check your connection and try again.";
}

DropDecision dropOn(bool canAcceptDrop, std::span<const DroppedItem> items) {
  if (!canAcceptDrop || items.empty()) return {};
  const DroppedItem& first = items.front();
  switch (first.kind) {
    case DroppedItem::Kind::fileURL: return {true, DropDecision::Attach::file, first.file};
    case DroppedItem::Kind::otherURL: return {true, DropDecision::Attach::none, {}};
    case DroppedItem::Kind::image: return {true, DropDecision::Attach::image, {}};
    case DroppedItem::Kind::nothing: break;
  }
  return {};
}

AttachmentRow attachmentRow(bool isLoadingMedia, const std::optional<BugReportMedia>& attachment,
                            std::string_view sizeText) {
  if (isLoadingMedia) return {AttachmentRow::Form::loading, std::string(kAttaching), {}, false};
  if (!attachment) return {AttachmentRow::Form::empty, std::string(kChooseAttachment), {}, false};
  std::string detail = attachment->isVideo ? "Video" : "Screenshot";
  detail += " · ";
  detail += sizeText;
  return {AttachmentRow::Form::attached, attachment->name, std::move(detail), attachment->isVideo};
}

bool showsDropOverlay(bool isDropTargeted, bool canAcceptDrop) { return isDropTargeted && canAcceptDrop; }

std::string_view dropOverlayTitle(bool hasAttachment) { return hasAttachment ? kDropToReplace : kDropToAttach; }

}  // namespace tarnwick::bugreport
