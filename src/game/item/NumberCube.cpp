/*
 * Draws one board cell and, for a blank one, holds the player's digit, marks or hint and writes
 * each change to LocalSaver. The constructor either draws a fixed value and returns, or builds the
 * layers of a blank cell and ends with fnRestore, which replays a stored digit or hint through the
 * same methods that a new entry uses. A tap selects the cell and goes out as a QXEvent with the
 * cell as its argument. The value layers lie on top of each other, and fnShowLayer leaves only the
 * wanted one visible.
 */
#include "item/NumberCube.h"

#include <cstdlib>
#include <utility>
#include <variant>

#include "GameConfig.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "item/CubeSaveValue.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"

namespace {

constexpr int kFrameNormal = 1;
constexpr int kFrameSelected = 2;
constexpr int kFrameAnswer = 3;
constexpr int kFrameWideAnswer = 4;
constexpr int kFrameEmptyGlyph = 11;

std::shared_ptr<rt::Clip> makeClip(const char* symbol, int frame) {
  auto clip = rt::ClipLibrary::instance().make(symbol);
  clip->gotoAndStop(frame);
  return clip;
}

bool isDigit(int n) { return n >= 1 && n <= 9; }

}  // namespace

// Works out the store key and delegates to the protected constructor, which a subclass can call
// with a key of its own or with an empty one.
NumberCube::NumberCube(int nIndex, int nValue, bool bAnswer, bool bUseQuestion)
    : NumberCube(nIndex, nValue, bAnswer, bUseQuestion, fnSaveId(nIndex, bUseQuestion)) {}

std::string NumberCube::fnSaveId(int nIndex, bool bUseQuestion) {
  // Only a blank cell keeps a state, so only it has a key; an answer cell's index is not a cell's.
  if (!bUseQuestion) return {};
  // Mode 2, stage 15, cell 7 gives "cube_2_15_7", so the same cell of another stage or mode has
  // its own state.
  if (const auto& quiz = GameConfig::stage_quiz)
    return "cube_" + std::to_string(quiz->nMode()) + "_" + std::to_string(quiz->nIndex()) + "_" + std::to_string(nIndex);
  rt::tracef("NumberCube: no current record, so blank cell ", nIndex, " keeps nothing");
  return {};
}

NumberCube::NumberCube(int nIndex, int nValue, bool bAnswer, bool bUseQuestion, std::string strCubeSaveId)
    : m_mcCube(rt::ClipLibrary::instance().make("QX_Game_Cube")),
      m_nCorrectAns(nValue),
      m_strCubeSaveId(std::move(strCubeSaveId)) {
  addChild(m_mcCube);
  m_nCubeIndex = nIndex;
  // An answer of -10 or less gets the wide frame; 9, 45 and -9 get the normal answer frame.
  if (bAnswer) m_mcCube->gotoAndStop(nValue <= -10 ? kFrameWideAnswer : kFrameAnswer);

  if (!bUseQuestion) {
    // A fixed cell reports its own value as the player's answer. Its layer pointers stay null,
    // which is how the entry, mark, hint and delete methods know to leave it alone.
    m_nPlayerAns = nValue;
    if (nValue >= -9 && nValue <= 9) {
      fnNumberLessThanTwoDigits(nValue);
    } else {
      fnNumberMoreThanTwoDigits(nValue);
    }
    return;
  }
  m_bCanSelect = true;
  mcNumber = addChild(makeClip("QX_Number_Original", kFrameEmptyGlyph));
  m_mcNumberAnswer = addChild(makeClip("QX_Number_Answer", 1));
  m_mcNumberAnswer->setVisible(false);
  m_coNumberMemo = addChild(std::make_shared<NumberMemoSmall>());
  m_coNumberMemo->setVisible(false);
  // The cell is the target of every tap on it, marks included.
  setMouseChildren(false);
  setButtonMode(true);
  addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &NumberCube::fnTapHandler));
  // Must come last: a stored digit needs the layers built above, and a stored hint removes the
  // click handler just added.
  fnRestore();
}

// --- Given and answer values ---

void NumberCube::fnAddGlyph(const char* symbol, int frame, double x) {
  auto glyph = addChild(makeClip(symbol, frame));
  glyph->setX(x);
}

// The plain glyphs start at 0, so 7 shows frame 8; the negative ones start at -1, so -7 shows
// frame 7.
void NumberCube::fnNumberLessThanTwoDigits(int nValue) {
  if (nValue >= 0) {
    fnAddGlyph("QX_Number_Original", nValue + 1, 0);
  } else {
    fnAddGlyph("QX_Number_Original_Negative", -nValue, 0);
  }
}

void NumberCube::fnNumberMoreThanTwoDigits(int nValue) {
  const int magnitude = std::abs(nValue);
  if (magnitude > 99) {
    rt::tracef("NumberCube: ", nValue, " has more than two digits and is not drawn");
    return;
  }
  // 47 splits into 4 and 7: frames 5 and 8 at x -19 and 19. For -47 the tens come from the
  // negative glyphs, frame 4 at x -17, and the units are frame 8 at x 30.
  const int t = magnitude / 10, u = magnitude % 10;
  if (nValue > 0) {
    fnAddGlyph("QX_Number_Original", t + 1, -19);
    fnAddGlyph("QX_Number_Original", u + 1, 19);
  } else {
    fnAddGlyph("QX_Number_Original_Negative", t, -17);
    fnAddGlyph("QX_Number_Original", u + 1, 30);
  }
}

// --- Blank cells ---

