#pragma once
// libcurl, loaded when the first request is made instead of with the program: with the TLS,
// Kerberos, LDAP and SSH libraries it depends on it is some twenty-five libraries, whose loading
// at start-up would hold up the window by milliseconds. Only the functions the HTTP client calls
// are looked up.
#include <curl/curl.h>

namespace rt {

class CurlLibrary {
 public:
  // The library, loaded at the first call (safe from any thread) and kept for the rest of the
  // process. Null, traced, when it or one of its functions cannot be found.
  static const CurlLibrary* load();

  decltype(&::curl_global_init) global_init;
  decltype(&::curl_global_cleanup) global_cleanup;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_multi_strerror) multi_strerror;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
};

}  // namespace rt
