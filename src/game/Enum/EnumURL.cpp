/*
 * Joins each endpoint's path to the base address anew at each call; no address is kept here. Paths
 * that end in "/" are completed by the caller.
 */
#include "Enum/EnumURL.h"

#include "base/KVRModeCheck.h"
#include "conf/ServerSettings.h"

std::string EnumURL::host() { return KVRModeCheck::isDebugBuild() ? TEST_HOST : RELEASE_HOST; }

std::string EnumURL::baseAddress() { return ServerSettings::gameServer(); }

std::string EnumURL::URL_USER_LOG() { return baseAddress() + "/users/log"; }
std::string EnumURL::URL_NICKNAME_CHECK() { return baseAddress() + "/users/duplicate_name"; }
std::string EnumURL::URL_USER_SIGN_UP() { return baseAddress() + "/users/signup/"; }
// With the type word "gold" added, the path becomes "/tourment/config/gold".
std::string EnumURL::URL_TOURNAMENT_CONFIG() { return baseAddress() + "/tourment/config/"; }
std::string EnumURL::URL_TOURNAMENT_LEADERBOARD() { return baseAddress() + "/tourment/"; }
std::string EnumURL::URL_TOURNAMENT_REWARD() { return baseAddress() + "/tourment/reward/"; }
std::string EnumURL::URL_TOURNAMENT_PLAY() { return baseAddress() + "/tourment/play"; }
std::string EnumURL::URL_TOURNAMENT_BATTLE_LOG() { return baseAddress() + "/tourment/log/"; }
// The same address as the leaderboard's; the request method, POST here and GET there, tells them
// apart.
std::string EnumURL::URL_TOURNAMENT_UPLOAD_RESULT() { return baseAddress() + "/tourment/"; }
