#pragma once
// Spoken clips for a screen: reads the screen's voice list from an XML configuration, downloads the
// listed clips one by one into a keyed map, and plays a clip by name, raising KVRVoiceEvent notices.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/audio/Audio.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"
#include "runtime/net/HttpClient.h"
#include "runtime/time/Timer.h"
#include "util/collection/KyHashMap.h"

class KVRVoiceHandler : public rt::EventDispatcher, public rt::Owner {
  struct Token {
    explicit Token() = default;
  };

 public:
  // A downloaded clip: its encoded bytes.
  using Clip = std::shared_ptr<const std::string>;

  static KVRVoiceHandler& fnGetInstance();
  // Tears the handler down and puts a fresh one in its place.
  static void fnReCreateInstance();
  explicit KVRVoiceHandler(Token);
  ~KVRVoiceHandler() override;

  // Starts over for the screen `section` and loads the configuration from `url`.
  void fnLoadXMLFile(const std::string& url, const std::string& section);
  // Downloads the listed clips unless that is done; while there is no list, looks again every 500 ms.
  void fnDownloadStart();
  // Plays the downloaded clip from its start and raises VOICE_PLAY_FINISHED when it plays out;
  // raises VOICE_NULL with the name when there is no such clip. Nothing before a load or download.
  void fnPlayVoice(const std::string& strName);
  void fnStopVoice();
  // Remembers where the voice has got to and silences it.
  void fnPauseVoice();
  // Plays a paused voice on from where it was paused, with no end notice.
  void fnResume();
  double m_nVolume() const { return m_nVolumeLevel; }
  // Applies to the current channel at once.
  void m_nVolume(double nVolume);
  // Teardown: no poll, no load in flight, no channel; position and index 0.
  void fnDestory();

  // What has been downloaded, by clip name; none before the first load or download.
  const std::shared_ptr<KyHashMap<std::string, Clip>>& fnGetVoices() const { return m_voices; }

 private:
  struct Voice {
    std::string name;
    std::string url;
  };

  void fnOnConfigLoaded(const std::string& text);
  void fnOnConfigFailed(const std::string& reason);
  void fnDownloadStep();
  void fnOnPoll();
  void fnOnClipLoaded(const std::string& name, const std::string& bytes);
  void fnOnClipFailed(const std::string& reason);
  void fnNextClip();
  void fnFinish();
  void fnRaise(const char* detail, const std::string& argument = "");
  // Loads the address; a reply other than 2xx counts as a failed load.
  void fnLoad(const std::string& url, std::function<void(const std::string&)> onLoaded,
              std::function<void(const std::string&)> onFailed);
  // Plays the current voice from nFromMs at the handler's volume; onEnd runs when it plays out.
  void fnPlayCurrent(double nFromMs, rt::Handler<> onEnd);
  void fnOnPlayFinished();
  void fnOnChannelEnded();
  void fnStopChannel();

  std::string m_strSection;
  std::optional<std::vector<Voice>> m_arVoiceList;  // none: the configuration has no list for the screen
  std::shared_ptr<KyHashMap<std::string, Clip>> m_voices;
  std::size_t m_nIndex = 0;
  bool m_bDownloadComplete = false;
  rt::Timer m_timer{500};
  rt::HttpRequestId m_nLoad = 0;  // the configuration or clip load in flight, 0 when none
  std::string m_strCurrentVoice;
  rt::ChannelId m_nChannel = 0;
  double m_nPosition = 0;  // ms
  bool m_bPaused = false;   // the current channel was stopped by a pause
  double m_nVolumeLevel = 1;
};
