// Whether the evdev reader may read the keyboard, and why not.
//
// The kernel's input nodes belong to the "input" group. The access check
// answers the model's question (can keys be heard at all?); the report gives
// the permission guide what it words its advice by: which reader this
// session uses, whether a keyboard can be read, whether the account is in
// "input" in the group database, and whether this login already holds the
// group (a new member holds it only after logging out and in again).
//
//   LibevdevOpener opener;
//   bool granted = canReadKeyboard(opener);
//   InputAccessReport report = currentInputAccessReport(InputReader::evdev, granted);
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "input/InputAccessReport.h"
#include "input/InputReaderChoice.h"
#include "platform/evdev/InputDevice.h"

namespace tarnwick::platform {

// Whether any keyboard node of the folder opens for reading. It opens each
// node once, read-only, and closes it again.
bool canReadKeyboard(DeviceOpener& opener, const std::string& directory = kInputDirectory);

// One group of the group database.
struct GroupRecord {
  gid_t id = 0;
  std::vector<std::string> members;
};

class GroupDatabase {
 public:
  virtual ~GroupDatabase() = default;
  virtual std::optional<GroupRecord> find(const std::string& name) const = 0;
};

// The system's groups (getgrnam: /etc/group and whatever else the name
// service reads).
class SystemGroupDatabase final : public GroupDatabase {
 public:
  std::optional<GroupRecord> find(const std::string& name) const override;
};

struct Account {
  std::string name;
  gid_t primaryGroup = 0;
};

// The account this process runs as, and the groups its login holds.
Account currentAccount();
std::vector<gid_t> currentLoginGroups();

inline constexpr const char* kInputGroup = "input";

using ::tarnwick::InputAccessReport;

InputAccessReport inputAccessReport(InputReader reader, bool keyboardReadable, const GroupDatabase& groups,
                                    const Account& account, const std::vector<gid_t>& loginGroups);
// The same over the system's own databases.
InputAccessReport currentInputAccessReport(InputReader reader, bool keyboardReadable);

}  // namespace tarnwick::platform
