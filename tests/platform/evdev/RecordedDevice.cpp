#include "platform/evdev/RecordedDevice.h"

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tarnwick::platform::testing {

namespace {

bool parseNumber(const std::string& token, int& out) {
  char* end = nullptr;
  const long value = std::strtol(token.c_str(), &end, 0);
  if (token.empty() || *end != '\0') return false;
  out = static_cast<int>(value);
  return true;
}

bool parseType(const std::string& token, unsigned& type) {
  int number = 0;
  if (parseNumber(token, number)) {
    type = static_cast<unsigned>(number);
    return true;
  }
  const int found = libevdev_event_type_from_name(token.c_str());
  if (found < 0) return false;
  type = static_cast<unsigned>(found);
  return true;
}

bool parseCode(unsigned type, const std::string& token, unsigned& code) {
  int number = 0;
  if (parseNumber(token, number)) {
    code = static_cast<unsigned>(number);
    return true;
  }
  const int found = libevdev_event_code_from_name(type, token.c_str());
  if (found < 0) return false;
  code = static_cast<unsigned>(found);
  return true;
}

}  // namespace

std::unique_ptr<RecordedDevice> RecordedDevice::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return nullptr;
  auto device = std::unique_ptr<RecordedDevice>(new RecordedDevice());
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), lineNumber, what);
    return nullptr;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    std::istringstream words(line);
    std::string head;
    if (!(words >> head) || head[0] == '#') continue;
    if (head == "name:") {
      std::getline(words >> std::ws, device->name_);
    } else if (head == "bus:") {
      std::string bus;
      if (!(words >> bus) || !parseNumber(bus, device->bus_)) return fail("bad bus");
    } else if (head == "virtual:") {
      std::string answer;
      words >> answer;
      device->virtual_ = answer == "yes";
    } else if (head == "bits:") {
      std::string typeName;
      unsigned type = 0;
      if (!(words >> typeName) || !parseType(typeName, type)) return fail("bad type");
      for (std::string codeName; words >> codeName;) {
        unsigned code = 0;
        if (!parseCode(type, codeName, code)) return fail("bad code");
        device->bits_.insert({type, code});
      }
    } else if (head == "abs:") {
      std::string codeName;
      unsigned code = 0;
      AxisRange range;
      if (!(words >> codeName) || !parseCode(EV_ABS, codeName, code)) return fail("bad axis");
      if (!(words >> range.minimum >> range.maximum >> range.resolution)) return fail("bad axis range");
      device->axes_[code] = range;
      device->bits_.insert({EV_ABS, code});
    } else if (head == "prop:") {
      std::string property;
      words >> property;
      const int found = libevdev_property_from_name(property.c_str());
      if (found < 0) return fail("bad property");
      device->properties_.insert(static_cast<unsigned>(found));
    } else if (head == "state:") {
      std::string typeName;
      std::string codeName;
      unsigned type = 0;
      unsigned code = 0;
      int value = 0;
      if (!(words >> typeName >> codeName >> value) || !parseType(typeName, type) || !parseCode(type, codeName, code))
        return fail("bad state");
      device->state_[{type, code}] = value;
    } else if (head == "E:") {
      std::string typeName;
      std::string codeName;
      Step step;
      unsigned type = 0;
      unsigned code = 0;
      if (!(words >> step.event.time >> typeName >> codeName >> step.event.value) || !parseType(typeName, type) ||
          !parseCode(type, codeName, code))
        return fail("bad event");
      step.event.type = static_cast<uint16_t>(type);
      step.event.code = static_cast<uint16_t>(code);
      device->steps_.push_back(step);
    } else if (head == "gone") {
      Step step;
      step.error = ENODEV;
      device->steps_.push_back(step);
    } else if (head == "fail:") {
      std::string name;
      words >> name;
      static const std::map<std::string, int> kErrors{{"EINTR", EINTR},   {"EAGAIN", EAGAIN}, {"EPERM", EPERM},
                                                      {"EACCES", EACCES}, {"ENODEV", ENODEV}, {"EIO", EIO}};
      const auto found = kErrors.find(name);
      if (found == kErrors.end()) return fail("bad error");
      Step step;
      step.error = found->second;
      device->steps_.push_back(step);
    } else {
      return fail("unknown line");
    }
  }
  // A real descriptor, so that the reader can watch it like a node.
  device->fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (device->fd_ < 0) return nullptr;
  return device;
}

RecordedDevice::~RecordedDevice() {
  if (fd_ >= 0) ::close(fd_);
}

bool RecordedDevice::hasEvent(unsigned type, unsigned code) const {
  if (type == EV_SYN) return true;
  return bits_.count({type, code}) != 0;
}

int RecordedDevice::state(unsigned type, unsigned code) const {
  const auto it = state_.find({type, code});
  return it == state_.end() ? 0 : it->second;
}

InputDevice::AxisRange RecordedDevice::axis(unsigned code) const {
  const auto it = axes_.find(code);
  return it == axes_.end() ? AxisRange{} : it->second;
}

InputDevice::Read RecordedDevice::next(evdev::DeviceEvent& out) {
  for (;;) {
    if (position_ >= steps_.size()) return Read::empty;
    const Step& step = steps_[position_++];
    if (step.error != 0) {
      // A device that went away, or that this process may no longer read,
      // has nothing more to give.
      if (step.error == ENODEV || step.error == EACCES || step.error == EPERM) position_ = steps_.size();
      error_ = step.error;
      return Read::failed;
    }
    out = step.event;
    if (out.type == EV_SYN && out.code == SYN_DROPPED) {
      syncing_ = true;
      continue;
    }
    if (syncing_) {
      if (out.type == EV_SYN && out.code == SYN_REPORT) syncing_ = false;
      return Read::resync;
    }
    return Read::event;
  }
}

std::unique_ptr<InputDevice> RecordedOpener::open(const std::string& path) {
  if (refused.count(path)) return nullptr;
  return RecordedDevice::load(path);
}

std::string fixturePath(const std::string& name) { return std::string(TARNWICK_TEST_FIXTURES) + "/evdev/" + name; }

}  // namespace tarnwick::platform::testing
