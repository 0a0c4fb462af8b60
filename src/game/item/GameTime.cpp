/*
 * Counts the seconds spent on a stage and carries them across visits through LocalSaver. The
 * constructor builds the key from the current record and loads the stored text; after that each
 * timer tick raises m_nTime, redraws the text and saves it. Starting, pausing and holding are left
 * to the PlayTimer, while m_bPass blocks resuming after a pass. Without a key the clock still
 * counts, but nothing is read or saved.
 */
#include "item/GameTime.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <variant>

#include "GameConfig.h"
#include "lib/MinutesSeconds.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/analytics/Analytics.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/trace/Trace.h"

namespace {

constexpr double kTextX = 40;
constexpr double kTextWideX = 35;  // three-digit minutes
constexpr double kTextY = 20;
constexpr const char* kZero = "00:00";

// The whole text must be digits, so "12x" gives none although its start parses; a leading minus
// does parse, which is why the caller checks for negatives.
std::optional<int> wholeNumber(std::string_view text) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

// The seconds of a stored "minutes:seconds" text; none when the text is not of that form.
std::optional<int> storedSeconds(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto minutes = wholeNumber(text.substr(0, colon));
  const auto seconds = wholeNumber(text.substr(colon + 1));
  // Seconds up to 99 are accepted so that "999:99" can be read back, as 999 * 60 + 99 = 60039.
  if (!minutes || !seconds || *minutes < 0 || *seconds < 0 || *minutes > 999 || *seconds > 99) return std::nullopt;
  return *minutes * 60 + *seconds;
}

}  // namespace

GameTime::GameTime()
    : m_mcTime(rt::ClipLibrary::instance().make("QX_GAME_Time")), m_txtTime(40, 0x444444, kTextX, kTextY, 200) {
  addChild(m_mcTime);
  addChild(m_txtTime.field());
  tracker = rt::Analytics::current().getTracker(GameConfig::ANALYTICS_TRACKING_ID);
  if (const auto& quiz = GameConfig::stage_quiz) {
    m_nMode = static_cast<int>(quiz->nMode());
    m_strKey = "time_" + std::to_string(quiz->nMode()) + "_" + std::to_string(quiz->nIndex());
  } else {
    rt::trace("GameTime: no current record, so the time is neither read nor stored");
  }
  fnGetSaveTime();
}

void GameTime::fnGetSaveTime() {
  const rt::StoredValue stored = m_strKey.empty() ? rt::StoredValue() : LocalSaver::instance().getValue(m_strKey);
  if (!stored) {
    m_nTime = 0;
    fnShowTime(true);
    return;
  }
  // A stored value that is not a string is treated like malformed text.
  const auto* text = std::get_if<std::string>(&*stored);
  const auto seconds = text ? storedSeconds(*text) : std::nullopt;
  if (!seconds) {
    rt::tracef("GameTime: ", m_strKey, " holds no time of the form minutes:seconds; the stage counts from 00:00");
    m_nTime = 0;
    // Unlike an absent key, an unreadable value is not overwritten here; the first tick replaces
    // it.
    fnShowTime(false);
    return;
  }
  m_nTime = *seconds;
  // The stored text as it stands: 999:99 shows as such.
  m_txtTime.field()->setX(MinutesSeconds(m_nTime).fnIsWide() ? kTextWideX : kTextX);
  m_txtTime.setText(*text);
}

void GameTime::fnTimeStart() { m_timer.fnStart(); }

void GameTime::fnTimePause() { m_timer.fnStop(); }

void GameTime::fnTimeResume() {
  // Resuming after a pass would count up from 0 and overwrite the "00:00" kept for the next
  // attempt.
  if (m_bPass) return;
  fnTimeStart();
}

void GameTime::fnTimeHold(bool bHeld) { m_timer.fnHold(bHeld); }

void GameTime::fnGamePass() {
  // The report has to come first, since m_nTime is zeroed below.
  if (tracker) {
    const std::string mode = std::to_string(m_nMode);
    tracker->trackEvent("Game", "Mode :" + mode,
                        "Mode :" + mode + ", Stage :" + std::to_string(GameConfig::stageRecord.m_nPassedStage()),
                        m_nTime);
  }
  fnTimePause();
  m_bPass = true;
  m_nTime = 0;
  // Saving directly, not through fnShowTime, leaves the final time on display.
  fnSave(kZero);
}

void GameTime::fnDestory() { fnTimePause(); }

void GameTime::fnTimerTickHandler() {
  ++m_nTime;
  // A power cut may take back the last few seconds of the count: the tick's save may wait for its sync.
  fnShowTime(true, rt::KeyValueStore::Sync::MayWait);
}

void GameTime::fnShowTime(bool bStore, rt::KeyValueStore::Sync sync) {
  const MinutesSeconds time(m_nTime);
  const std::string text = time.fnText();
  // From 6000 seconds, 100 minutes, the text starts 5 units further left to make room for the
  // third digit.
  m_txtTime.field()->setX(time.fnIsWide() ? kTextWideX : kTextX);
  m_txtTime.setText(text);
  if (bStore) fnSave(text, sync);
}

void GameTime::fnSave(const std::string& strTime, rt::KeyValueStore::Sync sync) const {
  if (!m_strKey.empty()) LocalSaver::instance().save(m_strKey, strTime, sync);
}
