#include "runtime/render/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Snapshot.h"
#include "runtime/text/FontRegistry.h"
#include "runtime/text/TextLayout.h"
#include "runtime/tween/Tween.h"
#include "support/TraceCapture.h"

namespace rt {
void PrintTo(const Snapshot::Rgba& p, std::ostream* os) {
  *os << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}
}  // namespace rt

namespace {

using Rgba = rt::Snapshot::Rgba;

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

std::shared_ptr<rt::Shape> box(const rt::Rect& r, std::uint32_t color, double alpha = 1) {
  return std::make_shared<rt::Shape>(
      std::vector<rt::DrawCommand>{rt::DrawCommand::rect(r).filled({color, alpha})});
}

std::shared_ptr<rt::TextField> text(const std::string& s, double w, double h, rt::TextFormat::Align align,
                                    const std::string& font = "") {
  rt::TextFormat f;
  f.font = font;
  f.size = 30;
  f.color = 0x000000;
  f.align = align;
  auto field = std::make_shared<rt::TextField>(f);
  field->setWidth(w);
  field->setHeight(h);
  field->setText(s);
  return field;
}

// The dark pixels in a region of a snapshot: how many, and where they lie on average.
struct Ink {
  int count = 0;
  double meanX = 0, meanY = 0;
};
Ink inkIn(const rt::Snapshot& s, int x0, int y0, int x1, int y1) {
  Ink ink;
  double sumX = 0, sumY = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (const Rgba p = s.pixel(x, y); p.a > 128 && p.r < 100) {
        ++ink.count;
        sumX += x;
        sumY += y;
      }
  if (ink.count) {
    ink.meanX = sumX / ink.count;
    ink.meanY = sumY / ink.count;
  }
  return ink;
}

bool near(Rgba a, Rgba b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

class PainterTest : public ::testing::Test {
 protected:
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(200, 200);
};

TEST_F(PainterTest, FillsShapesAndLeavesTheRestTransparent) {
  stage->addChild(box({10, 10, 50, 50}, 0xFF0000));
  auto circle = stage->addChild(std::make_shared<rt::Shape>());
  circle->add(rt::DrawCommand::circle({150, 150}, 20).filled({0x0000FF}).stroked({{0x00FF00}, 4}));
  const auto snap = rt::Snapshot::of(*stage);
  EXPECT_EQ(snap.width(), 200);
  EXPECT_EQ(snap.pixel(30, 30), kRed);
  EXPECT_EQ(snap.pixel(9, 30), kClear);
  EXPECT_EQ(snap.pixel(100, 100), kClear);
  EXPECT_EQ(snap.pixel(150, 150), kBlue);
  EXPECT_EQ(snap.pixel(150, 130), kGreen);  // on the stroke
  EXPECT_EQ(snap.pixel(133, 133), kClear);  // outside the circle, inside its box
  // Edges are anti-aliased: the pixel across the rectangle's half-pixel edge is partly covered.
  auto edge = std::make_shared<rt::Stage>(20, 20);
  edge->addChild(box({0, 0, 10.5, 20}, 0xFF0000));
  const auto a = rt::Snapshot::of(*edge).pixel(10, 5).a;
  EXPECT_GT(a, 100);
  EXPECT_LT(a, 160);
}

TEST_F(PainterTest, AppliesEachNodesTransformAndTheRootTransform) {
  auto holder = stage->addChild(std::make_shared<rt::Container>());
  holder->setX(100);
  holder->setY(20);
  auto bar = holder->addChild(box({0, 0, 40, 10}, 0xFF0000));
  bar->setScaleX(2);
  bar->setRotation(90);  // now 20 wide, 80 tall, to the left of the holder
  auto snap = rt::Snapshot::of(*stage);
  EXPECT_EQ(snap.pixel(95, 90), kRed);
  EXPECT_EQ(snap.pixel(105, 90), kClear);
  EXPECT_EQ(snap.pixel(95, 105), kClear);

  // The caller's root transform (the screen fitting) maps stage units to the surface's pixels.
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
  ASSERT_TRUE(painter.paint(*stage, surface, rt::Matrix::compose(50, 0, 2, 2, 0)));
  const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                          180 * cairo_image_surface_get_stride(surface));
  EXPECT_EQ(row[50 + 2 * 95], 0xFFFF0000u);
  EXPECT_EQ(row[50 + 2 * 105], 0u);
  cairo_surface_destroy(surface);
}

TEST_F(PainterTest, OpacityAndVisibility) {
  stage->addChild(box({0, 0, 200, 200}, 0xFFFFFF));
  stage->addChild(box({0, 0, 20, 20}, 0xFF0000, 0.5));  // the paint's own alpha
  stage->addChild(box({20, 0, 20, 20}, 0xFF0000))->setAlpha(0.5);
  stage->addChild(box({40, 0, 20, 20}, 0xFF0000))->setVisible(false);
  stage->addChild(box({60, 0, 20, 20}, 0xFF0000))->setScaleX(0);  // flattened: nothing, and no harm
  // A translucent container lays its children down as one: where they overlap shows no seam.
  auto group = stage->addChild(std::make_shared<rt::Container>());
  group->addChild(box({100, 0, 40, 20}, 0x0000FF));
  group->addChild(box({120, 0, 40, 20}, 0x0000FF));
  group->setAlpha(0.5);
  auto hidden = stage->addChild(std::make_shared<rt::Container>());
  hidden->addChild(box({0, 100, 50, 50}, 0xFF0000));
  hidden->setVisible(false);
  stage->addChild(box({0, 180, 20, 20}, 0x00FF00));  // painted after the flattened one

  const auto snap = rt::Snapshot::of(*stage);
  const Rgba halfRed{255, 128, 128, 255};
  const Rgba halfBlue{128, 128, 255, 255};
  EXPECT_TRUE(near(snap.pixel(10, 10), halfRed));
  EXPECT_TRUE(near(snap.pixel(30, 10), halfRed));
  EXPECT_EQ(snap.pixel(50, 10), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(snap.pixel(70, 10), (Rgba{255, 255, 255, 255}));
  EXPECT_TRUE(near(snap.pixel(110, 10), halfBlue));
  EXPECT_TRUE(near(snap.pixel(130, 10), halfBlue));
  EXPECT_EQ(snap.pixel(25, 125), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(snap.pixel(10, 190), kGreen);
}

TEST_F(PainterTest, ShowsTheClipsCurrentFrame) {
  auto clip = stage->addChild(std::make_shared<rt::Clip>());
  clip->addFrame({box({0, 0, 50, 50}, 0xFF0000)});
  clip->addFrame({box({0, 0, 50, 50}, 0x00FF00), box({50, 0, 50, 50}, 0x0000FF)});
  clip->addFrame({});
  EXPECT_EQ(rt::Snapshot::of(*stage).pixel(25, 25), kRed);
  clip->gotoAndStop(2);
  const auto two = rt::Snapshot::of(*stage);
  EXPECT_EQ(two.pixel(25, 25), kGreen);
  EXPECT_EQ(two.pixel(75, 25), kBlue);
  clip->gotoAndStop(3);
  EXPECT_EQ(rt::Snapshot::of(*stage).pixel(25, 25), kClear);
}

TEST_F(PainterTest, TextLeavesInkInItsBoxWhereItsAlignmentPutsIt) {
  struct Case {
    rt::TextFormat::Align align;
    double minX, maxX;  // where the ink's mean x must fall in a 200-wide box
  } cases[] = {
      {rt::TextFormat::Align::Left, 0, 60},
      {rt::TextFormat::Align::Center, 80, 120},
      {rt::TextFormat::Align::Right, 140, 200},
  };
  for (const Case& c : cases) {
    auto s = std::make_shared<rt::Stage>(200, 200);
    s->addChild(text("123", 200, 50, c.align))->setY(20);
    const auto snap = rt::Snapshot::of(*s);
    const Ink inside = inkIn(snap, 0, 20, 200, 70);
    EXPECT_GT(inside.count, 100);
    EXPECT_GE(inside.meanX, c.minX);
    EXPECT_LE(inside.meanX, c.maxX);
    EXPECT_EQ(inkIn(snap, 0, 0, 200, 20).count + inkIn(snap, 0, 70, 200, 200).count, 0);
  }
}

// A box taller than its text: the text sits at its top, in its middle or at its bottom; a text taller
// than the box starts at its top whatever the alignment.
TEST_F(PainterTest, TextSitsWhereItsVerticalAlignmentPutsItInATallerBox) {
  using VAlign = rt::TextField::VAlign;
  const double line = rt::TextLayout::make("8", "", 30, false, false, 0).height();
  struct Case {
    VAlign valign;
    double boxHeight;
    double top;  // where the text's line starts in the box
  } cases[] = {
      {VAlign::Top, 160, 0},
      {VAlign::Middle, 160, (160 - line) / 2},
      {VAlign::Bottom, 160, 160 - line},
      {VAlign::Bottom, line / 2, 0},
  };
  const auto topField = [&](const auto& field) {
    auto s = std::make_shared<rt::Stage>(200, 200);
    s->addChild(field)->setY(20);
    return inkIn(rt::Snapshot::of(*s), 0, 0, 200, 200);
  };
  const Ink atTop = topField(text("88", 200, 160, rt::TextFormat::Align::Left));
  ASSERT_GT(atTop.count, 100);
  for (const Case& c : cases) {
    auto field = text("88", 200, c.boxHeight, rt::TextFormat::Align::Left);
    field->setVerticalAlign(c.valign);
    EXPECT_DOUBLE_EQ(field->textTop(line), c.top);
    if (c.boxHeight < line) continue;  // what shows of it is cut off at the box's bottom
    const Ink ink = topField(field);
    EXPECT_GT(ink.count, atTop.count * 9 / 10);
    EXPECT_NEAR(ink.meanY, atTop.meanY + c.top, 1.5) << static_cast<int>(c.valign);
  }
}

TEST_F(PainterTest, TextRunsOverLinesAndStaysInItsBox) {
  auto field = stage->addChild(text("88 88 88 88 88 88", 100, 80, rt::TextFormat::Align::Left));
  field->setMultiline(true);
  field->setWordWrap(true);
  ASSERT_GE(field->numLines(), 3);  // 80 units of box hold two lines of 30-unit text
  const double line = rt::TextLayout::make("8", "", 30, false, true, 0).lineHeight();
  const auto snap = rt::Snapshot::of(*stage);
  EXPECT_GT(inkIn(snap, 0, 0, 100, static_cast<int>(line)).count, 50);
  EXPECT_GT(inkIn(snap, 0, static_cast<int>(line), 100, static_cast<int>(2 * line)).count, 50);
  EXPECT_EQ(inkIn(snap, 0, 80, 200, 200).count, 0);
  EXPECT_EQ(inkIn(snap, 100, 0, 200, 200).count, 0);
}

TEST_F(PainterTest, FieldsMeasureWithTheFontsTheyAreDrawnWith) {
  rt::Painter painter;
  auto field = text("Stage 12", 300, 50, rt::TextFormat::Align::Left);
  EXPECT_DOUBLE_EQ(field->textWidth(), rt::TextLayout::make("Stage 12", "", 30, false, false, 0).width());
}

TEST_F(PainterTest, ChineseTextAndUnknownFamiliesStillDraw) {
  TraceCapture traces;
  stage->addChild(text("开始 開始", 200, 50, rt::TextFormat::Align::Left));
  stage->addChild(text("42", 200, 50, rt::TextFormat::Align::Left, "NoSuchPainterFont"))->setY(100);
  const auto snap = rt::Snapshot::of(*stage);
  EXPECT_GT(inkIn(snap, 0, 0, 200, 50).count, 100);
  EXPECT_GT(inkIn(snap, 0, 100, 200, 150).count, 50);
  EXPECT_TRUE(traces.has("NoSuchPainterFont"));

  // Bold Chinese is drawn heavier.
  auto bold = std::make_shared<rt::Stage>(200, 50);
  auto field = bold->addChild(text("开始", 200, 50, rt::TextFormat::Align::Left));
  const int regularInk = inkIn(rt::Snapshot::of(*bold), 0, 0, 200, 50).count;
  auto format = field->format();
  format.bold = true;
  field->setFormat(format);
  EXPECT_GT(inkIn(rt::Snapshot::of(*bold), 0, 0, 200, 50).count, regularInk * 11 / 10);
}

TEST_F(PainterTest, MasksCutWhatTheyCover) {
  auto art = stage->addChild(box({0, 0, 100, 100}, 0xFF0000));
  auto mask = stage->addChild(box({20, 20, 30, 30}, 0x000000));
  mask->setX(10);
  art->setMask(mask);
  const auto snap = rt::Snapshot::of(*stage);
  EXPECT_EQ(snap.pixel(40, 30), kRed);
  EXPECT_EQ(snap.pixel(25, 30), kClear);  // left of the moved mask
  EXPECT_EQ(snap.pixel(70, 70), kClear);
}

TEST_F(PainterTest, DrawsBitmapsWithStraightAlpha) {
  auto bitmap = stage->addChild(std::make_shared<rt::Bitmap>(
      2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
  bitmap->setScaleX(10);
  bitmap->setScaleY(10);
  auto snap = rt::Snapshot::of(*stage);
  EXPECT_EQ(snap.pixel(5, 5), kRed);
  EXPECT_TRUE(near(snap.pixel(15, 5), Rgba{0, 0, 255, 128}));
  EXPECT_EQ(snap.pixel(25, 5), kClear);
  // New pixels show at the next paint.
  bitmap->setPixels(1, 1, {0, 255, 0, 255});
  snap = rt::Snapshot::of(*stage);
  EXPECT_EQ(snap.pixel(5, 5), kGreen);
  EXPECT_EQ(snap.pixel(15, 5), kClear);
}

// Pixels replaced twice between paints may land in the buffer the first ones had.
TEST_F(PainterTest, ABitmapShowsItsNewestPixelsAfterSeveralChangesBetweenPaints) {
  auto bitmap = stage->addChild(std::make_shared<rt::Bitmap>(2, 1, std::vector<std::uint8_t>(8, 255)));
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  const auto first = [&] {
    cairo_surface_flush(surface);
    return *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  };
  ASSERT_TRUE(painter.paint(*stage, surface));
  EXPECT_EQ(first(), 0xFFFFFFFFu);
  bitmap->setPixels(2, 1, {0, 0, 255, 255, 0, 0, 255, 255});
  bitmap->setPixels(2, 1, {0, 255, 0, 255, 0, 255, 0, 255});
  ASSERT_TRUE(painter.paint(*stage, surface));
  EXPECT_EQ(first(), 0xFF00FF00u);
  cairo_surface_destroy(surface);
}

TEST_F(PainterTest, PaintsOnlyWhenTheStageChanged) {
  auto shape = stage->addChild(box({0, 0, 10, 10}, 0xFF0000));
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
  EXPECT_TRUE(painter.paint(*stage, surface));
  EXPECT_FALSE(stage->needsPaint());
  // Scribble on the surface: an idle stage leaves it as it is.
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  EXPECT_FALSE(painter.paint(*stage, surface));
  EXPECT_EQ(*reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)), 0xFF0000FFu);
  shape->setX(5);
  EXPECT_TRUE(painter.paint(*stage, surface));
  EXPECT_EQ(*reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)), 0u);
  EXPECT_FALSE(painter.paint(*stage, surface));
  // A font registered meanwhile may change how shown texts look.
  ASSERT_TRUE(rt::FontRegistry::instance().registerFile(
      "PainterNumbers", std::string(KV_SOURCE_DIR) + "/resource/fonts/CifrolaNumberFont.ttf"));
  EXPECT_TRUE(painter.paint(*stage, surface));
  EXPECT_FALSE(painter.paint(*stage, surface));
  cairo_surface_destroy(surface);

  // A snapshot leaves the stage's need to paint as it found it.
  stage->markNeedsPaint();
  rt::Snapshot::of(*stage);
  EXPECT_TRUE(stage->needsPaint());
}

// A paint starts from a clear surface, whether or not a backdrop covers it whole.
TEST_F(PainterTest, EveryPaintStartsFromAClearSurface) {
  auto backdrop = stage->addChild(box({0, 0, 100, 100}, 0xFFFFFF));
  backdrop->setScaleX(2);
  backdrop->setScaleY(2);
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
  const auto scribbleAndPaint = [&] {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    stage->markNeedsPaint();
    painter.paint(*stage, surface);
    return *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                             150 * cairo_image_surface_get_stride(surface) + 150 * 4);
  };
  struct Case {
    const char* what;
    double alpha, scale;
    std::uint32_t pixel;  // at (150, 150), premultiplied ARGB
  } cases[] = {
      {"opaque backdrop over everything", 1, 2, 0xFFFFFFFF},
      {"translucent backdrop", 0.5, 2, 0x80808080},
      {"backdrop short of the surface", 1, 1.4, 0},
  };
  for (const Case& c : cases) {
    backdrop->setAlpha(c.alpha);
    backdrop->setScaleX(c.scale);
    backdrop->setScaleY(c.scale);
    EXPECT_EQ(scribbleAndPaint(), c.pixel) << c.what;
  }
  cairo_surface_destroy(surface);
}

