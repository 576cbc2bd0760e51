// A throwaway Ed25519 key pair for the update tests, made from a fixed seed,
// and signed feeds in the game's envelope.
#pragma once

#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Base64.h"

namespace tarnwick::testing {

class TestSigningKey {
 public:
  explicit TestSigningKey(std::uint8_t seedByte = 7) {
    std::uint8_t seed[32];
    for (int i = 0; i < 32; ++i) seed[i] = static_cast<std::uint8_t>(seedByte + i);
    key_.reset(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed, sizeof seed));
  }

  std::vector<std::uint8_t> publicKey() const {
    std::vector<std::uint8_t> bytes(32);
    std::size_t length = bytes.size();
    EVP_PKEY_get_raw_public_key(key_.get(), bytes.data(), &length);
    bytes.resize(length);
    return bytes;
  }
  std::string publicKeyBase64() const { return base64Encode(publicKey()); }

  std::vector<std::uint8_t> sign(const std::string& message) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::vector<std::uint8_t> signature(64);
    std::size_t length = signature.size();
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
    EVP_DigestSign(context.get(), signature.data(), &length, reinterpret_cast<const std::uint8_t*>(message.data()),
                   message.size());
    signature.resize(length);
    return signature;
  }

  // The envelope around `payload`, signed by this key.
  std::string signedFeed(const std::string& payload) const {
    return envelope(payload, sign(payload));
  }

  static std::string envelope(const std::string& payload, const std::vector<std::uint8_t>& signature) {
    const std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
    return R"({"payload":")" + base64Encode(bytes) + R"(","signature":")" + base64Encode(signature) + R"("})";
  }

 private:
  struct Free {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  };
  std::unique_ptr<EVP_PKEY, Free> key_;
};

}  // namespace tarnwick::testing
