/*
 * Turns the JSON of one clip document into compiled symbols, each with a frame count, a box and an
 * ordered list of items. parse() hands each entry to symbol(), which builds the look's own shapes
 * or glyphs and sends the children through items() to item(); a group's elements go back into
 * items(). Bad input is thrown as ClipError and caught at the nearest loop, so a bad child costs
 * that child and a bad symbol field costs the symbol. Style references are resolved on the way, so
 * the style sheet must be read first, while placed symbols stay as names.
 */
#include "runtime/clip/ClipParser.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "runtime/clip/ClipError.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {

using Value = ClipJson::Value;

// The most frames a symbol may have.
constexpr int kMostFrames = 10000;

// Frames 1..limit: a number, "first-last", or an array of those.
void frameRanges(const Value& v, const std::string& field, int limit, std::vector<std::pair<int, int>>& out) {
  const std::string bad = field + ": expected frame numbers from 1, or \"first-last\"";
  auto add = [&](int first, int last) {
    // The cap of 10000 holds here even when the limit is INT_MAX, which is what symbol() passes
    // when no frame count is declared.
    if (first < 1 || last < first || last > kMostFrames) throw ClipError(bad);
    if (last > limit)
      throw ClipError(field + ": frame " + std::to_string(last) + " is past the symbol's " + std::to_string(limit));
    out.emplace_back(first, last);
  };
  if (v.is_array()) {
    if (v.empty()) throw ClipError(field + ": expected at least one frame");
    for (const auto& e : v) {
      // A nested array is refused before the recursion, so this goes one level deep. [1, "4-6"]
      // yields the pairs (1, 1) and (4, 6), in the order written and with overlaps kept.
      if (e.is_array()) throw ClipError(bad);
      frameRanges(e, field, limit, out);
    }
  } else if (v.is_string()) {
    const std::string s = v.get<std::string>();
    const char* end = s.data() + s.size();
    int first = 0, last = 0;
    // from_chars stops at the first character that is not part of the number: for "3-7" first is
    // 3, a.ptr stands on the dash, and the second call reads 7 up to the end. "-3-7" parses too,
    // as -3 and 7, and is then refused by add.
    auto a = std::from_chars(s.data(), end, first);
    // The test for the end comes before the read of *a.ptr: a plain "12" stops at the end, where
    // there is no character to look at.
    if (a.ec != std::errc() || a.ptr == end || *a.ptr != '-') throw ClipError(bad);
    auto b = std::from_chars(a.ptr + 1, end, last);
    if (b.ec != std::errc() || b.ptr != end) throw ClipError(bad);
    add(first, last);
  } else {
    int n = ClipJson::whole(v, 1, kMostFrames, field);
    add(n, n);
  }
}

// Limits the corner radius to half the shorter side, so that two corners cannot overlap: a 100 by
// 20 box asked for a radius of 16 gets 10.
DrawCommand roundRect(double x, double y, double w, double h, double radius, const Paint& fill) {
  return DrawCommand::rect({x, y, w, h}, std::min(radius, std::min(w, h) / 2)).filled(fill);
}

ClipItem shapeItem(std::vector<DrawCommand> drawing, int first, int last) {
  ClipItem it;
  it.kind = ClipItem::Kind::Shape;
  it.drawing = std::move(drawing);
  // A first frame of 0 leaves the list empty, which stands for every frame; panels and a strip's
  // clear cell use that.
  if (first > 0) it.on.emplace_back(first, last);
  return it;
}

// Position is not compared, because compact() shifts the drawing to make up for it. A name, a
// scale, a rotation, an alpha or a hidden state belongs to the item as a whole, so it keeps the
// item apart. The frame lists must match pair for pair: "1-2" and [1, 2] cover the same frames but
// do not merge.
bool mergeable(const ClipItem& a, const ClipItem& b) {
  auto plain = [](const ClipItem& i) {
    return i.kind == ClipItem::Kind::Shape && i.name.empty() && i.scaleX == 1 && i.scaleY == 1 &&
           i.rotation == 0 && i.alpha == 1 && i.visible;
  };
  return plain(a) && plain(b) && a.on == b.on;
}

