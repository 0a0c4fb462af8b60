/*
 * Reads the style sheet into maps of named colours, radii, text types and looks, and resolves the
 * references that clip files make to them. ClipStyle::parse() goes section by section, later
 * sections using the entries of earlier ones; a bad entry is traced, counted and left out while
 * the rest still load. Afterwards the look-ups throw ClipError for an unknown name or a malformed
 * value, and the caller decides how much to drop. The same resolving methods serve the sheet's own
 * entries during parsing and the symbols compiled later.
 */
#include "runtime/clip/ClipStyle.h"

#include "runtime/clip/ClipError.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {

using Value = ClipJson::Value;

// Returns a reference into the map itself, so it is good for as long as the style holds that
// entry. An unknown name throws instead of falling back to a default.
template <class Map>
const typename Map::mapped_type& lookUp(const Map& map, const Value& ref, std::string_view field,
                                        std::string_view kind) {
  std::string name = ClipJson::text(ref, field);
  auto it = map.find(name);
  if (it == map.end()) throw ClipError(std::string(field) + ": no " + std::string(kind) + " '" + name + "'");
  return it->second;
}

// Reads each entry of a style section with `read`; a faulty entry is traced and left out.
template <class Map, class Read>
void readSection(const Value& sheet, const char* section, const std::string& file, int& faults, Map& into,
                 Read read) {
  auto it = sheet.find(section);
  // A section that is absent is not a fault; its map stays empty.
  if (it == sheet.end()) return;
  if (!it->is_object()) {
    ++faults;
    tracef("clips: ", file, ": ", section, ": expected an object");
    return;
  }
  for (const auto& [name, entry] : it->items()) {
    std::string where = std::string(section) + "." + name;
    try {
      // The right side of an assignment is evaluated first, so when read throws, no blank entry is
      // left under the name.
      into[name] = read(entry, where);
    } catch (const ClipError& e) {
      ++faults;
      tracef("clips: ", file, ": ", e.what());
    }
  }
}

TextFormat::Align alignOf(const Value& v, std::string_view field) {
  std::string a = ClipJson::text(v, field);
  if (a == "left") return TextFormat::Align::Left;
  if (a == "center") return TextFormat::Align::Center;
  if (a == "right") return TextFormat::Align::Right;
  throw ClipError(std::string(field) + ": expected left, center or right");
}

ClipText::VAlign valignOf(const Value& v, std::string_view field) {
  std::string a = ClipJson::text(v, field);
  if (a == "top") return ClipText::VAlign::Top;
  if (a == "middle") return ClipText::VAlign::Middle;
  if (a == "bottom") return ClipText::VAlign::Bottom;
  throw ClipError(std::string(field) + ": expected top, middle or bottom");
}

double positive(const Value& v, std::string_view field) {
  double d = ClipJson::number(v, field);
  if (d <= 0) throw ClipError(std::string(field) + ": expected a number above 0");
  return d;
}

}  // namespace

