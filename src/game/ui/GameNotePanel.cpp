/*
 * Records finger strokes as line segments and keeps the chosen pen colour in the local store. A
 * press sets the start point and lets go of the current piece; a move while pressed adds a segment
 * from the last point to the new one, opening a new shape when there is no piece or it is full.
 * Colour takes a separate path: construction or a tap leads to fnChooseColor, which sets the
 * number, moves the mark and saves. From back to front lie the sheet, the strokes, the colour
 * strip and the mark.
 */
#include "ui/GameNotePanel.h"

#include <string>

#include "Enum/EnumLocalSave.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"

namespace {

constexpr double kStripX = 250;
constexpr double kStripY = 55;
constexpr double kMarkX = 325;
constexpr double kMarkDrop = 110;  // the mark's y below its colour button's y in the strip
constexpr double kMarkRadius = 3;

std::string colorName(int n) { return "color" + std::to_string(n); }

// Each stroke goes into pieces of at most this many segments: a finished piece never changes again,
// so the painter keeps it as a picture and a page of scribbles costs little more per move than one.
constexpr int kPieceSegments = 48;

// A layer that shows drawings and lets every touch through to what lies below it.
std::shared_ptr<rt::Container> addPassThroughLayer(rt::Container& on) {
  auto layer = on.addChild(std::make_shared<rt::Container>());
  layer->setMouseEnabled(false);
  layer->setMouseChildren(false);
  return layer;
}

}  // namespace

GameNotePanel::GameNotePanel() {
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  m_mcBase = addChild(clips.make("QX_Note_Base"));
  m_mcNote = m_mcBase->childAs<rt::Container>("note");
  if (!m_mcNote) rt::tracef("GameNotePanel: QX_Note_Base has no writing area \"note\"");
  m_spDraw = addPassThroughLayer(*this);
  m_mcColorAll = addChild(clips.make("QX_Note_ColorAll"));
  m_mcColorAll->setX(kStripX);
  m_mcColorAll->setY(kStripY);
  // The mark lies in front of the strip, so its layer must let touches through or it could take a
  // tap meant for a colour button.
  m_spSelect = addPassThroughLayer(*this)->addChild(std::make_shared<rt::Shape>());
  fnListen(true);
  // Comes last because choosing the colour draws the mark, which needs both the strip and
  // m_spSelect.
  fnGetPenSaveData();
}

void GameNotePanel::fnListen(bool bOn) {
  // Adding and removing share one list, since a removal must name the same target, type and method
  // as the addition. A null target is skipped, so a clip without that part still works for the
  // rest.
  auto listen = [bOn](rt::EventDispatcher* on, const char* type, const rt::Handler<rt::Event&>& handler) {
    if (!on) return;
    if (bOn) {
      on->addEventListener(type, handler);
    } else {
      on->removeEventListener(type, handler);
    }
  };
  listen(m_mcNote.get(), rt::PointerEvent::kMouseDown, rt::Handler<rt::Event&>(this, &GameNotePanel::fnDown));
  listen(m_mcNote.get(), rt::PointerEvent::kMouseUp, rt::Handler<rt::Event&>(this, &GameNotePanel::fnUp));
  listen(m_mcNote.get(), rt::PointerEvent::kMouseMove, rt::Handler<rt::Event&>(this, &GameNotePanel::fnMove));
  listen(m_mcColorAll->getChildByName("del").get(), rt::PointerEvent::kClick,
         rt::Handler<rt::Event&>(this, &GameNotePanel::fnClickDel));
  for (int n = 1; n <= static_cast<int>(PEN_COLORS.size()); ++n)
    listen(m_mcColorAll->getChildByName(colorName(n)).get(), rt::PointerEvent::kClick,
           rt::Handler<rt::Event&>(this, &GameNotePanel::fnClickColor));
}

void GameNotePanel::fnDestory() { fnListen(false); }

void GameNotePanel::fnDown(rt::Event& e) {
  const rt::Point p = static_cast<rt::PointerEvent&>(e).localIn(*this);
  m_bDown = true;
  // The start lies one unit above the touch, so a first move that reports the same place still has
  // a length: pressed at (100, 200), the line runs from (100, 199) to (100, 200). A press without
  // a move draws nothing.
  m_poLast = {p.x, p.y - 1};
  m_spPiece = nullptr;
}

void GameNotePanel::fnUp(rt::Event&) { m_bDown = false; }

void GameNotePanel::fnMove(rt::Event& e) {
  if (!m_bDown) return;
  const rt::Point p = static_cast<rt::PointerEvent&>(e).localIn(*this);
  // Colour numbers start at 1 and the array at 0: colour 3 reads entry 2. A number outside 1 to 7
  // would read past the array.
  const rt::Stroke pen{rt::Paint{PEN_COLORS[static_cast<std::size_t>(m_nColor - 1)]}, PEN_WIDTH};
  // A stroke of 100 segments fills pieces of 48, 48 and 4.
  if (!m_spPiece || m_nPieceSegments == kPieceSegments) {
    m_spPiece = m_spDraw->addChild(std::make_shared<rt::Shape>());
    m_nPieceSegments = 0;
  }
  m_spPiece->line(m_poLast, p, pen);
  ++m_nPieceSegments;
  m_poLast = p;
}

void GameNotePanel::fnClickDel(rt::Event&) {
  m_spDraw->removeChildren();
  // The removed piece must be let go too; otherwise a stroke still in progress would go on drawing
  // into a shape that is no longer shown.
  m_spPiece = nullptr;
}

void GameNotePanel::fnClickColor(rt::Event& e) {
  for (int n = 1; n <= static_cast<int>(PEN_COLORS.size()); ++n) {
    // The current target is the button the listener was added to, even when the tap landed on
    // something inside it.
    if (e.currentTarget() == m_mcColorAll->getChildByName(colorName(n)).get()) {
      fnChooseColor(n);
      return;
    }
  }
}

void GameNotePanel::fnChooseColor(int n) {
  m_nColor = n;
  fnSetSelectColorEffect();
  LocalSaver::instance().save(EnumLocalSave::PEN_COLOR, static_cast<std::int64_t>(n));
}

void GameNotePanel::fnSetSelectColorEffect() {
  m_spSelect->clear();
  const auto button = m_mcColorAll->getChildByName(colorName(m_nColor));
  if (!button) return;
  // The button's y counts inside the strip, the mark's in the pad. A button at y 40 stands at 95
  // in the pad, as the strip is at 55, and its mark goes to 150; moving the strip therefore means
  // changing kMarkDrop as well.
  m_spSelect->add(rt::DrawCommand::circle({kMarkX, button->y() + kMarkDrop}, kMarkRadius).filled(rt::Paint{0x000000}));
}

// A stored colour outside 1 to 7 (a damaged store) is traced and colour 1 chosen instead.
void GameNotePanel::fnGetPenSaveData() {
  const auto stored = LocalSaver::instance().getValue(EnumLocalSave::PEN_COLOR);
  const auto n = rt::storedNumber(stored);
  if (n && *n >= 1 && *n <= static_cast<std::int64_t>(PEN_COLORS.size())) {
    fnChooseColor(static_cast<int>(*n));
    return;
  }
  if (stored) rt::tracef("GameNotePanel: PEN_COLOR holds no pen colour; the pen is black");
  // Reached silently when nothing is stored yet. Choosing also saves, so colour 1 replaces a
  // damaged value and the trace does not recur for it.
  fnChooseColor(1);
}
