/*
 * Shows the stages of the chosen quiz set as pages of numbered cubes and turns a tap on one into
 * the current quiz record. The constructor places the fixed parts and then has QuizDB decode
 * GameConfig::stage_QuizJSON, whose answer sets the page counts and builds the opening page. Each
 * page turn throws the cubes away and builds new ones from m_nStageTotal and the stage record.
 * Leaving by a stage keeps the quiz text, while leaving by the back button clears it.
 */
#include "section/SectionLobby.h"

#include <algorithm>

#include "GameConfig.h"
#include "base/KVRModeCheck.h"
#include "base/KyDisableTextField.h"
#include "conf/musicConfig.h"
#include "db/QuizDB.h"
#include "event/KVRGameEvent.h"
#include "event/QXEvent.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "orvenda/util/BannerRuler.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"

namespace {

// Design positions, before the centring offset is added. The two cube gaps are added to the cube's
// own size, so the grid follows the size of the artwork.
constexpr double kArrowLeftX = 10;
constexpr double kArrowRightX = 628;
constexpr double kSoundX = 30;
constexpr double kSoundY = 105;
constexpr double kCubeLeft = 28;
constexpr double kCubeTop = 200;
constexpr double kCubeGapX = 11;
constexpr double kCubeGapY = 40;
constexpr int kColumns = 5;

// The page that holds stage n, which is also the number of pages n stages fill (the ceiling of
// n / 25); never below 1, so a set without stages or a record below 1 still shows page 1.
int pagesFor(int n) {
  // Traced: 50 stages give 2 pages, 51 give 3, and 0 gives 0, which is raised to 1.
  constexpr int kPer = SectionLobby::STAGES_PER_PAGE;
  return std::max(1, n % kPer == 0 ? n / kPer : n / kPer + 1);
}

// The stage record of the current mode; stage 1 is always playable, whatever was stored.
int playableUpTo() { return std::max(1, GameConfig::stageRecord.m_nPassedStage()); }

}  // namespace

// The decode call stands last because its answer arrives during the call and uses the page
// indicator and the cube container, which must exist by then.
SectionLobby::SectionLobby()
    : m_mcBg(rt::ClipLibrary::instance().make("QX_Lobby_Bg")),
      m_coTopBar(std::make_shared<LobbyTopBar>()),
      m_coPage(std::make_shared<NumberPage>()),
      m_coSound(std::make_shared<SoundPanel>()),
      m_spBoard(std::make_shared<rt::Container>()),
      m_coArrowLeft(std::make_shared<BtnArrawLeft>()),
      m_coArrowRight(std::make_shared<BtnArrawRight>()) {
  KVRMusicHandler& music = KVRMusicHandler::fnGetInstance();
  if (!music.m_bIsPlaying) music.fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);

  const bool bDense = BannerRuler::is90DPHeight();
  const double arrowY = bDense ? 1010 : 1050;
  addChild(m_mcBg);
  addChild(m_coTopBar);
  addChild(m_coPage);
  // Centres the indicator on x 360. The result is kept because fnResize needs the place without
  // the offset.
  m_nPageX = 360 - m_coPage->width() / 2;
  m_coPage->setX(m_nPageX);
  m_coPage->setY(bDense ? 1070 : 1110);
  addChild(m_coSound);
  m_coSound->setX(kSoundX);
  m_coSound->setY(kSoundY);
  addChild(m_spBoard);
  addChild(m_coArrowLeft);
  m_coArrowLeft->setX(kArrowLeftX);
  m_coArrowLeft->setY(arrowY);
  addChild(m_coArrowRight);
  m_coArrowRight->setX(kArrowRightX);
  m_coArrowRight->setY(arrowY);
  m_coArrowLeft->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionLobby::fnOnArrowLeft));
  m_coArrowRight->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionLobby::fnOnArrowRight));
  m_coTopBar->addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &SectionLobby::fnOnTopBar));

  // The store answers at once, so the first page stands before the constructor returns; an empty
  // text gets no answer and leaves the lobby without cubes.
  QuizDB::fnGetInstance().fnQuizJSONDecode(GameConfig::stage_QuizJSON, [this](int nCount) { fnOnDecoded(nCount); });
}

