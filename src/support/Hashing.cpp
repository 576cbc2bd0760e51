#include "support/Hashing.h"

#include "support/CryptoLibrary.h"

namespace tarnwick {

Result<Sha256Digest, HashingError> sha256(std::span<const std::uint8_t> bytes) {
  const CryptoLibrary* crypto = CryptoLibrary::shared();
  if (!crypto) return fail(HashingError::digestUnavailable);
  Sha256Digest digest{};
  unsigned int length = 0;
  // EVP_Digest accepts a null pointer only with a zero count; an empty span
  // may carry one, so hand it a valid address instead.
  static const std::uint8_t kEmpty = 0;
  const void* data = bytes.empty() ? &kEmpty : bytes.data();
  if (crypto->digest(data, bytes.size(), digest.data(), &length, crypto->sha256(), nullptr) != 1 ||
      length != digest.size()) {
    return fail(HashingError::digestUnavailable);
  }
  return digest;
}

Result<Sha256Digest, HashingError> sha256(std::string_view bytes) {
  return sha256(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              bytes.size()));
}

Result<std::string, HashingError> sha256Hex(std::span<const std::uint8_t> bytes) {
  auto digest = sha256(bytes);
  if (!digest) return fail(digest.error());
  return toLowerHex(*digest);
}

Result<std::string, HashingError> sha256Hex(std::string_view bytes) {
  auto digest = sha256(bytes);
  if (!digest) return fail(digest.error());
  return toLowerHex(*digest);
}

std::string toLowerHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

std::vector<std::string> hexDigits(const Sha256Digest& digest) {
  std::vector<std::string> digits;
  digits.reserve(digest.size());
  for (const std::uint8_t byte : digest) digits.push_back(toLowerHex(std::span(&byte, 1)));
  return digits;
}

}  // namespace tarnwick
