#pragma once
// A button made of one drawn clip: the clip of the linkage name, wired with the button kit (frames
// 1 normal, 2 over or released, 3 pressed, 4 disabled; its text fields inert). Taps on the clip
// bubble to this container, where the owner listens for them.
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class KyClipButton : public rt::Container {
 public:
  explicit KyClipButton(const std::string& strLinkage);

  const std::shared_ptr<rt::Clip>& fnGetClip() const { return m_mc; }

 protected:
  std::shared_ptr<rt::Clip> m_mc;
};
