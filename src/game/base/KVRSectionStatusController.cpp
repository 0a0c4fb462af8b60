/*
 * One table drives registration, removal and translation, so a key added to it is covered by all
 * three. A bus event enters at fnOnStatus(), is matched by its type and leaves as a new
 * "GAME_EVENT" raised on the controller.
 */
#include "base/KVRSectionStatusController.h"

#include <string>
#include <utility>

#include "event/KVRGameEvent.h"

namespace {
// Each bus key with the detail it is answered by.
constexpr std::pair<const char*, const char*> kAnswers[] = {
    {KVRSectionStatusController::EXIT_GAME, KVRGameEvent::GAME_EXIT_EVENT},
    {KVRSectionStatusController::RESUME, KVRGameEvent::GAME_RESUME_EVENT},
    {KVRSectionStatusController::PAUSE, KVRGameEvent::GAME_PAUSE_EVENT},
    {KVRSectionStatusController::REPLAY, KVRGameEvent::GAME_REPLAY_EVENT},
    {KVRSectionStatusController::SKIP, KVRGameEvent::GAME_SKIP_EVENT},
};
}  // namespace

KVRSectionStatusController::KVRSectionStatusController() {
  for (const auto& [key, detail] : kAnswers) EventManager::instance().register_(key, fnHandler());
}

void KVRSectionStatusController::fnDestory() {
  // The handler is built anew here, so removal relies on it matching the registered one by object
  // and method.
  for (const auto& [key, detail] : kAnswers) EventManager::instance().remove(key, fnHandler());
}

void KVRSectionStatusController::fnOnStatus(rt::Event& event) {
  for (const auto& [key, detail] : kAnswers) {
    // A type outside the table runs through the loop and raises nothing.
    if (event.type() != key) continue;
    KVRGameEvent answer(KVRGameEvent::GAME_EVENT, detail);
    dispatchEvent(answer);
    return;
  }
}
