#include "support/CryptoLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace tarnwick {

namespace {

template <typename Function>
bool bind(void* library, const char* name, Function& into) {
  void* symbol = ::dlsym(library, name);
  into = reinterpret_cast<Function>(symbol);
  return symbol != nullptr;
}

const CryptoLibrary* load() {
  // Kept open for the life of the process, as libcurl's TLS needs it too.
  void* library = ::dlopen(CryptoLibrary::fileName(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static CryptoLibrary table{};
  const bool complete = bind(library, "EVP_Digest", table.digest) && bind(library, "EVP_sha256", table.sha256) &&
                        bind(library, "EVP_PKEY_new_raw_public_key", table.pkeyNewRawPublicKey) &&
                        bind(library, "EVP_PKEY_free", table.pkeyFree) &&
                        bind(library, "EVP_MD_CTX_new", table.mdContextNew) &&
                        bind(library, "EVP_MD_CTX_free", table.mdContextFree) &&
                        bind(library, "EVP_DigestVerifyInit", table.digestVerifyInit) &&
                        bind(library, "EVP_DigestVerify", table.digestVerify);
  return complete ? &table : nullptr;
}

}  // namespace

const CryptoLibrary* CryptoLibrary::shared() {
  static std::once_flag once;
  static const CryptoLibrary* table = nullptr;
  std::call_once(once, [] { table = load(); });
  return table;
}

const char* CryptoLibrary::fileName() { return "libcrypto.so.3"; }

}  // namespace tarnwick
