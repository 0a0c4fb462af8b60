#pragma once
// A keypad key: one drawn clip showing its digit, made a button, holding the digit it enters.
#include <string>

#include "base/KyClipButton.h"

class BtnNumberBase : public KyClipButton {
 public:
  // The key of digit nValue (1 to 9) shows the clip strPrefix + nValue.
  BtnNumberBase(const std::string& strPrefix, int nValue)
      : KyClipButton(strPrefix + std::to_string(nValue)), m_nValue(nValue) {}

  int m_nValue;
};
