#include "section/SectionOpening.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Enum/EnumLocalSave.h"
#include "Enum/EnumSection.h"
#include "Enum/EnumURL.h"
#include "GameConfig.h"
#include "QuizCube.h"
#include "base/KVRModeCheck.h"
#include "base/KyDisableTextField.h"
#include "conf/ServerSettings.h"
#include "conf/musicConfig.h"
#include "event/KVRGameEvent.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "orvenda/lib/net/HttpHelper.h"
#include "orvenda/util/LocalSaver.h"
#include "orvenda/util/UUID.h"
#include "orvenda/util/VersionNumber.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Shape.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"
#include "runtime/tween/Tween.h"

namespace {

constexpr double kCentreX = 360;
constexpr double kVersionX = 630;
constexpr double kTextY = 1240;
constexpr double kIdSize = 30;
// Smaller than the id's, so that a version such as "v1.0.0" ends inside the design's right edge.
constexpr double kVersionSize = 26;
constexpr std::uint32_t kTextColour = 0x888888;

std::shared_ptr<rt::TextField> fnMakeText(double x, double width, double size) {
  rt::TextFormat format;
  format.size = size;
  format.color = kTextColour;
  auto field = std::make_shared<rt::TextField>(format);
  field->setX(x);
  field->setY(kTextY);
  field->setWidth(width);
  field->setHeight(size * 1.5);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  return field;
}

}  // namespace

SectionOpening::SectionOpening()
    : m_mcOpening(rt::ClipLibrary::instance().make("QX_Opening")),
      m_txtVersion(fnMakeText(kVersionX, 150, kVersionSize)),
      m_txtUUID(fnMakeText(5, 500, kIdSize)),
      m_coAdView(std::make_shared<AdView>(GameConfig::APP_ID, ServerSettings::promotionHost(), true)),
      m_spSplash(std::make_shared<rt::Container>()),
      m_mcSplash(rt::ClipLibrary::instance().make("Orvenda_Spalsh")),
      m_shSplashBg(std::make_shared<rt::Shape>()) {
  addChild(m_mcOpening);
  m_mcOpening->setX(kCentreX);
  addChild(m_txtVersion);
  addChild(m_txtUUID);
  m_coAdView->show(*this);
  addChild(m_spSplash);

  if (GameConfig::first_time) {
    GameConfig::first_time = false;
    if (KVRModeCheck::isReleaseBuild()) fnPlaySplash();
  }

  for (const char* name : {"btn_play", "btn_tournament"}) {
    auto button = std::dynamic_pointer_cast<rt::Clip>(m_mcOpening->getChildByName(name));
    if (!button) {
      rt::tracef("title: the title clip has no ", name);
      continue;
    }
    KyDisableTextField::fnSetButtonAndDisableAllTextField(button);
  }
  if (auto play = m_mcOpening->getChildByName("btn_play"))
    play->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionOpening::fnOnPlay));
  if (auto tournament = m_mcOpening->getChildByName("btn_tournament"))
    tournament->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionOpening::fnOnTournament));

  m_txtVersion->setText("v" + VersionNumber::fnGetVersionNumber());
  fnSettleMemberId();
}

// The white backdrop and the clip lie over the whole window and take every tap until the splash
// has faded out and the layer is emptied.
void SectionOpening::fnPlaySplash() {
  KVRMusicHandler::fnGetInstance().fnStopMusic();
  m_spSplash->addChild(m_shSplashBg);
  fnPlaceSplashBg();
  m_mcSplash->setAlpha(0);
  m_mcSplash->setX(kCentreX);
  m_spSplash->addChild(m_mcSplash);
  rt::Tween::to(m_mcSplash, SPLASH_FADE_SECONDS, {.alpha = 1}, "easeOutQuart");
  m_timer.addCompleteHandler(rt::Handler<>(this, &SectionOpening::fnOnSplashTimer));
  m_timer.start();
}

void SectionOpening::fnOnSplashTimer() {
  rt::Tween::to(m_mcSplash, SPLASH_FADE_SECONDS, {.alpha = 0}, "easeOutQuart",
                rt::Handler<>(this, &SectionOpening::fnOnSplashEnd));
}

void SectionOpening::fnOnSplashEnd() {
  m_spSplash->removeChildren();
  KVRMusicHandler::fnGetInstance().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
}

void SectionOpening::fnSettleMemberId() {
  const rt::StoredValue stored = LocalSaver::instance().getValue(EnumLocalSave::UUID);
  const std::string* id = stored ? std::get_if<std::string>(&*stored) : nullptr;
  if (id && !id->empty() && id->size() <= MAX_MEMBER_ID_LENGTH) {
    GameConfig::UUID = *id;
  } else if (stored) {
    // An id was made on an earlier launch but cannot serve: a new one replaces it, and since this
    // is no first launch the first sign-in is not reported again.
    rt::tracef("title: the stored member id is ", !id ? "not text" : id->empty() ? "empty" : "too long",
               "; a new one is made");
    GameConfig::UUID = UUID::instance().gen();
    LocalSaver::instance().save(EnumLocalSave::UUID, GameConfig::UUID);
  } else {
    GameConfig::UUID = UUID::instance().gen();
    LocalSaver::instance().save(EnumLocalSave::UUID, GameConfig::UUID);
    GameConfig::first_sign_in = true;
    if (tracker) tracker->trackEvent("App", "First Sign In");
    // No callbacks: the id stays stored whether or not the server heard of it.
    HttpHelper::post(EnumURL::URL_USER_LOG(), nlohmann::json{{"uuid", GameConfig::UUID}, {"stay_page", "First Sign In"}});
  }
  m_txtUUID->setText("ID:" + GameConfig::UUID);
}

void SectionOpening::fnOnPlay(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  dispatchEvent(next);
}

void SectionOpening::fnOnTournament(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  next.m_eventArgs = std::string(EnumSection::SECTION_TOURNAMENT);
  dispatchEvent(next);
}

// The white backdrop covers the window: the design's box and the bands the fitting leaves beside it.
// The screen stands at the window's left edge, with the design o units in from it, and (the host
// being moved down on a tall window) the window's top lies the vertical offset above the design.
void SectionOpening::fnPlaceSplashBg() {
  const double o = GameConfig::object_adjuct_position_x;
  const double oy = GameConfig::object_adjuct_position_y;
  m_shSplashBg->clear();
  m_shSplashBg->add(rt::DrawCommand::rect({0, -oy, QuizCube::kDesignWidth + 2 * o, QuizCube::kDesignHeight + 2 * oy})
                        .filled({0xFFFFFF}));
}

// The language layers are chosen here too, the promotion frame's among them: the first title screen
// is built before start-up has read the device language, and the host calls this after every switch
// and size report.
void SectionOpening::fnResize() {
  LanguageLayer::fnShowDeep(*m_mcOpening);
  LanguageLayer::fnShow(*m_mcSplash);
  m_coAdView->fnShowLanguage();
  const double o = GameConfig::object_adjuct_position_x;
  m_mcOpening->setX(kCentreX + o);
  m_mcSplash->setX(kCentreX + o);
  m_txtVersion->setX(kVersionX + 2 * o);
  m_coAdView->setX(o);
  fnPlaceSplashBg();
}

void SectionOpening::fnExit() {
  KVRSectionBase::fnExit();
  removeChildren();
}
