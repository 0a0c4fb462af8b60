#pragma once
// Base of the mode board's cubes: the mode's drawn face, then an input-free number layer holding the
// progress number (three digit glyphs, leading zeros) and, while the mode's stage count differs from
// the count stored under the cube's count key, the new-stages badge. A free mode's face is a kit
// button from the start; lockable cubes (MenuLockButtonBase) add their lock on top. The board
// listens for taps on the cube as a whole and reads its keys.
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class MenuButtonBase : public rt::Container {
 public:
  ~MenuButtonBase() override = default;

  // The badge rule: no value under `strEnumMode` stores `nTotal` there and shows nothing; a stored
  // count other than `nTotal` adds the badge to the number layer.
  virtual void fnCheckTotalQuizDisplayNew(const std::string& strEnumMode, int nTotal);
  // A slash glyph at half the Easy face's width.
  virtual void fnAddSlash();
  // m_nCurrent as three glyphs at x 90, 106 and 122.
  virtual void fnSetStageCurrentNumber();
  // m_nTotal as three glyphs right of the slash.
  virtual void fnSetStageTotalNumber();
  // Called on every cube after a mode was bought; a free cube has nothing to drop.
  virtual void fnModeUnlock() {}

  // The number shown: the mode's stage record, capped at its stage count by the board.
  int m_nCurrent = 0;
  // The cube's mode key (an EnumBtn constant), its count key and, on a lockable cube, its unlock
  // key (none on a free one).
  const std::string m_strEnum;
  const char* const m_strTotalKey;
  const char* const m_strUnlockKey;

  // Glyph placement inside the cube.
  static constexpr double kDigitX = 90;
  static constexpr double kDigitY = 32;
  static constexpr double kDigitStep = 16;

 protected:
  // What sets one cube apart: its drawn face and its keys.
  struct Face {
    const char* face;
    const char* strEnum;
    const char* totalKey;
    const char* unlockKey;  // null for a free mode
  };
  MenuButtonBase(int nCurrent, int nTotalStage, const Face& face);

  int m_nTotal = 0;
  std::shared_ptr<rt::Clip> m_mcFace;
  std::shared_ptr<rt::Container> m_sp;
  std::shared_ptr<rt::Clip> m_mcNew;

 private:
  // Three glyphs of `nValue` (hundreds, tens, units) from x0, 16 apart, into the number layer.
  void fnAddDigits(int nValue, double x0);
};