// The order of the sections is a rule to keep: types, buttons, panels and strips look up colours
// in the palette, buttons and panels look up radii, and strips look up types. A section moved
// ahead of one it uses would find those names missing and lose its entries.
ClipStyle ClipStyle::parse(const Value& sheet, const std::string& file, int& faults) {
  ClipStyle s;
  if (!sheet.is_object()) {
    ++faults;
    tracef("clips: ", file, ": the style sheet is not an object");
    return s;
  }
  // Caught here rather than passed on, so an unknown section adds one fault and the known ones are
  // still read.
  try {
    ClipJson::onlyFields(sheet, {"palette", "radii", "type", "buttons", "panels", "strips"}, "style");
  } catch (const ClipError& e) {
    ++faults;
    tracef("clips: ", file, ": ", e.what());
  }

  readSection(sheet, "palette", file, faults, s.palette_, [](const Value& v, const std::string& where) {
    // Goes straight to fromHex(), so a palette entry must be a hex colour and cannot name another
    // entry.
    auto c = fromHex(ClipJson::text(v, where));
    if (!c) throw ClipError(where + ": expected #RRGGBB or #RRGGBBAA");
    return *c;
  });
  readSection(sheet, "radii", file, faults, s.radii_, [](const Value& v, const std::string& where) {
    double r = ClipJson::number(v, where);
    if (r < 0) throw ClipError(where + ": expected a number of 0 or more");
    return r;
  });
  readSection(sheet, "type", file, faults, s.types_, [&s](const Value& v, const std::string& where) {
    ClipJson::object(v, where);
    ClipJson::onlyFields(v, {"font", "size", "bold", "color"}, where);
    ClipText t;
    if (v.contains("font")) t.format.font = ClipJson::text(v["font"], where + ".font");
    if (v.contains("size")) t.format.size = positive(v["size"], where + ".size");
    if (v.contains("bold")) t.format.bold = ClipJson::flag(v["bold"], where + ".bold");
    // Takes the red, green and blue alone; the alpha of an eight-digit colour is not carried into
    // the text format.
    if (v.contains("color")) t.format.color = s.color(v["color"], where + ".color").color;
    return t;
  });
  readSection(sheet, "buttons", file, faults, s.buttons_, [&s](const Value& v, const std::string& where) {
    ClipJson::object(v, where);
    ClipJson::onlyFields(v, {"radius", "depth", "stroke", "strokeWidth", "normal", "over", "pressed", "disabled"},
                         where);
    ButtonLook look;
    if (v.contains("radius")) look.radius = s.radius(v["radius"], where + ".radius");
    if (v.contains("depth")) look.depth = ClipJson::number(v["depth"], where + ".depth");
    if (v.contains("stroke")) look.stroke = s.color(v["stroke"], where + ".stroke");
    if (v.contains("strokeWidth")) look.strokeWidth = ClipJson::number(v["strokeWidth"], where + ".strokeWidth");
    // This order fixes the frame numbers: ClipParser::symbol() draws frames[0] on frame 1 and
    // frames[3] on frame 4. All four must be present with a face and a base, or the whole look is
    // left out, and a symbol that names it then fails too.
    const char* names[4] = {"normal", "over", "pressed", "disabled"};
    for (int i = 0; i < 4; ++i) {
      std::string f = where + "." + names[i];
      if (!v.contains(names[i])) throw ClipError(f + ": missing");
      const Value& frame = ClipJson::object(v[names[i]], f);
      ClipJson::onlyFields(frame, {"face", "base", "shade"}, f);
      if (!frame.contains("face") || !frame.contains("base")) throw ClipError(f + ": needs face and base");
      look.frames[i].face = s.color(frame["face"], f + ".face");
      look.frames[i].base = s.color(frame["base"], f + ".base");
      if (frame.contains("shade")) look.frames[i].shade = s.color(frame["shade"], f + ".shade");
    }
    return look;
  });
  readSection(sheet, "panels", file, faults, s.panels_, [&s](const Value& v, const std::string& where) {
    ClipJson::object(v, where);
    ClipJson::onlyFields(v, {"fill", "stroke", "strokeWidth", "radius", "shadow", "shadowOffset"}, where);
    PanelLook look;
    if (!v.contains("fill")) throw ClipError(where + ": needs a fill");
    // Resolved with color(), not paint(), so a panel's fill is a flat colour; gradients are for
    // the shapes drawn in clip files.
    look.fill = s.color(v["fill"], where + ".fill");
    if (v.contains("stroke")) look.stroke = s.color(v["stroke"], where + ".stroke");
    if (v.contains("strokeWidth")) look.strokeWidth = ClipJson::number(v["strokeWidth"], where + ".strokeWidth");
    if (v.contains("radius")) look.radius = s.radius(v["radius"], where + ".radius");
    if (v.contains("shadow")) look.shadow = s.color(v["shadow"], where + ".shadow");
    if (v.contains("shadowOffset")) look.shadowOffset = ClipJson::number(v["shadowOffset"], where + ".shadowOffset");
    return look;
  });
  readSection(sheet, "strips", file, faults, s.strips_, [&s](const Value& v, const std::string& where) {
    ClipJson::object(v, where);
    ClipJson::onlyFields(v, {"size", "anchor", "type", "fontSize", "color", "bold", "font"}, where);
    StripLook look;
    if (!v.contains("size")) throw ClipError(where + ": needs a size");
    auto wh = ClipJson::numbers(v["size"], 2, where + ".size");
    look.w = wh[0];
    look.h = wh[1];
    if (v.contains("anchor")) look.anchor = ClipJson::text(v["anchor"], where + ".anchor");
    anchorCorner(look.anchor, look.w, look.h);  // checks the name
    // Reads "type", "font", "fontSize", "bold" and "color" from the strip's own entry. The cell
    // size stays in look.w and look.h, and the parser copies the box into each glyph's text.
    look.text = s.textLook(v, where);
    return look;
  });
  return s;
}

std::optional<Paint> ClipStyle::fromHex(std::string_view text) {
  // The length is tested first, so reading text[0] is in range, and the digits after the # come in
  // whole pairs for the loop below.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha starts at 255, so a six-digit colour is opaque. "#FF800040" gives the colour 0xFF8000
  // and an alpha of 64 / 255, about 0.25.
  std::uint32_t channel[4] = {0, 0, 0, 255};
  for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channel[k] = static_cast<std::uint32_t>(hi * 16 + lo);
  }
  Paint p;
  p.color = channel[0] << 16 | channel[1] << 8 | channel[2];
  p.alpha = channel[3] / 255.0;
  return p;
}

