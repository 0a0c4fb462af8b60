/*
 * Turns the current record into cells and glyphs, then carries input from a tapped cell to a
 * verdict. fnBeginQuestion must run before the add helpers, which read the arrays and blank flags
 * it takes, and fnStartReveal comes last because it hands over the list they filled. A tap sets
 * the selection, keypad calls act on that selection, and a digit or a hint leads through
 * fnCalculateOrNot to the derived board's fnCalculateAns. The verdict and the selection leave as
 * events raised on the board itself.
 */
#include "base/ModeBase.h"

#include <algorithm>
#include <utility>

#include "GameConfig.h"
#include "event/QXEvent.h"
#include "item/Operator.h"
#include "lib/EquationEvaluator.h"
#include "runtime/trace/Trace.h"

// Both half-steps come to (103 + 37) / 2 = 70. The cube and gap sizes must stay declared ahead of
// them in the class, because members are initialised in declaration order.
ModeBase::ModeBase(BoardCells cells)
    : m_nGapWidth((m_nCubeWidth + m_nOperatorWidthGap) / 2),
      m_nGapHeight((m_nCubeHeight + m_nOperatorHeightGap) / 2),
      m_sp(std::make_shared<rt::Container>()),
      m_coShowAni(std::make_shared<ShowCubeAni>()),
      m_cells(std::move(cells)) {
  addChild(m_sp);
  m_sp->addChild(m_coShowAni);
}

// --- Building ---

rt::Point ModeBase::fnHalfStep(int h, int v) const {
  // With half-steps of 70, (2, 1) lies 140 right of the start, a cube plus its gap, and 70 below
  // it.
  return {m_nStartX + m_nGapWidth * h, m_nStartY + m_nGapHeight * v};
}

void ModeBase::fnBeginQuestion() {
  m_quiz = GameConfig::stage_quiz;
  if (!m_quiz) rt::trace("ModeBase: no current record; the board stays empty");
  m_arNumber = m_quiz ? std::span<const int>(m_quiz->arNumber()) : std::span<const int>();
  m_arOperator = m_quiz ? std::span<const int>(m_quiz->arOperator()) : std::span<const int>();
  m_arAnswer = m_quiz ? std::span<const int>(m_quiz->arAnswer()) : std::span<const int>();
  // No record gives an empty list, which still counts as digit cells allowed; only a none from the
  // board's cells switches them off.
  auto question = m_quiz ? m_cells.fnQuestion(*m_quiz) : std::optional<std::vector<int>>(std::vector<int>());
  m_bDigitCells = question.has_value();
  if (!m_bDigitCells) rt::trace("ModeBase: the board makes no digit cells for this record");
  m_arQuestion = question ? std::move(*question) : std::vector<int>();
  m_arCube.clear();
  m_arShow.clear();
}

void ModeBase::fnAddNumberCube(int i, rt::Point at) {
  if (!m_bDigitCells) return;
  if (i < 0 || static_cast<std::size_t>(i) >= m_arNumber.size()) {
    rt::tracef("ModeBase: the record has no cell ", i);
    return;
  }
  const auto idx = static_cast<std::size_t>(i);
  // A cell beyond the end of the flag list counts as given, not blank.
  const bool bBlank = idx < m_arQuestion.size() && m_arQuestion[idx] == 1;
  auto cube = m_cells.fnMakeCube(i, m_arNumber[idx], false, bBlank);
  // The map holds given and blank cells alike, for the completeness test; m_arCube below holds the
  // blank ones alone, for selection.
  m_hashCube.put(i, cube);
  if (bBlank) {
    m_arCube.push_back(cube);
    cube->addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &ModeBase::fnGameEventHandler));
  }
  cube->setX(at.x);
  cube->setY(at.y);
  cube->m_po = at;
  m_arShow.push_back(cube);
}

void ModeBase::fnAddOperator(int nCode, rt::Point at) {
  auto glyph = std::make_shared<Operator>();
  glyph->fnSetOperator(nCode);
  glyph->setX(at.x);
  glyph->setY(at.y);
  m_arShow.push_back(glyph);
}

void ModeBase::fnAddAnswerCube(int k, rt::Point at) {
  if (k < 0 || static_cast<std::size_t>(k) >= m_arAnswer.size()) {
    rt::tracef("ModeBase: the record has no answer ", k);
    return;
  }
  // Answer cells enter neither the map nor m_arCube, so they take no part in the completeness test
  // or the selection.
  auto cube = m_cells.fnMakeCube(k, m_arAnswer[static_cast<std::size_t>(k)], true, false);
  cube->setX(at.x);
  cube->setY(at.y);
  m_arShow.push_back(cube);
}

void ModeBase::fnStartReveal() { m_coShowAni->fnShowAllCube(m_arShow); }

// --- Evaluation ---

std::optional<Rational> ModeBase::fnCalculateAnswer(std::span<const int> items) {
  if (items.size() < 3) return Rational(0);
  if (items.size() % 2 == 0) return std::nullopt;
  std::vector<int> values, codes;
  // Even places are values, odd places codes: 2, 1, 3, 3, 4 splits into values 2, 3, 4 and codes
  // 1, 3, that is 2 + 3 x 4 = 14.
  for (std::size_t p = 0; p < items.size(); ++p) (p % 2 == 0 ? values : codes).push_back(items[p]);
  return EquationEvaluator::fnEvaluate(values, codes);
}

