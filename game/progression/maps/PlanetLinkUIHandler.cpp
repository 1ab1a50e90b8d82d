/*
 * Picks the full or dotted picture for a map line by comparing the player's progress with the
 * planet or chapter at its end. Without a campaign the line is dotted.
 */
#include "game/progression/maps/PlanetLinkUIHandler.h"

#include "engine/render/SpriteAtlas.h"
#include "game/core/GameData.h"
#include "game/progression/campaign/GalaxyCampaign.h"

namespace hm::game {

void PlanetLinkUIHandler::show(bool full) {
    _full = full;
    if (LineImage) LineImage->setSprite(SpriteAtlas::get(full ? FullLineSprite : DottedLineSprite));
}

void PlanetLinkUIHandler::SetEndMission(int planetNumber) {
    GameData* gd = GameData::Instance();
    const GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    show(campaign && planetNumber <= campaign->GetPlayerCurrentMissionNumber());
}

void PlanetLinkUIHandler::SetEndChapter(int chapterNumber) {
    GameData* gd = GameData::Instance();
    const GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    // Levels count from 0, so adding 2 gives the next mission's number: with level 4 completed,
    // mission 5 is done and 6 is next.
    show(campaign && campaign->GetMissionChapterNumber(gd->getHighestCompletedLevel() + 2) >= chapterNumber);
}

} // namespace hm::game
