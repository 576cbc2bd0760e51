#include "bugreport/BugReport.h"

#include "support/Text.h"

namespace tarnwick {

namespace {

constexpr EnumName<BugReport::Category> kCategories[] = {
    {BugReport::Category::bug, "bug"},
    {BugReport::Category::crash, "crash"},
    {BugReport::Category::other, "other"},
};

bool countWithin(std::string_view text, std::size_t least, std::size_t most) {
  const std::size_t count = graphemeCount(trimmedWhitespace(text));
  return count >= least && count <= most;
}

}  // namespace

bool BugReport::isValid() const { return countWithin(title, 3, 120) && countWithin(message, 10, 4000); }

std::string_view rawValue(BugReport::Category category) { return enumToName<BugReport::Category>(kCategories, category); }

std::span<const EnumName<BugReport::Category>> jsonEnumNames(BugReport::Category) { return kCategories; }

}  // namespace tarnwick