// Joins runs of anonymous shapes that show on the same frames into one shape: fewer nodes to build.
void compact(std::vector<ClipItem>& items) {
  std::vector<ClipItem> out;
  out.reserve(items.size());
  for (auto& it : items) {
    // Comparing with the last item kept, and no further back, preserves the drawing order: a text
    // between two shapes keeps them separate.
    if (!out.empty() && mergeable(out.back(), it)) {
      ClipItem& into = out.back();
      // The joined shape keeps the first one's position, so commands from later ones move by the
      // difference. With the first at x 10 and the next at x 25, dx is 15 and a box at x 0 goes to
      // x 15.
      double dx = it.x - into.x, dy = it.y - into.y;
      for (auto c : it.drawing) {
        c.box.x += dx;
        c.box.y += dy;
        for (auto& p : c.points) p = {p.x + dx, p.y + dy};
        if (c.fill && c.fill->gradient) {
          c.fill->gradient->from = {c.fill->gradient->from.x + dx, c.fill->gradient->from.y + dy};
          c.fill->gradient->to = {c.fill->gradient->to.x + dx, c.fill->gradient->to.y + dy};
        }
        into.drawing.push_back(std::move(c));
      }
    } else {
      // A group is compacted inside before it is kept. Groups themselves are not merged with their
      // neighbours.
      if (it.kind == ClipItem::Kind::Group) compact(it.children);
      out.push_back(std::move(it));
    }
  }
  items = std::move(out);
}

// A text element with its content: a text, or an object of named forms of one text (the scripts
// a language is written in), which makes a group in the element's place with one text field per
// form, named by its key, all in the same box. The first form shows until the owner picks one.
ClipItem textOrForms(ClipItem it, const Value& content, const std::string& field) {
  if (!content.is_object()) {
    it.text.content = ClipJson::text(content, field);
    return it;
  }
  if (content.empty()) throw ClipError(field + ": expected at least one form of the text");
  ClipItem group;
  group.kind = ClipItem::Kind::Group;
  // Name, frames and placement go to the group, so it stands exactly where the plain text would
  // have. The forms take the look and the box size through `text` and stay at the group's origin;
  // giving them the placement as well would apply it twice.
  group.name = std::move(it.name);
  group.on = std::move(it.on);
  group.x = it.x;
  group.y = it.y;
  group.scaleX = it.scaleX;
  group.scaleY = it.scaleY;
  group.rotation = it.rotation;
  group.alpha = it.alpha;
  group.visible = it.visible;
  for (const auto& [form, text] : content.items()) {
    ClipItem one;
    one.kind = ClipItem::Kind::Text;
    one.name = form;
    one.text = it.text;
    one.text.content = ClipJson::text(text, field + "." + form);
    // Evaluated before the push, so it is true for the first form alone.
    one.visible = group.children.empty();
    group.children.push_back(std::move(one));
  }
  return group;
}

}  // namespace

// Can be const and still count, because faults_ is a reference to the caller's counter.
void ClipParser::trace(const std::string& what) const {
  ++faults_;
  tracef("clips: ", file_, ": ", what);
}

std::vector<ClipSymbol> ClipParser::parse(const Value& document) const {
  std::vector<ClipSymbol> out;
  if (!document.is_object() || !document.contains("symbols") || !document["symbols"].is_object()) {
    trace("expected {\"symbols\": {...}}");
    return out;
  }
  // An unknown field beside "symbols" counts as a fault, but the symbols are still read.
  for (const auto& [key, value] : document.items())
    if (key != "symbols") trace("unknown field '" + key + "'");
  for (const auto& [name, value] : document["symbols"].items()) {
    try {
      // symbol() returns a whole symbol or throws, so a rejected one leaves nothing in the result.
      out.push_back(symbol(name, value));
    } catch (const ClipError& e) {
      trace(e.what());
    }
  }
  return out;
}

