#pragma once
// A box of text: what it says, how it looks, and how it takes input. Text set with setText shows in
// the default format; setFormat restyles the text shown now.
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/display/Node.h"
#include "runtime/display/TextFormat.h"
#include "runtime/display/TextMetrics.h"

namespace rt {

class TextField : public Node {
 public:
  enum class Type { Dynamic, Input };
  // Raised on the field (not bubbling) after typing or an erase has changed its text; text set by
  // code raises nothing.
  static constexpr const char* kChange = "change";
  // Where the text sits in a box taller than it.
  enum class VAlign { Top, Middle, Bottom };

  TextField() = default;
  // A field whose current and default format are `format`.
  explicit TextField(const TextFormat& format) : format_(format), defaultFormat_(format) {}

  const std::string& text() const { return text_; }
  // Shows the text (UTF-8) in the default format.
  void setText(std::string text);
  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& format);
  const TextFormat& defaultFormat() const { return defaultFormat_; }
  void setDefaultFormat(const TextFormat& format) { defaultFormat_ = format; }

  // The box, from the field's origin (100 by 100 until set).
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  void setWidth(double w);
  void setHeight(double h);

  void setVerticalAlign(VAlign v);
  // How far down the box a text of that height starts: the room left under it, halved in the middle,
  // whole at the bottom. Worked out where the text is laid out, so a field that is never drawn never
  // measures its text (nor opens the fonts it needs).
  double textTop(double textHeight) const;

  bool multiline() const { return multiline_; }
  void setMultiline(bool v);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  // Drawn with the registered font of the format's family (not a device font).
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool v);
  Type type() const { return type_; }
  void setType(Type t) { type_ = t; }
  // The most UTF-16 units typing may make the text; 0 for no limit. Text set by code is not cut.
  std::size_t maxChars() const { return maxChars_; }
  void setMaxChars(std::size_t n) { maxChars_ = n; }

  // The text as laid out in the current format and box.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  // Typing into an input field: appends what fits under maxChars (a byte that is not UTF-8 as U+FFFD);
  // erases the last character. Either raises kChange when the text changes.
  void typeText(std::string_view utf8);
  void eraseLastChar();

  std::optional<Rect> contentBounds() const override;
  bool hitContent(Point local) const override;

 private:
  TextMetrics::Size measured() const;
  void changedByInput();

  std::string text_;
  TextFormat format_;
  TextFormat defaultFormat_;
  double boxWidth_ = 100;
  double boxHeight_ = 100;
  VAlign verticalAlign_ = VAlign::Top;
  bool multiline_ = false;
  bool wordWrap_ = false;
  bool selectable_ = true;
  bool embedFonts_ = false;
  Type type_ = Type::Dynamic;
  std::size_t maxChars_ = 0;
};

}  // namespace rt