void NumberCube::fnTapHandler(rt::Event&) {
  if (!m_bCanSelect) return;
  // Selects first, so listeners find the cell already on its selected frame.
  fnCubeSelect();
  QXEvent e(QXEvent::QX_EVENT, QXEvent::QX_CUBE_SELECT_EVENT);
  e.m_eventArgs = static_cast<rt::EventDispatcher*>(this);
  dispatchEvent(e);
}

void NumberCube::fnCubeSelect() {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundNumber();
  m_mcCube->gotoAndStop(kFrameSelected);
}

void NumberCube::fnDisSelectCube() { m_mcCube->gotoAndStop(kFrameNormal); }

// Layers not made are skipped; the hint layer is null until the first hint.
void NumberCube::fnShowLayer(const rt::Node* shown) {
  for (rt::Node* layer : {static_cast<rt::Node*>(mcNumber.get()), static_cast<rt::Node*>(m_mcNumberAnswer.get()),
                          static_cast<rt::Node*>(m_coNumberMemo.get()), static_cast<rt::Node*>(m_mcNumberHint.get())})
    if (layer) layer->setVisible(layer == shown);
}

void NumberCube::fnSelectNumber(int nValue) {
  if (!m_mcNumberAnswer) return;  // not a blank cell
  if (!isDigit(nValue)) {
    rt::tracef("NumberCube: digit ", nValue, " is not 1 to 9; ignored");
    return;
  }
  m_nPlayerAns = nValue;
  // Digit 5 shows frame 6.
  m_mcNumberAnswer->gotoAndStop(nValue + 1);
  fnShowLayer(m_mcNumberAnswer.get());
  fnSave(CubeSaveValue::fnNumber(nValue));
}

void NumberCube::fnSelectMemo(int nValue) {
  if (!m_coNumberMemo) return;
  if (!isDigit(nValue)) {
    rt::tracef("NumberCube: mark ", nValue, " is not 1 to 9; ignored");
    return;
  }
  // Marks replace an entered digit, so the answer goes back to -1, as it does after a deletion.
  m_nPlayerAns = -1;
  // Marks add up, and setting one again does not turn it off. An entered digit only hides the mark
  // layer, so earlier marks show again with the next one.
  m_coNumberMemo->fnSetValue(nValue);
  fnShowLayer(m_coNumberMemo.get());
  // The value lists the marks on show, so they all come back as they are now.
  fnSave(CubeSaveValue::fnMemo(m_coNumberMemo->fnGetValues()));
}

// Makes the solution digit the player's answer and ends selection by tap. What is saved is only
// that a hint was taken; on restore the digit comes from the constructor's nValue again.
void NumberCube::fnHintNumber() {
  if (!mcNumber) return;
  m_bCanSelect = false;
  removeEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &NumberCube::fnTapHandler));
  setButtonMode(false);
  m_nPlayerAns = m_nCorrectAns;
  if (!m_mcNumberHint) m_mcNumberHint = addChild(rt::ClipLibrary::instance().make("QX_Number_Hint"));
  m_mcNumberHint->gotoAndStop(m_nCorrectAns + 1);
  fnShowLayer(m_mcNumberHint.get());
  m_mcCube->gotoAndStop(kFrameNormal);
  fnSave(CubeSaveValue::HINT);
}

// Turns the marks off as well as hiding them, so they do not come back with the next mark.
void NumberCube::fnDelNumber() {
  if (!m_coNumberMemo) return;
  m_nPlayerAns = -1;
  m_coNumberMemo->fnDelNumber();
  fnShowLayer(mcNumber.get());
  fnSave(CubeSaveValue::EMPTY);
}

// Resets the stored state only if the key already has one. The cell on screen keeps its digit or
// marks.
void NumberCube::fnGamePass() {
  if (m_strCubeSaveId.empty() || !LocalSaver::instance().getValue(m_strCubeSaveId)) return;
  fnSave(CubeSaveValue::EMPTY);
}

void NumberCube::fnSave(const std::string& value) {
  if (!m_strCubeSaveId.empty()) LocalSaver::instance().save(m_strCubeSaveId, value);
}

void NumberCube::fnRestore() {
  if (m_strCubeSaveId.empty()) return;
  const rt::StoredValue stored = LocalSaver::instance().getValue(m_strCubeSaveId);
  if (!stored) {
    // Gives a cell met for the first time an entry, so that its key exists from now on.
    fnSave(CubeSaveValue::EMPTY);
    return;
  }
  const auto* text = std::get_if<std::string>(&*stored);
  // A stored value that is not a string is handled as Invalid.
  const CubeSaveValue value = text ? CubeSaveValue::fnParse(*text) : CubeSaveValue{CubeSaveValue::Kind::Invalid};
  switch (value.kind) {
    case CubeSaveValue::Kind::Empty:
      return;
    case CubeSaveValue::Kind::Number:
      fnSelectNumber(value.nDigit);
      return;
    case CubeSaveValue::Kind::Memo:
      // Sets the marks directly, because fnSelectMemo would save again after each one.
      for (int mark : value.marks) m_coNumberMemo->fnSetValue(mark);
      m_nPlayerAns = -1;
      fnShowLayer(m_coNumberMemo.get());
      return;
    case CubeSaveValue::Kind::Hint:
      fnHintNumber();
      return;
    case CubeSaveValue::Kind::Invalid:
      rt::tracef("NumberCube: ", m_strCubeSaveId, " holds no cell state; the cell starts empty");
      return;
  }
}
