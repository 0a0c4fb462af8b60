/*
 * Runs the reveal on two clocks: a timer that starts one pop per tick, and the frame events of
 * each shell, which stop that pop on its last frame. The start event waits for the last piece's
 * pop to end, or goes out at once if that piece's clip has no shell. After fnDestory a new reveal
 * is refused.
 */
#include "item/ShowCubeAni.h"

#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/trace/Trace.h"

ShowCubeAni::ShowCubeAni() = default;

void ShowCubeAni::fnShowAllCube(std::vector<std::shared_ptr<rt::Node>> ar) {
  if (m_bDestroyed) return;
  m_arShow = std::move(ar);
  nIndex = 0;
  timer.addTickHandler(rt::Handler<>(this, &ShowCubeAni::fnTimerHandler));
  timer.start();
  // Shows the first piece without waiting for a tick. With an empty list this call stops the timer
  // again.
  fnTimerHandler();
}

void ShowCubeAni::fnTimerHandler() {
  if (nIndex >= m_arShow.size()) {
    fnStopTimer();
    return;
  }
  const std::size_t i = nIndex++;
  // With three pieces, only index 2 is passed as the last.
  fnShowCube(m_arShow[i], i + 1 == m_arShow.size());
}

void ShowCubeAni::fnStopTimer() {
  timer.stop();
  timer.removeTickHandler(rt::Handler<>(this, &ShowCubeAni::fnTimerHandler));
}

void ShowCubeAni::fnShowCube(const std::shared_ptr<rt::Node>& piece, bool bLast) {
  // A null entry uses up its turn with no pop and no sound.
  if (!piece) return;
  ani = rt::ClipLibrary::instance().make("QX_Cube_Show_Ani");
  ani->setX(piece->x());
  ani->setY(piece->y());
  // The pop clip has taken over the position, so the piece goes to its origin; otherwise the
  // offset would count twice.
  piece->setX(0);
  piece->setY(0);
  addChild(ani);
  auto shell = ani->childAs<rt::Clip>("shell");
  if (!shell) {
    rt::trace("ShowCubeAni: QX_Cube_Show_Ani has no shell; the piece shows without its pop");
    ani->addChild(piece);
  } else {
    shell->addChild(piece);
    // Each pop plays once and rests on its last frame.
    shell->addEventListener(rt::Clip::kEnterFrame, rt::Handler<rt::Event&>(this, &ShowCubeAni::fnPopFrameHandler));
    shell->gotoAndPlay(2);
  }
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundBubble();
  if (!bLast) return;
  if (shell) {
    m_mcLast = shell;
  } else {
    QXEvent e(QXEvent::QX_EVENT, QXEvent::QX_GAME_START, true);
    dispatchEvent(e);
  }
}

void ShowCubeAni::fnPopFrameHandler(rt::Event& e) {
  auto* shell = dynamic_cast<rt::Clip*>(e.currentTarget());
  if (!shell || shell->currentFrame() != shell->totalFrames()) return;
  shell->stop();
  shell->removeEventListener(rt::Clip::kEnterFrame, rt::Handler<rt::Event&>(this, &ShowCubeAni::fnPopFrameHandler));
  // Pops can overlap, so each shell that ends is compared with the last piece's, and only that one
  // raises the start.
  if (!m_mcLast || shell != m_mcLast.get()) return;
  m_mcLast.reset();
  QXEvent start(QXEvent::QX_EVENT, QXEvent::QX_GAME_START, true);
  dispatchEvent(start);
}

void ShowCubeAni::fnDestory() {
  m_bDestroyed = true;
  fnStopTimer();
  m_mcLast.reset();
  // Ends the watching of every pop still playing.
  revokeRegistrations();
  for (const auto& child : children())
    if (auto pop = std::dynamic_pointer_cast<rt::Clip>(child))
      if (auto shell = pop->childAs<rt::Clip>("shell")) shell->stop();
  removeChildren();
  ani.reset();
}
