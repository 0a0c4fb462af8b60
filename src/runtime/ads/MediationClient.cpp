/*
 * Keeps one shared client. Handlers belong to the client object, so installing another does not
 * carry them over.
 */
#include "runtime/ads/MediationClient.h"

#include <utility>

#include "runtime/ads/Installed.h"

namespace rt {

MediationClient& MediationClient::current() { return *Installed<MediationClient>::current(); }

void MediationClient::install(std::shared_ptr<MediationClient> client) {
  Installed<MediationClient>::install(std::move(client));
}

}  // namespace rt
