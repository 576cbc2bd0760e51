#include "leaderboard/InviteCodes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

TEST(InviteCodes, AlphabetLeavesOutLookAlikes) {
  EXPECT_EQ(codeAlphabet().size(), 31u);
  for (char c : std::string_view("01ILO")) EXPECT_FALSE(codeAlphabet().contains(c)) << c;
  EXPECT_TRUE(codeAlphabet().contains('2') && codeAlphabet().contains('Z'));
}

TEST(InviteCodes, ValidCodeIsEightAlphabetCharacters) {
  EXPECT_EQ(validCode("K7M2QX9P"), "K7M2QX9P");
  for (const std::string bad : {"K7M2QX90", "K7M2QX91", "K7M2QX9I", "K7M2QX9L", "K7M2QX9O", "0", "1ILO", "K7M2QX0",
                                "K7M2QX9PO", "ABCDEFGHL", "k7m2qx9p", "K7M2-QX9", "K7M2QX9\xC3\x89", "", "K7M2QX9P "}) {
    EXPECT_FALSE(validCode(bad)) << bad;
  }
}

TEST(InviteCodes, ShownCodeSplitsOnlyEightCharacters) {
  EXPECT_EQ(shownCode("K7M2QX9P"), "K7M2-QX9P");
  EXPECT_EQ(shownCode("K7M2QX9"), "K7M2QX9");
  EXPECT_EQ(shownCode("K7M2QX9PA"), "K7M2QX9PA");
  EXPECT_EQ(shownCode(""), "");
}

TEST(CodeFromText, FindsTheCodeInTypedAndPastedText) {
  struct Case {
    std::string text;
    std::optional<std::string> code;
    const char* what;
  };
  const std::vector<Case> cases{
      {"k7m2-qx9p", "K7M2QX9P", "typed in lower case with the dash (letters and digits kept)"},
      {" K7M2 QX9P\n", "K7M2QX9P", "spaces and a line break dropped"},
      {"tarnwick://join/K7M2QX9P", "K7M2QX9P", "a pasted custom link"},
      {"tarnwick://join/k7m2qx9p?from=chat", "K7M2QX9P", "the run after /JOIN/ stops at the query"},
      {inviteMessage("Night Owls", "K7M2QX9P"), "K7M2QX9P", "the whole share text: its last token"},
      {inviteLink("K7M2QX9P"), "K7M2QX9P", "a pasted invitation link"},
      {"try K7M2QX9P or ABCD-2345 instead", "ABCD2345", "two codes: the later token"},
      {"tarnwick://join/ABCDEFG then K7M2QX9P", "K7M2QX9P", "seven characters after /JOIN/ fall through"},
      {"tarnwick://join/K7M2-QX9P", "K7M2QX9P", "a dashed code after /JOIN/ is found among the tokens"},
      {"tarnwick://join/K7M2QX9", std::nullopt, "seven characters and nothing else"},
      {"K7M2QX9P1", std::nullopt, "nine characters"},
      {"hello there", std::nullopt, "no code"},
      {"", std::nullopt, "empty"},
      {"K7M2QX9\xD9\xA3", std::nullopt, "an Arabic-Indic digit is a number but not in the alphabet"},
  };
  for (const Case& c : cases) EXPECT_EQ(codeFromText(c.text), c.code) << c.what << ": " << c.text;
}

TEST(JoinCode, ReadsCustomAndInvitationLinks) {
  const std::string prod = productionInviteHost();
  std::string beta;
  for (const std::string& host : inviteHosts())
    if (host != prod) beta = host;
  ASSERT_EQ(inviteHosts().size(), 2u);
  std::string upperProd = prod;
  for (char& c : upperProd) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  struct Case {
    std::string url;
    std::optional<std::string> code;
    const char* what;
  };
  const std::vector<Case> cases{
      {"tarnwick://join/K7M2QX9P", "K7M2QX9P", "custom link"},
      {"tarnwick://join/k7m2qx9p", "K7M2QX9P", "custom link in lower case"},
      {"tarnwick://join/K7M2QX9P/more", "K7M2QX9P", "custom link: the first component counts"},
      {"tarnwick://join/K7M2-QX9P", std::nullopt, "custom link keeps the dash"},
      {"tarnwick://join/ABCD/K7M2QX9P", std::nullopt, "custom link: a bad first component ends it"},
      {"tarnwick://join", std::nullopt, "custom link without a code"},
      {"tarnwick://JOIN/K7M2QX9P", std::nullopt, "custom host compares case included"},
      {"Tarnwick://join/K7M2QX9P", std::nullopt, "custom scheme compares case included"},
      {"tarnwick://" + prod + "/K7M2QX9P", std::nullopt, "custom scheme on the invitation host"},
      {"https://" + prod + "/K7M2QX9P", "K7M2QX9P", "invitation link"},
      {"https://" + prod + "/K7M2-QX9P", "K7M2QX9P", "invitation link with the dash"},
      {"https://" + prod + "/k7m2-qx9p", "K7M2QX9P", "invitation link in lower case"},
      {"https://" + prod + "/K7M2%2DQX9P", "K7M2QX9P", "percent-encoded dash"},
      {"https://" + prod + "/K7M2QX9P/", "K7M2QX9P", "a trailing slash is no component"},
      {"https://" + beta + "/K7M2QX9P", "K7M2QX9P", "the beta invitation host"},
      {"https://" + prod + "/join/K7M2QX9P", std::nullopt, "two path components"},
      {"https://" + prod + "/", std::nullopt, "no component"},
      {"http://" + prod + "/K7M2QX9P", std::nullopt, "plain http"},
      {"HTTPS://" + prod + "/K7M2QX9P", std::nullopt, "scheme case"},
      {"https://" + upperProd + "/K7M2QX9P", std::nullopt, "host as written, case included"},
      {"https://example.com/K7M2QX9P", std::nullopt, "another host"},
      {"https://" + prod + "/K7M2QX9", std::nullopt, "seven characters"},
  };
  for (const Case& c : cases) {
    const auto url = WebURL::parse(c.url);
    ASSERT_TRUE(url) << c.url;
    EXPECT_EQ(joinCode(*url), c.code) << c.what << ": " << c.url;
  }
}

