/*
 * Gives the game's notices one event class and the texts that tell them apart. Component events
 * share the type QX_EVENT and differ in their detail, while bus events carry their key as the
 * type. A listener must therefore look at the detail in the first case and can rely on the type in
 * the second.
 */
#pragma once
// The game's action events (type "QX_EVENT") and the keys of the game's events on the bus.
#include <string>
#include <utility>

#include "event/KyBasicEvent.h"

// Adds no state to KyBasicEvent; a value that goes with the notice travels in m_eventArgs.
class QXEvent : public KyBasicEvent {
 public:
  // A bus event needs only its key here, whereas a component event must be given both QX_EVENT and
  // a detail.
  explicit QXEvent(std::string type, std::string detail = "", bool bubbles = false, bool cancelable = false)
      : KyBasicEvent(std::move(type), std::move(detail), bubbles, cancelable) {}

  // Type of the component events.
  static constexpr const char* QX_EVENT = "QX_EVENT";

  // Details of the component events.
  static constexpr const char* QX_CUBE_SELECT_EVENT = "QX_CUBE_SELECT_EVENT";
  static constexpr const char* QX_NUMBER_SELECT_EVENT = "QX_NUMBER_SELECT_EVENT";
  static constexpr const char* QX_MEMO_SELECT_EVENT = "QX_MEMO_SELECT_EVENT";
  static constexpr const char* QX_DEL_EVENT = "QX_DEL_EVENT";
  static constexpr const char* QX_HINT_PANEL_EVENT = "QX_HINT_PANEL_EVENT";
  static constexpr const char* QX_HINT_YES_EVENT = "QX_HINT_YES_EVENT";
  static constexpr const char* QX_SHOW_HOW_TO_PLAY = "QX_SHOW_HOW_TO_PLAY";
  static constexpr const char* QX_GAME_START = "QX_GAME_START";
  static constexpr const char* QX_STAGE_PASS_EVENT = "QX_STAGE_PASS_EVENT";
  static constexpr const char* QX_STAGE_NOT_PASS_EVENT = "QX_STAGE_NOT_PASS_EVENT";
  static constexpr const char* QX_BACK_EVENT = "QX_BACK_EVENT";
  static constexpr const char* QX_UNLOCK_EVENT = "QX_UNLOCK_EVENT";
  static constexpr const char* QX_UNLOCK_FAIL_EVENT = "QX_UNLOCK_FAIL_EVENT";
  // Raised by CifrolaNumberFontLoadHandler on itself, once its embeddedFont is set.
  static constexpr const char* QX_NUMBER_FONT_LOAD_COMPLETE_EVENT = "QX_NUMBER_FONT_LOAD_COMPLETE_EVENT";
  static constexpr const char* QX_ABANDON_YES_EVENT = "QX_ABANDON_YES_EVENT";
  static constexpr const char* QX_TOURNAMENT_TIME_OUT = "QX_TOURNAMENT_TIME_OUT";
  static constexpr const char* QX_TOURNAMENT_TYPE_SELECT = "QX_TOURNAMENT_TYPE_SELECT";

  // Keys on the bus (the event's type; its detail stays empty).
  static constexpr const char* QX_COIN_CHANGE_EVENT = "QX_COIN_CHANGE_EVENT";
  // TotalRecord::fnAddToTotal triggers this with the signed change, not the new score, as a
  // std::int64_t argument.
  static constexpr const char* QX_TOURNAMENT_SCORE_CHANGE_EVENT = "QX_TOURNAMENT_SCORE_CHANGE_EVENT";
  static constexpr const char* QX_CONNECT_TIME_OUT_EVENT = "QX_CONNECT_TIME_OUT_EVENT";
  static constexpr const char* QX_RECONNECT_EVENT = "QX_RECONNECT_EVENT";
};
