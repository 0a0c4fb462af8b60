/*
 * Lays out the mode board and turns a tap on a cube into the choice that the lobby reads from
 * GameConfig. One table, kModes, ties each mode to its cell, cube, quiz set and stage record;
 * fnBuildBoard reads it to make the cubes and fnModeClick reads it again to find the tapped mode.
 * Lock state comes from LocalSaver at the moment of the tap. An open mode sends a section event,
 * while a locked one goes through the unlock panel, whose answer comes back to fnQXEventHandler.
 */
#include "section/SectionMenu.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Enum/EnumLocalSave.h"
#include "Enum/EnumSection.h"
#include "Enum/EnumURL.h"
#include "GameConfig.h"
#include "base/MenuButtonBase.h"
#include "button/BtnEasy.h"
#include "button/BtnExpert.h"
#include "button/BtnHard.h"
#include "button/BtnHell.h"
#include "button/BtnInferno.h"
#include "button/BtnMaster.h"
#include "button/BtnNormal.h"
#include "button/BtnSpecial1.h"
#include "button/BtnSpecial2.h"
#include "button/BtnSpecial3.h"
#include "button/BtnTournament.h"
#include "button/BtnVeryEasy.h"
#include "db/QuizJSON.h"
#include "event/KVRGameEvent.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "orvenda/lib/net/HttpHelper.h"
#include "orvenda/util/BannerRuler.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"

namespace {

// One single-player mode on the board: its number, its cell, its cube, its quiz set and its stage
// record.
struct ModeCell {
  int mode;
  // Counts from 0 along the rows, so with four columns cell 10 is row 2, column 2.
  int cell;
  std::shared_ptr<MenuButtonBase> (*make)(int nCurrent, int nTotalStage);
  // Compared with the cube's m_strEnum to find the row again after a tap.
  const char* strEnum;
  // Points at the quiz text, so the table holds no copy of it; the text is copied only when the
  // mode is tapped.
  const std::string_view* value;
  int (*totalStage)();
  // A pointer to the getter and not a stored number, so each build of the board reads the record
  // as it is then.
  int (StageRecord::*record)() const;
};

// Gives the cube classes one common signature so that a table row can store it as a plain function
// pointer.
template <class Cube>
std::shared_ptr<MenuButtonBase> fnMake(int nCurrent, int nTotalStage) {
  return std::make_shared<Cube>(nCurrent, nTotalStage);
}

// Takes the quiz text and the stage count from the same Set, so a row can't pair one mode's text
// with another's count.
template <class Set>
constexpr ModeCell fnMode(int mode, int cell, std::shared_ptr<MenuButtonBase> (*make)(int, int), const char* strEnum,
                          int (StageRecord::*record)() const) {
  return {mode, cell, make, strEnum, &Set::value, &Set::fnGetTotalStage, record};
}

// Rows follow the mode number and not the place on the board: mode 6 sits in cell 16, the start of
// the fifth row. A cell may be used once only and must not appear in kEmptyCells or equal
// kTournamentCell.
const std::array<ModeCell, 11> kModes = {
    fnMode<QuizJSON_Easy>(1, 0, fnMake<BtnEasy>, EnumBtn::BTN_EASY, &StageRecord::m_nEasy),
    fnMode<QuizJSON_Normal>(2, 2, fnMake<BtnNormal>, EnumBtn::BTN_NORMAL, &StageRecord::m_nNormal),
    fnMode<QuizJSON_Hard>(3, 5, fnMake<BtnHard>, EnumBtn::BTN_HARD, &StageRecord::m_nHard),
    fnMode<QuizJSON_Expert>(4, 10, fnMake<BtnExpert>, EnumBtn::BTN_EXPERT, &StageRecord::m_nExpert),
    fnMode<QuizJSON_Master>(5, 15, fnMake<BtnMaster>, EnumBtn::BTN_MASTER, &StageRecord::m_nMaster),
    fnMode<QuizJSON_VeryEasy>(6, 16, fnMake<BtnVeryEasy>, EnumBtn::BTN_VERY_EASY, &StageRecord::m_nVeryEasy),
    fnMode<QuizJSON_Hell>(7, 21, fnMake<BtnHell>, EnumBtn::BTN_HELL, &StageRecord::m_nHell),
    fnMode<QuizJSON_Inferno>(8, 23, fnMake<BtnInferno>, EnumBtn::BTN_INFERNO, &StageRecord::m_nInferno),
    fnMode<QuizJSON_Special1>(9, 17, fnMake<BtnSpecial1>, EnumBtn::BTN_SPECIAL1, &StageRecord::m_nSpecial1),
    fnMode<QuizJSON_Special2>(10, 18, fnMake<BtnSpecial2>, EnumBtn::BTN_SPECIAL2, &StageRecord::m_nSpecial2),
    fnMode<QuizJSON_Special3>(11, 19, fnMake<BtnSpecial3>, EnumBtn::BTN_SPECIAL3, &StageRecord::m_nSpecial3),
};

// Of the 24 cells eleven hold modes, one the tournament and five stay empty; the remaining seven
// get an inert placeholder.
constexpr int kCells = 24;
constexpr int kColumns = 4;
constexpr int kTournamentCell = 7;
constexpr std::array<int, 5> kEmptyCells = {1, 4, 11, 12, 22};

constexpr double kSoundX = 30;
constexpr double kSoundY = 105;
constexpr double kMoreGameX = 190;
constexpr double kMoreGameY = 105;
constexpr double kPanelX = 360;
constexpr double kNoticeY = 800;

// Returns null for a cell without a mode, which fnBuildBoard uses to move on to the tournament and
// placeholder cases.
const ModeCell* fnModeInCell(int c) {
  for (const ModeCell& m : kModes)
    if (m.cell == c) return &m;
  return nullptr;
}

bool fnIsEmpty(int c) {
  for (int e : kEmptyCells)
    if (e == c) return true;
  return false;
}

}  // namespace

