/*
 * Shows the current hunter-point goal and pays its rewards. Showing works out the state first and
 * draws second, because updateView reads currentState, currentGoal and currentGoalPoints as
 * updateState left them. A claim adds coins and gems at once, gathers the chests, advances the
 * goal index and saves. With chests and a panel, the redraw waits for the panel's all-opened
 * event; otherwise it follows straight away. Both ways end in finishClaim, which draws the next
 * goal.
 */
#include "game/menus/popups/HunterPointsPopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"

namespace hm::game {

void HunterPointsPopup::Show() {
    gameObject()->setActive(true);
    updateState();
    updateView();
}

void HunterPointsPopup::Hide() { gameObject()->setActive(false); }

void HunterPointsPopup::updateState() {
    const HunterPointsSettings* settings = hunterPointsSettings.get();
    const GameData* data = GameData::Instance();
    if (!settings || !data || settings->rewards.empty()) {
        currentState = VisualState::NoMoreRewards;
        return;
    }
    const int index = data->GetCurrentHunterGoalIndex();
    // A copy that both the view and the claim work from, so the rewards paid are the ones shown.
    currentGoal = settings->GetGoalData(index);
    currentGoalPoints = settings->GetPointsForIndex(index);
    // Reaching the total exactly is enough: with currentGoalPoints at 30, 29 points give
    // InProgress and 30 give ClaimReward.
    currentState = data->GetHunterPoints() < currentGoalPoints ? VisualState::InProgress : VisualState::ClaimReward;
}

void HunterPointsPopup::updateView() {
    if (GameObject* claim = rewardClaimButton.get()) claim->setActive(false);
    if (Slider* slider = rewardProgressSlider.get()) slider->gameObject()->setActive(false);
    if (RectTransform* container = rewardContainer.get()) {
        // Off at once, so the new icons are the only ones in view this frame.
        for (int i = container->childCount() - 1; i >= 0; --i) {
            // Counting down keeps the remaining indices valid even if destroy takes the child out
            // of the container.
            GameObject* child = container->getChild(i)->gameObject();
            child->setActive(false);
            destroy(child);
        }
    }
    if (currentState == VisualState::NoMoreRewards) return;
    HunterPointRewardIcon* original = iconTemplate.get();
    for (const HunterPointsReward& reward : currentGoal.rewards) {
        if (!original || !rewardContainer) break;
        GameObject* copy = instantiate(original->gameObject(), rewardContainer.get());
        copy->setActive(true);
        HunterPointRewardIcon* icon = copy->getComponent<HunterPointRewardIcon>();
        if (!icon) continue;
        icon->Init(reward);
        icon->SetHighlight(currentState == VisualState::ClaimReward);
    }
    if (currentState == VisualState::InProgress) {
        const GameData* data = GameData::Instance();
        const int points = data ? data->GetHunterPoints() : 0;
        const int previous = hunterPointsSettings ? hunterPointsSettings->GetPointsForIndex(
                                                        (data ? data->GetCurrentHunterGoalIndex() : 0) - 1)
                                                  : 0;
        if (Slider* slider = rewardProgressSlider.get()) {
            slider->gameObject()->setActive(true);
            const float needed = static_cast<float>(currentGoal.pointsNeeded);
            // The bar covers this goal alone, while the label shows running totals. With 25
            // points, a previous total of 10 and pointsNeeded 20, the bar stands at (25 - 10) / 20
            // = 0.75. A goal that needs no points gets a full bar instead of a division by zero.
            slider->setValue(needed > 0 ? static_cast<float>(points - previous) / needed : 1.0f);
        }
        if (Text* label = rewardProgressText.get())
            label->setText(std::to_string(points) + "/" + std::to_string(currentGoalPoints));
    } else if (GameObject* claim = rewardClaimButton.get()) {
        claim->setActive(true);
    }
}

void HunterPointsPopup::OnClaimRewards() {
    // One claim at a time: a tap while the chests of the last claim open pays nothing more.
    if (currentState != VisualState::ClaimReward || _claiming) return;
    GameData* data = GameData::Instance();
    const HunterPointsSettings* settings = hunterPointsSettings.get();
    if (!data || !settings) return;
    std::vector<Ref<TokenCurrencyChest>> chests;
    // _cardChests owns the copies handed to the panel, so they stay alive until the next claim or
    // the end of the popup.
    _cardChests.clear();
    for (const HunterPointsReward& reward : currentGoal.rewards) {
        switch (reward.type) {
        case HunterPointsRewardType::Coins: data->addCoins(reward.quantity, kSource, true); break;
        case HunterPointsRewardType::Gems: data->addGems(reward.quantity, kSource, true); break;
        case HunterPointsRewardType::Chest:
            if (TokenCurrencyChest* chest = reward.chest.get()) chests.emplace_back(chest);
            else Debug::logError("HunterPointsPopup: a chest reward without a chest is skipped");
            break;
        case HunterPointsRewardType::Card: {
            const TokenCurrencyChest* shared = settings->GetCardChest(reward.rarity);
            if (!shared) {
                Debug::logError("HunterPointsPopup: a card reward of rarity " +
                                std::to_string(static_cast<int>(reward.rarity)) + " has no card chest; it is skipped");
                break;
            }
            auto copy = std::make_shared<TokenCurrencyChest>(*shared);
            // The copy deals exactly the promised cards whatever row the player's level selects.
            for (ChestRewardScalling& row : copy->RewardsScalling) row.DisplayedCardsAmount = reward.quantity;
            // With no rows the loop above sets nothing, so one new row carries the count: a
            // quantity of 3 gives a single row with DisplayedCardsAmount 3.
            if (copy->RewardsScalling.empty()) {
                ChestRewardScalling row;
                row.DisplayedCardsAmount = reward.quantity;
                copy->RewardsScalling.push_back(row);
            }
            // The pointer is taken before the move below, which leaves copy null.
            chests.emplace_back(copy.get());
            _cardChests.push_back(std::move(copy));
            break;
        }
        case HunterPointsRewardType::Unset: break;
        }
    }
    // Runs whatever the rewards were, so a goal with a skipped chest or card still counts as
    // claimed.
    data->SetCurrentHunterGoalIndex(data->GetCurrentHunterGoalIndex() + 1);
    // Saved now: a claim the player has seen paid must not come back after a crash.
    data->savePlayerData();
    ChestOpeningPanelHandler* panel = chestOpeningPanelHandler.get();
    if (chests.empty() || !panel) {
        if (!chests.empty()) Debug::logError("HunterPointsPopup: no chest panel; the goal's chests are not opened");
        finishClaim();
        return;
    }
    // currentState stays ClaimReward until finishClaim, so this flag is what turns further taps
    // away.
    _claiming = true;
    panel->ChestsConfigs = chests;
    // Added before the panel is switched on, so an event raised during its start is not missed.
    _chestsHandler = panel->ActionAfterAllChestsOpened.add(this, &HunterPointsPopup::finishClaim);
    panel->gameObject()->setActive(true);
}

// Id 0 means that no handler is registered, so a repeated call does nothing.
void HunterPointsPopup::stopWaitingForChests() {
    if (_chestsHandler != 0)
        if (ChestOpeningPanelHandler* panel = chestOpeningPanelHandler.get())
            panel->ActionAfterAllChestsOpened.removeById(_chestsHandler);
    _chestsHandler = 0;
}

// Drops its own handler first, so chests opened later through the same panel do not call back
// here.
void HunterPointsPopup::finishClaim() {
    stopWaitingForChests();
    _claiming = false;
    updateState();
    updateView();
}

// The panel may outlive this popup, and its event must not call into a destroyed object.
void HunterPointsPopup::onDestroy() { stopWaitingForChests(); }

} // namespace hm::game
