/*
 * Takes a screen's voice list from XML, then fetches the clips strictly one after another: each
 * reply, good or bad, moves the index on and starts the next load, until the index reaches the end
 * of the list and the complete notice is raised. The configuration and the clips share one load
 * slot, so that starting a load cancels the one before it. Playback is separate from loading and
 * holds a single current channel, where 0 means none. Its end routine decides whether a finished
 * notice goes out.
 */
#include "handler/KVRVoiceHandler.h"

#include <pugixml.hpp>

#include <cstdint>
#include <span>
#include <utility>

#include "event/KVRVoiceEvent.h"
#include "runtime/event/DeferredRelease.h"
#include "runtime/net/HttpRequest.h"
#include "runtime/trace/Trace.h"

namespace {
// The process's handler; held past the scheduler and HTTP client it uses, so it is never destroyed
// at exit, only replaced.
std::shared_ptr<KVRVoiceHandler>& slot() {
  static auto* handler = new std::shared_ptr<KVRVoiceHandler>();
  return *handler;
}
}  // namespace

KVRVoiceHandler& KVRVoiceHandler::fnGetInstance() {
  auto& handler = slot();
  if (!handler) handler = std::make_shared<KVRVoiceHandler>(Token{});
  return *handler;
}

void KVRVoiceHandler::fnReCreateInstance() {
  auto& handler = slot();
  if (handler) {
    // Torn down here, ahead of the deferred release, so that the old handler's timer, load and
    // channel are already stopped while it waits to be destroyed.
    handler->fnDestory();
    // A notice of the old handler may be the caller: it goes once that dispatch has unwound.
    rt::releaseLater(std::move(handler));
  }
  handler = std::make_shared<KVRVoiceHandler>(Token{});
}

KVRVoiceHandler::KVRVoiceHandler(Token) {}

KVRVoiceHandler::~KVRVoiceHandler() { fnDestory(); }

void KVRVoiceHandler::fnLoadXMLFile(const std::string& url, const std::string& section) {
  m_nIndex = 0;
  // Cleared along with the index; otherwise fnDownloadStart would return at once for the new
  // screen.
  m_bDownloadComplete = false;
  m_arVoiceList.emplace();
  m_voices = std::make_shared<KyHashMap<std::string, Clip>>();
  m_strSection = section;
  fnLoad(
      url, [this](const std::string& text) { fnOnConfigLoaded(text); },
      [this](const std::string& reason) { fnOnConfigFailed(reason); });
}

void KVRVoiceHandler::fnOnConfigLoaded(const std::string& text) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_string(text.c_str());
  if (!parsed) {
    fnOnConfigFailed(std::string("configuration is not XML: ") + parsed.description());
    return;
  }
  if (m_strSection.empty()) return;
  // The screen's list is the root element's child whose tag is the section name itself.
  const pugi::xml_node screen = doc.document_element().child(m_strSection.c_str());
  if (!screen) {
    m_arVoiceList.reset();
    return;
  }
  std::vector<Voice> list;
  // Copied into strings, because the pointers pugixml returns end with `doc`. A missing attribute
  // reads as an empty string.
  for (const pugi::xml_node voice : screen.children("voice"))
    list.push_back(Voice{voice.attribute("name").as_string(), voice.attribute("url").as_string()});
  // Stored before the notice goes out, so that a listener already finds the handler holding the
  // new list.
  m_arVoiceList = std::move(list);
  fnRaise(KVRVoiceEvent::VOICE_CONFIT_COMPLETE);
  fnDownloadStart();
}

void KVRVoiceHandler::fnOnConfigFailed(const std::string& reason) {
  rt::tracef("voice IO error:", reason);
  // An empty list, unlike no list, ends the download instead of polling. A failed configuration
  // therefore also raises VOICE_DOWNLOAD_COMPLETE, which tells listeners that loading is over, not
  // that clips exist.
  m_arVoiceList.emplace();
  fnFinish();
}

