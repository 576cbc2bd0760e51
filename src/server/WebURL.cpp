#include "server/WebURL.h"

#include <algorithm>
#include <cctype>

namespace tarnwick {

namespace {

bool isUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool isUrlCharacter(unsigned char c) {
  if (isUnreserved(c)) return true;
  static constexpr std::string_view kReserved = ":/?#[]@!$&'()*+,;=";
  return kReserved.find(static_cast<char>(c)) != std::string_view::npos;
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool holdsOnlyUrlCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
      i += 2;
      continue;
    }
    if (!isUrlCharacter(c)) return false;
  }
  return true;
}

std::string lowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// host[:port] after any user information; false when malformed. `written`
// receives the host as typed.
bool parseAuthority(std::string_view authority, WebURL& url, std::string& written) {
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host;
  std::string_view rest;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(1, close - 1);
    rest = authority.substr(close + 1);
    if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos) return false;
  } else {
    const std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
    if (host.find_first_of("[]") != std::string_view::npos) return false;
  }
  url.host = lowerCase(host);
  written = std::string(host);
  if (rest.empty()) return true;
  if (rest.front() != ':') return false;
  rest.remove_prefix(1);
  if (rest.empty()) return true;  // "host:" names no port
  if (rest.size() > 5 || rest.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const int port = std::stoi(std::string(rest));
  if (port > 65535) return false;
  url.port = port;
  return true;
}

}  // namespace

std::optional<WebURL> WebURL::parse(std::string_view text) {
  if (text.empty() || !holdsOnlyUrlCharacters(text)) return std::nullopt;
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) {
    return std::nullopt;
  }
  for (const char c : text.substr(0, colon)) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  WebURL url;
  url.text = std::string(text);
  url.scheme = lowerCase(text.substr(0, colon));
  std::string_view rest = text.substr(colon + 1);
  if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
    url.query = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    url.authority_ = std::string(authority);
    url.hasAuthority_ = true;
    std::string written;
    if (!parseAuthority(authority, url, written)) return std::nullopt;
    url.writtenHost_ = std::move(written);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
  }
  url.path = std::string(rest);
  return url;
}

std::string WebURL::appending(std::string_view extra, std::string_view encodedQuery) const {
  std::string out = scheme + ":";
  if (hasAuthority_) out += "//" + authority_;
  std::string_view base = path;
  while (base.ends_with('/')) base.remove_suffix(1);
  while (extra.starts_with('/')) extra.remove_prefix(1);
  out += base;
  out += '/';
  out += extra;
  if (!encodedQuery.empty()) {
    out += '?';
    out += encodedQuery;
  }
  return out;
}

std::string_view WebURL::writtenScheme() const { return std::string_view(text).substr(0, text.find(':')); }

std::vector<std::string> WebURL::pathComponents() const {
  std::vector<std::string> components;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view piece = rest.substr(0, slash);
    if (!piece.empty()) components.push_back(percentDecoded(piece));
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return components;
}

std::string percentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

bool isLoopbackHost(std::string_view host) { return host == "localhost" || host == "127.0.0.1" || host == "::1"; }

bool isReservedInvalidHost(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  constexpr std::string_view kTop = "invalid";
  if (host.size() < kTop.size()) return false;
  const std::string_view last = host.substr(host.size() - kTop.size());
  const bool named = std::equal(last.begin(), last.end(), kTop.begin(), [](char a, char b) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(a))) == b;
  });
  return named && (host.size() == kTop.size() || host[host.size() - kTop.size() - 1] == '.');
}

bool isPermittedWebURL(const WebURL& url, PlainHttp plainHttp) {
  if (!url.host || url.host->empty() || url.hasUserInfo()) return false;
  const std::string_view scheme = url.writtenScheme();
  if (scheme == "https") return true;
  return scheme == "http" && plainHttp == PlainHttp::toThisMachine && isLoopbackHost(*url.host);
}

bool isPermittedWebURL(std::string_view text, PlainHttp plainHttp) {
  const std::optional<WebURL> url = WebURL::parse(text);
  return url && isPermittedWebURL(*url, plainHttp);
}

std::string percentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (isUnreserved(byte)) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
  }
  return out;
}

}  // namespace tarnwick
