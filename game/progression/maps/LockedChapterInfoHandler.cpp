/*
 * Shows or hides the rank notice over a chapter by asking the campaign whether the chapter is
 * still locked.
 */
#include "game/progression/maps/LockedChapterInfoHandler.h"

#include "game/core/GameData.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"

namespace hm::game {

void LockedChapterInfoHandler::SetChapter(int chapterNumber) {
    GameData* gd = GameData::Instance();
    GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    // Chapters count from 1. With five chapters, 0 and 6 both give null, which hides the notice
    // like an open chapter does.
    Chapter* chapter = campaign && chapterNumber >= 1 && chapterNumber <= campaign->GetDefinedChaptersAmount()
                           ? campaign->GetChapter(chapterNumber)
                           : nullptr;
    const bool locked = chapter && chapter->IsLockedByRank();
    gameObject()->setActive(locked);
    if (locked && DescriptionText) DescriptionText->setText("REACH RANK " + std::to_string(chapter->RankNeededToUnlock));
}

} // namespace hm::game
