// The evdev reader in front of the game model: what its streams do to the
// key handler, the input gate and the leaderboard's count.
#include <gtest/gtest.h>
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/ModelFixture.h"
#include "platform/evdev/EvdevInputMonitor.h"
#include "platform/evdev/EvdevReaderSupport.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick::platform::testing {
namespace {

class EvdevModelTest : public testing_model::ModelTest {
 protected:
  // A game after its first run whose background keys come from `reader`,
  // monitoring started and the leaderboard counting.
  GameViewModel& game(std::shared_ptr<KeyboardMonitoring> reader) {
    store.setBool(kFirstRunCompleteKey, true);
    GameViewModel::Arguments args = arguments(&store);
    args.keyboardMonitor = std::move(reader);
    args.keyboardAccessCheck = [] { return true; };
    GameViewModel& m = build(std::move(args));
    m.leaderboardRecording = true;
    m.startMonitoring();
    return m;
  }

  RecordedOpener recorded_;
  std::unique_ptr<XkbKeymap> keymap_ = XkbKeymap::create({"us", "", "", ""});
};

TEST_F(EvdevModelTest, AHeldKeyAttacksOnceAndAVirtualKeyboardsStrokesAreFlagged) {
  NodeFolder folder;
  folder.add("held-key.txt");
  folder.add("virtual-keyboard.txt");
  GameViewModel& m = game(std::make_shared<EvdevInputMonitor>(clock, recorded_, *keymap_, OwnWindows{}, folder.path()));
  clock.runUntilIdle();
  ASSERT_TRUE(m.keyboardMonitorRunning.peek());
  // J and Shift, held, count once each; "o", "k", Shift and "!" from the
  // virtual keyboard count too, flagged.
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), 6);
  EXPECT_EQ(m.leaderboardBatcher->openAttacks, 2);
  EXPECT_EQ(m.leaderboardBatcher->openFlagged, 4);
  EXPECT_TRUE(m.hasVerifiedBackgroundInput.peek());
}

// Runs the watches of every descriptor the kernel calls readable, as the main
// loop would, until `done` or two seconds.
template <typename Done>
void pumpUntil(ManualScheduler& clock, Done done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done() && std::chrono::steady_clock::now() < limit) {
    for (int fd = 3; fd < 1024; ++fd) {
      pollfd watched{fd, POLLIN, 0};
      if (::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN)) clock.signalReadable(fd);
    }
    clock.runUntilIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST_F(EvdevModelTest, AUinputKeyboardsStrokesReachTheKeyHandlerFlagged) {
  if (::access("/dev/uinput", W_OK) != 0) GTEST_SKIP() << "/dev/uinput is not writable here";
  libevdev* device = libevdev_new();
  libevdev_set_name(device, "Tarnwick test keyboard");
  libevdev_set_id_bustype(device, BUS_USB);  // only its place in sysfs says it is virtual
  libevdev_enable_event_type(device, EV_KEY);
  for (unsigned key = KEY_Q; key <= KEY_P; ++key) libevdev_enable_event_code(device, EV_KEY, key, nullptr);
  for (unsigned key = KEY_A; key <= KEY_L; ++key) libevdev_enable_event_code(device, EV_KEY, key, nullptr);
  for (unsigned key = KEY_Z; key <= KEY_M; ++key) libevdev_enable_event_code(device, EV_KEY, key, nullptr);
  libevdev_enable_event_code(device, EV_KEY, KEY_SPACE, nullptr);
  libevdev_uinput* uinput = nullptr;
  const int rc = libevdev_uinput_create_from_device(device, LIBEVDEV_UINPUT_OPEN_MANAGED, &uinput);
  libevdev_free(device);
  if (rc != 0) GTEST_SKIP() << "uinput refused a device here";
  std::unique_ptr<libevdev_uinput, void (*)(libevdev_uinput*)> keep(uinput, libevdev_uinput_destroy);
  const char* node = libevdev_uinput_get_devnode(uinput);
  if (!node) GTEST_SKIP() << "the virtual keyboard got no device node";
  struct stat info {};
  for (int i = 0; i < 200 && ::stat(node, &info) != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  LibevdevOpener opener;
  auto reader = std::make_shared<EvdevInputMonitor>(clock, opener, *keymap_);
  GameViewModel& m = game(reader);
  clock.runUntilIdle();
  const std::vector<std::string> open = reader->openDevices();
  ASSERT_NE(std::find(open.begin(), open.end(), node), open.end());

  libevdev_uinput_write_event(uinput, EV_KEY, KEY_A, 1);
  libevdev_uinput_write_event(uinput, EV_SYN, SYN_REPORT, 0);
  libevdev_uinput_write_event(uinput, EV_KEY, KEY_A, 0);
  libevdev_uinput_write_event(uinput, EV_SYN, SYN_REPORT, 0);
  pumpUntil(clock, [&] { return m.leaderboardBatcher->openFlagged > 0; });
  EXPECT_GE(m.leaderboardBatcher->openFlagged, 1);
  EXPECT_EQ(m.keyStatistics.counts().peek().count("A"), 1u);
}

}  // namespace
}  // namespace tarnwick::platform::testing
