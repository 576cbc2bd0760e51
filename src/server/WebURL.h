// WebURL: an absolute URL taken apart, for the game server's addresses.
//
// Parsing is strict: a scheme is required, and every character must be one
// that a URL may hold as typed (no spaces, no characters outside ASCII; a
// percent sign only before two hex digits). The host is kept lower-cased,
// an IPv6 address without its brackets; the text is kept as given.
//
//   auto url = WebURL::parse("http://localhost:1337/api");
//   url->host == "localhost", url->port == 1337, url->path == "/api"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

struct WebURL {
  std::string text;                 // the whole URL as parsed
  std::string scheme;               // lower-cased, without the colon
  std::optional<std::string> host;  // none without an authority part
  std::optional<int> port;          // only when the URL names one
  std::string path;                 // as typed, possibly empty
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  static std::optional<WebURL> parse(std::string_view text);

  // The URL with `path` appended as path components, one slash between, and
  // `query` (already encoded) in place of the base's own query and fragment.
  std::string appending(std::string_view path, std::string_view query = {}) const;

  friend bool operator==(const WebURL& a, const WebURL& b) { return a.text == b.text; }

  // The scheme and the host as written, case kept, for the comparisons that
  // must be exact ("HTTPS" is not "https" there).
  std::string_view writtenScheme() const;
  const std::optional<std::string>& writtenHost() const { return writtenHost_; }

  // The path's components between slashes, each percent-decoded; empty
  // components (a lone or doubled "/") are dropped: "/a//b%2Dc/" gives
  // "a" and "b-c".
  std::vector<std::string> pathComponents() const;

  // Whether the authority names a user (with or without a password).
  bool hasUserInfo() const { return authority_.find('@') != std::string::npos; }

 private:
  std::string authority_;  // as typed, between "//" and the path
  std::optional<std::string> writtenHost_;
  bool hasAuthority_ = false;
};

// Whether `host` names this machine's loopback interface.
bool isLoopbackHost(std::string_view host);
// A name under the reserved top-level domain "invalid", which never
// resolves: a build whose servers were left at their placeholder names.
bool isReservedInvalidHost(std::string_view host);

// The one rule for an address the game fetches from or takes from outside
// (the transport's every request, the artwork host, a shared run's page):
// the scheme written "https" with a host, never a user name or password;
// plain "http" only to this machine (a local game server), and not at all
// where `plainHttp` says so (the artwork host). Anything else (file:,
// javascript:, http to another machine, "HTTPS") is refused.
enum class PlainHttp { toThisMachine, refused };
bool isPermittedWebURL(const WebURL& url, PlainHttp plainHttp = PlainHttp::toThisMachine);
bool isPermittedWebURL(std::string_view text, PlainHttp plainHttp = PlainHttp::toThisMachine);

// `text` with every byte outside the unreserved set percent-encoded, so that
// it stays one path segment or one query value.
std::string percentEncoded(std::string_view text);

// `text` with every "%" and two hex digits replaced by that byte; a "%" not
// followed by two hex digits stays as it is.
std::string percentDecoded(std::string_view text);

}  // namespace tarnwick
