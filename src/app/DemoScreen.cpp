/*
 * Builds the whole screen once, in the constructor, from two helpers that make filled boxes and
 * centred text lines. All pieces hang under one container in design coordinates, so a resize moves
 * that container alone. Exit detaches it and leaves the music untouched.
 */
#include "DemoScreen.h"

#include <string>

#include "GameConfig.h"
#include "conf/musicConfig.h"
#include "handler/KVRMusicHandler.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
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
  // The same margin on both sides keeps the line centred on the design: x = 40 gives a width of
  // 640, centred at 360.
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

DemoScreen::DemoScreen() : m_coDesign(std::make_shared<rt::Container>()) {
  addChild(m_coDesign);
  // Added first so that it is drawn beneath the texts and toggles.
  m_coDesign->addChild(box({0, 0, kDesignWidth, kDesignHeight}, 0xF4EFE6));
  m_coDesign->addChild(text("QuizCube", 40, 210, 64, 0x1F2D3D, true));
  m_coDesign->addChild(text("算術方塊", 40, 300, 48, 0x5D6B7A, true));
  m_coDesign->addChild(text("Every row and column is an equation.", 40, 400, 28, 0x1F2D3D, false));
  m_coDesign->addChild(text("每一行和每一列都是一道算式。", 40, 448, 28, 0x5D6B7A, false));
  m_coDesign->addChild(text("Esc: leave the game", 40, 1100, 26, 0x5D6B7A, false));
  m_coDesign->addChild(text("按 Esc 離開遊戲", 40, 1144, 26, 0x5D6B7A, false));

  auto toggles = std::make_shared<SoundPanel>();
  toggles->setX(30);
  toggles->setY(105);
  m_coDesign->addChild(toggles);

  KVRMusicHandler::fnGetInstance().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
}

// Assigns the offset instead of adding to it, so repeated resizes do not accumulate.
void DemoScreen::fnResize() { m_coDesign->setX(GameConfig::object_adjuct_position_x); }

// The member still holds the detached container until the screen is destroyed.
void DemoScreen::fnExit() { removeChildren(); }
