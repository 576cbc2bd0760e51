// SHA-256 digests of bytes, raw or as lowercase hexadecimal text.
//
// Artwork files are checked against digests written in lowercase hex, and
// pseudonymous ids are the hex digest of an account id. The digest comes from
// OpenSSL; should the library be unable to provide it (it cannot load the
// algorithm or allocate its context), the failure is a value, never a
// digest of nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Result.h"

namespace tarnwick {

using Sha256Digest = std::array<std::uint8_t, 32>;

enum class HashingError {
  digestUnavailable,  // the crypto library could not compute the digest
};

Result<Sha256Digest, HashingError> sha256(std::span<const std::uint8_t> bytes);
Result<Sha256Digest, HashingError> sha256(std::string_view bytes);

// The digest as 64 lowercase hexadecimal characters.
Result<std::string, HashingError> sha256Hex(std::span<const std::uint8_t> bytes);
Result<std::string, HashingError> sha256Hex(std::string_view bytes);

// Bytes as lowercase hexadecimal, two characters a byte.
std::string toLowerHex(std::span<const std::uint8_t> bytes);

// One two-character lowercase text per digest byte ("%02x"), for callers
// that join them themselves.
std::vector<std::string> hexDigits(const Sha256Digest& digest);

}  // namespace tarnwick
