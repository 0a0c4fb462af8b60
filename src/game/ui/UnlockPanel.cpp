/*
 * Sells one locked mode at a time, with prices, captions and storage keys all taken from a single
 * table. fnShowPanel records the mode and draws its offer; fnYesClick looks the same mode up again
 * and checks the coin total at the moment of the tap. A purchase is saved before its event is
 * raised, so listeners find the coins paid and the key stored.
 */
#include "ui/UnlockPanel.h"

#include <string>

#include "Enum/EnumLocalSave.h"
#include "GameConfig.h"
#include "base/KyPanelButton.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/analytics/Analytics.h"
#include "runtime/clip/ClipLibrary.h"

namespace {

// What each lockable mode costs, and what buying it stores and reports. The prices are fixed here.
struct Offer {
  int mode;
  // Name of the child of the panel clip that is shown for this mode.
  const char* caption;
  int price;
  // Saved both as the key and as its value.
  const char* key;
  const char* label;
};

constexpr Offer kOffers[] = {
    {6, "unlock_very_easy", 1500, EnumLocalSave::UNLOCK_VERY_EASY, "Unlock Mode : Very Easy"},
    {7, "unlock_hell", 4500, EnumLocalSave::UNLOCK_HELL, "Unlock Mode : Hell"},
    {8, "unlock_inferno", 6000, EnumLocalSave::UNLOCK_INFERNO, "Unlock Mode : Inferno"},
    {9, "unlock_special1", 2000, EnumLocalSave::UNLOCK_SPECIAL1, "Unlock Mode : Special1"},
    {10, "unlock_special2", 2500, EnumLocalSave::UNLOCK_SPECIAL2, "Unlock Mode : Special2"},
    {11, "unlock_special3", 3000, EnumLocalSave::UNLOCK_SPECIAL3, "Unlock Mode : Special3"},
};

// The result points into the constant table, so it stays valid; it is null for a mode that is not
// on sale.
const Offer* fnOffer(int nMode) {
  for (const Offer& offer : kOffers)
    if (offer.mode == nMode) return &offer;
  return nullptr;
}

// The price field, in the panel's coordinates (the panel clip stands at y 400).
constexpr double kPriceSize = 40;
constexpr std::uint32_t kPriceColor = 0xFFFF33;
constexpr double kPriceX = 160;
constexpr double kPriceY = 427;
constexpr double kPriceWidth = 150;

}  // namespace

UnlockPanel::UnlockPanel()
    : m_txtPrice(kPriceSize, kPriceColor, kPriceX, kPriceY, kPriceWidth, rt::TextFormat::Align::Right),
      m_tracker(rt::Analytics::current().getTracker(GameConfig::ANALYTICS_TRACKING_ID)) {
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  m_mcMask = clips.make("QX_Mask_Base");
  m_mc = clips.make("QX_Unlock_Panel");
  addChild(m_mcMask);
  m_mc->setY(kPanelY);
  addChild(m_mc);
  // Added to the panel after the clip, so the price is drawn over it; y 427 is 27 units below the
  // clip's origin at 400.
  addChild(m_txtPrice.field());
  LanguageLayer::fnShowDeep(*m_mc);
  KyPanelButton::fnWire(*m_mc, "btn_no", "UnlockPanel", rt::Handler<rt::Event&>(this, &UnlockPanel::fnNoClick));
  KyPanelButton::fnWire(*m_mc, "btn_yes", "UnlockPanel", rt::Handler<rt::Event&>(this, &UnlockPanel::fnYesClick));
  setVisible(false);
}

void UnlockPanel::fnShowPanel(int nMode) {
  // Clears the caption of an earlier offer, since the panel is used again for each mode.
  for (const Offer& offer : kOffers)
    if (auto caption = m_mc->getChildByName(offer.caption)) caption->setVisible(false);
  m_nMode = nMode;
  if (const Offer* offer = fnOffer(nMode)) {
    if (auto caption = m_mc->getChildByName(offer->caption)) caption->setVisible(true);
    m_txtPrice.setText(std::to_string(offer->price));
  }
  m_mc->setY(kPanelY);
  setVisible(true);
}

void UnlockPanel::fnNoClick(rt::Event&) {
  setVisible(false);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
}

void UnlockPanel::fnYesClick(rt::Event&) {
  const int nCoins = GameConfig::coinRecord.m_nCoinAmount();
  const Offer* offer = fnOffer(m_nMode);
  // The exact price is enough: mode 6 costs 1500, so 1500 coins leave 0 and pass, while 1499 give
  // -1 and fail. A mode without an offer fails as well.
  if (offer && nCoins - offer->price >= 0) {
    // Payment and unlock key are saved together, so the coins are not taken without the mode being
    // stored.
    LocalSaver::instance().inOneStep([offer] {
      // With an argument the call adds to the total, hence the minus sign.
      GameConfig::coinRecord.m_nCoinAmount(-offer->price);
      LocalSaver::instance().save(offer->key, std::string(offer->key));
    });
    if (m_tracker) m_tracker->trackEvent("UnLock", "Mode", std::string(offer->label));
    QXEvent done(QXEvent::QX_EVENT, QXEvent::QX_UNLOCK_EVENT);
    // Listeners run while the panel is still visible; it is hidden only after they return.
    dispatchEvent(done);
    setVisible(false);
    KVRSoundHandler::fnGetInstance().fnEmbeddedSoundCoin();
    return;
  }
  QXEvent failed(QXEvent::QX_EVENT, QXEvent::QX_UNLOCK_FAIL_EVENT);
  dispatchEvent(failed);
  setVisible(false);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
}
