#include "bugreport/BugReport.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

BugReport reportWith(std::string title, std::string message) {
  BugReport report;
  report.title = std::move(title);
  report.message = std::move(message);
  return report;
}

struct ValidityCase {
  const char* label;
  std::string title;
  std::string message;
  bool valid;
};

TEST(BugReportTest, ValidityCountsTrimmedCharactersOfTitleAndMessage) {
  const std::string message = "Gold went to zero.";
  const std::string title = "Lost gold";
  // A family of one man, one woman and two children: seven code points, one character.
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
  const ValidityCase cases[] = {
      {"two-character title", "ab", message, false},
      {"three letters inside spaces and a line break", "  abc \n", message, true},
      {"white space does not count towards three", " ab \t\n ", message, false},
      {"120 characters", repeated("x", 120), message, true},
      {"121 characters", repeated("x", 121), message, false},
      {"120 characters once trimmed", "\n " + repeated("x", 120) + " \r\n", message, true},
      {"message of 9", title, repeated("m", 9), false},
      {"message of 10", title, repeated("m", 10), true},
      {"message of 4000", title, repeated("m", 4000), true},
      {"message of 4001", title, repeated("m", 4001), false},
      {"message of 10 once trimmed", title, "\t" + repeated("m", 10) + "\n\n", true},
      {"nine letters and an emoji of seven code points", title, repeated("m", 9) + family, true},
      {"two letters and that emoji in the title", "ab" + family, message, true},
      {"an emoji counts once, not twice", "a" + family, message, false},
      {"4000 accented letters made of two code points each", title, repeated("e\u0301", 4000), true},
      {"empty", "", "", false},
  };
  for (const ValidityCase& c : cases) {
    BugReport report = reportWith(c.title, c.message);
    EXPECT_EQ(report.isValid(), c.valid) << c.label;
    EXPECT_EQ(BugReport::isValid(report), c.valid) << c.label;
  }
}

TEST(BugReportTest, ValidityIgnoresCategoryAndAttachment) {
  BugReport report = reportWith("abc", "0123456789");
  report.category = BugReport::Category::crash;
  report.attachment = BugReportMedia{.data = {1, 2, 3}, .isVideo = true, .name = "clip.mov", .preview = nullptr};
  EXPECT_TRUE(report.isValid());
}

TEST(BugReportTest, CategoriesComeFromTheirExactRawValues) {
  std::vector<std::string_view> raw;
  for (BugReport::Category category : BugReport::allCategories) {
    raw.push_back(rawValue(category));
    EXPECT_EQ(bugReportCategory(rawValue(category)), category);
  }
  EXPECT_EQ(raw, (std::vector<std::string_view>{"bug", "crash", "other"}));
  for (std::string_view other : {"Bug", "CRASH", "bug ", "", "feature"}) {
    EXPECT_EQ(bugReportCategory(other), std::nullopt) << other;
  }
}

TEST(BugReportTest, TheUploadTakesTheTextsTrimmed) {
  const BugReport report = reportWith(" \n Lost gold\t", "\r\n  My gold went to 0.  \n");
  EXPECT_EQ(report.trimmedTitle(), "Lost gold");
  EXPECT_EQ(report.trimmedMessage(), "My gold went to 0.");
}

TEST(BugReportTest, ANewReportIsABugWithNothingFilledIn) {
  const BugReport report;
  EXPECT_EQ(report.category, BugReport::Category::bug);
  EXPECT_TRUE(report.title.empty() && report.message.empty());
  EXPECT_FALSE(report.attachment.has_value());
  EXPECT_FALSE(report.isValid());
}

}  // namespace
}  // namespace tarnwick
