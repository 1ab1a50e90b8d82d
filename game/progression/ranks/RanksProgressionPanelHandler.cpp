/*
 * Opens the strip at the player's place in his sector and coordinates the panels around it. Each
 * switch-on also activates the rank-up panel and starts a coroutine that waits for that panel to
 * close before it considers the ranks tutorial. Taps on the strip's tiles come back here, to
 * scroll the strip or to show a reward's help box.
 */
#include "game/progression/ranks/RanksProgressionPanelHandler.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/GameData.h"

namespace hm::game {

void RanksProgressionPanelHandler::start() {
    showCurrentRank();
    _initialized = true;
}

void RanksProgressionPanelHandler::onEnable() {
    // On the first switch-on start has not run yet and will place the strip itself; later visits
    // are handled here.
    if (_initialized) showCurrentRank();
    if (RankUpPanelHandler* rankUp = RankUpPanelHandlerRef.get()) rankUp->gameObject()->setActive(true);
    if (TutorialRankAchieved) startCoroutine(rankTutorialWhenDue());
}

void RanksProgressionPanelHandler::onDisable() {
    // A walk cut short by leaving the screen starts again on a later visit.
    if (GameObject* tutorial = TutorialRankAchieved.get(); tutorial && tutorial->activeSelf()) tutorial->setActive(false);
}

Coroutine RanksProgressionPanelHandler::rankTutorialWhenDue() {
    // The strip makes its tiles when it starts, after this screen's first switch-on: the second
    // tile is only there to ask about a frame later.
    co_await nextFrame();
    // The rank-up panel (and any chest it opens) comes first: the walk shows what it granted.
    while (RankUpPanelHandlerRef && RankUpPanelHandlerRef->gameObject()->activeSelf()) co_await nextFrame();
    if (!shouldStartRankTutorial()) co_return;
    if (GameObject* tutorial = TutorialRankAchieved.get()) tutorial->setActive(true);
}

// True only if the walk is not completed and the strip's second tile has a rank that is already
// claimed. A strip without tiles gives false.
bool RanksProgressionPanelHandler::shouldStartRankTutorial() const {
    const GameData* gd = GameData::Instance();
    const RanksProgressionScrollHandler* strip = ProgressionScrollHandler.get();
    const LevelProgressHandler* second = strip ? strip->GetTutorialRankProgressHandler() : nullptr;
    return gd && !gd->tutorialRankAchievedCompleted() && second && second->hasRank() &&
           second->displayedRankNumber() <= gd->getPlayerProgressionClaimedLevelNumber();
}

void RanksProgressionPanelHandler::showCurrentRank() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const RankMatchedSector sector = RankUpPanelHandler::MatchSector(gd->getPlayerLevel());
    // The offset within the sector is passed: with n = 5, level 7 lies in the sector starting at 5
    // and gives 2. Level 5 gives 0, which SetDisplayedRank raises to 1.
    SetDisplayedRank(gd->getPlayerLevel() - sector.min, false);
}

void RanksProgressionPanelHandler::SetDisplayedRank(int t, bool animate) {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (Text* level = CurrentPlayerLevelValueTextRef.get()) level->setText(std::to_string(gd->getPlayerLevel()));
    DrovanLevels* levels = gd->getDrovanLevels();
    // At least 1, because std::clamp needs its upper bound not to lie below the lower one.
    const int n = levels ? std::max(1, levels->count()) : 1;
    if (RanksProgressionScrollHandler* strip = ProgressionScrollHandler.get()) strip->SetDisplayedRank(std::clamp(t, 1, n), animate);
}

void RanksProgressionPanelHandler::UpdateXpProgressMarker() {
    GameData* gd = GameData::Instance();
    if (RectTransform* marker = CurrentPlayerExperienceMarker.get()) marker->gameObject()->setActive(true);
    if (Text* text = CurrentPlayerExperienceFlyerTextRef.get(); text && gd) text->setText(std::to_string(gd->GetExperience()));
}

// A tile without a reward or hint closes a box left open by another tile; a null tile leaves the
// box as it is.
void RanksProgressionPanelHandler::showRewardHelp(LevelProgressHandler* tile) {
    RankRewardHelpBoxHandler* box = RewardHelpBoxHandler.get();
    if (!box || !tile) return;
    PlayerReward* reward = tile->DisplayedRank();
    if (!reward || reward->GetHintDescription().empty()) {
        box->gameObject()->setActive(false);
        return;
    }
    // The one box is shared by all tiles and moves under the tapped tile's container before it is
    // shown.
    if (GameObject* container = tile->RewardContainer.get()) box->transform()->setParent(container->transform(), false);
    box->Show(reward);
}

} // namespace hm::game
