#pragma once
// The whole game on a headless window of a given shape: every section of the game's own table, the
// stateful stand-in game server, a promotion service that refuses connections, and the shared
// panels' doubles. A case launches the game at a size and walks it as a player does, with taps that
// go through the window's fitting and the host's pointer routing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuizCube.h"
#include "game/panels/PanelsFixture.h"
#include "support/SectionTree.h"
#include "support/StandInRefusedPort.h"
#include "support/StandInTournamentServer.h"

// A window shape of a phone, a tablet or a desktop.
struct WindowShape {
  int width, height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

class FittingFixture : public PanelsFixture {
 protected:
  // Taller than 9:16 (19.5:9, 20:9), exactly 9:16 (two resolutions), 3:4 and a desktop's 16:9.
  static std::vector<WindowShape> shapes() {
    return {{540, 1170}, {1080, 2400}, {720, 1280}, {1080, 1920}, {1200, 1600}, {1920, 1080}};
  }

  void SetUp() override;
  void TearDown() override;

  // A new process on a window of the shape: the title screen, settled unless told otherwise (the
  // splash of a release build is over, the promotion view has gone once its request failed). The
  // store is kept, so a second launch is the same install again.
  void fnLaunch(const WindowShape& shape, bool bSettle = true);
  void fnQuit();

  // The section on show, when it is a T.
  template <class T>
  T* fnSection() const {
    return dynamic_cast<T*>(currentSection(app).get());
  }
  // The first shown node of type T on the section on show (or, for panels of the host, anywhere).
  template <class T>
  std::shared_ptr<T> fnShown() const {
    auto node = shownIn<T>(currentSection(app));
    return node ? node : shownIn<T>(app);
  }
  // Every node of type T on the section on show, shown or not.
  template <class T>
  std::vector<std::shared_ptr<T>> fnAll() const {
    auto section = currentSection(app);
    return section ? nodesOf<T>(*section) : std::vector<std::shared_ptr<T>>{};
  }

  // Whether the node is shown and its whole box lies inside the window (half a pixel of rounding
  // allowed), so that no part of it is cut by the window's edges.
  ::testing::AssertionResult fnWhole(const rt::Node* node) const;
  // The node is whole in the window and a tap at it reaches it.
  ::testing::AssertionResult fnTapWhole(const rt::Node* node);

  // The roads of a player, each from the screen before it; false when a step fails.
  bool fnTitleToMenu();
  bool fnMenuToLobby();      // Easy, whose lobby has several pages
  bool fnLobbyToBattle();    // stage 1, its reveal over
  bool fnBack();             // the back button of the section on show
  bool fnMenuToTournament(); // the nickname stored, the bronze type loaded
  bool fnTournamentToRun();  // Go paid, the first stage revealed
  // Pumps the stand-in's replies until `done` holds.
  static bool fnWait(const std::function<bool()>& done);

  static constexpr const char* kMember = "3FA81C07D2B9E465";
  static constexpr const char* kNickname = "Ann";

  StandInTournamentServer server;
  StandInRefusedPort promotion;
  std::shared_ptr<QuizCube> app;
  WindowShape m_shape{720, 1280};
  // Long enough for the largest board's reveal and the badges' drop-in.
  static constexpr double kRevealMs = 3000;
};