void ModeBase::fnCalculateOrNot() {
  m_arPlayerAns.clear();
  const int count = static_cast<int>(m_hashCube.size());
  // Walking by index puts the values in reading order. An index missing from the map ends the test
  // like an unfilled cell, and the list is then left partly filled.
  for (int i = 0; i < count; ++i) {
    const auto cube = m_hashCube.getValue(i);
    if (!cube || cube->m_nPlayerAns == -1) return;
    m_arPlayerAns.push_back(cube->m_nPlayerAns);
  }
  fnCalculateAns();
}

void ModeBase::fnCheckEquations(const EquationTable& table) {
  // A record shorter than the table leaves an equation without a value: it cannot pass.
  const bool bPass = table.fnSatisfies(m_arPlayerAns, m_arOperator, m_arAnswer);
  fnRaise(bPass ? QXEvent::QX_STAGE_PASS_EVENT : QXEvent::QX_STAGE_NOT_PASS_EVENT);
}

// --- Selection and input ---

void ModeBase::fnGameEventHandler(rt::Event& e) {
  const auto* qx = dynamic_cast<const QXEvent*>(&e);
  if (!qx || qx->detail() != QXEvent::QX_CUBE_SELECT_EVENT) return;
  const auto* const* arg = std::get_if<rt::EventDispatcher*>(&qx->m_eventArgs);
  if (!arg) return;
  // Matching the sender's address finds the shared pointer to keep and drops a sender that is not
  // one of this board's blank cells.
  const auto it = std::find_if(m_arCube.begin(), m_arCube.end(),
                               [&](const auto& cube) { return static_cast<rt::EventDispatcher*>(cube.get()) == *arg; });
  if (it != m_arCube.end()) fnCubeSelectEventHandler(*it);
}

void ModeBase::fnCubeSelectEventHandler(const std::shared_ptr<NumberCubeBase>& cube) {
  // Set before the event is raised, since the stage screen answers it by asking for the
  // selection's position.
  m_currrentSelectCube = cube;
  for (const auto& other : m_arCube)
    if (other->m_nCubeIndex != cube->m_nCubeIndex) other->fnDisSelectCube();
  fnRaise(QXEvent::QX_CUBE_SELECT_EVENT);
}

void ModeBase::fnSelectNumber(int nValue) {
  if (!m_currrentSelectCube) return;
  m_currrentSelectCube->fnSelectNumber(nValue);
  // A digit that replaces another on a full board is checked again too.
  fnCalculateOrNot();
}

void ModeBase::fnSelectMemo(int nValue) {
  if (m_currrentSelectCube) m_currrentSelectCube->fnSelectMemo(nValue);
}

void ModeBase::fnDelNumber() {
  if (m_currrentSelectCube) m_currrentSelectCube->fnDelNumber();
}

void ModeBase::fnHintNumber() {
  if (!m_currrentSelectCube) return;
  // The selection is emptied first, so later keypad input cannot reach the hinted cell; the local
  // pointer keeps the cell for the steps below.
  const auto cube = std::exchange(m_currrentSelectCube, nullptr);
  cube->fnHintNumber();
  cube->removeEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &ModeBase::fnGameEventHandler));
  cube->setMouseEnabled(false);
  cube->setMouseChildren(false);
  // Runs last because the revealed digit may be the one that completes the board.
  fnCalculateOrNot();
}

// --- Hint walk ---

bool ModeBase::fnSelectNextCubeBySeed(int nIndex) {
  const int count = static_cast<int>(m_arNumber.size());
  int start = 0;
  // With 9 cells and cell 8 selected the caller passes 9, which is past the end, so the scan
  // begins again at 0.
  if (m_currrentSelectCube) start = nIndex == count ? 0 : nIndex;
  for (int i = std::max(start, 0); i < count; ++i) {
    const auto cube = m_hashCube.getValue(i);
    if (!cube || !cube->m_bCanSelect) continue;
    // The selection never finds itself; when it is the one selectable cell left, the scan fails
    // and the selection stays.
    if (m_currrentSelectCube && cube->m_nCubeIndex == m_currrentSelectCube->m_nCubeIndex) continue;
    m_currrentSelectCube = cube;
    return true;
  }
  return false;
}

std::optional<rt::Point> ModeBase::fnGetNextHintPosition() {
  // Scans behind the selection first, then from the start. With cells 1, 4 and 7 of 9 selectable
  // and 7 selected, the scan from 8 finds nothing and the one from 0 gives 1.
  bool bFound = m_currrentSelectCube && fnSelectNextCubeBySeed(m_currrentSelectCube->m_nCubeIndex + 1);
  if (!bFound) fnSelectNextCubeBySeed(0);
  // A selection hinted by a direct call on the cell, not through the board, is no place for a hint.
  if (!m_currrentSelectCube || !m_currrentSelectCube->m_bCanSelect) return std::nullopt;
  for (const auto& cube : m_arCube) cube->fnDisSelectCube();
  m_currrentSelectCube->fnCubeSelect();
  return m_currrentSelectCube->m_po;
}

std::optional<rt::Point> ModeBase::fnGetSelectHintPosition() {
  if (m_currrentSelectCube) return m_currrentSelectCube->m_po;
  return fnGetNextHintPosition();
}

// --- End of stage ---

void ModeBase::fnGamePass() {
  const int count = static_cast<int>(m_hashCube.size());
  for (int i = 0; i < count; ++i)
    if (const auto cube = m_hashCube.getValue(i)) cube->fnGamePass();
  if (m_currrentSelectCube) m_currrentSelectCube->fnDisSelectCube();
}

void ModeBase::fnDestory() { m_coShowAni->fnDestory(); }

void ModeBase::fnRaise(const char* detail) {
  QXEvent e(QXEvent::QX_EVENT, detail);
  dispatchEvent(e);
}