// The order of the steps matters: the look sets the box and the least frame count, the children
// are checked against the declared count, and the frames they use can then raise an undeclared
// one. What is thrown here drops the symbol, while a child's faults are dealt with inside items().
ClipSymbol ClipParser::symbol(const std::string& name, const Value& v) const {
  const std::string& w = name;
  ClipJson::object(v, w);
  ClipJson::onlyFields(v, {"size", "anchor", "frames", "button", "panel", "strip", "glyphs", "children"}, w);
  int looks = v.contains("button") + v.contains("panel") + v.contains("strip");
  if (looks > 1) throw ClipError(w + ": a symbol takes one of button, panel and strip");

  ClipSymbol s;
  s.name = name;
  s.file = file_;

  std::string anchor = "topLeft";
  const ClipStyle::StripLook* strip = nullptr;
  if (v.contains("strip")) {
    // The strip's anchor and size are defaults, set first so that the symbol's own "anchor" and
    // "size" below can replace them. The pointer leads into style_ and is used again when the
    // glyphs are built.
    strip = &style_.strip(v["strip"], w + ".strip");
    anchor = strip->anchor;
    s.boxW = strip->w;
    s.boxH = strip->h;
  }
  if (v.contains("anchor")) anchor = ClipJson::text(v["anchor"], w + ".anchor");
  if (v.contains("size")) {
    auto wh = ClipJson::numbers(v["size"], 2, w + ".size");
    if (wh[0] <= 0 || wh[1] <= 0) throw ClipError(w + ".size: expected a width and a height above 0");
    s.boxW = wh[0];
    s.boxH = wh[1];
  } else if ((v.contains("button") || v.contains("panel"))) {
    throw ClipError(w + ": a button or panel needs a size");
  }
  try {
    // Gives the box's top left corner relative to the symbol's origin: a 200 by 80 box anchored at
    // center starts at (-100, -40).
    std::tie(s.boxX, s.boxY) = ClipStyle::anchorCorner(anchor, s.boxW, s.boxH);
  } catch (const ClipError& e) {
    // The message already begins with "anchor:", so the symbol's name and a dot complete the path.
    throw ClipError(w + "." + e.what());
  }

  // The fewest frames the look needs: four for a button's states, one per glyph for a strip,
  // otherwise one.
  int generated = 1;
  if (v.contains("button")) generated = 4;
  if (strip) {
    if (!v.contains("glyphs") || !v["glyphs"].is_array() || v["glyphs"].empty() ||
        v["glyphs"].size() > static_cast<std::size_t>(kMostFrames))
      throw ClipError(w + ".glyphs: a strip needs an array of glyph texts, one per frame");
    generated = static_cast<int>(v["glyphs"].size());
  } else if (v.contains("glyphs")) {
    throw ClipError(w + ".glyphs: only a strip has glyphs");
  }
  int declared = 0;
  if (v.contains("frames")) {
    // The lower bound keeps the look's frames inside the symbol: a button may declare 6 frames but
    // not 3. It is at least 1, so 0 can stand for "not declared" below.
    declared = ClipJson::whole(v["frames"], generated, kMostFrames, w + ".frames");
  }

  std::vector<ClipItem> children;
  // With no declared count the children's ranges set it: a plain symbol with a child on "2-6" gets
  // 6 frames. With "frames": 4 the same child is a fault and is left out.
  if (v.contains("children")) items(v["children"], w + ".children", true, declared ? declared : INT_MAX, children);
  int frames = declared;
  if (!frames) {
    frames = generated;
    for (const auto& c : children)
      for (const auto& r : c.on) frames = std::max(frames, r.second);
  }
  s.frames = frames;

  // The look's own elements: under the children, and a button's darkening over them.
  const double bx = s.boxX, by = s.boxY, bw = s.boxW, bh = s.boxH;
  std::optional<ClipItem> over;
  if (v.contains("button")) {
    const auto& look = style_.button(v["button"], w + ".button");
    for (int f = 1; f <= 4; ++f) {
      const auto& fr = look.frames[f - 1];
      std::vector<DrawCommand> o;
      // Base and face are equally high, the box less the depth, with the base set lower by the
      // depth. In a box from 0 to 50 with a depth of 4, the base runs from 4 to 50 and the face
      // from 0 to 46, so an edge of 4 shows below the face.
      o.push_back(roundRect(bx, by + look.depth, bw, bh - look.depth, look.radius, fr.base));
      DrawCommand face = roundRect(bx, by, bw, bh - look.depth, look.radius, fr.face);
      if (look.stroke) face = face.stroked(Stroke{*look.stroke, look.strokeWidth});
      o.push_back(face);
      s.items.push_back(shapeItem(std::move(o), f, f));
      if (fr.shade) {
        if (!over) over = shapeItem({}, f, f);
        over->drawing.push_back(roundRect(bx, by, bw, bh, look.radius, *fr.shade));
      }
    }
  } else if (v.contains("panel")) {
    const auto& look = style_.panel(v["panel"], w + ".panel");
    std::vector<DrawCommand> o;
    // The shadow has the body's size and goes in first, so the body covers all but the part that
    // the offset pushes out.
    if (look.shadow) o.push_back(roundRect(bx, by + look.shadowOffset, bw, bh, look.radius, *look.shadow));
    DrawCommand body = roundRect(bx, by, bw, bh, look.radius, look.fill);
    if (look.stroke) body = body.stroked(Stroke{*look.stroke, look.strokeWidth});
    o.push_back(body);
    s.items.push_back(shapeItem(std::move(o), 0, 0));
  } else if (strip) {
    // A clear cell keeps the glyph's bounds the same on every frame.
    s.items.push_back(shapeItem({roundRect(bx, by, bw, bh, 0, Paint{0xFFFFFF, 0, std::nullopt})}, 0, 0));
    int f = 0;
    for (const auto& g : v["glyphs"]) {
      // Counted before the test for an empty text, so a blank glyph still takes up its frame: in
      // ["0", "", "2"] the last glyph shows on frame 3, and frame 2 has just the clear cell.
      ++f;
      std::string glyph = ClipJson::text(g, w + ".glyphs");
      if (glyph.empty()) continue;
      ClipItem t;
      t.kind = ClipItem::Kind::Text;
      t.on.emplace_back(f, f);
      t.text = strip->text;
      t.text.content = glyph;
      // Neither a strip look nor a type accepts "align" or "valign", so the centring in the cell
      // is set here.
      t.text.format.align = TextFormat::Align::Center;
      t.text.valign = ClipText::VAlign::Middle;
      t.text.w = bw;
      t.text.h = bh;
      t.x = bx;
      t.y = by;
      s.items.push_back(std::move(t));
    }
  }
  for (auto& c : children) s.items.push_back(std::move(c));
  if (over && !over->drawing.empty()) s.items.push_back(std::move(*over));
  // Needs the list complete and in its final order. It runs over the look and the children
  // together, so a panel's body and an unnamed rect right after it, shown on every frame, become
  // one shape.
  compact(s.items);
  return s;
}

