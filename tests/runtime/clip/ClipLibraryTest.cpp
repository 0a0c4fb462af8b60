/*
 * Loads small JSON symbol files through rt::ClipLibrary and checks the display trees it builds
 * from them. The fixture gives each test a temporary folder that already holds style.json; a test
 * writes its symbols there, calls load(), which returns a count of faults, and then builds clips
 * by name with make(). Faulty input is judged by that count, by the traced lines and by what is
 * left of the symbol, so a TraceCapture has to exist before the load() it observes. Two tests work
 * without the fixture: one parses the style sheet directly, the other builds every symbol in the
 * game's own clip folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/TraceCapture.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace {

namespace fs = std::filesystem;

// Many numbers expected below come from this sheet, so a change here moves them: the button depth
// of 4, the 40 by 50 digit cell and the shade's alpha of 0x80. Entries refer to each other by
// name, as the button's radius "button" does to the 12 under radii.
const char* kStyle = R"({
  "palette": { "ink": "#102030", "paper": "#FFFFFF", "blue": "#2060C0", "deep": "#103060", "shade": "#00000080" },
  "radii": { "button": 12 },
  "type": { "body": { "font": "DejaVu Sans", "size": 20, "color": "ink" },
            "digit": { "font": "DejaVu Sans", "size": 40, "bold": true, "color": "ink" } },
  "buttons": { "blue": { "radius": "button", "depth": 4,
      "normal": { "face": "blue", "base": "deep" }, "over": { "face": "paper", "base": "deep" },
      "pressed": { "face": "deep", "base": "deep" }, "disabled": { "face": "ink", "base": "deep", "shade": "shade" } } },
  "panels": { "dialog": { "fill": "paper", "stroke": "ink", "strokeWidth": 2, "radius": 20 } },
  "strips": { "digits": { "size": [40, 50], "anchor": "center", "type": "digit" } }
})";

// A folder of clip files for one test, removed afterwards.
class ClipFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test, which keeps tests of this fixture out of each
    // other's files. It is removed before use as well, since an interrupted run may have left one
    // behind.
    dir_ = fs::temp_directory_path() /
           ("clips-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write("style.json", kStyle);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The stream is a temporary and closes with the statement, so a following load() sees the whole
  // text. Writing to the same name again replaces the file.
  void write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
  // Returns the number of faults, 0 for a faultless load.
  int load() { return library.load(dir_); }

  rt::ClipLibrary library;
  fs::path dir_;
};

template <class T>
std::shared_ptr<T> child(const rt::Container& c, const char* name) {
  return c.childAs<T>(name);
}

TEST_F(ClipFolder, ButtonHasFourFramesWithItsNamedChildrenOnEach) {
  write("a.json", R"({"symbols": {
    "Icon": { "children": [ { "circle": [0, 0, 5], "fill": "ink" } ] },
    "Btn": { "button": "blue", "size": [100, 60],
      "children": [ { "name": "label", "text": "OK", "box": [0, 10, 100, 40], "align": "center" },
                    { "name": "icon", "use": "Icon", "at": [20, 30] },
                    { "name": "glow", "on": "2-3", "rect": [0, 0, 10, 10], "fill": "paper" } ] }
  }})");
  ASSERT_EQ(load(), 0);
  auto btn = library.make("Btn");
  // The symbol states no frame count; the button look alone gives it four.
  ASSERT_EQ(btn->totalFrames(), 4);
  auto label = child<rt::TextField>(*btn, "label");
  auto icon = child<rt::Clip>(*btn, "icon");
  ASSERT_TRUE(label && icon);
  EXPECT_EQ(label->text(), "OK");
  EXPECT_EQ(icon->x(), 20);
  EXPECT_EQ(icon->y(), 30);
  for (int f = 1; f <= 4; ++f) {
    btn->gotoAndStop(f);
    SCOPED_TRACE(f);
    // The same instances stay across frames, and what is on chosen frames comes and goes.
    EXPECT_EQ(child<rt::TextField>(*btn, "label"), label);
    EXPECT_EQ(child<rt::Clip>(*btn, "icon"), icon);
    // The range "2-3" includes both of its ends.
    EXPECT_EQ(btn->getChildByName("glow") != nullptr, f == 2 || f == 3);
    // The look's face is at the bottom, below the children.
    auto face = std::dynamic_pointer_cast<rt::Shape>(btn->getChildAt(0));
    ASSERT_TRUE(face);
    ASSERT_EQ(face->commands().size(), 2u);  // base, then face
    // The face is the button's height less the look's depth: 60 - 4 = 56.
    EXPECT_EQ(face->commands()[1].box, (rt::Rect{0, 0, 100, 56}));
  }
  // Frame 4 lays the shade over everything.
  btn->gotoAndStop(4);
  auto top = std::dynamic_pointer_cast<rt::Shape>(btn->getChildAt(btn->numChildren() - 1));
  ASSERT_TRUE(top);
  // The shade is "#00000080", and 0x80 is 128 of 255.
  EXPECT_DOUBLE_EQ(top->commands().at(0).fill->alpha, 128 / 255.0);
  btn->gotoAndStop(1);
  // Going back to frame 1 must take the shade off again, which leaves another node on top.
  EXPECT_NE(btn->getChildAt(btn->numChildren() - 1), top);
}

// A clip makes a frame's elements when the frame first shows, from the symbols it was made of,
// even after the library has loaded other ones.
TEST_F(ClipFolder, AClipMadeBeforeAnotherLoadMakesItsFramesFromItsOwnSymbols) {
  write("a.json", R"({"symbols": {
    "Mark": { "children": [ { "name": "dot", "circle": [0, 0, 5], "fill": "ink" } ] },
    "Pages": { "frames": 3, "children": [ { "name": "one", "on": 1, "text": "1", "box": [0, 0, 40, 40] },
                                          { "name": "mark", "on": "2-3", "use": "Mark" } ] }
  }})");
  ASSERT_EQ(load(), 0);
  // The clip stands on frame 1, where only "one" shows, so "mark" has not been made when the
  // library loads again.
  auto pages = library.make("Pages");
  write("a.json", R"({"symbols": { "Other": { "children": [] } }})");
  ASSERT_EQ(load(), 0);
  // Confirms that the library no longer knows Mark; otherwise the checks below could pass by using
  // the library's current symbols.
  ASSERT_FALSE(library.has("Mark"));
  pages->gotoAndStop(2);
  auto mark = child<rt::Clip>(*pages, "mark");
  ASSERT_TRUE(mark);
  EXPECT_TRUE(mark->getChildByName("dot"));
  pages->gotoAndStop(3);
  // Frames 2 and 3 share one placement, so the instance is kept and not built anew.
  EXPECT_EQ(child<rt::Clip>(*pages, "mark"), mark);
}

TEST_F(ClipFolder, StripFrameShowsItsGlyphAndPlacedClipsStopOnTheirFrame) {
  write("a.json", R"({"symbols": {
    "Digits": { "strip": "digits", "glyphs": ["0","1","2","3","4","5","6","7","8","9",""] },
    "Row": { "children": [ { "name": "d", "use": "Digits", "frame": 8 } ] }
  }})");
  ASSERT_EQ(load(), 0);
  auto strip = library.make("Digits");
  ASSERT_EQ(strip->totalFrames(), 11);
  // Returns the text of the first text field on the current frame. The "(none)" result tells a
  // frame without a field from one whose field is empty.
  auto glyph = [&] {
    for (const auto& c : strip->children())
      if (auto t = std::dynamic_pointer_cast<rt::TextField>(c)) return t->text();
    return std::string("(none)");
  };
  for (int d = 0; d <= 9; ++d) {
    // Frames count from 1, so digit d is on frame d + 1.
    strip->gotoAndStop(d + 1);
    EXPECT_EQ(glyph(), std::to_string(d));
    // The cell keeps the glyph's bounds alike on every frame, centred on the origin.
    EXPECT_EQ(strip->getBounds(), (rt::Rect{-20, -25, 40, 50}));
  }
  strip->gotoAndStop(11);
  // The eleventh glyph is "", which makes no text field at all.
  EXPECT_EQ(glyph(), "(none)");
  EXPECT_EQ(library.make("Row")->childAs<rt::Clip>("d")->currentFrame(), 8);
}

TEST_F(ClipFolder, LanguageLayersAreNamedTextFieldsAndGroupsHoldNamedChildren) {
  write("a.json", R"({"symbols": {
    "P": { "panel": "dialog", "size": [400, 300], "anchor": "top", "children": [
      { "lang": { "EN": "Leave?", "TW": "離開嗎？" }, "box": [-180, 20, 360, 40] },
      { "name": "layer", "group": [ { "name": "inner", "text": "x", "box": [0, 0, 10, 10] } ], "visible": false }
    ] }
  }})");
  ASSERT_EQ(load(), 0);
  auto p = library.make("P");
  // Each key under "lang" becomes the name of its own field, so one entry yields both EN and TW.
  EXPECT_EQ(p->childAs<rt::TextField>("EN")->text(), "Leave?");
  EXPECT_EQ(p->childAs<rt::TextField>("TW")->text(), "離開嗎？");
  auto layer = p->childAs<rt::Container>("layer");
  ASSERT_TRUE(layer);
  // "visible": false hides the group but still builds it, so its children can be found.
  EXPECT_FALSE(layer->visible());
  EXPECT_TRUE(layer->childAs<rt::TextField>("inner"));
  // The panel's box is centred on the origin horizontally.
  EXPECT_EQ(std::dynamic_pointer_cast<rt::Shape>(p->getChildAt(0))->commands().back().box,
            (rt::Rect{-200, 0, 400, 300}));
}

TEST_F(ClipFolder, ATextInSeveralFormsIsAGroupOfOneFieldPerFormTheFirstShown) {
  write("a.json", R"({"symbols": {
    "P": { "frames": 2, "children": [
      { "lang": { "EN": "Easy", "TW": { "Hant": "簡單", "Hans": "简单" } }, "box": [10, 20, 100, 40], "on": 2 },
      { "name": "note", "text": { "Hant": "時間", "Hans": "时间" }, "box": [5, 6, 50, 30], "visible": false }
    ] },
    "Bad": { "children": [ { "name": "n", "text": {}, "box": [0, 0, 10, 10] } ] }
  }})");
  EXPECT_EQ(load(), 1);  // the form-less text
  auto p = library.make("P");
  // "P" starts on frame 1, where the language entry is not placed yet.
  EXPECT_FALSE(p->getChildByName("TW"));  // on frame 2 only
  p->gotoAndStop(2);
  EXPECT_TRUE(p->childAs<rt::TextField>("EN"));
  auto tw = p->childAs<rt::Container>("TW");
  ASSERT_TRUE(tw);
  // The group takes over the position of the box, 10 and 20. Its fields therefore start at x 0
  // inside it, as the check of Hans below shows, and keep the box's width of 100.
  EXPECT_EQ((std::pair{tw->x(), tw->y()}), (std::pair{10.0, 20.0}));
  auto hant = tw->childAs<rt::TextField>("Hant");
  auto hans = tw->childAs<rt::TextField>("Hans");
  ASSERT_TRUE(hant && hans);
  EXPECT_EQ(hant->text(), "簡單");
  EXPECT_EQ(hans->text(), "简单");
  EXPECT_TRUE(hant->visible());
  EXPECT_FALSE(hans->visible());
  EXPECT_EQ((std::pair{hans->x(), hans->width()}), (std::pair{0.0, 100.0}));
  auto note = p->childAs<rt::Container>("note");
  ASSERT_TRUE(note);
  // The entry's own "visible" applies to the group as a whole; it does not depend on which form is
  // shown.
  EXPECT_FALSE(note->visible());
  EXPECT_EQ(note->childAs<rt::TextField>("Hans")->text(), "时间");
}

TEST_F(ClipFolder, AnonymousShapesOnTheSameFramesBecomeOneNode) {
  write("a.json", R"({"symbols": {
    "S": { "children": [ { "rect": [0, 0, 5, 5], "fill": "ink" }, { "circle": [1, 1, 1], "fill": "ink", "at": [10, 0] },
                         { "name": "n", "rect": [0, 0, 5, 5], "fill": "ink" }, { "rect": [0, 0, 5, 5], "fill": "ink" } ] }
  }})");
  ASSERT_EQ(load(), 0);
  auto s = library.make("S");
  // Four entries give three nodes. The first two are anonymous and merge; the named one needs a
  // node of its own, and the last stays above it instead of joining the first two, which would
  // change the drawing order.
  ASSERT_EQ(s->numChildren(), 3);
  auto merged = std::dynamic_pointer_cast<rt::Shape>(s->getChildAt(0));
  ASSERT_EQ(merged->commands().size(), 2u);
  // A circle at 1, 1 with radius 1 fills the box 0, 0, 2, 2, which its "at" moves 10 to the right.
  EXPECT_EQ(merged->commands()[1].box, (rt::Rect{10, 0, 2, 2}));  // moved by its own `at`
}

// Each fault is traced and only its own part is left out.
TEST_F(ClipFolder, FaultsAreTracedAndLeftOut) {
  struct Case {
    const char* what;
    const char* symbols;  // the body of {"symbols": {...}}
    const char* traced;
    int childrenLeft;  // children of "S" once loaded; -1: S is left out
  };
  // A fault inside a child costs only that child, while a fault in the symbol's own fields costs
  // the whole symbol (-1). In the first case the sound sibling "k" must survive, hence 1.
  const Case cases[] = {
      {"unknown field", R"("S": {"children": [{"rect": [0,0,1,1], "fill": "ink", "colr": "ink"}, {"name": "k", "rect": [0,0,1,1], "fill": "ink"}]})",
       "S.children[0]: unknown field 'colr'", 1},
      {"bad value", R"("S": {"children": [{"rect": [0,0,1], "fill": "ink"}]})", "S.children[0].rect: expected 4 numbers", 0},
      {"unknown colour", R"("S": {"children": [{"rect": [0,0,1,1], "fill": "mauve"}]})", "no colour 'mauve'", 0},
      {"draws nothing", R"("S": {"children": [{"rect": [0,0,1,1]}]})", "draws nothing", 0},
      {"two kinds", R"("S": {"children": [{"rect": [0,0,1,1], "circle": [0,0,1], "fill": "ink"}]})", "either rect or circle", 0},
      {"frame past the last", R"("S": {"frames": 2, "children": [{"on": 3, "rect": [0,0,1,1], "fill": "ink"}]})",
       "frame 3 is past the symbol's 2", 0},
      {"huge frame", R"("S": {"children": [{"on": 1e20, "rect": [0,0,1,1], "fill": "ink"}]})",
       "S.children[0].on: expected a whole number from 1 to 10000", 0},
      {"huge frame count", R"("S": {"frames": 1e20})", "S.frames: expected a whole number from 1 to 10000", -1},
      {"bad frame range", R"("S": {"children": [{"on": "3-x", "rect": [0,0,1,1], "fill": "ink"}]})", "first-last", 0},
      {"unknown symbol placed", R"("S": {"children": [{"use": "Nowhere"}]})", "places the unknown symbol 'Nowhere'", 0},
      {"placed frame missing", R"("T": {}, "S": {"children": [{"use": "T", "frame": 2}]})", "places T on frame 2 of its 1", 0},
      {"unknown look", R"("S": {"button": "pink", "size": [10, 10]})", "no button look 'pink'", -1},
      {"look without size", R"("S": {"panel": "dialog"})", "needs a size", -1},
      {"bad anchor", R"("S": {"size": [10, 10], "anchor": "middle"})", "anchor: expected topLeft, top or center", -1},
      {"unknown symbol field", R"("S": {"childs": []})", "S: unknown field 'childs'", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites a.json, so S comes from the current case alone.
    write("a.json", std::string(R"({"symbols": {)") + c.symbols + "}}");
    // Made anew in each round, so a line traced for an earlier case cannot satisfy this one.
    TraceCapture traces;
    EXPECT_GE(load(), 1);
    EXPECT_TRUE(traces.has(c.traced)) << (traces.lines.empty() ? "" : traces.lines.front());
    EXPECT_TRUE(traces.has("a.json"));
    EXPECT_EQ(library.has("S"), c.childrenLeft >= 0);
    // For a symbol that was left out, make() would return an empty clip with 0 children, so
    // counting them would prove nothing.
    if (c.childrenLeft >= 0) {
      EXPECT_EQ(library.make("S")->numChildren(), c.childrenLeft);
    }
  }
}

TEST_F(ClipFolder, ABrokenFileIsSkippedAndTheOthersLoad) {
  write("a.json", R"({"symbols": {"A": {}}})");
  // The text breaks off inside B, so the file cannot be parsed and B is lost.
  write("b.json", R"({"symbols": {"B": { )");
  write("c.json", R"({"symbols": {"A": {}, "C": {}}})");
  TraceCapture traces;
  // One fault for the broken b.json and one for the second A. The A of a.json stays, and C still
  // loads from the same file as the rejected duplicate.
  EXPECT_EQ(load(), 2);
  EXPECT_TRUE(traces.has("b.json: not valid JSON"));
  EXPECT_TRUE(traces.has("c.json: A is defined already in a.json"));
  EXPECT_TRUE(library.has("A"));
  EXPECT_TRUE(library.has("C"));
  EXPECT_FALSE(library.has("B"));
}

TEST_F(ClipFolder, CyclesArePlacementsLeftOutNeverEndlessBuilds) {
  write("a.json", R"({"symbols": {
    "A": { "children": [ { "name": "b", "use": "B" } ] },
    "B": { "children": [ { "name": "c", "use": "C" } ] },
    "C": { "children": [ { "name": "a", "use": "A" }, { "rect": [0,0,1,1], "fill": "ink" } ] },
    "Self": { "children": [ { "group": [ { "use": "Self" } ] } ] }
  }})");
  TraceCapture traces;
  // One fault per cycle: the ring of A, B and C, and Self, which places itself inside a group.
  EXPECT_EQ(load(), 2);
  EXPECT_TRUE(traces.has("cycle of placed symbols A -> B -> C -> A"));
  EXPECT_TRUE(traces.has("cycle of placed symbols Self -> Self"));
  auto a = library.make("A");
  // Only the placement that closes the ring is dropped, the "a" in C. The path from A through B to
  // C therefore still builds.
  auto c = a->childAs<rt::Clip>("b")->childAs<rt::Clip>("c");
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->getChildByName("a"));
  // The rectangle is what remains in C.
  EXPECT_EQ(c->numChildren(), 1);
  // Self keeps its unnamed group; just the placement within it is gone.
  EXPECT_EQ(library.make("Self")->getChildAt(0)->name(), "");
}

TEST_F(ClipFolder, UnknownNameGivesAnEmptyClipAndAMissingFolderIsTraced) {
  // The folder holds only style.json here, and having no symbols is not a fault.
  ASSERT_EQ(load(), 0);
  TraceCapture traces;
  auto none = library.make("QX_Nothing");
  // An unknown name must give a usable clip with one empty frame, not a null pointer; the trace is
  // the only sign of the mistake.
  ASSERT_TRUE(none);
  EXPECT_EQ(none->totalFrames(), 1);
  EXPECT_EQ(none->numChildren(), 0);
  EXPECT_TRUE(traces.has("no symbol 'QX_Nothing'"));
  EXPECT_GE(library.load(dir_ / "missing"), 1);
  EXPECT_TRUE(traces.has("cannot list"));
}

TEST(ClipStyleSheet, GradientsAndHexColours) {
  int faults = 0;
  auto style = rt::ClipStyle::parse(rt::ClipJson::Value::parse(kStyle), "style.json", faults);
  ASSERT_EQ(faults, 0);
  // Stops accept both palette names and hex values, here one of each.
  auto p = style.paint(rt::ClipJson::Value::parse(R"({"linear": [0, 0, 0, 100], "stops": [[0, "blue"], [1, "#FF000080"]]})"),
                       "fill");
  ASSERT_TRUE(p.gradient);
  // The last two hex digits go to alpha and must not leak into the colour; 0x80 / 255 is about
  // 0.502, within the tolerance of 0.01.
  EXPECT_EQ(p.gradient->stops[1].color, 0xFF0000u);
  EXPECT_NEAR(p.gradient->stops[1].alpha, 0.5, 0.01);
  EXPECT_EQ(style.color(rt::ClipJson::Value("blue"), "fill").color, 0x2060C0u);
  // Five digits are too few for a colour, and G in the next line is no hex digit.
  EXPECT_FALSE(rt::ClipStyle::fromHex("#12345"));
  EXPECT_FALSE(rt::ClipStyle::fromHex("#GG0000"));
}

// The game's own clips: every symbol loads without a fault and builds; buttons have their four frames.
TEST(GameClips, EverySymbolBuilds) {
  rt::ClipLibrary library;
  // Captures from before the load to the end of the test, so the last check covers building as
  // well as loading.
  TraceCapture traces;
  // The message is evaluated only on failure.
  ASSERT_EQ(library.load(fs::path(KV_SOURCE_DIR) / "resource/clips"), 0) << traces.lines.front();
  ASSERT_FALSE(library.names().empty());
  for (const auto& name : library.names()) {
    SCOPED_TRACE(name);
    auto clip = library.make(name);
    EXPECT_EQ(clip->totalFrames(), library.symbol(name)->frames);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (name.rfind("QX_Btn_", 0) == 0) {
      EXPECT_EQ(clip->totalFrames(), 4);
    }
  }
  auto exit = library.make("QX_Exit_Panel");
  for (const char* button : {"btn_no", "btn_yes"}) {
    auto b = exit->childAs<rt::Clip>(button);
    ASSERT_TRUE(b) << button;
    EXPECT_EQ(b->totalFrames(), 4);
  }
  // make() traces unknown names, so a misspelt "QX_Exit_Panel" would show here too.
  EXPECT_TRUE(traces.lines.empty());
}

}  // namespace
