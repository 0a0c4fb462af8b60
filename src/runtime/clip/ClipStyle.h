#pragma once
// The style sheet every clip refers to by name: palette, corner radii, type, and the looks of
// buttons (four frames), panels and masks, and digit glyph strips.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/clip/ClipJson.h"
#include "runtime/clip/ClipText.h"
#include "runtime/display/Paint.h"

namespace rt {

class ClipStyle {
 public:
  // One frame of a button look: its face, the base below it, and an optional darkening over it all.
  struct ButtonFrame {
    Paint face;
    Paint base;
    std::optional<Paint> shade;
  };
  // Frames 1 normal, 2 over or released, 3 pressed, 4 disabled.
  struct ButtonLook {
    double radius = 0;
    double depth = 0;  // height of the base showing under the face
    std::optional<Paint> stroke;
    double strokeWidth = 0;
    std::array<ButtonFrame, 4> frames;
  };
  struct PanelLook {
    Paint fill;
    std::optional<Paint> stroke;
    double strokeWidth = 0;
    double radius = 0;
    std::optional<Paint> shadow;
    double shadowOffset = 0;
  };
  struct StripLook {
    double w = 0, h = 0;
    std::string anchor = "center";
    ClipText text;  // font, size, colour of the glyphs
  };

  // Reads a style sheet; faulty entries are traced (each adds one to `faults`) and left out.
  // `file` names it in trace lines.
  static ClipStyle parse(const ClipJson::Value& sheet, const std::string& file, int& faults);

  // A palette name or "#RRGGBB(AA)"; throws ClipError for anything else.
  Paint color(const ClipJson::Value& ref, std::string_view field) const;
  // A colour, or a gradient {"linear": [x0, y0, x1, y1], "stops": [[offset, colour], ...]}.
  Paint paint(const ClipJson::Value& ref, std::string_view field) const;
  // "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
  static std::optional<Paint> fromHex(std::string_view text);
  // A number or a radius name.
  double radius(const ClipJson::Value& ref, std::string_view field) const;
  // The named type, as a text look with no content.
  const ClipText& type(const ClipJson::Value& ref, std::string_view field) const;
  // A text look from an object's "type" (default "body") and its overrides "font", "fontSize",
  // "bold", "color", "align", "valign" and "multiline".
  ClipText textLook(const ClipJson::Value& object, std::string_view where) const;
  const ButtonLook& button(const ClipJson::Value& ref, std::string_view field) const;
  const PanelLook& panel(const ClipJson::Value& ref, std::string_view field) const;
  const StripLook& strip(const ClipJson::Value& ref, std::string_view field) const;

  // Where the top-left corner of a w x h box lies for an anchor: "topLeft", "top" (centred
  // horizontally, origin on the top edge) or "center"; throws ClipError for another name.
  static std::pair<double, double> anchorCorner(std::string_view anchor, double w, double h);

 private:
  std::map<std::string, Paint, std::less<>> palette_;
  std::map<std::string, double, std::less<>> radii_;
  std::map<std::string, ClipText, std::less<>> types_;
  std::map<std::string, ButtonLook, std::less<>> buttons_;
  std::map<std::string, PanelLook, std::less<>> panels_;
  std::map<std::string, StripLook, std::less<>> strips_;
};

}  // namespace rt
