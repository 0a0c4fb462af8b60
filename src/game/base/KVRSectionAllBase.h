#pragma once
// Base of the section host: shows one section at a time in its section group above a black backdrop,
// moves to the next or previous section when the current one raises "GAME_EVENT", and passes size
// changes and the app's activation and deactivation on to the audio handlers and the section.
#include <memory>
#include <string>

#include "base/KVRSectionBase.h"
#include "base/KVRSectionStatusController.h"
#include "base/KVRShakeStage.h"
#include "base/KVRVirtualControllerBar.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class KVRSectionAllBase : public rt::Container, public rt::Owner {
 public:
  // Builds the backdrop and the empty section group and listens to the status controller (and, in a
  // debug build, the control bar). Shows no section: the derived host selects the first one.
  KVRSectionAllBase();
  ~KVRSectionAllBase() override;

  // The current section's fnResize(), when there is one.
  virtual void fnResize();
  // Sound, music and voice resume, in that order, then the current section hears of it.
  void fnActiveApplication();
  // Sound, music and voice pause, in that order, then the current section hears of it.
  void fnDeactiveApplication();

  // The design's height; the backdrop is 900 wide so a wide window's sides stay black.
  static constexpr double kBackdropWidth = 900;
  static constexpr double kBackdropHeight = 1280;

 protected:
  // Routes a "GAME_EVENT" by its detail.
  void fnGameEventHandler(rt::Event& event);
  // Leave the current section and show the one of the next (previous) name. A name that names no
  // section that can be built is traced and the current section stays.
  void fnNextSection();
  void fnPreviousSection();
  // Builds and shows the section of m_strCurrentSection; the host fills it with its table.
  virtual void fnSelectSection() {}
  // Whether fnSelectSection() can build a section of the name.
  virtual bool fnCanSelect(const std::string& strName) const;
  // Tears the current section down (fnExit, no longer listened to, released once the event being
  // dispatched has finished) and empties the section group. The first call also lets go of the
  // status controller and the control bar.
  void fnExit();
  void fnShakeStage();
  // Listens for "GAME_EVENT" on the section and shows it; sends the screen view of the current name.
  void fnShowSection(const std::shared_ptr<KVRSectionBase>& section);

  std::shared_ptr<KVRSectionBase> m_section;
  std::string m_strCurrentSection;
  std::string m_strNextSection;
  std::string m_strPreviousSection;
  std::shared_ptr<rt::Container> m_sectionGp;
  std::shared_ptr<KVRSectionStatusController> m_statusController;
  std::shared_ptr<KVRVirtualControllerBar> m_coController;

 private:
  void fnGoTo(const std::string& strName);
  rt::Handler<rt::Event&> fnListener() { return rt::Handler<rt::Event&>(this, &KVRSectionAllBase::fnGameEventHandler); }

  KVRShakeStage m_shake;
};
