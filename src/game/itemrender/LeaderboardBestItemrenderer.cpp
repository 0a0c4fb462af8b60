/*
 * Reuses the common row on another backdrop and adds one centred field for the place, made by the
 * base's fnNumberField.
 */
#include "itemrender/LeaderboardBestItemrenderer.h"

LeaderboardBestItemrenderer::LeaderboardBestItemrenderer()
    : LeaderboardItemRenderer("QX_Tournament_Itemrenderer_Best"),
      m_txtPlace(fnNumberField("tour_place", 4, kPlaceWidth, rt::TextFormat::Align::Center)) {}

void LeaderboardBestItemrenderer::m_strPlace(const std::string& value) { m_txtPlace->setText(value); }
