#pragma once
// The stage lobby, section "SECTION_LOBBY": decodes the chosen mode's quiz set, shows its stages 25
// to a page in five rows of five, pages with two arrows that never wrap, and opens a stage when a
// playable cube is tapped. Stages up to the mode's stage record are playable; the others show the
// locked face and, in a release build, take no tap.
#include <memory>
#include <vector>

#include "base/KVRSectionBase.h"
#include "button/BtnArrawLeft.h"
#include "button/BtnArrawRight.h"
#include "button/BtnStageCube.h"
#include "item/NumberPage.h"
#include "runtime/display/Clip.h"
#include "runtime/event/Event.h"
#include "ui/LobbyTopBar.h"
#include "ui/SoundPanel.h"

class SectionLobby : public KVRSectionBase {
 public:
  SectionLobby();

  void fnResize() override;
  void fnExit() override;

  int m_nStageTotal = 0;
  int m_nPageTotal = 0;
  int m_nPageIndex = 1;

  static constexpr int STAGES_PER_PAGE = 25;

 private:
  void fnOnDecoded(int nCount);
  void fnBuildPage(int nPage);
  void fnOnArrowLeft(rt::Event& e);
  void fnOnArrowRight(rt::Event& e);
  void fnTurnPage(int nStep);
  void fnSelectStage(rt::Event& e);
  void fnOnTopBar(rt::Event& e);

  std::shared_ptr<rt::Clip> m_mcBg;
  std::shared_ptr<LobbyTopBar> m_coTopBar;
  std::shared_ptr<NumberPage> m_coPage;
  std::shared_ptr<SoundPanel> m_coSound;
  std::shared_ptr<rt::Container> m_spBoard;
  std::shared_ptr<BtnArrawLeft> m_coArrowLeft;
  std::shared_ptr<BtnArrawRight> m_coArrowRight;
  std::vector<std::shared_ptr<BtnStageCube>> m_arCube;
  double m_nPageX = 0;  // the indicator's design x
};
