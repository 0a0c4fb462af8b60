/*
 * Opens libcurl once and fills a single static table with the functions the HTTP client calls.
 * load() remembers the outcome, null included, so a failed load is not tried again.
 */
#include "runtime/net/CurlLibrary.h"

#include "runtime/loader/SharedLibrary.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {
const CurlLibrary* loadCurl() {
  static CurlLibrary c;
  // Dropping this local object leaves the library open, since SharedLibrary has no destructor that
  // closes it; the addresses stored in c stay valid.
  const auto lib = SharedLibrary::open("libcurl.so.4");
  // The chain stops at the first missing symbol, so a table that is handed out has every pointer
  // set.
  const bool found =
      lib && lib->find("curl_global_init", c.global_init) && lib->find("curl_global_cleanup", c.global_cleanup) &&
      lib->find("curl_multi_init", c.multi_init) && lib->find("curl_multi_cleanup", c.multi_cleanup) &&
      lib->find("curl_multi_add_handle", c.multi_add_handle) &&
      lib->find("curl_multi_remove_handle", c.multi_remove_handle) &&
      lib->find("curl_multi_perform", c.multi_perform) && lib->find("curl_multi_info_read", c.multi_info_read) &&
      lib->find("curl_multi_strerror", c.multi_strerror) && lib->find("curl_easy_init", c.easy_init) &&
      lib->find("curl_easy_cleanup", c.easy_cleanup) && lib->find("curl_easy_setopt", c.easy_setopt) &&
      lib->find("curl_easy_getinfo", c.easy_getinfo) && lib->find("curl_easy_strerror", c.easy_strerror) &&
      lib->find("curl_slist_append", c.slist_append) && lib->find("curl_slist_free_all", c.slist_free_all);
  if (!found) {
    trace("HttpClient: curl cannot be loaded; every request will end as an I/O error");
    return nullptr;
  }
  return &c;
}
}  // namespace

const CurlLibrary* CurlLibrary::load() {
  static const CurlLibrary* const loaded = loadCurl();
  return loaded;
}

}  // namespace rt
