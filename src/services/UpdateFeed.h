// The signed update feed: what a release build learns of newer versions.
//
// The feed is an https JSON document (docs/UPDATES.md):
//
//   {"payload": "<base64 of the feed's bytes>", "signature": "<base64>"}
//
// The signature is Ed25519 over the payload's exact bytes, made with the key
// whose public half the build carries. `readSignedFeed` checks it before
// anything in the payload is read; only then are the items decoded:
//
//   {"items": [{"version": "1.4.0", "build": 140, "channel": "beta",
//               "notes": "…", "downloadPage": "https://…"}]}
//
// An item without "channel" is a default (stable) item. `pickUpdate` offers
// the newest item newer than this build among the default items and those of
// the allowed channels. Nothing here downloads or runs anything.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/HttpsURL.h"
#include "support/Result.h"

namespace tarnwick {

// An Ed25519 public key: exactly 32 bytes, from strict base64.
struct UpdatePublicKey {
  std::array<std::uint8_t, 32> bytes{};
  static std::optional<UpdatePublicKey> fromBase64(std::string_view text);
};

struct UpdateItem {
  std::string version;                 // what the player sees ("1.4.0")
  std::int64_t build = 0;              // grows with every release; decides "newer"
  std::optional<std::string> channel;  // none: a default item
  std::string notes;                   // plain text
  std::string downloadPage;            // https only

  friend bool operator==(const UpdateItem&, const UpdateItem&) = default;
};

struct UpdateFeedError {
  enum class Kind {
    notSigned,         // not the signed envelope, or its parts are not base64
    badSignature,      // the signature does not match the payload and key
    malformedPayload,  // signed, but not a feed this game reads
    verifierUnavailable,  // the crypto library could not check the signature
  };
  Kind kind;
  std::string message() const;
};

// Whether the signature over `message` is `key`'s; an error value when the
// library cannot check it at all.
Result<bool, UpdateFeedError> verifyEd25519(const UpdatePublicKey& key, std::span<const std::uint8_t> message,
                                            std::span<const std::uint8_t> signature);

// The items of a signed feed, checked against `key` first. Items that are not
// well-formed (no version or build, a download page that is not https) are
// left out.
Result<std::vector<UpdateItem>, UpdateFeedError> readSignedFeed(std::string_view document, const UpdatePublicKey& key);

// The newest item (the highest build) with a build above `currentBuild`,
// among the default items and those whose channel is in `allowedChannels`.
std::optional<UpdateItem> pickUpdate(const std::vector<UpdateItem>& items, std::int64_t currentBuild,
                                     const std::set<std::string>& allowedChannels);

}  // namespace tarnwick
