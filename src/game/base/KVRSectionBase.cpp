/*
 * Each section hooks itself at construction to two sources, its own stage entry and the shared
 * voice handler, and turns what it hears into events raised on itself. Both listeners remove
 * themselves: the first on its first call, the second once the completion detail arrives. Skip and
 * replay both end in the virtual fnExit(), so a screen's override decides what leaving does.
 */
#include "base/KVRSectionBase.h"

#include "GameConfig.h"
#include "event/KVRGameEvent.h"
#include "event/KVRVoiceEvent.h"
#include "handler/KVRVoiceHandler.h"
#include "runtime/analytics/Analytics.h"

KVRSectionBase::KVRSectionBase() {
  tracker = rt::Analytics::current().getTracker(GameConfig::ANALYTICS_TRACKING_ID);
  addEventListener(rt::Node::kAddedToStage, rt::Handler<rt::Event&>(this, &KVRSectionBase::fnAddToStageEventHandler));
  // Ends with the section: the handler is bound to it.
  KVRVoiceHandler::fnGetInstance().addEventListener(
      KVRVoiceEvent::VOICE_EVENT, rt::Handler<rt::Event&>(this, &KVRSectionBase::fnVoiceEventHandler));
}

void KVRSectionBase::fnSkip() { fnExit(); }

void KVRSectionBase::fnReplay() { fnExit(); }

void KVRSectionBase::fnAddToStageEventHandler(rt::Event&) {
  // Only the first entry counts.
  removeEventListener(rt::Node::kAddedToStage, rt::Handler<rt::Event&>(this, &KVRSectionBase::fnAddToStageEventHandler));
  KVRGameEvent notice(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_ADD_TO_STAGE_EVENT, true);
  dispatchEvent(notice);
}

void KVRSectionBase::fnVoiceEventHandler(rt::Event& event) {
  auto* voice = dynamic_cast<KVRVoiceEvent*>(&event);
  // Other voice details return here with the listener still in place, so the section goes on
  // waiting for completion.
  if (!voice || voice->detail() != KVRVoiceEvent::VOICE_DOWNLOAD_COMPLETE) return;
  event.currentTarget()->removeEventListener(
      KVRVoiceEvent::VOICE_EVENT, rt::Handler<rt::Event&>(this, &KVRSectionBase::fnVoiceEventHandler));
  // The notice is a new event that carries over only the type and the detail.
  KVRVoiceEvent notice(voice->type(), voice->detail());
  dispatchEvent(notice);
}
