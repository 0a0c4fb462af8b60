/*
 * Hands out the runtime's current ad-network client and keeps no state itself.
 */
#include "orvenda/util/ChartboostUtil.h"

rt::AdNetworkClient& ChartboostUtil::instance() { return rt::AdNetworkClient::current(); }
