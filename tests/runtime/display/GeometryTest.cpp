/*
 * Checks the geometry of nodes: conversion between local and global points, bounds and sizes, hits
 * on painted areas and under masks, and the joining of line segments into paths. The expected
 * values are worked out by hand from small shapes placed in containers with offsets, scales and
 * rotations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace {

// Rotation goes through floating-point sines and cosines, so converted points are compared with a
// small tolerance.
void expectNear(rt::Point got, rt::Point want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST(Geometry, LocalAndGlobalThroughScaleRotationAndOffsets) {
  auto root = std::make_shared<rt::Container>();
  root->setScaleX(0.5);
  root->setScaleY(0.5);
  auto panel = root->addChild(std::make_shared<rt::Container>());
  panel->setX(360);
  panel->setY(100);
  panel->setRotation(90);
  // Rotation comes first, then the offset, then the parent's scale: (10, 0) turns to (0, 10),
  // moves to (360, 110) and halves to (180, 55).
  expectNear(panel->localToGlobal({10, 0}), {180, 55});
  expectNear(panel->globalToLocal({180, 55}), {10, 0});
  expectNear(panel->globalToLocal(panel->localToGlobal({-3, 7})), {-3, 7});
}

TEST(Geometry, SizeIsTheBoundsInTheParentSpace) {
  auto box = std::make_shared<rt::Container>();
  auto a = box->addChild(std::make_shared<rt::Shape>());
  a->add(rt::DrawCommand::rect({0, 0, 100, 40}).filled({0xFFFFFF}));
  auto b = box->addChild(std::make_shared<rt::Shape>());
  b->add(rt::DrawCommand::circle({0, 0}, 10).filled({0}));
  b->setX(200);
  EXPECT_DOUBLE_EQ(box->width(), 210);  // from 0 to the circle's right edge at 210
  EXPECT_DOUBLE_EQ(box->height(), 50);  // from the circle's top at -10 to the rectangle's bottom
  box->setScaleX(2);
  EXPECT_DOUBLE_EQ(box->width(), 420);
  // Bounds asked for in the box's own space ignore the scale of 2 just set on the box: a circle of
  // radius 10 at x 200 starts at 190.
  const rt::Rect inner = b->getBounds(box.get());
  EXPECT_EQ(inner, (rt::Rect{190, -10, 20, 20}));
  // A stroke widens the bounds by half its width; an empty container is a point at its origin.
  rt::Shape line;
  // A width of 4 adds 2 on each side, so the flat line from 0 to 10 becomes 14 wide and 4 high.
  line.line({0, 0}, {10, 0}, {{0}, 4});
  EXPECT_EQ(line.getBounds(), (rt::Rect{-2, -2, 14, 4}));
  rt::Container empty;
  empty.setX(5);
  EXPECT_EQ(empty.width(), 0);
  // 24 bytes are four for each of the 3 by 2 pixels.
  rt::Bitmap pic(3, 2, std::vector<std::uint8_t>(24));
  EXPECT_EQ(pic.width(), 3);
}

TEST(Geometry, ShapesAreHitOnWhatTheyPaint) {
  struct Case {
    const char* name;
    rt::DrawCommand command;
    std::optional<rt::Point> inside;  // none: nothing is hit
    rt::Point outside;
  };
  // Several outside points lie within the bounding box, so a test of bounds alone would fail. For
  // the ellipse, (5, 5) gives 0.81 + 0.64, more than 1. The stroked rectangle is hit within 2 of
  // its edge but not in its empty middle.
  const std::vector<Case> cases = {
      {"rectangle", rt::DrawCommand::rect({0, 0, 100, 50}).filled({0}), rt::Point{99, 49}, {101, 10}},
      {"rounded corner", rt::DrawCommand::rect({0, 0, 100, 50}, 20).filled({0}), rt::Point{20, 1}, {2, 2}},
      {"ellipse", rt::DrawCommand::ellipse({0, 0, 100, 50}).filled({0}), rt::Point{50, 1}, {5, 5}},
      {"triangle", rt::DrawCommand::polygon({{0, 0}, {100, 0}, {0, 100}}).filled({0}), rt::Point{10, 10}, {60, 60}},
      {"stroked outline only", rt::DrawCommand::rect({0, 0, 100, 50}).stroked({{0}, 4}), rt::Point{1, 25}, {50, 25}},
      {"line", rt::DrawCommand::polyline({{0, 0}, {100, 100}}).stroked({{0}, 2}), rt::Point{50.5, 50}, {50, 60}},
      {"a polyline is never filled", rt::DrawCommand::polyline({{0, 0}, {100, 0}, {0, 100}}).filled({0}),
       std::nullopt, {10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::Shape s({c.command});
    if (c.inside) {
      EXPECT_TRUE(s.hitContent(*c.inside));
    }
    EXPECT_FALSE(s.hitContent(c.outside));
  }
}

// A masked node is hit only where its mask covers, on itself and seen from an ancestor.
TEST(Geometry, AMaskedNodeIsHitOnlyUnderItsMask) {
  auto root = std::make_shared<rt::Container>();
  auto holder = root->addChild(std::make_shared<rt::Container>());
  holder->setX(10);
  auto shown = holder->addChild(
      std::make_shared<rt::Shape>(std::vector<rt::DrawCommand>{rt::DrawCommand::rect({0, 0, 100, 100}).filled({0})}));
  auto mask = holder->addChild(
      std::make_shared<rt::Shape>(std::vector<rt::DrawCommand>{rt::DrawCommand::rect({0, 0, 50, 100}).filled({0})}));
  shown->setMask(mask);
  // The shape is 100 wide and the mask 50. 80 is past the mask even after the holder's offset of
  // 10 is taken off, though still on the shape.
  EXPECT_TRUE(shown->hitTestPoint({20, 50}));
  EXPECT_FALSE(shown->hitTestPoint({80, 50}));
  EXPECT_TRUE(root->hitTestPoint({20, 50}));
  EXPECT_FALSE(root->hitTestPoint({80, 50}));
}

TEST(Geometry, ALineThatContinuesTheLastOneExtendsIt) {
  rt::Shape pad;
  const rt::Stroke pen{{0xFF3333}, 3};
  pad.line({0, 0}, {5, 5}, pen);
  // Starts where the last line ended, with the same pen, so it adds one point to that path: three
  // points in one command.
  pad.line({5, 5}, {9, 2}, pen);
  ASSERT_EQ(pad.commands().size(), 1u);
  EXPECT_EQ(pad.commands()[0].points.size(), 3u);
  pad.line({20, 20}, {21, 21}, pen);             // a new press: a new path
  // This one does start at the last end point; the colour alone forces the new path.
  pad.line({21, 21}, {22, 22}, {{0x0000CC}, 3});  // another colour: a new path
  EXPECT_EQ(pad.commands().size(), 3u);
  pad.clear();
  EXPECT_TRUE(pad.commands().empty());
}

}  // namespace
