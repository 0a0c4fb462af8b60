/*
 * Compares the screen's density, in units of 160 dpi, with 4.5; exactly 720 dpi gives false.
 */
#include "orvenda/util/BannerRuler.h"

#include "runtime/device/Device.h"

bool BannerRuler::is90DPHeight() { return rt::Device::current().dpi() / ResolutionUnit > Inch720; }
