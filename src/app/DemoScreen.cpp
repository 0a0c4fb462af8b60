#include "DemoScreen.h"

#include <string>
#include <utility>

#include "base/KyDisableTextField.h"
#include "conf/musicConfig.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/input/PointerEvent.h"
#include "ui/SoundPanel.h"

namespace {
constexpr double kDesignWidth = 720;
constexpr double kDesignHeight = 1280;

std::shared_ptr<rt::Shape> box(const rt::Rect& r, std::uint32_t color, double radius = 0) {
  auto shape = std::make_shared<rt::Shape>();
  shape->add(rt::DrawCommand::rect(r, radius).filled(rt::Paint{color}));
  return shape;
}

std::shared_ptr<rt::TextField> text(const std::string& s, double x, double y, double size, std::uint32_t color, bool bold) {
  rt::TextFormat format;
  format.size = size;
  format.color = color;
  format.bold = bold;
  format.align = rt::TextFormat::Align::Center;
  auto field = std::make_shared<rt::TextField>(format);
  field->setWidth(kDesignWidth - 2 * x);
  field->setHeight(size * 1.6);
  field->setX(x);
  field->setY(y);
  field->setText(s);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  return field;
}
}  // namespace

DemoScreen::DemoScreen(rt::Stage& stage, std::function<void()> onQuit)
    : m_stage(stage), m_coDesign(std::make_shared<rt::Container>()), m_fnQuit(std::move(onQuit)) {
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  addChild(m_coDesign);
  m_coDesign->addChild(box({0, 0, kDesignWidth, kDesignHeight}, 0xF4EFE6));
  m_coDesign->addChild(text("QuizCube", 40, 210, 64, 0x1F2D3D, true));
  m_coDesign->addChild(text("算術方塊", 40, 300, 48, 0x5D6B7A, true));
  m_coDesign->addChild(text("Every row and column is an equation.", 40, 400, 28, 0x1F2D3D, false));
  m_coDesign->addChild(text("每一行和每一列都是一道算式。", 40, 448, 28, 0x5D6B7A, false));

  auto toggles = std::make_shared<SoundPanel>();
  toggles->setX(30);
  toggles->setY(105);
  m_coDesign->addChild(toggles);

  auto panel = clips.make("QX_Exit_Panel");
  panel->setX(kDesignWidth / 2);
  panel->setY(620);
  m_coDesign->addChild(panel);
  for (const auto& [name, reaction] :
       {std::pair{"btn_yes", &DemoScreen::fnOnYes}, std::pair{"btn_no", &DemoScreen::fnOnNo}}) {
    auto button = panel->childAs<rt::Clip>(name);
    if (!button) continue;
    KyDisableTextField::fnSetButtonAndDisableAllTextField(button);
    button->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, reaction));
  }

  stage.addEventListener(rt::Stage::kResize, rt::Handler<rt::Event&>(this, &DemoScreen::fnOnResize));
  fnFit();
  KVRMusicHandler::fnGetInstance().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
}

// The design fills the height and is centred: ratio = H / 1280, offset = (W - 720 * ratio) / 2.
void DemoScreen::fnFit() {
  const double ratio = m_stage.stageHeight() / kDesignHeight;
  m_coDesign->setScaleX(ratio);
  m_coDesign->setScaleY(ratio);
  m_coDesign->setX((m_stage.stageWidth() - kDesignWidth * ratio) / 2);
}

void DemoScreen::fnOnResize(rt::Event&) { fnFit(); }

void DemoScreen::fnOnYes(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  if (m_fnQuit) m_fnQuit();
}

void DemoScreen::fnOnNo(rt::Event&) { KVRSoundHandler::fnGetInstance().fnEmbeddedSoundCoin(); }
