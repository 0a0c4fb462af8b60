/*
 * Forwards the static current() and install() to one Installed type, named once so that both calls
 * reach the same instantiation.
 */
#include "runtime/social/SocialLoginClient.h"

#include <utility>

#include "runtime/ads/Installed.h"
#include "runtime/social/DesktopSocialLogin.h"

namespace rt {

namespace {
using Slot = Installed<SocialLoginClient, DesktopSocialLogin>;
}  // namespace

std::shared_ptr<SocialLoginClient> SocialLoginClient::current() { return Slot::current(); }

void SocialLoginClient::install(std::shared_ptr<SocialLoginClient> client) { Slot::install(std::move(client)); }

}  // namespace rt
