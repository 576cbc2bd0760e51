// BugReport: what the player fills in to report a problem, and the rule of
// whether it may be sent.
//
//   BugReport report{.category = BugReport::Category::crash, .title = "Stuck", .message = "The boss froze."};
//   report.isValid();   // the title and message, trimmed, are long enough
//
// A plain value, safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Json.h"

namespace tarnwick {

// One attachment: a JPEG image or a video file, as the bytes to send.
struct BugReportMedia {
  std::vector<std::uint8_t> data;
  bool isVideo = false;

  friend bool operator==(const BugReportMedia&, const BugReportMedia&) = default;
};

struct BugReport {
  enum class Category { bug, crash, other };

  Category category = Category::bug;
  std::string title;
  std::string message;
  std::optional<BugReportMedia> attachment;

  // The title, trimmed of white space and line breaks at both ends, has 3 to
  // 120 characters and the message, trimmed the same way, 10 to 4000;
  // characters as the player sees them.
  bool isValid() const;

  friend bool operator==(const BugReport&, const BugReport&) = default;
};

// The category's wire text: "bug", "crash", "other".
std::string_view rawValue(BugReport::Category category);
std::span<const EnumName<BugReport::Category>> jsonEnumNames(BugReport::Category);

}  // namespace tarnwick
