#pragma once
// A text field that shows numbers in the number font once the font has arrived. It registers with
// the number-font loader when made and asks it to load; on the loader's completion notice it stops
// listening and restyles its text with the number font. Until then the text shows unstyled. The
// registration ends with this object. A field told to fit scales a text wider than its box down
// until it fits, in place of cutting it off.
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
  void setText(std::string text);
  // From now on a text wider than the box shows whole, scaled down to the box's width: the box's ends
  // and the text's middle line stay where they are. A text that fits shows at full size.
  void fnFitToBox();
  // Whether the number font styles the text yet.
  bool styled() const { return m_bStyled; }

 private:
  void fnFontLoadComplete(rt::Event& event);
  // Scales the text to the box again (after the text or its font changed), when told to fit.
  void fnFit();

  std::shared_ptr<rt::TextField> m_txt;
  bool m_bStyled = false;
  bool m_bFit = false;
  // The box's width and the field's y at full size.
  double m_nWidth;
  double m_nY;
};
