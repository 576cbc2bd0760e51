#include "server/CurlLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace tarnwick {

namespace {

template <typename Function>
bool bind(void* library, const char* name, Function& into) {
  void* symbol = ::dlsym(library, name);
  into = reinterpret_cast<Function>(symbol);
  return symbol != nullptr;
}

const CurlLibrary* load() {
  // Kept open for the life of the process: libcurl's global state and its
  // TLS library's may not be unloaded under transfers' feet.
  void* library = ::dlopen(CurlLibrary::fileName(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::fprintf(stderr, "tarnwick: the network library could not be loaded (%s); the game stays offline.\n",
                 ::dlerror());
    return nullptr;
  }
  static CurlLibrary table{};
  CURLcode (*globalInit)(long) = nullptr;
  const bool complete = bind(library, "curl_global_init", globalInit) &&
                        bind(library, "curl_easy_init", table.easy_init) &&
                        bind(library, "curl_easy_setopt", table.easy_setopt) &&
                        bind(library, "curl_easy_perform", table.easy_perform) &&
                        bind(library, "curl_easy_getinfo", table.easy_getinfo) &&
                        bind(library, "curl_easy_strerror", table.easy_strerror) &&
                        bind(library, "curl_easy_cleanup", table.easy_cleanup) &&
                        bind(library, "curl_slist_append", table.slist_append) &&
                        bind(library, "curl_slist_free_all", table.slist_free_all) &&
                        bind(library, "SSL_CTX_get_cert_store", table.ssl_ctx_get_cert_store) &&
                        bind(library, "X509_STORE_load_file", table.x509_store_load_file);
  if (!complete || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    std::fputs("tarnwick: the network library could not be started; the game stays offline.\n", stderr);
    return nullptr;
  }
  return &table;
}

}  // namespace

const CurlLibrary* CurlLibrary::shared() {
  static std::once_flag once;
  static const CurlLibrary* table = nullptr;
  std::call_once(once, [] { table = load(); });
  return table;
}

const char* CurlLibrary::fileName() { return "libcurl.so.4"; }

}  // namespace tarnwick
