/*
 * Wiring gives a clip its pointer behaviour first and then makes its direct text fields inert; the
 * other helpers apply single steps of this or choose a field to write to. Null clips and fields
 * are accepted throughout.
 */
#include "base/KyDisableTextField.h"

#include "base/KyButtonState.h"

void KyDisableTextField::fnSetButtonAndDisableAllTextField(const std::shared_ptr<rt::Clip>& mc,
                                                           const std::string& strTooltip) {
  if (!mc) return;
  // This must be a shared object: the closures take their reference through weak_from_this(), and
  // they alone hold it once the statement ends.
  std::make_shared<KyButtonState>()->fnSetMcState(mc, strTooltip);
  for (const auto& child : mc->children()) {
    auto* field = dynamic_cast<rt::TextField*>(child.get());
    if (!field) continue;
    fnEstablishDisableTextField(field);
    // fnSetMcState() only records the caption, so the first frame gets its text here; later frames
    // get it from fnShowFrame().
    if (!strTooltip.empty()) field->setText(strTooltip);
  }
}

void KyDisableTextField::fnEstablishDisableTextField(rt::TextField* txtTextField) {
  if (!txtTextField) return;
  txtTextField->setSelectable(false);
  txtTextField->setMouseEnabled(false);
}

void KyDisableTextField::fnDisableAllTextField(const std::shared_ptr<rt::Clip>& mc) {
  if (!mc) return;
  for (const auto& child : mc->children()) fnEstablishDisableTextField(dynamic_cast<rt::TextField*>(child.get()));
}

std::shared_ptr<rt::TextField> KyDisableTextField::fnGetFirstTextField(const std::shared_ptr<rt::Clip>& mc) {
  if (!mc) return nullptr;
  for (const auto& child : mc->children())
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) return field;
  return nullptr;
}

void KyDisableTextField::fnSetText(rt::TextField* txtTextField, const std::string& str) {
  if (!txtTextField) return;
  txtTextField->setText(str);
  txtTextField->setSelectable(false);
}

void KyDisableTextField::fnSetTextFieldSingleOrMultiple(rt::TextField* txtTextFieldSingle,
                                                        rt::TextField* txtTextFieldMultiple, const std::string& text) {
  if (!txtTextFieldSingle) {
    fnSetText(txtTextFieldMultiple, text);
    return;
  }
  // The text has to be in the field before its lines can be counted. A count of 1 keeps it here; a
  // count of 2 moves it to the multi-line field and empties this one.
  txtTextFieldSingle->setText(text);
  if (txtTextFieldSingle->numLines() > 1) {
    fnSetText(txtTextFieldMultiple, text);
    txtTextFieldSingle->setText("");
  } else {
    // The text is already in place; this call adds the unselectable state.
    fnSetText(txtTextFieldSingle, text);
    if (txtTextFieldMultiple) txtTextFieldMultiple->setText("");
  }
}
