// A folder of recorded device nodes and a reader over it, for the evdev
// reader's tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "input/KeyStatistics.h"
#include "platform/evdev/EvdevInputMonitor.h"
#include "platform/evdev/RecordedDevice.h"
#include "platform/evdev/XkbKeymap.h"
#include "support/ManualScheduler.h"

namespace tarnwick::platform::testing {

// A temporary folder standing in for /dev/input.
class NodeFolder {
 public:
  NodeFolder() {
    char pattern[] = "/tmp/tarnwick-evdev-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~NodeFolder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

  // Copies a recorded stream in as the next event node; returns its path.
  std::string add(const std::string& fixture) {
    const std::string node = path_ + "/event" + std::to_string(next_++);
    std::filesystem::copy_file(fixturePath(fixture), node);
    return node;
  }
  // Writes a stream as the next event node; returns its path.
  std::string addStream(const std::string& text) {
    const std::string node = path_ + "/event" + std::to_string(next_++);
    std::ofstream(node) << text;
    return node;
  }
  void remove(const std::string& node) { std::filesystem::remove(node); }

 private:
  std::string path_;
  int next_ = 0;
};

// What the callbacks heard.
struct Heard {
  std::vector<InputEvent> keys;
  std::vector<InputEvent> clicks;
  std::vector<std::pair<bool, GestureKind>> gestures;

  // The key label of each key event, "-" for none and a trailing "*" for an
  // auto-repeat.
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const InputEvent& e : keys) {
      std::string label = KeyStatistics::keyLabel(e).value_or("-");
      if (e.isARepeat) label += "*";
      out.push_back(label);
    }
    return out;
  }
};

// A login session switched by the test.
class FakeSession final : public SessionActivity {
 public:
  bool isActive() const override { return active_; }
  void setListener(Handler onChange) override { listener_ = std::move(onChange); }
  void set(bool active) {
    if (active == active_) return;
    active_ = active;
    if (listener_) listener_(active);
  }
  bool hasListener() const { return static_cast<bool>(listener_); }

 private:
  bool active_ = true;
  Handler listener_;
};

class EvdevReaderFixture : public ::testing::Test {
 protected:
  EvdevReaderFixture() : keymap_(XkbKeymap::create({"us", "", "", ""})) {}

  EvdevInputMonitor& monitor() {
    if (!monitor_) {
      monitor_ = std::make_unique<EvdevInputMonitor>(
          scheduler_, opener_, *keymap_,
          OwnWindows{[this] { return appActive_; }, [this] { return pointerInside_; }}, folder_.path(), &session_);
      monitor_->onKey = [this](const InputEvent& e) { heard_.keys.push_back(e); };
      monitor_->onClick = [this](const InputEvent& e) { heard_.clicks.push_back(e); };
      monitor_->onGesture = [this](bool posted, GestureKind kind) { heard_.gestures.emplace_back(posted, kind); };
    }
    return *monitor_;
  }

  // Starts a reader over the streams and reads them to their end.
  const Heard& replay(const std::vector<std::string>& fixtures) {
    for (const std::string& fixture : fixtures) folder_.add(fixture);
    EXPECT_TRUE(monitor().start());
    scheduler_.runUntilIdle();
    return heard_;
  }

  ManualScheduler scheduler_;
  RecordedOpener opener_;
  FakeSession session_;
  std::unique_ptr<XkbKeymap> keymap_;
  NodeFolder folder_;
  bool appActive_ = false;
  bool pointerInside_ = false;
  Heard heard_;
  std::unique_ptr<EvdevInputMonitor> monitor_;
};

}  // namespace tarnwick::platform::testing