void KVRVoiceHandler::fnDownloadStart() {
  rt::trace("download start");
  if (m_bDownloadComplete) return;
  // A new map rather than a cleared one: whoever copied the pointer from fnGetVoices keeps the old
  // clips.
  m_voices = std::make_shared<KyHashMap<std::string, Clip>>();
  fnDownloadStep();
}

void KVRVoiceHandler::fnDownloadStep() {
  rt::trace("voice download");
  if (!m_arVoiceList) {
    m_timer.addTickHandler(rt::Handler<>(this, &KVRVoiceHandler::fnOnPoll));
    m_timer.start();
    return;
  }
  // The list is there, so polling ends; a later tick would start this step again and cancel the
  // clip being loaded.
  m_timer.stop();
  if (m_nIndex >= m_arVoiceList->size()) {
    fnFinish();
    return;
  }
  const Voice voice = (*m_arVoiceList)[m_nIndex];
  // The name is captured by value, so the clip is filed under its own name without looking at the
  // list again when the bytes arrive.
  fnLoad(
      voice.url, [this, name = voice.name](const std::string& bytes) { fnOnClipLoaded(name, bytes); },
      [this](const std::string& reason) { fnOnClipFailed(reason); });
}

void KVRVoiceHandler::fnOnPoll() { fnDownloadStep(); }

void KVRVoiceHandler::fnOnClipLoaded(const std::string& name, const std::string& bytes) {
  rt::tracef("key:", name);
  rt::tracef("value:", name, " (", bytes.size(), " bytes)");
  m_voices->put(name, std::make_shared<const std::string>(bytes));
  fnNextClip();
}

// A failed clip is skipped, not tried again. Its name stays out of the map, so that fnPlayVoice
// answers it with VOICE_NULL.
void KVRVoiceHandler::fnOnClipFailed(const std::string& reason) {
  rt::tracef("voice IO error:", reason);
  fnNextClip();
}

void KVRVoiceHandler::fnNextClip() {
  // With two clips the index goes 0, 1, 2; at 2 it equals the list's size and fnDownloadStep
  // finishes.
  ++m_nIndex;
  fnDownloadStep();
}

void KVRVoiceHandler::fnFinish() {
  m_bDownloadComplete = true;
  fnRaise(KVRVoiceEvent::VOICE_DOWNLOAD_COMPLETE);
}

void KVRVoiceHandler::fnLoad(const std::string& url, std::function<void(const std::string&)> onLoaded,
                             std::function<void(const std::string&)> onFailed) {
  rt::HttpClient& http = rt::HttpClient::instance();
  http.cancel(m_nLoad);
  rt::HttpListener listener;
  listener.onComplete = [this, onLoaded, onFailed](int status, const std::string& body) {
    // Cleared before the routine runs, since that routine may start the next load and store its id
    // here; clearing afterwards would lose that id and leave the new load beyond cancelling.
    m_nLoad = 0;
    // A 204 passes with whatever body it has; a 304 goes to onFailed as "HTTP status 304".
    if (status >= 200 && status < 300) {
      onLoaded(body);
    } else {
      onFailed("HTTP status " + std::to_string(status));
    }
  };
  listener.onIOError = [this, onFailed](const std::string& reason) {
    m_nLoad = 0;
    onFailed(reason);
  };
  listener.onTimeout = [this, onFailed] {
    m_nLoad = 0;
    onFailed("timed out");
  };
  rt::HttpRequest request;
  request.url = url;
  m_nLoad = http.send(*this, std::move(request), std::move(listener)).id;
}

void KVRVoiceHandler::fnRaise(const char* detail, const std::string& argument) {
  KVRVoiceEvent event(KVRVoiceEvent::VOICE_EVENT, detail);
  if (!argument.empty()) event.m_eventArgs = argument;
  dispatchEvent(event);
}

