#pragma once
// A mode board on a headless host, as the section host shows it: the design root scaled to the
// window's height, the board added to it, fitted (fnResize) and heard for its "GAME_EVENT"s. Reset
// before each case: the game's clips, an empty store, recording sound and analytics, a desktop
// device double (phones and dense screens on request), the video clients' doubles and GameConfig.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Enum/EnumLang.h"
#include "GameConfig.h"
#include "base/MenuButtonBase.h"
#include "event/KVRGameEvent.h"
#include "game/panels/PanelsFixture.h"
#include "handler/KVRSoundHandler.h"
#include "runtime/display/TextField.h"
#include "section/SectionMenu.h"

// Hears the "GAME_EVENT"s a section raises: each detail, and the target section when one is named.
class SectionEvents : public rt::Owner {
 public:
  void listen(rt::EventDispatcher& on) {
    on.addEventListener(KVRGameEvent::GAME_EVENT, rt::Handler<rt::Event&>(this, &SectionEvents::onEvent));
  }
  struct Heard {
    std::string detail;
    std::string target;  // empty when the event names none
  };
  std::vector<Heard> heard;

 private:
  void onEvent(rt::Event& e) {
    auto& game = static_cast<KVRGameEvent&>(e);
    if (game.detail() == KVRGameEvent::GAME_ADD_TO_STAGE_EVENT) return;
    const auto* target = std::get_if<std::string>(&game.m_eventArgs);
    heard.push_back({game.detail(), target ? *target : std::string()});
  }
};

class MenuFixture : public PanelsFixture {
 protected:
  void SetUp() override {
    PanelsFixture::SetUp();
    KVRSoundHandler::fnGetInstance().m_bMute(false);
    GameConfig::stage_mode = 0;
    GameConfig::stage_quiz = nullptr;
    GameConfig::stage_QuizJSON.clear();
  }
  void TearDown() override {
    if (menu) menu->fnExit();
    GameConfig::stage_mode = 0;
    GameConfig::stage_quiz = nullptr;
    GameConfig::stage_QuizJSON.clear();
    GameConfig::object_adjuct_position_x = 0;
    PanelsFixture::TearDown();
  }

  // A fresh board in a window of the given size, fitted as the host fits it.
  std::shared_ptr<SectionMenu> fnShow(int width = 720, int height = 1280) {
    if (menu) menu->fnExit();
    host.stage().removeChildren();
    audio->clearPlays();
    host.resize(width, height);
    scale = height / 1280.0;
    offset = (width - 720 * scale) / 2 / scale;
    GameConfig::object_adjuct_position_x = offset;
    root = std::make_shared<rt::Container>();
    root->setScaleX(scale);
    root->setScaleY(scale);
    host.stage().addChild(root);
    menu = std::make_shared<SectionMenu>();
    moves = std::make_unique<SectionEvents>();
    moves->listen(*menu);
    root->addChild(menu);
    menu->fnResize();
    return menu;
  }

  // The cell's top-left in design units, as the board lays its 140 x 150 cubes out.
  static double cellX(int c) { return 50 + 160 * (c % 4); }
  static double cellY(int c, double top = 180) { return top + 170 * (c / 4); }
  // A finger on the middle of the cell's face.
  void tapCell(int c) { driver.tapDesign(cellX(c) + 70, cellY(c) + 80, scale, offset); }

  // The board's elements (the section's third child), and the cube at a cell.
  std::vector<std::shared_ptr<rt::Node>> boardElements() const {
    auto board = std::dynamic_pointer_cast<rt::Container>(menu->getChildAt(2));
    return board ? board->children() : std::vector<std::shared_ptr<rt::Node>>{};
  }
  std::shared_ptr<rt::Container> elementAt(int c) const {
    for (const auto& e : boardElements())
      if (e->x() == cellX(c) && e->y() == cellY(c)) return std::dynamic_pointer_cast<rt::Container>(e);
    return nullptr;
  }
  std::shared_ptr<MenuButtonBase> cubeAt(int c) const { return std::dynamic_pointer_cast<MenuButtonBase>(elementAt(c)); }

  // The texts a node shows, bottom to top.
  static std::vector<std::string> texts(const rt::Node& node) {
    std::vector<std::string> out;
    collect(node, out);
    return out;
  }
  // The progress number a cube shows ("001"), read from its digit glyphs.
  static std::string number(const MenuButtonBase& cube) {
    std::string out;
    for (const auto& t : texts(cube))
      if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') out += t;
    return out;
  }
  static bool hasBadge(const MenuButtonBase& cube) {
    for (const auto& t : texts(cube))
      if (t == "NEW" || t == "新") return true;
    return false;
  }
  // A lock lies over the cube: a shown layer above the face and the number layer.
  static bool isLocked(const MenuButtonBase& cube) {
    return cube.numChildren() > 2 && StageDriver::isShown(*cube.getChildAt(cube.numChildren() - 1));
  }
  // Whether the face answers a press with its pressed frame (a kit button), as a finger sees it.
  bool pressShows(int c) {
    auto face = std::dynamic_pointer_cast<rt::Clip>(elementAt(c)->getChildAt(0));
    const double x = (cellX(c) + 70 + offset) * scale, y = (cellY(c) + 80) * scale;
    host.pointerDown(x, y);
    const bool pressed = face->currentFrame() == 3;
    host.pointerUp(x + 2000, y);  // released away from the board: no tap
    return pressed;
  }

  static rt::StoredValue stored(std::string_view key) { return LocalSaver::instance().getValue(key); }
  void setCoins(int n) { GameConfig::coinRecord.m_nCoinAmount(n - coins()); }

  std::shared_ptr<rt::Container> root;
  std::shared_ptr<SectionMenu> menu;
  std::unique_ptr<SectionEvents> moves;
  double scale = 1;
  double offset = 0;

 private:
  static void collect(const rt::Node& node, std::vector<std::string>& out) {
    if (!node.visible()) return;
    if (auto* field = dynamic_cast<const rt::TextField*>(&node)) {
      if (!field->text().empty()) out.push_back(field->text());
      return;
    }
    if (auto* box = dynamic_cast<const rt::Container*>(&node))
      for (const auto& child : box->children()) collect(*child, out);
  }
};