Paint ClipStyle::paint(const Value& ref, std::string_view field) const {
  // Anything but an object is taken as a flat colour, by hex or by palette name; an object must be
  // a gradient.
  if (!ref.is_object()) return color(ref, field);
  std::string f(field);
  ClipJson::onlyFields(ref, {"linear", "stops"}, f);
  if (!ref.contains("linear") || !ref.contains("stops"))
    throw ClipError(f + ": a gradient needs \"linear\": [x0, y0, x1, y1] and \"stops\"");
  auto line = ClipJson::numbers(ref["linear"], 4, f + ".linear");
  const Value& stops = ref["stops"];
  if (!stops.is_array() || stops.size() < 2) throw ClipError(f + ".stops: expected at least two [offset, colour]");
  LinearGradient g;
  g.from = {line[0], line[1]};
  g.to = {line[2], line[3]};
  for (const auto& stop : stops) {
    if (!stop.is_array() || stop.size() != 2) throw ClipError(f + ".stops: expected [offset, colour] pairs");
    double offset = ClipJson::number(stop[0], f + ".stops");
    // Offsets are checked one by one against 0 to 1. They are stored in the order written, without
    // sorting.
    if (offset < 0 || offset > 1) throw ClipError(f + ".stops: offsets run from 0 to 1");
    Paint c = color(stop[1], f + ".stops");
    g.stops.push_back({offset, c.color, c.alpha});
  }
  Paint p;
  // The first stop's colour also becomes the paint's flat colour. It has to be read before g is
  // moved into the paint on the next step. The stops keep their own alphas.
  p.color = g.stops.front().color;
  p.gradient = std::move(g);
  return p;
}

Paint ClipStyle::color(const Value& ref, std::string_view field) const {
  std::string name = ClipJson::text(ref, field);
  // A leading # decides for hex, so a palette entry whose name starts with # cannot be reached. A
  // malformed hex text is a fault and is not tried as a name.
  if (!name.empty() && name[0] == '#') {
    auto c = fromHex(name);
    if (!c) throw ClipError(std::string(field) + ": expected #RRGGBB or #RRGGBBAA");
    return *c;
  }
  auto it = palette_.find(name);
  if (it == palette_.end()) throw ClipError(std::string(field) + ": no colour '" + name + "'");
  return it->second;
}

// Takes a number of 0 or more, or the name of an entry in "radii". Fitting it to a box is left to
// the parser, which knows the sides.
double ClipStyle::radius(const Value& ref, std::string_view field) const {
  if (ref.is_number()) {
    double r = ClipJson::number(ref, field);
    if (r < 0) throw ClipError(std::string(field) + ": expected a number of 0 or more");
    return r;
  }
  return lookUp(radii_, ref, field, "radius");
}

const ClipText& ClipStyle::type(const Value& ref, std::string_view field) const {
  return lookUp(types_, ref, field, "type");
}

// Settings are layered: the named type, or else the type called "body" if the sheet has one, or
// else the defaults of ClipText; then the object's own fields on top. With a type of size 20, a
// "fontSize" of 28 gives 28. The type is copied, so these changes do not reach the sheet. The box
// size is left for the caller to fill in.
ClipText ClipStyle::textLook(const Value& object, std::string_view where) const {
  std::string w(where);
  ClipText t;
  if (object.contains("type")) {
    // A type that is named but unknown throws here; "body" steps in just when no type is named.
    t = type(object["type"], w + ".type");
  } else if (auto it = types_.find("body"); it != types_.end()) {
    t = it->second;
  }
  if (object.contains("font")) t.format.font = ClipJson::text(object["font"], w + ".font");
  if (object.contains("fontSize")) t.format.size = positive(object["fontSize"], w + ".fontSize");
  if (object.contains("bold")) t.format.bold = ClipJson::flag(object["bold"], w + ".bold");
  if (object.contains("color")) t.format.color = color(object["color"], w + ".color").color;
  if (object.contains("align")) t.format.align = alignOf(object["align"], w + ".align");
  if (object.contains("valign")) t.valign = valignOf(object["valign"], w + ".valign");
  if (object.contains("multiline")) t.multiline = ClipJson::flag(object["multiline"], w + ".multiline");
  return t;
}

const ClipStyle::ButtonLook& ClipStyle::button(const Value& ref, std::string_view field) const {
  return lookUp(buttons_, ref, field, "button look");
}

const ClipStyle::PanelLook& ClipStyle::panel(const Value& ref, std::string_view field) const {
  return lookUp(panels_, ref, field, "panel look");
}

const ClipStyle::StripLook& ClipStyle::strip(const Value& ref, std::string_view field) const {
  return lookUp(strips_, ref, field, "strip look");
}

// Gives the top left corner that puts the anchor point at the origin: for a box 200 wide and 80
// high, top gives (-100, 0) and center gives (-100, -40). parse() also calls it for each strip, so
// a wrong anchor there is reported once with the sheet rather than by the symbols using it.
std::pair<double, double> ClipStyle::anchorCorner(std::string_view anchor, double w, double h) {
  if (anchor == "topLeft") return {0, 0};
  if (anchor == "top") return {-w / 2, 0};
  if (anchor == "center") return {-w / 2, -h / 2};
  throw ClipError("anchor: expected topLeft, top or center, not '" + std::string(anchor) + "'");
}

}  // namespace rt
