#include "bugreport/BugReport.h"

#include "support/Text.h"

namespace tarnwick {

namespace {

constexpr EnumName<BugReport::Category> kCategories[] = {
    {BugReport::Category::bug, "bug"},
    {BugReport::Category::crash, "crash"},
    {BugReport::Category::other, "other"},
};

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
  return enumToName<BugReport::Category>(kCategories, category);
}

std::optional<BugReport::Category> bugReportCategory(std::string_view text) {
  return enumFromName<BugReport::Category>(kCategories, text);
}

std::span<const EnumName<BugReport::Category>> jsonEnumNames(BugReport::Category) { return kCategories; }

std::string_view BugReportMedia::text(Failure failure) {
  switch (failure) {
    case Failure::unsupported:
      return "Use a PNG or JPEG image, or an MP4 or MOV video.";
    case Failure::tooLarge:
      return "That video is over 10 MB. Trim it or record a shorter clip.";
    case Failure::unreadable:
      return "That file could not be read.";
    case Failure::notAFile:
      return "Only a saved file can be attached, not a folder, a device or a pipe.";
    case Failure::imageTooLarge:
      return "That image is over 50 MB or 40 megapixels. Attach a smaller screenshot.";
  }
  return "That file could not be read.";
}

}  // namespace tarnwick
