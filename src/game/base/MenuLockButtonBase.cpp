/*
 * Chooses between lock and kit button by whether the saver holds a value under the cube's unlock
 * key, asked again at each call.
 */
#include "base/MenuLockButtonBase.h"

#include "base/KyDisableTextField.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"

MenuLockButtonBase::MenuLockButtonBase(int nCurrent, int nTotalStage, const Face& face)
    : MenuButtonBase(nCurrent, nTotalStage, face), m_mcLock(rt::ClipLibrary::instance().make("QX_Lock_Cube")) {
  if (fnIsUnlocked())
    KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mcFace);
  else
    addChild(m_mcLock);
}

void MenuLockButtonBase::fnModeUnlock() {
  if (!fnIsUnlocked()) return;
  // On a cube built unlocked the lock was never added as a child, so hiding it shows no change.
  m_mcLock->setVisible(false);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mcFace);
}

bool MenuLockButtonBase::fnIsUnlocked() const { return LocalSaver::instance().getValue(m_strUnlockKey).has_value(); }
