#pragma once
// What the two stage foot bars share: the digit and pencil-mark keypads with their toggle, delete,
// the hint button and the scratch pad that slides up above the bar and back down, with the tap
// handling of all of them. It raises "QX_EVENT" on itself: "QX_DEL_EVENT" and "QX_HINT_PANEL_EVENT"
// (not bubbling), and the keypads' "QX_NUMBER_SELECT_EVENT" and "QX_MEMO_SELECT_EVENT" bubble up
// through it, the digit as argument. A new bar is in digit mode with the pad closed. The hint button
// is built and heard in every bar; each bar adds it to its children where it shows it. Its owner
// switches its input off and on.
#include <memory>

#include "button/BtnDel.h"
#include "button/BtnHint.h"
#include "button/BtnMemo.h"
#include "button/BtnMemo2.h"
#include "button/BtnNoteDown.h"
#include "button/BtnNoteUp.h"
#include "item/NumberMemoAll.h"
#include "item/NumberSelectAll.h"
#include "runtime/analytics/AnalyticsTracker.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"
#include "ui/GameNotePanel.h"

class FootBarBase : public rt::Container, public rt::Owner {
 public:
  static constexpr double PAD_SLIDE_SECONDS = 0.2;
  static constexpr const char* PAD_SLIDE_EASE = "easeInOutExpo";

  // Ends the bar's tap listeners, its pad's listeners and its pad's slide.
  virtual void fnDestory();

  // The parts, for the owner's layout and for tests.
  const std::shared_ptr<GameNotePanel>& fnGetNotePanel() const { return m_coNotePanel; }

 protected:
  // GameConfig::stage_quiz names the stage whose hint price the hint button shows. `nShiftX` moves
  // the pad toggle, the memo toggle, delete and the keypads right of their places (negative: left);
  // the closed pad stays at x 360.
  explicit FootBarBase(double nShiftX);
  ~FootBarBase() override = default;

  // Closes the pad as a tap on its close button does, button effect included.
  void fnNoteDown();

  std::shared_ptr<rt::AnalyticsTracker> tracker;
  std::shared_ptr<GameNotePanel> m_coNotePanel;
  std::shared_ptr<rt::Clip> m_mcBg;
  std::shared_ptr<BtnNoteDown> m_coBtnNoteDown;
  std::shared_ptr<BtnNoteUp> m_coBtnNoteUp;
  std::shared_ptr<BtnHint> m_coBtnHint;
  std::shared_ptr<BtnMemo2> m_coBtnMemo2;
  std::shared_ptr<BtnMemo> m_coBtnMemo;
  std::shared_ptr<BtnDel> m_coBtnDel;
  std::shared_ptr<NumberMemoAll> m_coNumberMemoAll;
  std::shared_ptr<NumberSelectAll> m_coNumberSelectAll;
  std::shared_ptr<rt::Shape> m_spMask;  // the last child: clips the pad

 private:
  void fnMemoClick(rt::Event& e);
  void fnMemo2Click(rt::Event& e);
  void fnDelClick(rt::Event& e);
  void fnHintClick(rt::Event& e);
  void fnNoteUpClick(rt::Event& e);
  void fnNoteDownClick(rt::Event& e);
  void fnSetMask();
  // The bar's tap listeners on its buttons, added (true) or removed.
  void fnListen(bool bOn);
  void fnRaise(const char* strDetail);
};
