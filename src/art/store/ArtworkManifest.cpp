#include "art/store/ArtworkManifest.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "art/store/ArtworkStore.h"
#include "server/WebURL.h"

namespace tarnwick {

void toJson(Json& out, const ArtworkResource& resource) {
  JsonObjectBuilder(out)
      .field("path", resource.path)
      .field("sha256", resource.sha256)
      .field("byteCount", resource.byteCount);
}

namespace {

// Whether `path` has a "." or ".." component, which would take the asset's
// URL out of its release folder once the host resolves it.
bool hasDotSegment(std::string_view path) {
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view piece = path.substr(0, slash);
    if (piece == "." || piece == "..") return true;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return false;
}

}  // namespace

bool fromJson(const Json& in, ArtworkResource& resource, JsonDecoder& decoder) {
  if (!(decoder.object(in) && decoder.required(in, "path", resource.path) &&
        decoder.required(in, "sha256", resource.sha256) && decoder.required(in, "byteCount", resource.byteCount))) {
    return false;
  }
  if (hasDotSegment(resource.path)) return decoder.fail("path \"" + resource.path + "\" leaves the release folder");
  return true;
}

void toJson(Json& out, const ArtworkManifest& manifest) {
  JsonObjectBuilder(out)
      .field("baseURL", manifest.baseURL)
      .field("release", manifest.release)
      .field("assets", manifest.assets);
}

bool fromJson(const Json& in, ArtworkManifest& manifest, JsonDecoder& decoder) {
  if (!(decoder.object(in) && decoder.required(in, "baseURL", manifest.baseURL) &&
        decoder.required(in, "release", manifest.release) && decoder.required(in, "assets", manifest.assets))) {
    return false;
  }
  // Refused here rather than at the first download, so a host the download
  // code would never fetch from stops the game at start with its reason
  // instead of leaving every picture silently missing.
  if (!parseURL(manifest.baseURL) || !isPermittedWebURL(std::string_view(manifest.baseURL), PlainHttp::refused)) {
    return decoder.fail("baseURL: \"" + manifest.baseURL + "\" is not an https address without a user name");
  }
  if (hasDotSegment(manifest.release)) {
    return decoder.fail("release \"" + manifest.release + "\" leaves the artwork folder");
  }
  std::erase_if(manifest.assets, [](const auto& entry) { return entry.second.byteCount < 0; });
  return true;
}

Result<ArtworkManifest, DecodeError> decodeArtworkManifest(std::string_view jsonText) {
  return decodeJsonText<ArtworkManifest>(jsonText);
}

Result<ArtworkManifest, DecodeError> loadArtworkManifest(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(DecodeError{"", "cannot read " + file.string()});
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return fail(DecodeError{"", "cannot read " + file.string()});
  return decodeArtworkManifest(text);
}

std::optional<ParsedURL> parseURL(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) return std::nullopt;  // spaces, controls, raw non-ASCII
  }
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  ParsedURL url;
  url.scheme = std::string(text.substr(0, colon));
  if (!std::isalpha(static_cast<unsigned char>(url.scheme[0]))) return std::nullopt;
  for (const char c : url.scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  std::string_view after = text.substr(colon + 1);
  if (!after.starts_with("//")) return std::nullopt;
  after.remove_prefix(2);
  const std::size_t authorityEnd = after.find_first_of("/?#");
  std::string_view authority = after.substr(0, authorityEnd);
  after = authorityEnd == std::string_view::npos ? std::string_view{} : after.substr(authorityEnd);
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    const std::string_view userInfo = authority.substr(0, at);
    const std::size_t split = userInfo.find(':');
    url.user = std::string(userInfo.substr(0, split));
    if (split != std::string_view::npos) url.password = std::string(userInfo.substr(split + 1));
    authority.remove_prefix(at + 1);
  }
  if (authority.empty() || authority.starts_with(':')) return std::nullopt;
  url.host = std::string(authority);
  const std::size_t restStart = after.find_first_of("?#");
  url.path = std::string(after.substr(0, restStart));
  if (restStart != std::string_view::npos) url.rest = std::string(after.substr(restStart));
  return url;
}

namespace {

// Appends `component` as one path component: one "/" before it, and every
// byte that a URL path cannot hold as %XX. "/" stays a separator.
void appendPathComponent(std::string& path, std::string_view component) {
  static constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@/";
  static constexpr char kHex[] = "0123456789ABCDEF";
  if (path.empty() || path.back() != '/') path += '/';
  if (component.starts_with('/')) component.remove_prefix(1);
  for (const char c : component) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) && byte < 0x80) {
      path += c;
    } else if (kAllowed.find(c) != std::string_view::npos) {
      path += c;
    } else {
      path += '%';
      path += kHex[byte >> 4];
      path += kHex[byte & 0x0f];
    }
  }
}

}  // namespace

std::optional<std::string> ArtworkStore::assetURL(const ArtworkManifest& manifest, const ArtworkResource& resource) {
  const std::optional<ParsedURL> base = parseURL(manifest.baseURL);
  // The rule the manifest was read by: "HTTPS", plain http and a user name
  // are all refused.
  if (!base || !isPermittedWebURL(std::string_view(manifest.baseURL), PlainHttp::refused)) return std::nullopt;
  std::string path = base->path;
  appendPathComponent(path, manifest.release);
  appendPathComponent(path, resource.path);
  return base->scheme + "://" + base->host + path + base->rest;
}

}  // namespace tarnwick
