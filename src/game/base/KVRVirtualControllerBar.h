#pragma once
// The debug builds' control bar for the section host. It has no controls and is never shown, so it
// raises nothing; the host listens to it for "GAME_EVENT" like any section-flow source.
#include "runtime/display/Container.h"

class KVRVirtualControllerBar : public rt::Container {};