SectionMenu::SectionMenu() {
  // Coming to this screen drops any earlier choice of mode and stage.
  GameConfig::stage_mode = 0;
  GameConfig::stage_quiz = nullptr;

  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  m_mcBg = addChild(clips.make("QX_Lobby_Bg"));
  m_coTopBar = addChild(std::make_shared<MenuTopBar>());
  m_coBoard = addChild(std::make_shared<rt::Container>());
  m_coSoundPanel = addChild(std::make_shared<SoundPanel>());
  m_coSoundPanel->setX(kSoundX);
  m_coSoundPanel->setY(kSoundY);
  m_coMoreGame = addChild(std::make_shared<BtnMoreGame>());
  m_coMoreGame->setX(kMoreGameX);
  m_coMoreGame->setY(kMoreGameY);
  m_coMoreGame->setVisible(LanguageLayer::fnIsChinese());
  m_mcCommingSoon = addChild(clips.make("QX_Comming_Soon"));
  m_mcCommingSoon->setX(kPanelX);
  m_mcCommingSoon->setY(kNoticeY);
  m_mcCommingSoon->setVisible(false);
  m_mcCommingSoon->setMouseEnabled(false);
  m_mcCommingSoon->setMouseChildren(false);
  LanguageLayer::fnShow(*m_mcCommingSoon);
  m_coUnlockPanel = addChild(std::make_shared<UnlockPanel>());
  m_coUnlockPanel->setX(kPanelX);
  m_coGainCoinPanel = addChild(std::make_shared<GainCoinPanel>());
  m_coGainCoinPanel->setX(kPanelX);

  m_coTopBar->addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &SectionMenu::fnQXEventHandler));
  m_coUnlockPanel->addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &SectionMenu::fnQXEventHandler));

  // The cubes are built last but go into m_coBoard, which was added early, so they keep their
  // place before the panels in the child order.
  fnBuildBoard();
}

void SectionMenu::fnBuildBoard() {
  const double top = BannerRuler::is90DPHeight() ? kBoardTopDense : kBoardTop;
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  // The empty test comes first, so a cell listed as empty gets nothing even if a mode names it
  // too. Mode cells are tried next, then the tournament, and what is left becomes a placeholder.
  for (int c = 0; c < kCells; ++c) {
    if (fnIsEmpty(c)) continue;
    std::shared_ptr<rt::Node> element;
    if (const ModeCell* m = fnModeInCell(c)) {
      const int nTotal = m->totalStage();
      const int nRecord = (GameConfig::stageRecord.*(m->record))();
      // Passing the last stage leaves the record one above the count, so it is capped for display:
      // a record of 101 in a set of 100 shows as 100.
      auto cube = m->make(nRecord > nTotal ? nTotal : nRecord, nTotal);
      cube->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionMenu::fnModeClick));
      element = cube;
    } else if (c == kTournamentCell) {
      auto cube = std::make_shared<BtnTournament>();
      cube->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionMenu::fnTournamentClick));
      element = cube;
    } else {
      element = clips.make("QX_Null_Cube");
    }
    // The step is the element's own width or height plus the gap, so the grid lines up only while
    // cubes and placeholders share one size. Cell 7 falls in column 3 of row 1, which puts it
    // three steps right and one step down.
    element->setX(kBoardX + (element->width() + kCellGap) * (c % kColumns));
    element->setY(top + (element->height() + kCellGap) * (c / kColumns));
    m_coBoard->addChild(element);
  }
}

