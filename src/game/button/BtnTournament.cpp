/*
 * Shows the device language's caption on the clip its base made.
 */
#include "button/BtnTournament.h"

#include "lib/LanguageLayer.h"

BtnTournament::BtnTournament() : KyClipButton("QX_Btn_Tournament") { LanguageLayer::fnShow(*m_mc); }
