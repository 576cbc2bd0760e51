#include "server/SystemVersion.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

#include <unicode/locid.h>

namespace tarnwick {

namespace {

std::string_view trimmedAscii(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
    return std::string(value.substr(1, value.size() - 2));
  }
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    std::string out;
    value = value.substr(1, value.size() - 2);
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      out.push_back(value[i]);
    }
    return out;
  }
  return std::string(value);
}

std::string readFile(const char* path) {
  std::ifstream in(path);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<std::string> osReleaseField(std::string_view osRelease, std::string_view name) {
  while (!osRelease.empty()) {
    const std::size_t end = osRelease.find('\n');
    std::string_view line = trimmedAscii(osRelease.substr(0, end));
    osRelease = end == std::string_view::npos ? std::string_view() : osRelease.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.substr(0, equals) != name) continue;
    return unquoted(trimmedAscii(line.substr(equals + 1)));
  }
  return std::nullopt;
}

std::optional<std::string> osReleaseMajorMinor(std::string_view osRelease) {
  std::optional<std::string> version = osReleaseField(osRelease, "VERSION_ID");
  if (!version || version->empty()) return std::nullopt;
  const std::size_t firstDot = version->find('.');
  if (firstDot == std::string::npos) return *version + ".0";
  const std::size_t secondDot = version->find('.', firstDot + 1);
  return version->substr(0, secondDot);
}

std::string systemOSRelease() {
  std::string text = readFile("/etc/os-release");
  return text.empty() ? readFile("/usr/lib/os-release") : text;
}

std::string systemDescription(std::string_view osRelease, std::string_view kernelRelease) {
  std::string kernel = "Linux";
  if (!kernelRelease.empty()) kernel += " " + std::string(kernelRelease);
  const std::optional<std::string> pretty = osReleaseField(osRelease, "PRETTY_NAME");
  if (!pretty || pretty->empty()) return kernel;
  return *pretty + ", " + kernel;
}

std::string systemDescription() {
  utsname names{};
  const std::string release = uname(&names) == 0 ? std::string(names.release) : std::string();
  return systemDescription(systemOSRelease(), release);
}

std::optional<std::string> currentLocaleTag() {
  UErrorCode status = U_ZERO_ERROR;
  const std::string tag = icu::Locale::getDefault().toLanguageTag<std::string>(status);
  if (U_FAILURE(status) || tag.empty()) return std::nullopt;
  return tag;
}

}  // namespace tarnwick
