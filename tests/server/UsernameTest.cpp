#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "server/LeaderboardService.h"

namespace tarnwick {
namespace {

constexpr const char* kTooShort = "Use at least 3 characters.";
constexpr const char* kTooLong = "Use at most 20 characters.";
constexpr const char* kBadStart = "Start with a letter or number.";
constexpr const char* kBadCharacter = "Use letters, numbers, spaces, dots, dashes and underscores.";

TEST(UsernameTest, CleaningTrimsAndCollapsesEveryKindOfWhiteSpace) {
  EXPECT_EQ(LeaderboardService::cleanUsername("  Ash   Vale "), "Ash Vale");
  EXPECT_EQ(LeaderboardService::cleanUsername("A      bc"), "A bc");
  EXPECT_EQ(LeaderboardService::cleanUsername("Ash\tVale"), "Ash Vale");
  EXPECT_EQ(LeaderboardService::cleanUsername("\nAsh\r\n\u3000Vale\u00A0"), "Ash Vale");  // ideographic, no-break
  EXPECT_EQ(LeaderboardService::cleanUsername("   "), "");
}

TEST(UsernameTest, TheRulesGiveTheFirstMessageThatApplies) {
  struct Case {
    std::string typed;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {"  Ash   Vale ", std::nullopt},
      {"A      bc", std::nullopt},
      {"Ab", kTooShort},
      {"     ", kTooShort},
      {"abcdefghij0123456789k", kTooLong},
      {"abcdefghij012345678!k", kTooLong},  // length first
      {"abcdefghij0123456789", std::nullopt},
      {"_ash", kBadStart},
      {".ash", kBadStart},
      {"-ash", kBadStart},
      {"\u00C9mile", kBadStart},
      {"Ash!", kBadCharacter},
      {"Ren\u00E9e", kBadCharacter},
      {"Re\u0301ne", kBadCharacter},  // a combining accent
      {"Ash.Vale_the-2nd x", std::nullopt},
      {"Ash\tVale", std::nullopt},
      // Counted as the player sees them: three code points, two characters.
      {"Ae\u0301", kTooShort},
  };
  for (const Case& c : cases) EXPECT_EQ(LeaderboardService::validateUsername(c.typed), c.message) << c.typed;
}

}  // namespace
}  // namespace tarnwick
