// The report form's rules and texts, apart from its widgets: the counters
// beside the field labels, the category chips, when Send and a drop are
// allowed, the line each send outcome leaves, what a drop on the form does,
// the attachment row's three forms and the drop overlay's titles.
//
//   bugreport::titleCounter(report);     // "7/120"
//   bugreport::messageCounter(report);   // "at least 10 characters", then "10/4000"
//   bugreport::dropOn(draft.canAcceptDrop(), items);   // accept? and attach what?
//
// Counts are user-perceived characters of the text trimmed at both ends, as
// BugReport::isValid counts them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "bugreport/BugReport.h"
#include "bugreport/BugReportOutcome.h"

namespace tarnwick::bugreport {

inline constexpr std::string_view kWindowTitle = "Report a bug";
inline constexpr std::string_view kHeaderTitle = "Report a bug";
inline constexpr std::string_view kHeaderCaption = "Tell us what went wrong. Short and specific helps most.";
inline constexpr std::string_view kThanks = "Thanks, your report was sent.";
inline constexpr std::string_view kSendAnother = "Send another";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kSendReport = "Send report";
inline constexpr std::string_view kSending = "Sending…";
inline constexpr std::string_view kTypeLabel = "Type";
inline constexpr std::string_view kTitleLabel = "Title";
inline constexpr std::string_view kMessageLabel = "What happened?";
inline constexpr std::string_view kAttachmentLabel = "Attachment";
inline constexpr std::string_view kAttachmentDetail = "optional · image, or video up to 10 MB";
inline constexpr std::string_view kTitlePlaceholder = "e.g. Berserker animation is cut off";
inline constexpr std::string_view kMessagePlaceholder =
    "What were you doing, what did you expect, what happened instead?";
inline constexpr std::string_view kNotice =
    "This becomes a public issue with your leaderboard name, app and system version. An attachment is visible "
    "to anyone with the link, so check it for private windows (and a recording for sound).";
inline constexpr std::string_view kNoticeSymbol = "lock.open";
inline constexpr std::string_view kProblemSymbol = "exclamationmark.triangle.fill";
inline constexpr std::string_view kHeaderSymbol = "ladybug.fill";
inline constexpr std::string_view kThanksSymbol = "checkmark.circle.fill";

// The settings entry.
inline constexpr std::string_view kSectionTitle = "Report a bug";
inline constexpr std::string_view kSectionSymbol = "ladybug";
inline constexpr std::string_view kSectionNote =
    "Reports are sent with your leaderboard name. Join the leaderboard to send one.";
inline constexpr std::string_view kSectionButton = "Report a bug…";

// Attachments.
inline constexpr std::string_view kAttaching = "Attaching…";
inline constexpr std::string_view kRemove = "Remove";
inline constexpr std::string_view kChooseAttachment = "Drop or choose an image or video…";
inline constexpr std::string_view kChooseSymbol = "paperclip";
inline constexpr std::string_view kVideoSymbol = "play.circle.fill";
inline constexpr std::string_view kDroppedImageName = "Dropped image";
inline constexpr std::string_view kFileDialogTitle = "Choose an image or video";
inline constexpr std::string_view kDropToAttach = "Drop to attach";
inline constexpr std::string_view kDropToReplace = "Drop to replace the attachment";
inline constexpr std::string_view kDropCaption = "PNG or JPEG, or an MP4 or MOV up to 10 MB";

// "7/120": the trimmed title's characters of at most 120.
std::string titleCounter(const BugReport& report);
// "at least 10 characters" below ten trimmed characters, then "10/4000".
std::string messageCounter(const BugReport& report);
// The message editor's placeholder shows while nothing at all is typed (a
// space counts).
bool showsMessagePlaceholder(const BugReport& report);

struct Chip {
  BugReport::Category category;
  std::string_view text;
  std::string_view symbol;
};
// Bug, Crash, Other, in that order.
std::span<const Chip> chips();
bool isChipSelected(const BugReport& report, BugReport::Category category);

// Send is enabled with no send running and a valid report.
bool canSend(const BugReport& report, bool isSending);
// A drop is taken only with no thanks shown and nothing running.
bool canAcceptDrop(bool didSend, bool isSending, bool isLoadingMedia);

// The line a send's outcome leaves under the fields; none after a success.
std::optional<std::string> problemText(const BugReportOutcome& outcome);

// What the first item of a drag offers, as the form's drop target sees it.
struct DroppedItem {
  enum class Kind {
    fileURL,   // a file on this machine: `file`
    otherURL,  // a web link or any URL not naming a local file
    image,     // picture data with no file behind it
    nothing,   // none of those (text, an unknown type)
  };
  Kind kind = Kind::nothing;
  std::filesystem::path file;
};

// What a drop does: whether the target takes it, and then what it attaches.
struct DropDecision {
  enum class Attach { none, file, image };
  bool accepted = false;
  Attach attach = Attach::none;
  std::filesystem::path file;
  friend bool operator==(const DropDecision&, const DropDecision&) = default;
};
// Only the first item counts. A URL or an image is accepted while a drop may
// be taken; a URL that names no local file is then ignored.
DropDecision dropOn(bool canAcceptDrop, std::span<const DroppedItem> items);

// The attachment block's row.
struct AttachmentRow {
  enum class Form { loading, attached, empty };
  Form form = Form::empty;
  std::string text;    // "Attaching…", the attachment's name, or the choose label
  std::string detail;  // attached only: "Video" or "Screenshot", " · ", the size
  bool video = false;
};
// `sizeText` is the attachment's byte count as the desktop writes it
// ("1.2 MB"); the widgets supply it.
AttachmentRow attachmentRow(bool isLoadingMedia, const std::optional<BugReportMedia>& attachment,
                            std::string_view sizeText);

// The drop overlay shows while a drag the form would take is over it.
bool showsDropOverlay(bool isDropTargeted, bool canAcceptDrop);
std::string_view dropOverlayTitle(bool hasAttachment);

}  // namespace tarnwick::bugreport
