#include <gtest/gtest.h>

#include <map>

#include "classic/CallDetector.h"

namespace tarnwick {
namespace {

using CallDetector::PowerAssertion;
using CallDetector::Reading;
using CallDetector::RunningApplication;

struct FakeApps final : CallDetector::RunningApplications {
  std::optional<RunningApplication> application(std::int32_t pid) override {
    const auto it = apps.find(pid);
    if (it == apps.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::int32_t, RunningApplication> apps;
};

struct FakeSource final : CallDetector::PowerAssertionSource {
  std::optional<std::vector<PowerAssertion>> assertionsByProcess() override { return assertions; }
  std::optional<std::vector<PowerAssertion>> assertions;
};

PowerAssertion mic(std::int64_t pid) { return {"Recording", std::vector<std::string>{"audio-in"}, pid}; }
PowerAssertion speaker(std::int64_t pid) { return {"Playing", std::vector<std::string>{"audio-out"}, pid}; }
PowerAssertion both(std::int64_t pid) {
  return {std::nullopt, std::vector<std::string>{"audio-out", "audio-in"}, pid};
}
const PowerAssertion kWebRtc{"WebRTC has active PeerConnections", std::nullopt, std::nullopt};

FakeApps desktop() {
  FakeApps apps;
  apps.apps[300] = {"us.zoom.Zoom", "Zoom"};
  apps.apps[200] = {"google-chrome", "Google Chrome"};
  apps.apps[250] = {"org.chromium.Chromium", "Chromium"};
  apps.apps[400] = {"rhythmbox", "Rhythmbox"};
  apps.apps[500] = {"", "arecord"};
  apps.apps[600] = {"firefox", std::nullopt};
  return apps;
}

TEST(CallDetectorTest, TheCallTable) {
  struct Row {
    const char* what;
    std::vector<PowerAssertion> assertions;
    std::optional<std::string> callApp;
  };
  const std::vector<Row> rows = {
      {"a conferencing app that records and plays", {mic(300), speaker(300)}, "Zoom"},
      {"one assertion naming both resources", {both(300)}, "Zoom"},
      {"a browser without a web real-time marker", {mic(200), speaker(200)}, std::nullopt},
      {"a browser with the marker", {mic(200), speaker(200), kWebRtc}, "Google Chrome"},
      {"the marker may carry more text", {both(250), {"WebRTC has active PeerConnections (2)", {}, 250}},
       "Chromium"},
      {"a marker elsewhere in the name does not count", {both(250), {"Tab: WebRTC has active PeerConnections", {}, 250}},
       std::nullopt},
      {"with the marker the lowest pid wins, browser or not", {both(300), both(200), kWebRtc},
       "Google Chrome"},
      {"without it the browser is passed over", {both(300), both(200)}, "Zoom"},
      {"only playing never calls", {speaker(400)}, std::nullopt},
      {"recording and playing in different processes", {mic(300), speaker(400)}, std::nullopt},
      {"a recorder without an application id is no browser", {both(500)}, "arecord"},
      {"an app without a name is named by its pid", {both(600)}, "pid 600"},
      {"a process that has ended qualifies by pid", {both(150), both(300)}, "pid 150"},
      {"resources without a behalf pid add nothing", {{"x", std::vector<std::string>{"audio-in", "audio-out"}, std::nullopt}},
       std::nullopt},
      {"a pid past 32 bits adds nothing", {both(std::int64_t{1} << 40)}, std::nullopt},
      {"resource names match exactly", {{"x", std::vector<std::string>{"audio-input", "audio-out"}, 300}},
       std::nullopt},
  };
  for (const Row& r : rows) {
    FakeApps apps = desktop();
    EXPECT_EQ(CallDetector::readingFrom(r.assertions, apps).callApp, r.callApp) << r.what;
  }
}

TEST(CallDetectorTest, TheReadingListsNamesInPidOrder) {
  FakeApps apps = desktop();
  FakeSource source;
  source.assertions = std::vector<PowerAssertion>{speaker(400), both(300), mic(200), speaker(300),
                                                  speaker(999), kWebRtc, speaker(400)};
  const Reading reading = CallDetector::read(source, apps);
  EXPECT_EQ(reading.microphoneApps, (std::vector<std::string>{"Google Chrome", "Zoom"}));
  EXPECT_EQ(reading.speakerApps, (std::vector<std::string>{"Zoom", "Rhythmbox", "pid 999"}));
  EXPECT_TRUE(reading.webRTC);
  EXPECT_EQ(reading.callApp, "Zoom");

  // Two processes of one application give the name twice.
  apps.apps[401] = {"rhythmbox", "Rhythmbox"};
  EXPECT_EQ(CallDetector::appNames({400, 401}, apps), (std::vector<std::string>{"Rhythmbox", "Rhythmbox"}));
}

TEST(CallDetectorTest, AFailedQueryGivesTheEmptyReading) {
  FakeApps apps = desktop();
  FakeSource source;  // nullopt: the system could not be asked
  EXPECT_EQ(CallDetector::read(source, apps), Reading{});
  auto readCall = CallDetector::reader(source, apps);
  source.assertions = std::vector<PowerAssertion>{both(300)};
  EXPECT_EQ(readCall().callApp, "Zoom");
}

TEST(CallDetectorTest, BrowsersAreRecognisedByTheirLinuxIds) {
  for (const char* id : {"google-chrome", "google-chrome-beta", "com.google.Chrome", "chrome",
                         "microsoft-edge-dev", "com.microsoft.Edge", "msedge", "brave-browser",
                         "com.brave.Browser", "vivaldi-stable", "com.vivaldi.Vivaldi", "opera",
                         "com.opera.Opera", "chromium", "chromium-browser", "org.chromium.Chromium",
                         "company.thebrowser.Browser"}) {
    EXPECT_TRUE(CallDetector::isBrowserId(id)) << id;
  }
  for (const char* id : {"", "firefox", "org.mozilla.firefox", "us.zoom.Zoom", "teams-for-linux",
                         "Google-chrome", "com.slack.Slack"}) {
    EXPECT_FALSE(CallDetector::isBrowserId(id)) << id;
  }
  EXPECT_EQ(CallDetector::browserIds().size(), 7u);
}

}  // namespace
}  // namespace tarnwick
