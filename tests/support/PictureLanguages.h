#pragma once
// The device languages every screen is painted in by the picture tests: English and the three
// Chinese codes, whose scripts differ (Simplified for zh-CN, Traditional for zh-TW and zh-hk).
#include "Enum/EnumLang.h"

inline constexpr const char* kPictureLanguages[] = {EnumLang::EN, EnumLang::TW, EnumLang::CH, EnumLang::HK};
