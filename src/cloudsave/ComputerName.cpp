#include "cloudsave/ComputerName.h"

#include <unistd.h>

#include <climits>
#include <fstream>
#include <sstream>

namespace tarnwick {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A shell-style value: quotes removed, and in double quotes (or bare) a
// backslash takes the next character as it is.
std::string unquoted(std::string_view value) {
  std::string out;
  char quote = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (quote == '\'') {
      if (c == '\'') quote = 0; else out += c;
    } else if (c == '\\' && i + 1 < value.size()) {
      out += value[++i];
    } else if (quote == '"') {
      if (c == '"') quote = 0; else out += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> prettyHostName(std::string_view machineInfo) {
  std::optional<std::string> found;
  while (!machineInfo.empty()) {
    const auto end = machineInfo.find('\n');
    const std::string_view line = trimmed(machineInfo.substr(0, end));
    machineInfo = end == std::string_view::npos ? std::string_view{} : machineInfo.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    constexpr std::string_view kKey = "PRETTY_HOSTNAME=";
    if (!line.starts_with(kKey)) continue;
    found = unquoted(line.substr(kKey.size()));  // the last assignment counts
  }
  if (found && trimmed(*found).empty()) return std::nullopt;
  return found;
}

std::optional<std::string> computerName(const std::filesystem::path& machineInfo) {
  std::ifstream file(machineInfo);
  if (file) {
    std::ostringstream text;
    text << file.rdbuf();
    if (std::optional<std::string> pretty = prettyHostName(text.str())) return pretty;
  }
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name) != 0 || name[0] == '\0') return std::nullopt;
  return std::string(name);
}

}  // namespace tarnwick
