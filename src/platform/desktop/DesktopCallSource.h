// The call detector's view of a Linux desktop.
//
// What processes hold (PowerAssertionSource): the sound server's streams
// become assertions with the resource "audio-in" (recording from a real
// source, not a monitor of the speakers) or "audio-out" (playing), on behalf
// of the stream's process; paused streams hold nothing. The inhibitors that
// processes hold add their reason texts as assertion names.
//
// Who a process is (RunningApplications), from /proc: its application id is
// the sandbox's (flatpak) id, else its executable name ("chrome", "msedge",
// "brave", ...); its name is the one its sound stream gave, else the
// executable name. (The desktop file id of a launch scope is no guide here:
// a browser started from a terminal lives in the terminal's scope.)
//
//   DesktopCallSource source(PulseClient::create("Tarnwick"), &inhibitors);
//   model.readCall = CallDetector::reader(source, source.applications());
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classic/CallDetector.h"
#include "platform/desktop/PulseClient.h"

namespace tarnwick::platform {

class DbusInhibitors;

// The assertions that a list of sound streams stands for.
std::vector<CallDetector::PowerAssertion> assertionsFromStreams(const std::vector<SoundStream>& streams);

// The executable name of a running process ("chrome"), from its exe link or,
// for another user's process, its command name; empty when it is gone.
std::string executableNameOf(std::int64_t pid, const std::filesystem::path& procRoot = "/proc");

// The application id in a flatpak sandbox's /.flatpak-info text; empty otherwise.
std::string appIdFromFlatpakInfo(std::string_view infoText);

class ProcApplications final : public CallDetector::RunningApplications {
 public:
  explicit ProcApplications(std::filesystem::path procRoot = "/proc");

  std::optional<CallDetector::RunningApplication> application(std::int32_t pid) override;

  // Names the sound server gave, by process; they win over executable names.
  void setNameHints(std::map<std::int32_t, std::string> names) { hints_ = std::move(names); }

 private:
  std::filesystem::path proc_;
  std::map<std::int32_t, std::string> hints_;
};

class DesktopCallSource final : public CallDetector::PowerAssertionSource {
 public:
  // `pulse` may be null (no sound server): the reading is then empty.
  // `inhibitors` may be null, and must outlive the source.
  DesktopCallSource(std::shared_ptr<PulseClient> pulse, const DbusInhibitors* inhibitors,
                    int timeoutMs = 300);

  std::optional<std::vector<CallDetector::PowerAssertion>> assertionsByProcess() override;
  ProcApplications& applications() { return applications_; }

 private:
  std::shared_ptr<PulseClient> pulse_;
  const DbusInhibitors* inhibitors_;
  int timeoutMs_;
  ProcApplications applications_;
};

}  // namespace tarnwick::platform
