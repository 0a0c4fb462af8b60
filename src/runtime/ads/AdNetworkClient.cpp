/*
 * Counts and traces release requests on one shared client, made on first use when none is
 * installed.
 */
#include "runtime/ads/AdNetworkClient.h"

#include <utility>

#include "runtime/ads/Installed.h"
#include "runtime/trace/Trace.h"

namespace rt {

void AdNetworkClient::release() {
  ++m_releases;
  trace("ad network client released");
}

// The reference shares no ownership, so don't keep it across an install.
AdNetworkClient& AdNetworkClient::current() { return *Installed<AdNetworkClient>::current(); }

void AdNetworkClient::install(std::shared_ptr<AdNetworkClient> client) {
  Installed<AdNetworkClient>::install(std::move(client));
}

}  // namespace rt
