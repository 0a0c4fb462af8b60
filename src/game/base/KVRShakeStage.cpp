/*
 * Ticks move the target relative to where it stands, while completion sets an absolute (0, 0), so
 * the target should rest at the origin. With the defaults, ticks 1 to 8 cancel out, 9 and 10 leave
 * it at (-20, -20), and completion brings it back.
 */
#include "base/KVRShakeStage.h"

void KVRShakeStage::fnShake(const std::shared_ptr<rt::Node>& target, double nInterval, int nTimes, double nStep) {
  m_target = target;
  m_nStep = nStep;
  // Assigning destroys the timer of an earlier shake, so one shake runs at a time.
  m_timer = std::make_unique<rt::Timer>(nInterval, nTimes);
  m_timer->addTickHandler(rt::Handler<>(this, &KVRShakeStage::fnOnTick));
  m_timer->addCompleteHandler(rt::Handler<>(this, &KVRShakeStage::fnOnComplete));
  m_timer->start();
}

void KVRShakeStage::fnOnTick() {
  auto target = m_target.lock();
  if (!target) return;
  // Ticks 1, 2, 3, 4 move left, up, right, down, and round again.
  switch ((m_timer->currentCount() - 1) % 4) {
    case 0:
      target->setX(target->x() - m_nStep);
      break;
    case 1:
      target->setY(target->y() - m_nStep);
      break;
    case 2:
      target->setX(target->x() + m_nStep);
      break;
    default:
      target->setY(target->y() + m_nStep);
      break;
  }
}

void KVRShakeStage::fnOnComplete() {
  if (auto target = m_target.lock()) {
    target->setX(0);
    target->setY(0);
  }
}
