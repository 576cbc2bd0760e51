#include "server/CurlLibrary.h"

#include <cstdio>

#include "support/LoadedLibrary.h"

namespace tarnwick {

namespace {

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
  const bool complete = bindSymbol(library, "curl_global_init", globalInit) &&
                        bindSymbol(library, "curl_easy_init", table.easy_init) &&
                        bindSymbol(library, "curl_easy_setopt", table.easy_setopt) &&
                        bindSymbol(library, "curl_easy_perform", table.easy_perform) &&
                        bindSymbol(library, "curl_easy_getinfo", table.easy_getinfo) &&
                        bindSymbol(library, "curl_easy_strerror", table.easy_strerror) &&
                        bindSymbol(library, "curl_easy_cleanup", table.easy_cleanup) &&
                        bindSymbol(library, "curl_slist_append", table.slist_append) &&
                        bindSymbol(library, "curl_slist_free_all", table.slist_free_all) &&
                        bindSymbol(library, "SSL_CTX_get_cert_store", table.ssl_ctx_get_cert_store) &&
                        bindSymbol(library, "X509_STORE_load_file", table.x509_store_load_file);
  if (!complete || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    std::fputs("tarnwick: the network library could not be started; the game stays offline.\n", stderr);
    return nullptr;
  }
  return &table;
}

}  // namespace

const CurlLibrary* CurlLibrary::shared() {
  return loadOnce(&load);
}

const char* CurlLibrary::fileName() { return "libcurl.so.4"; }

}  // namespace tarnwick
