// The artwork manifest: which pictures exist on the artwork host, and where.
//
// Most art is not shipped with the game: it lives on an https artwork host and
// is fetched on demand. The manifest, shipped with the game, names the host
// (`baseURL`), the release folder and, for every asset name, the file's path
// below that folder, its exact length and its SHA-256 digest. Nothing in the
// game writes a manifest; it is decoded once and never changes.
//
//   auto manifest = decodeArtworkManifest(bytes);          // Result<…, DecodeError>
//   std::optional<std::string> url = ArtworkStore::assetURL(*manifest, resource);
//
// Decoding is strict: every key is required, a wrong type fails the whole
// manifest, and unknown keys are ignored. "baseURL" must be an address the
// download code fetches from (isPermittedWebURL without plain http: "https"
// as written, a host, no user name), and neither "release" nor an asset's
// "path" may hold a "." or ".." segment: either fails the whole manifest,
// which stops the game at start with the reason. "byteCount" is an integer: 3.0 is read as 3
// (the project's rule for integer fields), 3.5 and "3" fail. An entry with a
// negative "byteCount" can match no file: it is left out of `assets`, so it is
// never requested and no negative size ever reaches an allocation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/Json.h"
#include "support/Result.h"

namespace tarnwick {

struct ArtworkResource {
  std::string path;    // below the release folder; may hold "/" separators
  std::string sha256;  // 64 lower-case hex digits; also the cached file's name
  std::int64_t byteCount = 0;
  friend bool operator==(const ArtworkResource&, const ArtworkResource&) = default;
};

struct ArtworkManifest {
  std::string baseURL;  // an absolute URL, the root of the artwork host
  std::string release;
  std::map<std::string, ArtworkResource> assets;  // by exact asset name
  friend bool operator==(const ArtworkManifest&, const ArtworkManifest&) = default;
};

// Why downloaded or cached art was refused. No message: callers record the
// asset as failed.
enum class ArtworkError {
  invalidResponse,  // the host's answer was not an HTTP response with status 200
  invalidImage,     // wrong length, wrong digest, not a picture, or undecodable
};

void toJson(Json& out, const ArtworkResource& resource);
bool fromJson(const Json& in, ArtworkResource& resource, JsonDecoder& decoder);
void toJson(Json& out, const ArtworkManifest& manifest);
bool fromJson(const Json& in, ArtworkManifest& manifest, JsonDecoder& decoder);

Result<ArtworkManifest, DecodeError> decodeArtworkManifest(std::string_view jsonText);

// Reads and decodes the manifest file shipped with the game ("ArtworkManifest.json"
// among the resources). A missing, unreadable or undecodable file means a
// broken installation: the store stops the process on it, with no fallback.
Result<ArtworkManifest, DecodeError> loadArtworkManifest(const std::filesystem::path& file);

// The parts of an absolute URL the artwork and server code look at. Parsing
// fails for text that is not an absolute URL (no scheme, or no host after
// "//"); the scheme keeps its case.
struct ParsedURL {
  std::string scheme;
  std::optional<std::string> user;
  std::optional<std::string> password;
  std::string host;  // with the port, when one is given
  std::string path;  // from the first "/" after the host; may be empty
  std::string rest;  // "?query" and "#fragment", as written
};
std::optional<ParsedURL> parseURL(std::string_view text);

}  // namespace tarnwick
