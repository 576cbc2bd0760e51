// The username rules: short, plain names that every board can show.
#include <string>

#include "server/LeaderboardService.h"
#include "support/Text.h"

namespace tarnwick {

namespace {

bool isAsciiAlphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Bytes of UTF-8 above 0x7F belong to code points outside ASCII, which the
// rules refuse, so the checks can run byte by byte.
bool isAllowedCharacter(char c) { return isAsciiAlphanumeric(c) || c == ' ' || c == '.' || c == '_' || c == '-'; }

}  // namespace

std::string LeaderboardService::cleanUsername(std::string_view text) { return collapsedWhitespace(text); }

std::optional<std::string> LeaderboardService::validateUsername(std::string_view text) {
  const std::string name = cleanUsername(text);
  const std::size_t length = graphemeCount(name);
  if (length < 3) return "Use at least 3 characters.";
  if (length > 20) return "Use at most 20 characters.";
  if (!isAsciiAlphanumeric(name.front())) return "Start with a letter or number.";
  for (const char c : name) {
    if (!isAllowedCharacter(c)) return "Use letters, numbers, spaces, dots, dashes and underscores.";
  }
  return std::nullopt;
}

}  // namespace tarnwick