void KVRVoiceHandler::fnPlayVoice(const std::string& strName) {
  if (!m_voices) return;
  m_strCurrentVoice.clear();
  // Stopped before the lookup, so that asking for an unknown name silences the current voice too.
  fnStopChannel();
  if (!m_voices->getValue(strName)) {
    rt::tracef("fnPlayVoice resource null :", strName);
    fnRaise(KVRVoiceEvent::VOICE_NULL, strName);
    return;
  }
  m_strCurrentVoice = strName;
  // This end routine raises the finished notice; fnResume passes fnOnChannelEnded, which only
  // clears the channel.
  fnPlayCurrent(0, rt::Handler<>(this, &KVRVoiceHandler::fnOnPlayFinished));
}

void KVRVoiceHandler::fnStopVoice() {
  m_strCurrentVoice.clear();
  fnStopChannel();
}

// The channel stays the current one while paused, so that a resume finds it; a second pause keeps
// the position the first one took.
void KVRVoiceHandler::fnPauseVoice() {
  if (m_nChannel == 0 || m_bPaused) return;
  m_nPosition = rt::Audio::instance().position(m_nChannel);
  rt::Audio::instance().stop(m_nChannel);
  m_bPaused = true;
}

// Only a paused voice resumes: one still playing would otherwise sound twice, on a channel that
// could no longer be stopped.
void KVRVoiceHandler::fnResume() {
  if (m_strCurrentVoice.empty() || m_nChannel == 0 || !m_bPaused) return;
  fnPlayCurrent(m_nPosition, rt::Handler<>(this, &KVRVoiceHandler::fnOnChannelEnded));
}

void KVRVoiceHandler::m_nVolume(double nVolume) {
  m_nVolumeLevel = nVolume;
  // A later voice takes the level from m_nVolumeLevel, so nothing more is needed when no channel
  // is current.
  if (m_nChannel != 0) rt::Audio::instance().setVolume(m_nChannel, nVolume);
}

void KVRVoiceHandler::fnPlayCurrent(double nFromMs, rt::Handler<> onEnd) {
  m_bPaused = false;
  // The local shared pointer keeps the bytes alive during the call. The name may be missing by
  // now, because a new load replaces the map.
  const Clip clip = m_voices ? m_voices->getValue(m_strCurrentVoice) : nullptr;
  if (!clip) return;
  rt::Audio& audio = rt::Audio::instance();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(clip->data());
  m_nChannel = audio.playBytes(m_strCurrentVoice, std::span(bytes, clip->size()), nFromMs, m_nVolumeLevel, 1);
  // Channel 0 means that nothing started, so there is no end to listen for and no finished notice
  // follows.
  if (m_nChannel == 0) {
    rt::tracef("voice clip cannot be played: ", m_strCurrentVoice);
    return;
  }
  audio.listenForEnd(m_nChannel, std::move(onEnd));
}

void KVRVoiceHandler::fnOnPlayFinished() {
  fnOnChannelEnded();
  fnRaise(KVRVoiceEvent::VOICE_PLAY_FINISHED);
}

// A voice that has played out leaves nothing to pause or resume.
void KVRVoiceHandler::fnOnChannelEnded() { m_nChannel = 0; }

void KVRVoiceHandler::fnStopChannel() {
  m_bPaused = false;
  if (m_nChannel == 0) return;
  // Detached first: the end routine zeroes m_nChannel without asking which channel ended, so one
  // left over from a voice cut short could wipe the id of its successor.
  rt::Audio::instance().stopListeningForEnd(m_nChannel);
  rt::Audio::instance().stop(m_nChannel);
  m_nChannel = 0;
}

// Runs twice for a handler that was replaced, first from fnReCreateInstance and then from the
// destructor; the ids zeroed the first time leave the second with no load or channel to end.
void KVRVoiceHandler::fnDestory() {
  m_timer.stop();
  m_timer.removeTickHandler(rt::Handler<>(this, &KVRVoiceHandler::fnOnPoll));
  rt::HttpClient::instance().cancel(m_nLoad);
  m_nLoad = 0;
  fnStopChannel();
  m_nPosition = 0;
  m_nIndex = 0;
}
