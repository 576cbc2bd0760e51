#include "bugreport/BugReport.h"

#include "support/Text.h"

namespace tarnwick {

namespace {

bool charactersWithin(std::string_view text, std::size_t least, std::size_t most) {
  const std::size_t count = graphemeCount(trimmedWhitespace(text));
  return count >= least && count <= most;
}

}  // namespace

bool BugReport::isValid() const {
  return charactersWithin(title, kMinTitleCharacters, kMaxTitleCharacters) &&
         charactersWithin(message, kMinMessageCharacters, kMaxMessageCharacters);
}

std::string BugReport::trimmedTitle() const { return std::string(trimmedWhitespace(title)); }
std::string BugReport::trimmedMessage() const { return std::string(trimmedWhitespace(message)); }

std::string_view rawValue(BugReport::Category category) {
  switch (category) {
    case BugReport::Category::bug:
      return "bug";
    case BugReport::Category::crash:
      return "crash";
    case BugReport::Category::other:
      return "other";
  }
  return "bug";
}

std::optional<BugReport::Category> bugReportCategory(std::string_view text) {
  for (const BugReport::Category category : BugReport::allCategories) {
    if (rawValue(category) == text) return category;
  }
  return std::nullopt;
}

std::string_view BugReportMedia::text(Failure failure) {
  switch (failure) {
    case Failure::unsupported:
      return "Use a PNG or JPEG image, or an MP4 or MOV video.";
    case Failure::tooLarge:
      return "That video is over 10 MB. Trim it or record a shorter clip.";
    case Failure::unreadable:
      return "That file could not be read.";
  }
  return "That file could not be read.";
}

}  // namespace tarnwick
