#include "support/CryptoLibrary.h"

#include "support/LoadedLibrary.h"

namespace tarnwick {

namespace {

const CryptoLibrary* load() {
  // Kept open for the life of the process, as libcurl's TLS needs it too.
  void* library = ::dlopen(CryptoLibrary::fileName(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static CryptoLibrary table{};
  const bool complete = bindSymbol(library, "EVP_Digest", table.digest) &&
                        bindSymbol(library, "EVP_sha256", table.sha256) &&
                        bindSymbol(library, "EVP_PKEY_new_raw_public_key", table.pkeyNewRawPublicKey) &&
                        bindSymbol(library, "EVP_PKEY_free", table.pkeyFree) &&
                        bindSymbol(library, "EVP_MD_CTX_new", table.mdContextNew) &&
                        bindSymbol(library, "EVP_MD_CTX_free", table.mdContextFree) &&
                        bindSymbol(library, "EVP_DigestVerifyInit", table.digestVerifyInit) &&
                        bindSymbol(library, "EVP_DigestVerify", table.digestVerify);
  return complete ? &table : nullptr;
}

}  // namespace

const CryptoLibrary* CryptoLibrary::shared() { return loadOnce(&load); }

const char* CryptoLibrary::fileName() { return "libcrypto.so.3"; }

}  // namespace tarnwick
