#pragma once
// A text field that shows numbers in the number font once the font has arrived. It registers with
// the number-font loader when made and asks it to load; on the loader's completion notice it stops
// listening and restyles its text with the number font. Until then the text shows unstyled. The
// registration ends with this object.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class NumberFontText : public rt::Owner {
 public:
  // A field of the given size and colour, laid out at (x, y) in a box `width` wide.
  NumberFontText(double size, std::uint32_t color, double x, double y, double width,
                 rt::TextFormat::Align align = rt::TextFormat::Align::Left);
  ~NumberFontText() override;
  NumberFontText(const NumberFontText&) = delete;
  NumberFontText& operator=(const NumberFontText&) = delete;

  const std::shared_ptr<rt::TextField>& field() const { return m_txt; }
  void setText(std::string text) { m_txt->setText(std::move(text)); }
  // Whether the number font styles the text yet.
  bool styled() const { return m_bStyled; }

 private:
  void fnFontLoadComplete(rt::Event& event);

  std::shared_ptr<rt::TextField> m_txt;
  bool m_bStyled = false;
};
