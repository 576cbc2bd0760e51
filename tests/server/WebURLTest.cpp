#include "server/WebURL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

TEST(WebURLTest, KeepsTheSchemeAndHostAsWrittenBesideTheirLowerCase) {
  const auto url = WebURL::parse("HTTPS://user@Join.Example:8443/x");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "https");
  EXPECT_EQ(url->writtenScheme(), "HTTPS");
  EXPECT_EQ(url->host, "join.example");
  EXPECT_EQ(url->writtenHost(), "Join.Example");
  EXPECT_FALSE(WebURL::parse("mailto:someone")->writtenHost());
}

TEST(WebURLTest, PathComponentsAreDecodedAndEmptyOnesDropped) {
  struct Case {
    const char* url;
    std::vector<std::string> components;
  };
  const std::vector<Case> cases{
      {"https://h", {}},
      {"https://h/", {}},
      {"https://h/a", {"a"}},
      {"https://h//a//b/", {"a", "b"}},
      {"https://h/a%2Db%20c/%2F?q=1#f", {"a-b c", "/"}},
      {"tarnwick://join/K7M2QX9P", {"K7M2QX9P"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WebURL::parse(c.url)->pathComponents(), c.components) << c.url;
}

TEST(WebURLTest, PercentDecodingUndoesEncodingAndLeavesStrayPercentSigns) {
  const std::string text = "a b/\xC3\xA9%~";
  EXPECT_EQ(percentDecoded(percentEncoded(text)), text);
  EXPECT_EQ(percentDecoded("100%"), "100%");
  EXPECT_EQ(percentDecoded("%4"), "%4");
  EXPECT_EQ(percentDecoded("%zz%41"), "%zzA");
  EXPECT_EQ(percentDecoded("%4a%4A"), "JJ");
}

}  // namespace
}  // namespace tarnwick
