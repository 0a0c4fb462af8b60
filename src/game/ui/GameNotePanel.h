#pragma once
// The scratch pad: a sheet hanging down from the pad's origin, centred on it, whose writing area
// (the sheet's child "note") takes finger strokes in one of seven pen colours, with a clear button
// ("del") and the colour buttons ("color1" to "color7") on a strip at (250, 55). Strokes are never
// stored; the pen colour is, under "PEN_COLOR", and every pad starts with it.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Point.h"
#include "runtime/display/Shape.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class GameNotePanel : public rt::Container, public rt::Owner {
 public:
  // The pen colours 1 to 7 (0xRRGGBB).
  static constexpr std::array<std::uint32_t, 7> PEN_COLORS{0x000000, 0xFF3333, 0xFFAA33, 0xFFFF00,
                                                            0x00AA00, 0x0000CC, 0x7700BB};
  static constexpr double PEN_WIDTH = 3;

  GameNotePanel();

  // Ends the pad's pointer and tap listeners.
  void fnDestory();

  // The pen colour number, 1 to 7.
  int m_nColor = 1;

 private:
  void fnDown(rt::Event& e);
  void fnUp(rt::Event& e);
  void fnMove(rt::Event& e);
  void fnClickDel(rt::Event& e);
  void fnClickColor(rt::Event& e);
  // Chooses pen colour n (1 to 7): marks its button and stores it.
  void fnChooseColor(int n);
  void fnSetSelectColorEffect();
  void fnGetPenSaveData();
  // The pad's listeners on its clips, added (true) or removed.
  void fnListen(bool bOn);

  std::shared_ptr<rt::Clip> m_mcBase;       // QX_Note_Base
  std::shared_ptr<rt::Container> m_mcNote;  // its writing area
  std::shared_ptr<rt::Container> m_spDraw;  // the strokes, in pieces
  std::shared_ptr<rt::Shape> m_spPiece;     // the piece being drawn, or none
  int m_nPieceSegments = 0;
  std::shared_ptr<rt::Clip> m_mcColorAll;   // QX_Note_ColorAll
  std::shared_ptr<rt::Shape> m_spSelect;    // the selection mark
  bool m_bDown = false;
  rt::Point m_poLast;
};