TEST(InviteMessage, NamesTheGuildTheProductionLinkAndTheShownCode) {
  EXPECT_EQ(inviteMessage("Night Owls", "K7M2QX9P"),
            "Join Night Owls on Tarnwick: https://" + productionInviteHost() + "/K7M2QX9P (code K7M2-QX9P)");
  // The link opens again as the same code.
  EXPECT_EQ(joinCode(*WebURL::parse(inviteLink("K7M2QX9P"))), "K7M2QX9P");
}

TEST(InviteMessage, ACodeALinkCannotCarryIsEncodedAsOneSegment) {
  const std::string link = inviteLink("AB CD/?#");
  EXPECT_EQ(link, "https://" + productionInviteHost() + "/AB%20CD%2F%3F%23");
  const auto url = WebURL::parse(link);
  ASSERT_TRUE(url) << "always a well-formed link";
  EXPECT_EQ(url->pathComponents(), std::vector<std::string>{"AB CD/?#"});
  EXPECT_EQ(url->query, std::nullopt);
}

TEST(GuildNames, CleanAndValidate) {
  struct Case {
    std::string name;
    std::string cleaned;
    std::optional<std::string> error;
    const char* what;
  };
  const std::string letters32(32, 'a');
  const std::string atLeast = "Use at least 3 characters.";
  const std::string atMost = "Use at most 32 characters.";
  const std::string start = "Start with a letter or number.";
  const std::string marks = "Use letters, numbers, spaces or . _ & ' + -";
  const std::vector<Case> cases{
      {"  Night   Owls  ", "Night Owls", std::nullopt, "outer and inner spaces"},
      {"Night\t\nOwls", "Night Owls", std::nullopt, "a tab and a line break inside"},
      {"ab", "ab", atLeast, "two letters"},
      {"   ab   ", "ab", atLeast, "outer spaces do not count"},
      {"a    b", "a b", std::nullopt, "an inner run counts as one"},
      {"e\xCC\x81" "e\xCC\x81", "e\xCC\x81" "e\xCC\x81", atLeast, "two characters of four scalars"},
      {letters32, letters32, std::nullopt, "32 letters"},
      {letters32 + "a", letters32 + "a", atMost, "33 letters"},
      {"_owls", "_owls", start, "leading underscore"},
      {"Owls!", "Owls!", marks, "trailing exclamation mark"},
      {"Owls & Co.'s +-_", "Owls & Co.'s +-_", std::nullopt, "every allowed mark"},
      {"\xD0\x9D\xD0\xBE\xD1\x87\xD0\xBD\xD1\x8B\xD0\xB5 \xD1\x81\xD0\xBE\xD0\xB2\xD1\x8B", "", std::nullopt,
       "Cyrillic"},
      {"\xE5\xA4\x9C\xE3\x81\xAE\xE3\x83\x95\xE3\x82\xAF\xE3\x83\xAD\xE3\x82\xA6", "", std::nullopt, "Japanese"},
      {"\xF0\x9F\xA6\x89 Owls", "", start, "a leading emoji"},
      {"Owls \xF0\x9F\xA6\x89", "", marks, "an emoji later"},
      {"3 Owls", "3 Owls", std::nullopt, "a leading digit"},
      {"", "", atLeast, "empty"},
  };
  for (const Case& c : cases) {
    if (!c.cleaned.empty()) EXPECT_EQ(cleanName(c.name), c.cleaned) << c.what;
    EXPECT_EQ(validateName(c.name), c.error) << c.what;
  }
}

}  // namespace
}  // namespace tarnwick