// A painter keeps each shape's raster between paints; what it lays down must be what drawing the
// shape afresh gives, and must follow every change of the shape or of where it stands.
TEST_F(PainterTest, ReusedShapesLookAsIfDrawnAfresh) {
  const std::vector<rt::DrawCommand> art{
      rt::DrawCommand::rect({0, 0, 40, 30}, 8).filled({0x3366CC}).stroked({{0x112244}, 3}),
      rt::DrawCommand::ellipse({10, 5, 20, 20}).filled({0xFFCC00, 0.7})};
  auto kept = stage->addChild(std::make_shared<rt::Shape>(art));
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
  const auto pixels = [&] {
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    return std::vector<std::uint32_t>(data, data + 200 * 200);
  };
  // The same drawing by a fresh painter from a shape no painter can keep.
  const auto afresh = [&](double x, double y, double scale) {
    rt::Shape loose(kept->commands());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    rt::Painter().paintNode(cr, loose);
    cairo_destroy(cr);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
    std::vector<std::uint32_t> out(data, data + 200 * 200);
    cairo_surface_destroy(s);
    return out;
  };
  struct Step {
    const char* what;
    double x, y, scale;
    bool redraw;
  } steps[] = {
      {"first paint", 10.25, 20.5, 1.5, false},
      {"unchanged", 10.25, 20.5, 1.5, false},
      {"moved by whole pixels", 30.25, 21.5, 1.5, false},
      {"moved across by a fraction", 30.6, 21.5, 1.5, false},
      {"moved down by a fraction", 30.6, 21.1, 1.5, false},
      {"scaled", 30.6, 21.1, 2, false},
      {"drawing changed", 30.6, 21.1, 2, true},
      {"held still", 30.6, 21.1, 2, false},
      {"still", 30.6, 21.1, 2, false},
      {"moved again", 12.3, 45.6, 2, false},
      {"partly off the surface", -40.25, 45.6, 2, false},
      {"the cut-off part moved in by whole pixels", 9.75, 45.6, 2, false},
  };
  for (const Step& step : steps) {
    if (step.redraw) kept->add(rt::DrawCommand::rect({0, 0, 10, 10}).filled({0xFF0000}));
    kept->setX(step.x);
    kept->setY(step.y);
    kept->setScaleX(step.scale);
    kept->setScaleY(step.scale);
    stage->markNeedsPaint();
    ASSERT_TRUE(painter.paint(*stage, surface)) << step.what;
    const auto got = pixels();
    const auto want = afresh(step.x, step.y, step.scale);
    int worst = 0;
    for (std::size_t i = 0; i < got.size(); ++i)
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((got[i] >> shift) & 0xFF) -
                                         static_cast<int>((want[i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 1) << step.what;
  }
  cairo_surface_destroy(surface);
}

// A text whose scale changes from paint to paint (a tween) is filled from its outlines, which ink
// what its glyphs ink at that scale, and the stage is painted once more; once it holds still it is
// drawn as a fresh painter draws it.
TEST_F(PainterTest, ATextInAScaleTweenLooksItselfAndSettlesAsDrawnAfresh) {
  auto field = stage->addChild(text("2048", 200, 50, rt::TextFormat::Align::Left));
  field->setY(20);
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
  // The inked pixels of the surface and of a fresh painter's picture (which sees the text still): how
  // many, how far the middle of the surface's ink lies from the picture's, and how many pixels differ.
  struct Compared {
    int ink = 0, freshInk = 0, differ = 0;
    double shiftX = 0, shiftY = 0;
  };
  const auto compare = [&] {
    const rt::Snapshot fresh = rt::Snapshot::of(*stage);
    cairo_surface_flush(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Compared c;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const int a = data[y * stride + x * 4 + 3], b = fresh.pixel(x, y).a;
        if (a > 128) ++c.ink, x0 += x, y0 += y;
        if (b > 128) ++c.freshInk, x1 += x, y1 += y;
        c.differ += a != b;
      }
    c.shiftX = x0 / std::max(c.ink, 1) - x1 / std::max(c.freshInk, 1);
    c.shiftY = y0 / std::max(c.ink, 1) - y1 / std::max(c.freshInk, 1);
    return c;
  };
  ASSERT_TRUE(painter.paint(*stage, surface));
  EXPECT_FALSE(stage->needsPaint());
  for (double scale = 1.05; scale < 1.5; scale += 0.05) {
    field->setScaleX(scale);
    field->setScaleY(scale);
    ASSERT_TRUE(painter.paint(*stage, surface));
    EXPECT_TRUE(stage->needsPaint()) << scale;
    // Unhinted outlines put the edges a little otherwise (under a pixel), not the ink.
    const Compared c = compare();
    EXPECT_GT(c.freshInk, 200) << scale;
    EXPECT_NEAR(c.ink, c.freshInk, c.freshInk / 10) << scale;
    EXPECT_NEAR(c.shiftX, 0, 1) << scale;
    EXPECT_NEAR(c.shiftY, 0, 1) << scale;
  }
  ASSERT_TRUE(painter.paint(*stage, surface));
  EXPECT_FALSE(stage->needsPaint());
  EXPECT_EQ(compare().differ, 0);
  cairo_surface_destroy(surface);
}

// A text seen for the first time holds still, unless it or what holds it is in a tween (a panel
// popping up): then it is filled from its outlines and the stage is painted once more, so that no
// sized font is made for the scale the tween's first frame happened to fall on.
TEST_F(PainterTest, ATextFirstSeenInATweenIsFilledFromItsOutlines) {
  const struct {
    const char* what;
    bool tweenPanel, tweenText;
    bool outlined;
  } cases[] = {
      {"a panel at rest", false, false, false},
      {"a panel popping up", true, false, true},
      {"a text fading in", false, true, true},
  };
  for (const auto& c : cases) {
    auto local = std::make_shared<rt::Stage>(200, 200);
    auto panel = std::make_shared<rt::Container>();
    panel->setScaleX(0.37);
    panel->setScaleY(0.37);
    auto field = panel->addChild(text("2048", 200, 50, rt::TextFormat::Align::Left));
    local->addChild(panel);
    if (c.tweenPanel) rt::Tween::to(panel, 0.3, {.scaleX = 1, .scaleY = 1}, "easeOutBack");
    if (c.tweenText) rt::Tween::to(field, 0.3, {.alpha = 1}, "linear");
    rt::Painter painter;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    ASSERT_TRUE(painter.paint(*local, surface)) << c.what;
    EXPECT_EQ(local->needsPaint(), c.outlined) << c.what;
    // Held still, it is drawn as glyphs at the next paint.
    if (c.outlined) {
      ASSERT_TRUE(painter.paint(*local, surface)) << c.what;
      EXPECT_FALSE(local->needsPaint()) << c.what;
    }
    rt::Tween::killTweensOf(panel);
    rt::Tween::killTweensOf(field);
    cairo_surface_destroy(surface);
  }
}

// However many shapes a screen holds, their rasters together stay within a bound of the surface's
// size; the shapes beyond it are drawn each time, and a shape that cannot show holds no raster.
TEST_F(PainterTest, RastersStayWithinTheirBudget) {
  for (int i = 0; i < 400; ++i) {
    auto shape = stage->addChild(std::make_shared<rt::Shape>(std::vector{
        rt::DrawCommand::rect({0, 0, 40, 30}, 8).filled({0x3366CC}).stroked({{0x112244}, 3})}));
    shape->setX((i % 20) * 10);
    shape->setY((i / 20) * 10);
  }
  auto hidden = stage->addChild(std::make_shared<rt::Shape>(std::vector{
      rt::DrawCommand::rect({0, 0, 150, 150}, 8).filled({0x3366CC}).stroked({{0x112244}, 3})}));
  hidden->setX(-500);
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
  for (int paint = 0; paint < 3; ++paint) {
    stage->markNeedsPaint();
    ASSERT_TRUE(painter.paint(*stage, surface));
    const auto held = painter.held();
    EXPECT_GT(held.rasters, 0u);
    EXPECT_LE(held.rasterBytes, static_cast<long long>(rt::RasterCache::kBudgetScreens * 200 * 200 * 4));
  }
  hidden->setX(20);
  stage->markNeedsPaint();
  ASSERT_TRUE(painter.paint(*stage, surface));
  // The last shape painted, over all the others: its own colour shows in the middle.
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  EXPECT_EQ(data[100 * 200 + 100], 0xFF3366CCu);
  cairo_surface_destroy(surface);
}

// A few rectangles and ellipses of one colour each fill as fast as their raster would be laid down:
// such a shape, when large, is drawn each paint and keeps no memory. Small ones, outlines, gradients,
// paths, more drawings or several drawings laid down translucent are kept as a raster.
TEST_F(PainterTest, ShapesCheapToDrawKeepNoRaster) {
  using C = rt::DrawCommand;
  const C fill = C::rect({0, 0, 120, 120}).filled({0x3366CC});
  const C round = C::rect({10, 10, 100, 100}, 12).filled({0x3366CC});
  const C disc = C::circle({60, 60}, 40).filled({0xFFCC00, 0.5});
  const rt::Paint gradient{0, 1, rt::LinearGradient{{0, 0}, {0, 120}, {{0, 0x3366CC, 1}, {1, 0x3366CC, 1}}}};
  const struct {
    const char* what;
    std::vector<C> commands;
    double alpha;
    bool kept;
  } cases[] = {
      {"a backdrop with three translucent discs", {fill, disc, C::circle({20, 20}, 30).filled({0xFFCC00, 0.5}), disc}, 1, false},
      {"a rounded rectangle", {round}, 1, false},
      {"a small rounded rectangle", {C::rect({45, 45, 30, 30}, 6).filled({0x3366CC})}, 1, true},
      {"one fill laid down translucent", {round}, 0.5, false},
      {"an outlined rectangle", {C::rect({10, 10, 100, 100}).filled({0x3366CC}).stroked({{0x3366CC}, 3})}, 1, true},
      {"a gradient", {C::rect({0, 0, 120, 120}).filled(gradient)}, 1, true},
      {"a polygon", {C::polygon({{0, 0}, {120, 0}, {120, 120}, {0, 120}}).filled({0x3366CC})}, 1, true},
      {"five fills", {fill, round, round, round, round}, 1, true},
      {"two fills laid down translucent", {fill, round}, 0.5, true},
  };
  for (const auto& c : cases) {
    auto local = std::make_shared<rt::Stage>(200, 200);
    auto shape = local->addChild(std::make_shared<rt::Shape>(c.commands));
    shape->setX(40);
    shape->setY(40);
    shape->setAlpha(c.alpha);
    rt::Painter painter;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    for (int paint = 0; paint < 2; ++paint) {
      local->markNeedsPaint();
      ASSERT_TRUE(painter.paint(*local, surface)) << c.what;
    }
    EXPECT_EQ(painter.held().rasters, c.kept ? 1u : 0u) << c.what;
    // Either way the shape shows.
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    EXPECT_NE(data[100 * 200 + 100] >> 24, 0u) << c.what;
    cairo_surface_destroy(surface);
  }
}

// A shape taken off the screen keeps its raster for a while (it may come back in a moment, as a
// clip's frame does), but not once the screen rests: only what the last paint showed is kept then.
TEST_F(PainterTest, AtRestOnlyTheRastersOfWhatIsShownAreKept) {
  const auto rounded = [] {
    return std::make_shared<rt::Shape>(
        std::vector{rt::DrawCommand::rect({0, 0, 60, 60}, 8).filled({0x3366CC}).stroked({{0x112244}, 3})});
  };
  auto shown = stage->addChild(rounded());
  auto leaving = stage->addChild(rounded());
  leaving->setX(100);
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
  ASSERT_TRUE(painter.paint(*stage, surface));
  ASSERT_EQ(painter.held().rasters, 2u);
  const long long both = painter.held().rasterBytes;

  stage->removeChild(*leaving);
  ASSERT_TRUE(painter.paint(*stage, surface));
  EXPECT_EQ(painter.held().rasters, 2u);
  painter.dropUnshown();
  EXPECT_EQ(painter.held().rasters, 1u);
  EXPECT_LT(painter.held().rasterBytes, both);

  // Back on the screen, it is drawn as before and gets a raster again.
  stage->addChild(leaving);
  ASSERT_TRUE(painter.paint(*stage, surface));
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  EXPECT_EQ(data[30 * 200 + 130], 0xFF3366CCu);
  EXPECT_EQ(painter.held().rasters, 2u);
  cairo_surface_destroy(surface);
}

// Nothing under an opaque backdrop laid over the whole surface (a splash over its screen) is
// painted: a picture under it is not even made. A backdrop that lets anything show leaves it painted.
TEST_F(PainterTest, WhatAnOpaqueBackdropOverTheWholeSurfaceHidesIsNotPainted) {
  struct Case {
    const char* what;
    rt::Rect cover;
    double alpha;
    bool hidden;
  };
  for (const Case c : {Case{"opaque, over all", {-10, -10, 220, 220}, 1, true},
                       Case{"translucent", {0, 0, 200, 200}, 0.5, false},
                       Case{"short of the edge", {0, 0, 200, 190}, 1, false}}) {
    SCOPED_TRACE(c.what);
    auto screen = std::make_shared<rt::Container>();
    auto under = screen->addChild(std::make_shared<rt::Bitmap>(1, 1, std::vector<std::uint8_t>{255, 0, 0, 255}));
    under->setScaleX(200);
    under->setScaleY(200);
    auto splash = screen->addChild(std::make_shared<rt::Container>());
    splash->addChild(box(c.cover, 0x0000FF, c.alpha));
    splash->addChild(box({90, 90, 20, 20}, 0x00FF00));  // the splash's own picture, above its backdrop
    stage->addChild(screen);
    rt::Painter painter;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    ASSERT_TRUE(painter.paint(*stage, surface));
    EXPECT_EQ(painter.held().pictures, c.hidden ? 0u : 1u);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    EXPECT_EQ(data[100 * 200 + 100], 0xFF00FF00u);
    // Below the backdrop that stops short, the picture under it shows.
    EXPECT_EQ(data[195 * 200 + 10] == 0xFFFF0000u, c.cover.bottom() < 195);
    cairo_surface_destroy(surface);
    stage->removeChild(*screen);
  }
}

TEST_F(PainterTest, SnapshotsOfANodeAreFramedByItsBoundsAndWriteToPng) {
  auto holder = std::make_shared<rt::Container>();
  holder->addChild(box({-10, -10, 20, 20}, 0xFF0000));
  holder->addChild(box({10, -10, 20, 20}, 0x0000FF));
  holder->setX(500);  // its own position is left out
  holder->setAlpha(0.5);  // its opacity is not
  EXPECT_TRUE(near(rt::Snapshot::of(*holder).pixel(5, 5), Rgba{255, 0, 0, 128}));
  holder->setAlpha(1);
  const auto snap = rt::Snapshot::of(*holder, 2);
  EXPECT_EQ(snap.width(), 80);
  EXPECT_EQ(snap.height(), 40);
  EXPECT_EQ(snap.originX(), 20);
  EXPECT_EQ(snap.pixel(10, 10), kRed);
  EXPECT_EQ(snap.pixel(70, 30), kBlue);

  const auto dir = std::filesystem::path(std::getenv("QUIZCUBE_DATA_DIR"));
  EXPECT_TRUE(snap.writePng((dir / "holder.png").string()));
  EXPECT_GT(std::filesystem::file_size(dir / "holder.png"), 0u);
  TraceCapture traces;
  EXPECT_FALSE(snap.writePng((dir / "no-such-folder" / "x.png").string()));
  EXPECT_TRUE(traces.has("snapshot: cannot write"));
}

}  // namespace
