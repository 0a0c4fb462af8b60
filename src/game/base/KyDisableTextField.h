#pragma once
// The button kit's entry point: turns a drawn clip into a four-frame button and makes its caption
// text fields inert (unselectable, deaf to the pointer). Static operations only.
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

class KyDisableTextField {
 public:
  KyDisableTextField() = delete;

  // Wires the clip with a new KyButtonState (kept by the clip's listeners) and makes each direct
  // text-field child inert, showing `strTooltip` in it when that is not "". A null clip does nothing.
  static void fnSetButtonAndDisableAllTextField(const std::shared_ptr<rt::Clip>& mc, const std::string& strTooltip = "");

  // Makes one text field unselectable and deaf to the pointer; null changes nothing.
  static void fnEstablishDisableTextField(rt::TextField* txtTextField);
  // The same for every direct text-field child.
  static void fnDisableAllTextField(const std::shared_ptr<rt::Clip>& mc);
  // The first direct child that is a text field, or null.
  static std::shared_ptr<rt::TextField> fnGetFirstTextField(const std::shared_ptr<rt::Clip>& mc);
  // Sets the text and makes the field unselectable; null changes nothing.
  static void fnSetText(rt::TextField* txtTextField, const std::string& str);
  // Puts the text into the single-line field, or into the multi-line one when it takes more than one
  // line there; the other field is emptied.
  static void fnSetTextFieldSingleOrMultiple(rt::TextField* txtTextFieldSingle, rt::TextField* txtTextFieldMultiple,
                                             const std::string& text);
};
