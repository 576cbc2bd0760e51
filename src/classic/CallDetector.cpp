#include "classic/CallDetector.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tarnwick::CallDetector {

namespace {

// Linux application ids of each browser: the flatpak id, the desktop file ids
// of the distribution packages (stable, beta and other channels share the
// prefix) and the executable name the sound server reports.
constexpr std::array<std::string_view, 3> kChrome{"com.google.Chrome", "google-chrome", "chrome"};
constexpr std::array<std::string_view, 3> kEdge{"com.microsoft.Edge", "microsoft-edge", "msedge"};
// Arc ships no Linux build; its own id is kept so a reading relayed from
// elsewhere still recognises it.
constexpr std::array<std::string_view, 1> kArc{"company.thebrowser"};
constexpr std::array<std::string_view, 3> kBrave{"com.brave.Browser", "brave-browser", "brave"};
constexpr std::array<std::string_view, 2> kVivaldi{"com.vivaldi.Vivaldi", "vivaldi"};
constexpr std::array<std::string_view, 2> kOpera{"com.opera.Opera", "opera"};
constexpr std::array<std::string_view, 2> kChromium{"org.chromium.Chromium", "chromium"};

constexpr std::array<BrowserIds, 7> kBrowsers{{
    {"Google Chrome", kChrome},
    {"Microsoft Edge", kEdge},
    {"Arc", kArc},
    {"Brave", kBrave},
    {"Vivaldi", kVivaldi},
    {"Opera", kOpera},
    {"Chromium", kChromium},
}};

std::string pidName(std::int32_t pid) { return "pid " + std::to_string(pid); }

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::span<const BrowserIds> browserIds() { return kBrowsers; }

bool isBrowserId(std::string_view appId) {
  if (appId.empty()) return false;
  for (const BrowserIds& browser : kBrowsers) {
    for (std::string_view prefix : browser.prefixes) {
      if (appId.starts_with(prefix)) return true;
    }
  }
  return false;
}

AppIdentity appName(std::int32_t pid, const RunningApplication& app) {
  return AppIdentity{app.appId, app.name.value_or(pidName(pid))};
}

std::vector<std::string> appNames(const std::set<std::int32_t>& pids, RunningApplications& apps) {
  std::vector<std::string> names;
  names.reserve(pids.size());
  for (std::int32_t pid : pids) {
    const std::optional<RunningApplication> app = apps.application(pid);
    names.push_back(app && app->name ? *app->name : pidName(pid));
  }
  return names;
}

std::optional<std::string> chooseCallApp(const std::set<std::int32_t>& microphone,
                                         const std::set<std::int32_t>& speakers, bool webRTC,
                                         RunningApplications& apps) {
  // std::set iterates in ascending order, so the intersection does too.
  std::vector<std::int32_t> candidates;
  std::set_intersection(microphone.begin(), microphone.end(), speakers.begin(), speakers.end(),
                        std::back_inserter(candidates));
  for (std::int32_t pid : candidates) {
    const std::optional<RunningApplication> app = apps.application(pid);
    if (!app) return pidName(pid);
    const AppIdentity identity = appName(pid, *app);
    if (webRTC || !isBrowserId(identity.appId)) return identity.name;
  }
  return std::nullopt;
}

Reading readingFrom(const std::optional<std::vector<PowerAssertion>>& assertions,
                    RunningApplications& apps) {
  Reading reading;
  if (!assertions) return reading;
  std::set<std::int32_t> microphone;
  std::set<std::int32_t> speakers;
  for (const PowerAssertion& assertion : *assertions) {
    if (assertion.name && assertion.name->starts_with(kWebRtcMarker)) reading.webRTC = true;
    if (!assertion.resourcesUsed || !assertion.onBehalfOfPid) continue;
    // Process ids are 32-bit; anything outside that range is no process.
    const std::int64_t raw = *assertion.onBehalfOfPid;
    if (raw < std::numeric_limits<std::int32_t>::min() || raw > std::numeric_limits<std::int32_t>::max())
      continue;
    const auto pid = static_cast<std::int32_t>(raw);
    if (contains(*assertion.resourcesUsed, kMicrophoneResource)) microphone.insert(pid);
    if (contains(*assertion.resourcesUsed, kSpeakerResource)) speakers.insert(pid);
  }
  reading.callApp = chooseCallApp(microphone, speakers, reading.webRTC, apps);
  reading.microphoneApps = appNames(microphone, apps);
  reading.speakerApps = appNames(speakers, apps);
  return reading;
}

Reading read(PowerAssertionSource& source, RunningApplications& apps) {
  return readingFrom(source.assertionsByProcess(), apps);
}

std::function<Reading()> reader(PowerAssertionSource& source, RunningApplications& apps) {
  return [&source, &apps] { return read(source, apps); };
}

}  // namespace tarnwick::CallDetector