void ClipParser::items(const Value& list, const std::string& where, bool topLevel, int frames,
                       std::vector<ClipItem>& out) const {
  if (!list.is_array()) {
    trace(where + ": expected an array of elements");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The path grows with the nesting, as in QX_Name.children[2].group[0], so a traced fault
    // points at its element.
    std::string at = where + "[" + std::to_string(i) + "]";
    try {
      item(list[i], at, topLevel, frames, out);
    } catch (const ClipError& e) {
      trace(e.what());
    }
  }
}

void ClipParser::item(const Value& v, const std::string& w, bool topLevel, int frames,
                      std::vector<ClipItem>& out) const {
  ClipJson::object(v, w);
  static const char* kinds[] = {"rect", "circle", "ellipse", "polygon", "line", "text", "lang", "use", "group"};
  std::string kind;
  // Goes through all the kinds instead of stopping at the first match, so an element with both
  // "rect" and "text" is refused rather than half ignored.
  for (const char* k : kinds) {
    if (!v.contains(k)) continue;
    if (!kind.empty()) throw ClipError(w + ": one element is either " + kind + " or " + k);
    kind = k;
  }
  if (kind.empty()) throw ClipError(w + ": expected one of rect, circle, ellipse, polygon, line, text, lang, use, group");

  ClipItem it;
  // Placement and naming, common to every kind.
  if (v.contains("name")) it.name = ClipJson::text(v["name"], w + ".name");
  if (v.contains("on")) {
    // Elements of a group arrive with topLevel false; frames are chosen for the group as a whole,
    // on its own item.
    if (!topLevel) throw ClipError(w + ".on: only a symbol's own elements show on chosen frames");
    frameRanges(v["on"], w + ".on", frames, it.on);
  }
  if (v.contains("at")) {
    auto xy = ClipJson::numbers(v["at"], 2, w + ".at");
    it.x = xy[0];
    it.y = xy[1];
  }
  if (v.contains("scale")) {
    if (v["scale"].is_array()) {
      auto s = ClipJson::numbers(v["scale"], 2, w + ".scale");
      it.scaleX = s[0];
      it.scaleY = s[1];
    } else {
      it.scaleX = it.scaleY = ClipJson::number(v["scale"], w + ".scale");
    }
  }
  if (v.contains("rotation")) it.rotation = ClipJson::number(v["rotation"], w + ".rotation");
  if (v.contains("alpha")) {
    it.alpha = ClipJson::number(v["alpha"], w + ".alpha");
    if (it.alpha < 0 || it.alpha > 1) throw ClipError(w + ".alpha: expected 0 to 1");
  }
  if (v.contains("visible")) it.visible = ClipJson::flag(v["visible"], w + ".visible");

  const std::initializer_list<std::string_view> place = {"name", "on", "at", "scale", "rotation", "alpha", "visible"};
  // Called once the kind is known, since the allowed fields depend on it. A misspelt field is a
  // fault rather than a setting lost without notice.
  auto allow = [&](std::initializer_list<std::string_view> own) {
    std::vector<std::string_view> all(place);
    all.insert(all.end(), own);
    for (const auto& [key, value] : v.items())
      if (std::find(all.begin(), all.end(), key) == all.end()) throw ClipError(w + ": unknown field '" + key + "'");
  };

  if (kind == "rect" || kind == "circle" || kind == "ellipse" || kind == "polygon" || kind == "line") {
    allow({"rect", "circle", "ellipse", "polygon", "line", "r", "fill", "stroke", "strokeWidth"});
    if (v.contains("r") && kind != "rect") throw ClipError(w + ".r: only a rect has corner radii");
    it.kind = ClipItem::Kind::Shape;
    DrawCommand c;
    const std::string f = w + "." + kind;
    if (kind == "rect") {
      auto r = ClipJson::numbers(v["rect"], 4, f);
      if (r[2] < 0 || r[3] < 0) throw ClipError(f + ": expected [x, y, width, height] with sizes of 0 or more");
      double radius = v.contains("r") ? style_.radius(v["r"], w + ".r") : 0;
      c = DrawCommand::rect({r[0], r[1], r[2], r[3]}, std::min(radius, std::min(r[2], r[3]) / 2));
    } else if (kind == "circle" || kind == "ellipse") {
      auto e = ClipJson::numbers(v[kind], kind == "circle" ? 3 : 4, f);
      // Both kinds are given by centre and radii, while the command takes a bounding box: a circle
      // [50, 40, 10] becomes the box (40, 30, 20, 20).
      double rx = e[2], ry = kind == "circle" ? e[2] : e[3];
      if (rx < 0 || ry < 0) throw ClipError(f + ": radii of 0 or more");
      c = DrawCommand::ellipse({e[0] - rx, e[1] - ry, 2 * rx, 2 * ry});
    } else {
      std::vector<Point> points;
      for (const auto& [px, py] : ClipJson::points(v[kind], kind == "polygon" ? 3 : 2, f)) points.push_back({px, py});
      c = kind == "polygon" ? DrawCommand::polygon(std::move(points)) : DrawCommand::polyline(std::move(points));
    }
    if (v.contains("fill")) {
      if (kind == "line") throw ClipError(w + ".fill: a line has only a stroke");
      c = c.filled(style_.paint(v["fill"], w + ".fill"));
    }
    if (v.contains("strokeWidth") && !v.contains("stroke")) throw ClipError(w + ".strokeWidth: there is no stroke");
    if (v.contains("stroke")) {
      double width = 2;
      if (v.contains("strokeWidth")) {
        width = ClipJson::number(v["strokeWidth"], w + ".strokeWidth");
        if (width <= 0) throw ClipError(w + ".strokeWidth: expected a number above 0");
      }
      c = c.stroked(Stroke{style_.paint(v["stroke"], w + ".stroke"), width});
    }
    if (!c.fill && !c.stroke) throw ClipError(w + ": draws nothing (give a fill or a stroke)");
    it.drawing.push_back(std::move(c));
    out.push_back(std::move(it));
  } else if (kind == "text" || kind == "lang") {
    allow({"text", "lang", "box", "type", "font", "fontSize", "bold", "color", "align", "valign", "multiline"});
    // "at" gets through allow() as a common field, but the box's corner becomes the item's
    // position below, so the two would compete.
    if (v.contains("at")) throw ClipError(w + ".at: a text is placed by its box");
    if (!v.contains("box")) throw ClipError(w + ": a text needs a box [x, y, width, height]");
    auto b = ClipJson::numbers(v["box"], 4, w + ".box");
    if (b[2] <= 0 || b[3] <= 0) throw ClipError(w + ".box: expected a width and a height above 0");
    it.kind = ClipItem::Kind::Text;
    it.text = style_.textLook(v, w);
    it.x = b[0];
    it.y = b[1];
    it.text.w = b[2];
    it.text.h = b[3];
    if (kind == "text") {
      out.push_back(textOrForms(std::move(it), v["text"], w + ".text"));
      return;
    }
    if (v.contains("name")) throw ClipError(w + ".name: each language's text is named by its language");
    const Value& langs = ClipJson::object(v["lang"], w + ".lang");
    if (langs.empty()) throw ClipError(w + ".lang: expected at least one language");
    for (const auto& [language, text] : langs.items()) {
      // Each language gets its own copy of the look, box and placement, with the language as its
      // name. If its content is an object of forms, the copy becomes a group under that name.
      ClipItem one = it;
      one.name = language;
      out.push_back(textOrForms(std::move(one), text, w + ".lang." + language));
    }
  } else if (kind == "use") {
    allow({"use", "frame"});
    it.kind = ClipItem::Kind::Use;
    // Just the name is kept. The symbol may come later in the document or from another file, so
    // its existence and its frame count are not checked here; the frame is held to 1 to 10000.
    it.symbol = ClipJson::text(v["use"], w + ".use");
    if (v.contains("frame")) {
      it.frame = ClipJson::whole(v["frame"], 1, kMostFrames, w + ".frame");
    }
    out.push_back(std::move(it));
  } else {
    allow({"group"});
    it.kind = ClipItem::Kind::Group;
    // items() traces faults itself instead of throwing, so a bad element inside leaves the group
    // and its other elements in place.
    items(v["group"], w + ".group", false, frames, it.children);
    out.push_back(std::move(it));
  }
}

}  // namespace rt