// Opens on the page of the highest playable stage: with 100 stages and a record of 30 that is page
// 2 of 4. After the last stage is passed the record is 101, which would ask for page 5, so the
// page is capped at 4.
void SectionLobby::fnOnDecoded(int nCount) {
  m_nStageTotal = nCount;
  m_nPageTotal = pagesFor(nCount);
  m_nPageIndex = std::min(pagesFor(playableUpTo()), m_nPageTotal);
  m_coPage->m_nCurrent(m_nPageIndex);
  m_coPage->m_nTotal(m_nPageTotal);
  fnBuildPage(m_nPageIndex);
}

// Expects a page from 1 to m_nPageTotal. The old cubes lose their listeners and leave both the
// container and m_arCube before new ones are made, so the two hold the same cubes.
void SectionLobby::fnBuildPage(int nPage) {
  for (const auto& cube : m_arCube)
    cube->removeEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionLobby::fnSelectStage));
  m_spBoard->removeChildren();
  m_arCube.clear();
  const int first = (nPage - 1) * STAGES_PER_PAGE;
  // Cuts the last page short: with 60 stages page 3 runs from 50 up to but not including 60, which
  // makes ten cubes. With no stages the loop doesn't run.
  const int last = std::min(first + STAGES_PER_PAGE, m_nStageTotal);
  const int nRecord = playableUpTo();
  for (int i = first; i < last; ++i) {
    auto cube = std::make_shared<BtnStageCube>(i + 1);
    // The column can use i directly because each page starts at a multiple of 5, but the row must
    // count from the page's start. On page 2, i = 32 gives column 2 and row (32 - 25) / 5 = 1.
    cube->setX(kCubeLeft + (cube->width() + kCubeGapX) * (i % kColumns));
    cube->setY(kCubeTop + (cube->height() + kCubeGapY) * ((i - first) / kColumns));
    m_spBoard->addChild(cube);
    m_arCube.push_back(cube);
    // i counts from 0 and the record from 1, so a record of 3 leaves i = 0, 1 and 2 open, which
    // are stages 1 to 3. Debug builds keep the locked face but still accept the tap.
    const bool bLocked = i >= nRecord;
    if (bLocked) cube->fnLockStage();
    if (!bLocked || KVRModeCheck::isDebugBuild())
      cube->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionLobby::fnSelectStage));
  }
}

void SectionLobby::fnOnArrowLeft(rt::Event&) { fnTurnPage(-1); }

void SectionLobby::fnOnArrowRight(rt::Event&) { fnTurnPage(1); }

// Paging stops at both ends: there the arrows do nothing, not even the page sound.
void SectionLobby::fnTurnPage(int nStep) {
  // The new page is checked before any state changes, so a refused turn leaves the index, the
  // indicator and the cubes in step.
  const int nPage = m_nPageIndex + nStep;
  if (nPage < 1 || nPage > m_nPageTotal) return;
  m_nPageIndex = nPage;
  m_coPage->m_nCurrent(m_nPageIndex);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundPage();
  fnBuildPage(m_nPageIndex);
}

// Uses currentTarget, the node that holds the listener, so that a tap on something inside the cube
// still yields the cube.
void SectionLobby::fnSelectStage(rt::Event& e) {
  const auto* cube = dynamic_cast<const BtnStageCube*>(e.currentTarget());
  if (!cube) return;
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  // The record has to be stored before the event is sent, since the stage screen takes it up when
  // it is built.
  GameConfig::stage_quiz = QuizDB::fnGetInstance().fnGetQuiz(cube->m_nNumber);
  KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  dispatchEvent(next);
}

void SectionLobby::fnOnTopBar(rt::Event& e) {
  const auto* event = dynamic_cast<const QXEvent*>(&e);
  if (!event || event->detail() != QXEvent::QX_BACK_EVENT) return;
  // Forgets the set on the way back to the mode board. Opening a stage doesn't do this, so the
  // lobby can decode the same set again when the player returns.
  GameConfig::stage_QuizJSON.clear();
  KVRGameEvent previous(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
  dispatchEvent(previous);
}

void SectionLobby::fnResize() {
  const double offset = GameConfig::object_adjuct_position_x;
  m_coTopBar->fnResize();
  m_spBoard->setX(offset);
  m_coArrowLeft->setX(kArrowLeftX + offset);
  m_coArrowRight->setX(kArrowRightX + offset);
  m_coPage->setX(m_nPageX + offset);
  m_coSound->setX(kSoundX + offset);
}

// The cubes are held by both the container and m_arCube, so both are emptied to let them go.
void SectionLobby::fnExit() {
  KVRSectionBase::fnExit();
  m_coTopBar->fnDestory();
  m_spBoard->removeChildren();
  m_arCube.clear();
  removeChildren();
}
