// Recorded input streams, replayed as devices without any device.
//
// A stream file describes the device, then one line per event:
//
//   # a comment
//   name: Test Keyboard
//   bus: 0x03                           (BUS_USB; 0x06 is the virtual bus)
//   virtual: yes                        (made by uinput; optional)
//   bits: EV_KEY KEY_A KEY_B KEY_SPACE  (capabilities, any number of lines)
//   abs: ABS_X 0 1200 12                (axis, minimum, maximum, units per mm)
//   prop: INPUT_PROP_POINTER
//   state: EV_LED LED_NUML 1            (the state when opened)
//   E: 0.250 EV_KEY KEY_A 1             (time in seconds, type, code, value)
//   gone                                (the device goes away here: ENODEV)
//   fail: EACCES                        (one read fails so; EINTR, EAGAIN,
//                                        EPERM, EACCES, ENODEV, EIO)
//
// Names are the kernel's (as libevdev knows them); numbers work too. After
// an EV_SYN SYN_DROPPED line, the lines up to the next SYN_REPORT are what
// libevdev reports as the device's state after the drop (resync steps).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/evdev/InputDevice.h"

namespace tarnwick::platform::testing {

class RecordedDevice final : public InputDevice {
 public:
  // Null when the file cannot be read or parsed (the parse error on stderr).
  static std::unique_ptr<RecordedDevice> load(const std::string& path);
  ~RecordedDevice() override;

  int fd() const override { return fd_; }
  std::string name() const override { return name_; }
  int bus() const override { return bus_; }
  bool isVirtual() const override { return virtual_; }
  bool hasEvent(unsigned type, unsigned code) const override;
  bool hasProperty(unsigned property) const override { return properties_.count(property) != 0; }
  int state(unsigned type, unsigned code) const override;
  AxisRange axis(unsigned code) const override;
  Read next(evdev::DeviceEvent& out) override;
  int lastError() const override { return error_; }

 private:
  struct Step {
    evdev::DeviceEvent event;
    int error = 0;  // the read fails with this errno value
  };

  int fd_ = -1;
  std::string name_;
  int bus_ = 0;
  bool virtual_ = false;
  std::set<std::pair<unsigned, unsigned>> bits_;
  std::set<unsigned> properties_;
  std::map<std::pair<unsigned, unsigned>, int> state_;
  std::map<unsigned, AxisRange> axes_;
  std::vector<Step> steps_;
  std::size_t position_ = 0;
  bool syncing_ = false;
  int error_ = 0;
};

// Opens stream files as devices. A path in `refused` is one this process
// may not read (tests run as any user, root included, so file modes cannot
// say it).
class RecordedOpener final : public DeviceOpener {
 public:
  std::unique_ptr<InputDevice> open(const std::string& path) override;
  bool mayRead(const std::string& path) const override { return refused.count(path) == 0; }

  std::set<std::string> refused;
};

// The stream files of the tests.
std::string fixturePath(const std::string& name);

}  // namespace tarnwick::platform::testing
