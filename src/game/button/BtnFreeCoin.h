#pragma once
// The free-coin button of the stage foot bar. A tap offers a rewarded video when one is ready on a
// device, and otherwise says that none is available; both prompts open above the button. Accepting
// starts the video and the time-away reward, paid at the app's next activation.
#include <memory>

#include "lib/TimeAwayReward.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class BtnFreeCoin : public rt::Container, public rt::Owner {
 public:
  BtnFreeCoin();

  // Runs the tap's check and opens the chosen prompt, as a tap on the face does.
  void fnDisplayVideoAvailablePanel();
  // Pays a reward pending from a video accepted here.
  void fnActiveApplication();
  // Ends every listener and tween completion of the button and discards a pending reward.
  void fnDestory();

  // Where the prompts' centres stand above the button.
  static constexpr double kWatchVideoY = -115.5;
  static constexpr double kNoVideoY = -102.5;

 private:
  void fnFaceClick(rt::Event& e);
  void fnWatchNoClick(rt::Event& e);
  void fnWatchYesClick(rt::Event& e);
  void fnNoVideoOkClick(rt::Event& e);
  // Both prompts invisible, at the end of a prompt's pop-out.
  void fnPromptHideComplete();
  // The video client's outcome notices (the wrapper declares them; a client that reports them
  // makes the reward pending or drops it).
  void fnVideoWatchComplete(rt::Event& e);
  void fnVideoWatchNotComplete(rt::Event& e);
  // Makes the prompt one of the button's children above its face, hidden, centred at half its own
  // width and at y, on the device language's layer.
  void fnPlacePrompt(const std::shared_ptr<rt::Clip>& prompt, double y);

  std::shared_ptr<rt::Clip> m_mcFace;
  std::shared_ptr<rt::Clip> m_mcWatchVideo;
  std::shared_ptr<rt::Clip> m_mcNoVideo;
  TimeAwayReward m_coReward;
};
