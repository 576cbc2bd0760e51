#include <gtest/gtest.h>

#include <fstream>

#include "cloudsave/ComputerName.h"
#include "common/TempDir.h"

namespace tarnwick {
namespace {

TEST(ComputerName, ThePrettyHostNameOfMachineInfo) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<std::string> pretty;
  };
  const Case cases[] = {
      {"double quotes", "CHASSIS=laptop\nPRETTY_HOSTNAME=\"Rowan's Laptop\"\n", "Rowan's Laptop"},
      {"single quotes", "PRETTY_HOSTNAME='Fen \"Box\"'", "Fen \"Box\""},
      {"bare, escaped", "PRETTY_HOSTNAME=Fen\\ Box", "Fen Box"},
      {"escaped quote in double quotes", "PRETTY_HOSTNAME=\"A \\\"B\\\"\"", "A \"B\""},
      {"a comment and spaces", "# PRETTY_HOSTNAME=old\n  PRETTY_HOSTNAME=new  \n", "new"},
      {"the last one counts", "PRETTY_HOSTNAME=a\nPRETTY_HOSTNAME=b", "b"},
      {"empty", "PRETTY_HOSTNAME=\"\"", std::nullopt},
      {"blank", "PRETTY_HOSTNAME=\"  \"", std::nullopt},
      {"absent", "CHASSIS=desktop\n", std::nullopt},
      {"another key's ending", "NOT_PRETTY_HOSTNAME=x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(prettyHostName(c.text), c.pretty) << c.name;
}

TEST(ComputerName, ThePrettyNameElseTheHostName) {
  testing::TempDir dir;
  const auto info = dir.path() / "machine-info";
  std::ofstream(info) << "PRETTY_HOSTNAME=\"Rowan's Laptop\"\n";
  EXPECT_EQ(computerName(info), "Rowan's Laptop");
  const std::optional<std::string> host = computerName(dir.path() / "absent");
  ASSERT_TRUE(host);
  EXPECT_FALSE(host->empty());
}

}  // namespace
}  // namespace tarnwick
