// CryptoLibrary: OpenSSL's libcrypto, loaded at the game's first digest or
// signature check.
//
// The game needs it only for SHA-256 (artwork and saves) and the update
// feed's signature, and neither is needed before the tray icon shows; the
// library is large, and loading and binding it at every start cost time
// before the icon. So the game is not linked against it: the first caller
// opens it and every caller goes through this table.
//
//   const CryptoLibrary* crypto = CryptoLibrary::shared();  // null: not here
//   crypto->digest(data, size, out, &length, crypto->sha256(), nullptr);
//
// A machine without it fails each digest and signature check as
// unavailable, which their callers already handle.
#pragma once

#include <openssl/evp.h>

namespace tarnwick {

struct CryptoLibrary {
  decltype(&::EVP_Digest) digest;
  decltype(&::EVP_sha256) sha256;
  decltype(&::EVP_PKEY_new_raw_public_key) pkeyNewRawPublicKey;
  decltype(&::EVP_PKEY_free) pkeyFree;
  decltype(&::EVP_MD_CTX_new) mdContextNew;
  decltype(&::EVP_MD_CTX_free) mdContextFree;
  decltype(&::EVP_DigestVerifyInit) digestVerifyInit;
  decltype(&::EVP_DigestVerify) digestVerify;

  // Loaded on the first call, from any thread; null when libcrypto cannot
  // be loaded, and for good.
  static const CryptoLibrary* shared();

  // The file the table is loaded from.
  static const char* fileName();
};

}  // namespace tarnwick
