#pragma once
// The section host: the document class's only child. It builds each section fresh from its table of
// six names, keeps the quit dialog above every section, and opens it on the back key.
//
// A section joins the table by registering how it is built, once, before the host is made:
//   SectionAll::fnRegisterSection(EnumSection::SECTION_MENU, SectionAll::fnMaker<SectionMenu>());
// Until a name has a registered section, the host treats it as an unknown name (traced, the current
// section stays).
#include <functional>
#include <memory>
#include <string>

#include "base/KVRSectionAllBase.h"
#include "base/KVRSectionBase.h"
#include "ui/ExitPanel.h"

class SectionAll : public KVRSectionAllBase {
 public:
  using Maker = std::function<std::shared_ptr<KVRSectionBase>()>;

  // Builds the quit dialog (hidden) and shows the first section, "SECTION_OPENING".
  SectionAll();

  // Places the quit dialog again when it is open, then the current section's fnResize().
  void fnResize() override;
  // Opens the quit dialog (placing it again when it is open already).
  void fnShowExitPanel();
  // Ends the app as the quit dialog's yes does (the platform closing the window).
  void fnExitApplication();

  // Makes `strName`, one of the six section names, build its section with `maker`; a later
  // registration replaces it, a none maker removes it. Another name is traced and refused.
  static void fnRegisterSection(const std::string& strName, Maker maker);
  template <class T>
  static Maker fnMaker() {
    return [] { return std::make_shared<T>(); };
  }

 protected:
  void fnSelectSection() override;
  bool fnCanSelect(const std::string& strName) const override;

  std::shared_ptr<ExitPanel> m_coExitPanel;
};
