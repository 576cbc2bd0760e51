// CallDetector: is some application on a voice or video call right now?
//
// The bard sings while the player is on a call. A call is an application that
// records and plays sound at the same time. Browsers record and play for many
// reasons, so a browser counts only while some process announces an active
// web real-time connection ("WebRTC has active PeerConnections").
//
// The detector holds no state. It reads what the system says about processes
// through two small interfaces, so the decision is tested with tables:
//   - PowerAssertionSource: what processes hold right now. On the desktop that
//     is the sound server's recording and playing streams (resources
//     "audio-in" and "audio-out", each on behalf of a process id) and the
//     inhibitors processes hold (their reason texts are the assertion names);
//   - RunningApplications: who a process id is (application id and name).
//
//   CallDetector::Reading r = CallDetector::read(source, applications);
//   if (r.callApp) startSong();
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

namespace CallDetector {

// One reading. Compared field by field.
struct Reading {
  // Names of the processes recording sound, in ascending process-id order.
  std::vector<std::string> microphoneApps;
  // Names of the processes playing sound, in ascending process-id order.
  std::vector<std::string> speakerApps;
  // Some process announces an active web real-time connection.
  bool webRTC = false;
  // The application judged to be on a call; absent when there is none.
  std::optional<std::string> callApp;

  bool operator==(const Reading&) const = default;
};

// One assertion a process holds, as the system reports it. Every field may be
// missing: an entry of an unexpected shape simply contributes nothing.
struct PowerAssertion {
  std::optional<std::string> name;                        // what it says it is for
  std::optional<std::vector<std::string>> resourcesUsed;  // "audio-in", "audio-out", ...
  std::optional<std::int64_t> onBehalfOfPid;              // the process it is held for
};

inline constexpr std::string_view kMicrophoneResource = "audio-in";
inline constexpr std::string_view kSpeakerResource = "audio-out";
inline constexpr std::string_view kWebRtcMarker = "WebRTC has active PeerConnections";

// Who a running process is.
struct RunningApplication {
  // The application id (desktop file id, flatpak id or executable name); empty
  // when nothing identifies it. The empty id is never a browser.
  std::string appId;
  // The application's display name, when it has one.
  std::optional<std::string> name;
};

// What processes hold right now. nullopt when the system could not be asked
// at all: the reading is then empty.
class PowerAssertionSource {
 public:
  virtual ~PowerAssertionSource() = default;
  virtual std::optional<std::vector<PowerAssertion>> assertionsByProcess() = 0;
};

// The running application of a process id; nullopt when no such process runs.
class RunningApplications {
 public:
  virtual ~RunningApplications() = default;
  virtual std::optional<RunningApplication> application(std::int32_t pid) = 0;
};

// The browsers that record and play for many reasons, with the prefixes of
// their application ids. Rows and prefixes are tested in order.
struct BrowserIds {
  std::string_view browser;
  std::span<const std::string_view> prefixes;
};
std::span<const BrowserIds> browserIds();
// Whether an application id starts with one of the browsers' prefixes.
bool isBrowserId(std::string_view appId);

// The identity of one running application: its id, and its name or "pid N".
struct AppIdentity {
  std::string appId;
  std::string name;
};
AppIdentity appName(std::int32_t pid, const RunningApplication& app);

// The names of a set of process ids, in ascending order; "pid N" for a process
// that no longer runs or has no name. Two processes of one application give
// the name twice.
std::vector<std::string> appNames(const std::set<std::int32_t>& pids, RunningApplications& apps);

// The call application: walking the process ids that both record and play in
// ascending order, the first that is no browser (or any, while webRTC is set).
// A candidate that no longer runs qualifies, named "pid N".
std::optional<std::string> chooseCallApp(const std::set<std::int32_t>& microphone,
                                         const std::set<std::int32_t>& speakers, bool webRTC,
                                         RunningApplications& apps);

// The reading for a list of assertions (nullopt: the query failed).
Reading readingFrom(const std::optional<std::vector<PowerAssertion>>& assertions,
                    RunningApplications& apps);

// Asks the source and builds the reading. Synchronous; no side effects.
Reading read(PowerAssertionSource& source, RunningApplications& apps);

// A reader closure for the model's replaceable call source. Both references
// must outlive the closure.
std::function<Reading()> reader(PowerAssertionSource& source, RunningApplications& apps);

}  // namespace CallDetector

}  // namespace tarnwick
