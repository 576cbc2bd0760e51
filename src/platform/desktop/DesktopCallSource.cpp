#include "platform/desktop/DesktopCallSource.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "platform/dbus/DbusInhibitors.h"

namespace tarnwick::platform {

namespace {

std::string readSmallFile(const std::filesystem::path& file, std::size_t limit = 64 * 1024) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string text;
  text.resize(limit);
  in.read(text.data(), static_cast<std::streamsize>(limit));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::string executableName(const std::filesystem::path& processDir) {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink(processDir / "exe", error);
  if (!error) {
    std::string name = exe.filename().string();
    // A binary replaced by an upgrade while running reads "chrome (deleted)".
    constexpr std::string_view kDeleted = " (deleted)";
    if (name.ends_with(kDeleted)) name.resize(name.size() - kDeleted.size());
    if (!name.empty()) return name;
  }
  // Another user's process: its short command name is still readable.
  return trimmed(readSmallFile(processDir / "comm", 256));
}

}  // namespace

std::string executableNameOf(std::int64_t pid, const std::filesystem::path& procRoot) {
  if (pid <= 0) return {};
  return executableName(procRoot / std::to_string(pid));
}

std::vector<CallDetector::PowerAssertion> assertionsFromStreams(const std::vector<SoundStream>& streams) {
  std::vector<CallDetector::PowerAssertion> assertions;
  for (const SoundStream& stream : streams) {
    if (stream.corked) continue;                         // paused: no sound flows
    if (stream.recording && stream.fromMonitor) continue;  // the speakers, not a microphone
    CallDetector::PowerAssertion assertion;
    assertion.resourcesUsed = std::vector<std::string>{
        std::string(stream.recording ? CallDetector::kMicrophoneResource : CallDetector::kSpeakerResource)};
    assertion.onBehalfOfPid = stream.pid;
    assertions.push_back(std::move(assertion));
  }
  return assertions;
}

std::string appIdFromFlatpakInfo(std::string_view infoText) {
  std::istringstream lines{std::string(infoText)};
  std::string line;
  bool inApplication = false;
  while (std::getline(lines, line)) {
    const std::string text = trimmed(line);
    if (text.starts_with('[')) {
      inApplication = text == "[Application]";
      continue;
    }
    if (inApplication && text.starts_with("name=")) return trimmed(std::string_view(text).substr(5));
  }
  return {};
}

ProcApplications::ProcApplications(std::filesystem::path procRoot) : proc_(std::move(procRoot)) {}

std::optional<CallDetector::RunningApplication> ProcApplications::application(std::int32_t pid) {
  if (pid <= 0) return std::nullopt;
  const std::filesystem::path dir = proc_ / std::to_string(pid);
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) return std::nullopt;

  CallDetector::RunningApplication app;
  const std::string exe = executableName(dir);
  app.appId = appIdFromFlatpakInfo(readSmallFile(dir / "root" / ".flatpak-info"));
  if (app.appId.empty()) app.appId = exe;
  const auto hint = hints_.find(pid);
  if (hint != hints_.end() && !hint->second.empty()) {
    app.name = hint->second;
  } else if (!exe.empty()) {
    app.name = exe;
  }
  return app;
}

DesktopCallSource::DesktopCallSource(std::shared_ptr<PulseClient> pulse, const DbusInhibitors* inhibitors,
                                     int timeoutMs)
    : pulse_(std::move(pulse)), inhibitors_(inhibitors), timeoutMs_(timeoutMs) {}

std::optional<std::vector<CallDetector::PowerAssertion>> DesktopCallSource::assertionsByProcess() {
  if (!pulse_) return std::nullopt;
  const std::optional<std::vector<SoundStream>> streams = pulse_->listStreams(timeoutMs_);
  if (!streams) return std::nullopt;

  std::map<std::int32_t, std::string> names;
  for (const SoundStream& stream : *streams) {
    if (stream.pid && *stream.pid <= INT32_MAX && !stream.appName.empty())
      names.emplace(static_cast<std::int32_t>(*stream.pid), stream.appName);
  }
  applications_.setNameHints(std::move(names));

  std::vector<CallDetector::PowerAssertion> assertions = assertionsFromStreams(*streams);
  if (inhibitors_) {
    std::vector<CallDetector::PowerAssertion> held = inhibitors_->list();
    assertions.insert(assertions.end(), held.begin(), held.end());
  }
  return assertions;
}

}  // namespace tarnwick::platform