void SectionMenu::fnModeClick(rt::Event& e) {
  auto* cube = dynamic_cast<MenuButtonBase*>(e.currentTarget());
  if (!cube) return;
  // Emptied first, so that a cube matching no row leaves no text behind and the check further down
  // ends the tap without a sound or a move.
  GameConfig::stage_QuizJSON.clear();
  const ModeCell* tapped = nullptr;
  for (const ModeCell& m : kModes)
    if (cube->m_strEnum == m.strEnum) tapped = &m;
  bool bOpen = false;
  if (tapped) {
    // The choice is stored before the lock is looked at, because the unlock panel is then given
    // the mode. A locked tap therefore also leaves the mode, its quiz text and its saved stage
    // count in place.
    GameConfig::stage_QuizJSON = std::string(*tapped->value);
    GameConfig::stage_mode = tapped->mode;
    LocalSaver::instance().save(cube->m_strTotalKey, static_cast<std::int64_t>(tapped->totalStage()));
    // A cube without an unlock key is open to everyone. Otherwise the mere presence of a saved
    // value opens it, whatever that value is.
    bOpen = !cube->m_strUnlockKey || LocalSaver::instance().getValue(cube->m_strUnlockKey).has_value();
  }
  if (GameConfig::stage_QuizJSON.empty()) return;
  if (!bOpen) {
    KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
    m_coUnlockPanel->fnShowPanel(GameConfig::stage_mode);
    return;
  }
  // Sent only for open modes, so a tap that ends at the unlock panel is not logged as a visit.
  fnPostVisitLog(GameConfig::stage_mode);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  dispatchEvent(next);
}

void SectionMenu::fnPostVisitLog(int nMode) {
  const auto uuid = LocalSaver::instance().getValue(EnumLocalSave::UUID);
  // The id is used only when the saved value exists and holds a string; in other cases an empty id
  // is posted and the visit is still logged.
  const std::string* id = uuid ? std::get_if<std::string>(&*uuid) : nullptr;
  HttpHelper::post(EnumURL::URL_USER_LOG(), nlohmann::json{{"uuid", id ? *id : std::string()}, {"stay_page", nMode}});
}

void SectionMenu::fnTournamentClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  // Names the section to go to. The event from a mode cube leaves this unset and so takes the
  // ordinary next step, the lobby.
  next.m_eventArgs = std::string(EnumSection::SECTION_TOURNAMENT);
  dispatchEvent(next);
}

// Serves both the top bar and the unlock panel: back comes from the one, the unlock results from
// the other. Details not listed here are ignored.
void SectionMenu::fnQXEventHandler(rt::Event& e) {
  auto* qx = dynamic_cast<QXEvent*>(&e);
  if (!qx) return;
  const std::string& detail = qx->detail();
  if (detail == QXEvent::QX_BACK_EVENT) {
    GameConfig::stage_mode = 0;
    KVRGameEvent previous(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
    dispatchEvent(previous);
  } else if (detail == QXEvent::QX_UNLOCK_EVENT) {
    // The event doesn't say which mode was opened, so each mode cube on the board is told. The
    // cast passes over the placeholder clips, which have no such method.
    for (const auto& child : m_coBoard->children())
      if (auto* cube = dynamic_cast<MenuButtonBase*>(child.get())) cube->fnModeUnlock();
  } else if (detail == QXEvent::QX_UNLOCK_FAIL_EVENT) {
    m_coGainCoinPanel->fnDisplayPanel();
  }
}

void SectionMenu::fnResize() {
  // Read once so that the parts move by the same amount. The hidden button and notice are moved
  // too, so they are in the right place whenever they are shown.
  const double offset = GameConfig::object_adjuct_position_x;
  m_coTopBar->fnResize();
  m_coBoard->setX(offset);
  m_coSoundPanel->setX(kSoundX + offset);
  m_coMoreGame->setX(kMoreGameX + offset);
  m_mcCommingSoon->setX(kPanelX + offset);
  m_coUnlockPanel->setX(kPanelX + offset);
  m_coGainCoinPanel->setX(kPanelX + offset);
}

void SectionMenu::fnExit() {
  KVRSectionBase::fnExit();
  // The top bar is shut down while this screen still holds it as a child; the removal of the
  // children comes last.
  m_coTopBar->fnDestory();
  removeChildren();
}

void SectionMenu::fnActiveApplication() { m_coGainCoinPanel->fnActiveApplication(); }
