/*
 * Lays out nine keys made by the caller's callback and turns a tap on any of them into one event
 * from the keypad. A subclass supplies only the key type and the event detail.
 */
#include "item/NumberKeypadBase.h"

#include <cstdint>

#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "runtime/input/PointerEvent.h"

namespace {

constexpr double kGap = 9;
constexpr double kTopRowY = 15;
constexpr double kRowGap = 18;
constexpr double kTopRowX = 100;
constexpr double kBottomRowX = 130;

}  // namespace

NumberKeypadBase::NumberKeypadBase(std::string strDetail, const MakeKey& fnMakeKey)
    : m_strDetail(std::move(strDetail)) {
  for (int d = 1; d <= 9; ++d) {
    auto key = addChild(fnMakeKey(d));
    const double w = key->width(), h = key->height();
    if (d <= 4) {
      // d starts at 1, which leaves the first slot free: with keys 60 wide, key 1 stands at 100 +
      // 69 = 169.
      key->setX(kTopRowX + d * (w + kGap));
      key->setY(kTopRowY);
    } else {
      key->setX(kBottomRowX + (d - 5) * (w + kGap));
      key->setY(kTopRowY + h + kRowGap);
    }
    key->addEventListener(rt::PointerEvent::kClick,
                          rt::Handler<rt::Event&>(this, &NumberKeypadBase::fnClickEventHandler));
    // Pushed in digit order, because fnGetKey looks for digit d at index d - 1.
    m_arKey.push_back(std::move(key));
  }
}

void NumberKeypadBase::fnClickEventHandler(rt::Event& e) {
  const auto* key = dynamic_cast<const BtnNumberBase*>(e.currentTarget());
  if (!key) return;
  QXEvent event(QXEvent::QX_EVENT, m_strDetail, true);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  event.m_eventArgs = static_cast<std::int64_t>(key->m_nValue);
  dispatchEvent(event);
}
