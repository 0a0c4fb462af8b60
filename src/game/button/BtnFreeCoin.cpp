/*
 * Offers coins for watching a rewarded video. A tap on the face opens one of two prompts, built
 * hidden in the constructor and afterwards only shown and hidden. Accepting on a device starts the
 * video and tells m_coReward, which then follows the video client's notices and the app's
 * activation. The video client is a shared instance, so fnDestory must detach this button from it.
 */
#include "button/BtnFreeCoin.h"

#include "base/KyDisableTextField.h"
#include "base/KyPanelButton.h"
#include "base/UIShowHideAnimation.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/AdmobController.h"
#include "orvenda/util/DeviceUtil.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"

BtnFreeCoin::BtnFreeCoin() {
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  m_mcFace = clips.make("QX_Btn_Free_Coin");
  m_mcWatchVideo = clips.make("QX_Msg_Watch_Video");
  m_mcNoVideo = clips.make("QX_Msg_No_Video");
  addChild(m_mcFace);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mcFace);
  m_mcFace->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &BtnFreeCoin::fnFaceClick));
  // Placed after the face has been added, so the prompts lie above it.
  fnPlacePrompt(m_mcWatchVideo, kWatchVideoY);
  fnPlacePrompt(m_mcNoVideo, kNoVideoY);
  KyPanelButton::fnWire(*m_mcWatchVideo, "btn_no", "BtnFreeCoin", rt::Handler<rt::Event&>(this, &BtnFreeCoin::fnWatchNoClick));
  KyPanelButton::fnWire(*m_mcWatchVideo, "btn_yes", "BtnFreeCoin",
                        rt::Handler<rt::Event&>(this, &BtnFreeCoin::fnWatchYesClick));
  KyPanelButton::fnWire(*m_mcNoVideo, "btn_ok", "BtnFreeCoin", rt::Handler<rt::Event&>(this, &BtnFreeCoin::fnNoVideoOkClick));

  AdmobController& admob = AdmobController::instance();
  admob.addEventListener(AdmobController::VIDEO_WATCH_COMPLETE,
                         rt::Handler<rt::Event&>(this, &BtnFreeCoin::fnVideoWatchComplete));
  admob.addEventListener(AdmobController::VIDEO_WATCH_NOT_COMPLETE,
                         rt::Handler<rt::Event&>(this, &BtnFreeCoin::fnVideoWatchNotComplete));
}

void BtnFreeCoin::fnPlacePrompt(const std::shared_ptr<rt::Clip>& prompt, double y) {
  LanguageLayer::fnShow(*prompt);
  // The x is fixed once, here, before any scale tween runs: a prompt 300 wide stands at x 150.
  prompt->setX(prompt->width() / 2);
  prompt->setY(y);
  prompt->setVisible(false);
  addChild(prompt);
}

void BtnFreeCoin::fnFaceClick(rt::Event&) { fnDisplayVideoAvailablePanel(); }

void BtnFreeCoin::fnDisplayVideoAvailablePanel() {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  // Off a device the video client is not asked at all.
  const bool bReady = DeviceUtil::getInstance().isOnDevice() && AdmobController::instance().checkRewardedVideo();
  const auto& prompt = bReady ? m_mcWatchVideo : m_mcNoVideo;
  // Prompts rest invisible between uses, and the tween changes only the scales, so the prompt must
  // be made visible here.
  prompt->setVisible(true);
  UIShowHideAnimation::fnTweenShow(prompt);
}

void BtnFreeCoin::fnWatchNoClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  UIShowHideAnimation::fnTweenHide(m_mcWatchVideo, rt::Handler<>(this, &BtnFreeCoin::fnPromptHideComplete));
}

void BtnFreeCoin::fnWatchYesClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  // Hidden at once, without the pop-out. The scales left behind do not matter, because fnTweenShow
  // starts again from 0.
  m_mcWatchVideo->setVisible(false);
  // Off a device the prompt just closes: no video starts and the reward is not told of a launch.
  if (!DeviceUtil::getInstance().isOnDevice()) return;
  AdmobController::instance().showRewardedVideo();
  m_coReward.fnVideoLaunched();
}

void BtnFreeCoin::fnNoVideoOkClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  UIShowHideAnimation::fnTweenHide(m_mcNoVideo, rt::Handler<>(this, &BtnFreeCoin::fnPromptHideComplete));
}

// The hide tween ends at scale 0 but leaves the visible flag set, so it is cleared here. If the
// same prompt is shown again during its pop-out, this completion does not run and the prompt stays
// visible.
void BtnFreeCoin::fnPromptHideComplete() {
  m_mcWatchVideo->setVisible(false);
  m_mcNoVideo->setVisible(false);
}

void BtnFreeCoin::fnActiveApplication() { m_coReward.fnActiveApplication(); }

// Only marks the reward as pending; the payment waits for fnActiveApplication.
void BtnFreeCoin::fnVideoWatchComplete(rt::Event&) { m_coReward.fnSetPending(); }

void BtnFreeCoin::fnVideoWatchNotComplete(rt::Event&) { m_coReward.fnCancel(); }

void BtnFreeCoin::fnDestory() {
  m_coReward.fnCancel();
  AdmobController& admob = AdmobController::instance();
  // Names the same object and method pairs that the constructor registered.
  admob.removeEventListener(AdmobController::VIDEO_WATCH_COMPLETE,
                            rt::Handler<rt::Event&>(this, &BtnFreeCoin::fnVideoWatchComplete));
  admob.removeEventListener(AdmobController::VIDEO_WATCH_NOT_COMPLETE,
                            rt::Handler<rt::Event&>(this, &BtnFreeCoin::fnVideoWatchNotComplete));
  // The face, the prompt buttons and any prompt's closing end here too.
  revokeRegistrations();
}
