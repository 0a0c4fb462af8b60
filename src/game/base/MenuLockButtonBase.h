#pragma once
// Base of the six cubes whose mode is bought with coins: while the cube's unlock key holds no value
// the lock overlay `QX_Lock_Cube` lies on top and the face has no button frames (taps still reach
// the board); once the key is stored the face is a kit button and no lock shows.
#include <memory>

#include "base/MenuButtonBase.h"

class MenuLockButtonBase : public MenuButtonBase {
 public:
  // Drops the lock once the unlock key holds a value; otherwise nothing changes.
  void fnModeUnlock() override;

 protected:
  MenuLockButtonBase(int nCurrent, int nTotalStage, const Face& face);

  std::shared_ptr<rt::Clip> m_mcLock;

 private:
  bool fnIsUnlocked() const;
};
