// CurlLibrary: libcurl, loaded on the game's first transfer.
//
// libcurl brings some twenty libraries of its own (TLS, Kerberos, LDAP,
// SSH, IDN…), whose loading and symbol binding cost every start of the game
// several milliseconds before its tray icon can show, and a game that never
// goes online never needs any of them. So the game is not linked against
// libcurl: the first transfer opens it, initialises it once, and from then
// on every transfer calls it through this table.
//
//   const CurlLibrary* curl = CurlLibrary::shared();  // null: no libcurl here
//   CURL* handle = curl->easy_init();
//
// A machine without libcurl loses the network, never the game: `shared`
// returns null and each transfer fails as unable to start.
#pragma once

#include <curl/curl.h>

struct ssl_ctx_st;
struct x509_store_st;

namespace tarnwick {

struct CurlLibrary {
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_perform)(CURL*);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  const char* (*easy_strerror)(CURLcode);
  void (*easy_cleanup)(CURL*);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
  // From the TLS library libcurl itself loads: the trust store of a
  // transfer's TLS context, and the loading of an extra authority file
  // into it.
  x509_store_st* (*ssl_ctx_get_cert_store)(const ssl_ctx_st*);
  int (*x509_store_load_file)(x509_store_st*, const char*);

  // Loaded and initialised on the first call, from any thread; null when
  // libcurl (or its TLS library) cannot be loaded, and for good.
  static const CurlLibrary* shared();

  // The file the table is loaded from.
  static const char* fileName();
};

}  // namespace tarnwick
