#include "QuizCube.h"

#include <algorithm>

#include "GameConfig.h"
#include "handler/CifrolaNumberFontLoadHandler.h"
#include "orvenda/util/AdmobController.h"
#include "orvenda/util/DeviceUtil.h"
#include "orvenda/util/VungleHandler.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyEvent.h"
#include "runtime/trace/Trace.h"

QuizCube::QuizCube() {
  if (stage()) {
    fnInit();
  } else {
    addEventListener(rt::Node::kAddedToStage, rt::Handler<rt::Event&>(this, &QuizCube::fnOnAddedToStage));
  }
}

void QuizCube::fnOnAddedToStage(rt::Event&) {
  if (!m_coSectionAll) fnInit();
}

void QuizCube::fnInit() {
  // The host builds the first section and the quit dialog; they see the language "en", scale 1,
  // both offsets 0 and no number font yet.
  m_coSectionAll = std::make_shared<SectionAll>();
  addChild(m_coSectionAll);
  removeEventListener(rt::Node::kAddedToStage, rt::Handler<rt::Event&>(this, &QuizCube::fnOnAddedToStage));
  // The stage draws at device pixels from its top-left corner and scales nothing: the fitting below
  // is all there is.
  rt::Stage* s = stage();
  s->addEventListener(rt::Stage::kResize, rt::Handler<rt::Event&>(this, &QuizCube::onResize));
  s->addEventListener(rt::Stage::kActivate, rt::Handler<rt::Event&>(this, &QuizCube::fnActiveApplication));
  s->addEventListener(rt::Stage::kDeactivate, rt::Handler<rt::Event&>(this, &QuizCube::fnDeActiveApplication));
  s->addEventListener(rt::KeyEvent::kKeyDown, rt::Handler<rt::Event&>(this, &QuizCube::fnOnKeyDown));
  s->addEventListener(rt::Stage::kExiting, rt::Handler<rt::Event&>(this, &QuizCube::fnOnExiting));
  AdmobController::instance().init(GameConfig::ADMOB_REWARDED_VIDEO, GameConfig::ADMOB_INTERSTITIAL);
  CifrolaNumberFontLoadHandler::fnGetInstance().fnLoadFont();
  // Immersive full screen is an Android extension; the runtime's platforms have none, so there is
  // nothing to ask for.
  if (DeviceUtil::getInstance().isOnDevice()) VungleHandler::instance().init({GameConfig::APP_ID});
  GameConfig::device_Language = rt::Device::current().language();
  // Creates the stored score ("0") on the first launch; the value is not needed here.
  (void)GameConfig::tournamentScoreRecord.m_nScoreAmount();
}

// The whole design is always shown: ratio = min(H / 1280, W / 720). On a window at least as wide as
// 9:16 that is H / 1280 and the design is centred across, as the screens add the design-unit offset
// (W - 720 * ratio) / 2 / ratio to their x while the host stays at x 0. On a taller window it is
// W / 720: the horizontal offset is 0 and the host itself moves down by (H - 1280 * ratio) / 2, so
// the design stands in the middle and the screens' backgrounds fill the bands above and below it.
void QuizCube::onResize(rt::Event&) {
  const rt::Stage* s = stage();
  if (!s) return;
  const double w = s->stageWidth();
  const double h = s->stageHeight();
  if (w <= 0 || h <= 0) {
    rt::tracef("fitting: a drawing area of ", w, " x ", h, " is ignored");
    return;
  }
  const double ratio = std::min(h / kDesignHeight, w / kDesignWidth);
  GameConfig::stage_displacement_x = (w - kDesignWidth * ratio) / 2;
  GameConfig::stage_displacement_y = (h - kDesignHeight * ratio) / 2;
  GameConfig::stage_scale_ratio = ratio;
  GameConfig::object_adjuct_position_x = GameConfig::stage_displacement_x / ratio;
  GameConfig::object_adjuct_position_y = GameConfig::stage_displacement_y / ratio;
  m_coSectionAll->setScaleX(ratio);
  m_coSectionAll->setScaleY(ratio);
  m_coSectionAll->setY(GameConfig::stage_displacement_y);
  m_coSectionAll->fnResize();
}

void QuizCube::fnActiveApplication(rt::Event&) { m_coSectionAll->fnActiveApplication(); }

void QuizCube::fnDeActiveApplication(rt::Event&) { m_coSectionAll->fnDeactiveApplication(); }

void QuizCube::fnOnKeyDown(rt::Event& event) {
  auto* key = dynamic_cast<rt::KeyEvent*>(&event);
  if (!key || key->keyCode() != rt::KeyEvent::kBack) return;
  // The back key never leaves the game directly: it asks first.
  event.preventDefault();
  m_coSectionAll->fnShowExitPanel();
}

void QuizCube::fnOnExiting(rt::Event&) { m_coSectionAll->fnExitApplication(); }
