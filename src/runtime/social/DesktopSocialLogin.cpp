/*
 * Answers a login request with a trace line and nothing else.
 */
#include "runtime/social/DesktopSocialLogin.h"

#include "runtime/trace/Trace.h"

namespace rt {

void DesktopSocialLogin::logIn() { trace("social login: not on a device, there is no network to log in to"); }

}  // namespace rt
