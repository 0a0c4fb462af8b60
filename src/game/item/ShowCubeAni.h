#pragma once
// The board reveal: shows a board's pieces one by one, 50 ms apart, each popping in inside its own
// clip with the bubble effect, and raises "QX_GAME_START" (bubbling) once the last pop has played.
#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Timer.h"

class ShowCubeAni : public rt::Container, public rt::Owner {
 public:
  ShowCubeAni();

  // Reveals the pieces in list order: the first at once, then one on every tick. Each piece moves
  // into a pop clip put where the piece stood. An empty list shows nothing and raises nothing.
  void fnShowAllCube(std::vector<std::shared_ptr<rt::Node>> ar);
  // Stops the reveal and removes every pop clip with its piece; nothing is raised afterwards. Safe to
  // call more than once.
  void fnDestory();

 private:
  void fnTimerHandler();
  void fnShowCube(const std::shared_ptr<rt::Node>& piece, bool bLast);
  void fnPopFrameHandler(rt::Event& e);
  void fnStopTimer();

  std::vector<std::shared_ptr<rt::Node>> m_arShow;
  std::size_t nIndex = 0;
  rt::Timer timer{50, 0};
  std::shared_ptr<rt::Clip> ani;        // the newest pop clip
  std::shared_ptr<rt::Clip> m_mcLast;   // the last piece's playing shell, while watched
  bool m_bDestroyed = false;
};
