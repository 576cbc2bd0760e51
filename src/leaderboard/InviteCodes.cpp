#include "leaderboard/InviteCodes.h"

#include <algorithm>

#include "support/BuildInfo.h"
#include "support/Text.h"

namespace tarnwick {

namespace {

constexpr std::size_t kCodeLength = 8;

bool isLetterOrNumber(char32_t c) { return isLetterScalar(c) || isNumberScalar(c); }

std::string withoutDashes(std::string_view text) {
  std::string out(text);
  std::erase(out, '-');
  return out;
}

std::string inviteHostSetting(BuildInfoKey key, std::string_view fallback) {
  auto value = buildInfoValue(key);
  return value ? *value : std::string(fallback);
}

}  // namespace

const std::set<char>& codeAlphabet() {
  static const std::set<char> alphabet(kInviteCodeCharacters.begin(), kInviteCodeCharacters.end());
  return alphabet;
}

const std::string& productionInviteHost() {
  static const std::string host = inviteHostSetting(BuildInfoKey::productionInviteHost, "join.tarnwick.invalid");
  return host;
}

const std::set<std::string>& inviteHosts() {
  static const std::set<std::string> hosts = {
      productionInviteHost(), inviteHostSetting(BuildInfoKey::betaInviteHost, "beta.join.tarnwick.invalid")};
  return hosts;
}

std::optional<std::string> validCode(std::string_view text) {
  // Every alphabet character is one ASCII byte and a cluster of its own, so
  // eight characters of the alphabet are exactly eight such bytes.
  if (text.size() != kCodeLength || graphemeCount(text) != kCodeLength) return std::nullopt;
  const auto& alphabet = codeAlphabet();
  if (!std::ranges::all_of(text, [&](char c) { return alphabet.contains(c); })) return std::nullopt;
  return std::string(text);
}

std::string shownCode(std::string_view code) {
  if (graphemeCount(code) != kCodeLength) return std::string(code);
  const std::string_view first = graphemePrefix(code, kCodeLength / 2);
  return std::string(first) + "-" + std::string(code.substr(first.size()));
}

std::optional<std::string> codeFromText(std::string_view text) {
  const std::string upper = uppercased(text);

  // A custom link pasted as text: the run of letters and digits after "/JOIN/".
  if (const std::size_t join = upper.find("/JOIN/"); join != std::string::npos) {
    const std::u32string after = unicodeScalars(std::string_view(upper).substr(join + 6));
    const auto end = std::ranges::find_if_not(after, isLetterOrNumber);
    if (auto code = validCode(utf8FromScalars(std::u32string_view(after.begin(), end)))) return code;
  }

  // A code typed with any separators: all letters and numbers together.
  const std::u32string scalars = unicodeScalars(upper);
  std::u32string kept;
  std::ranges::copy_if(scalars, std::back_inserter(kept), isLetterOrNumber);
  if (auto code = validCode(utf8FromScalars(kept))) return code;

  // A share text or invitation link: its last token that is a code, dashes
  // removed. Tokens are runs of letters, numbers and dashes.
  std::size_t end = scalars.size();
  while (end > 0) {
    std::size_t start = end;
    while (start > 0 && (isLetterOrNumber(scalars[start - 1]) || scalars[start - 1] == U'-')) --start;
    if (start < end) {
      const std::string token = utf8FromScalars(std::u32string_view(scalars).substr(start, end - start));
      if (auto code = validCode(withoutDashes(token))) return code;
    }
    end = start > 0 ? start - 1 : 0;
  }
  return std::nullopt;
}

std::optional<std::string> joinCode(const WebURL& url) {
  const std::vector<std::string> components = url.pathComponents();
  const auto& host = url.writtenHost();
  if (url.writtenScheme() == kJoinLinkScheme && host == kJoinLinkHost) {
    if (components.empty()) return std::nullopt;
    return validCode(uppercased(components.front()));
  }
  if (url.writtenScheme() == "https" && host && inviteHosts().contains(*host) && components.size() == 1) {
    return validCode(withoutDashes(uppercased(components.front())));
  }
  return std::nullopt;
}

std::string inviteLink(std::string_view code) { return "https://" + productionInviteHost() + "/" + percentEncoded(code); }

std::string inviteMessage(std::string_view guildName, std::string_view code) {
  return "Join " + std::string(guildName) + " on Tarnwick: " + inviteLink(code) + " (code " + shownCode(code) + ")";
}

std::string cleanName(std::string_view name) { return collapsedWhitespace(name); }

std::optional<std::string> validateName(std::string_view name) {
  const std::string cleaned = cleanName(name);
  const std::size_t length = graphemeCount(cleaned);
  if (length < 3) return "Use at least 3 characters.";
  if (length > 32) return "Use at most 32 characters.";
  const std::u32string scalars = unicodeScalars(cleaned);
  if (!isAlphanumericScalar(scalars.front())) return "Start with a letter or number.";
  static constexpr std::u32string_view kAllowedMarks = U" ._&'+-";
  for (const char32_t c : scalars) {
    if (!isAlphanumericScalar(c) && kAllowedMarks.find(c) == std::u32string_view::npos) {
      return "Use letters, numbers, spaces or . _ & ' + -";
    }
  }
  return std::nullopt;
}

}  // namespace tarnwick
