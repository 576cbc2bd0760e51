#include "platform/evdev/InputAccess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/evdev/EvdevReaderSupport.h"

namespace tarnwick::platform::testing {
namespace {

TEST(InputAccess, AKeyboardNodeMustOpenForReading) {
  RecordedOpener recorded;
  {
    NodeFolder folder;
    EXPECT_FALSE(canReadKeyboard(recorded, folder.path()));
    folder.add("mouse.txt");
    folder.add("touchpad.txt");
    EXPECT_FALSE(canReadKeyboard(recorded, folder.path()));  // no letter keys
    folder.add("quiet-keyboard.txt");
    EXPECT_TRUE(canReadKeyboard(recorded, folder.path()));
  }
  EXPECT_FALSE(canReadKeyboard(recorded, "/nonexistent/input"));

  // libevdev opens devices only: a file that merely has a node's name is none.
  NodeFolder folder;
  std::ofstream(folder.path() + "/event0") << "not a device\n";
  LibevdevOpener real;
  EXPECT_FALSE(canReadKeyboard(real, folder.path()));
}

class FakeGroups final : public GroupDatabase {
 public:
  std::optional<GroupRecord> find(const std::string& name) const override {
    const auto it = groups.find(name);
    if (it == groups.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, GroupRecord> groups;
};

TEST(InputAccess, TheReportTellsANonMemberFromAMemberWhoseLoginLacksTheGroup) {
  constexpr gid_t kInput = 104;
  constexpr gid_t kUsers = 100;
  FakeGroups groups;
  groups.groups["input"] = {kInput, {"ada", "grace"}};
  groups.groups["users"] = {kUsers, {"lin"}};
  struct Case {
    const char* what;
    Account account;
    std::vector<gid_t> login;
    bool listed;
    bool held;
  };
  const Case cases[] = {
      {"not a member", {"lin", kUsers}, {kUsers}, false, false},
      {"a member who has not logged in again", {"ada", kUsers}, {kUsers}, true, false},
      {"a member whose login holds it", {"grace", kUsers}, {kUsers, kInput}, true, true},
      {"input is the primary group", {"sys", kInput}, {kInput}, true, true},
      {"holding it without being listed (sg, newgrp)", {"lin", kUsers}, {kUsers, kInput}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const InputAccessReport report = inputAccessReport(InputReader::evdev, false, groups, c.account, c.login);
    EXPECT_EQ(report, (InputAccessReport{InputReader::evdev, false, c.listed, c.held}));
  }
  const InputAccessReport x11 = inputAccessReport(InputReader::x11, true, FakeGroups{}, {"ada", kUsers}, {kInput});
  EXPECT_EQ(x11, (InputAccessReport{InputReader::x11, true, false, false}));
}

TEST(InputAccess, TheSystemsOwnDatabasesAnswer) {
  // Whatever this machine's groups are, the login's own group is held, and
  // the report over the real databases agrees with them.
  const std::vector<gid_t> login = currentLoginGroups();
  EXPECT_NE(std::find(login.begin(), login.end(), ::getegid()), login.end());
  SystemGroupDatabase groups;
  EXPECT_FALSE(groups.find("tarnwick-no-such-group").has_value());
  if (const auto input = groups.find("input")) {
    const InputAccessReport report = currentInputAccessReport(InputReader::evdev, false);
    EXPECT_EQ(report.loginHoldsInputGroup, std::find(login.begin(), login.end(), input->id) != login.end());
  }
}

}  // namespace
}  // namespace tarnwick::platform::testing
