/*
 * Fills one reward slot from a reward item and later switches it to its won look. SetReward writes
 * icon, texts and state together, so the same slot can be refilled with another reward, while
 * RewardGiven changes the look and leaves the content alone. Both depend on the shine material
 * having been taken from the icon first, because SetReward strips it from a locked slot.
 */
#include "game/liveevents/EndlessRewardsReward.h"

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/liveevents/WaveClearedPanelHandler.h"
#include "game/progression/TokenCurrencyChest.h"
#include "engine/text/Format.h"

namespace hm::game {

void EndlessRewardsReward::awake() { takeShineMaterial(); }

// Runs until an icon is found, then never again: a second pass could read back the null that
// SetReward put there. An icon without a custom material is remembered as null.
void EndlessRewardsReward::takeShineMaterial() {
    if (_shineMaterialInitialized) return;
    if (Image* icon = rewardIcon.get()) {
        _shineMaterial = icon->hasCustomMaterial() ? icon->material() : nullptr;
        _shineMaterialInitialized = true;
    }
}

void EndlessRewardsReward::SetReward(const RewardProgressBar::RewardItem& reward, bool unlocked) {
    // SetReward may run before awake, and its end overwrites the icon's material.
    takeShineMaterial();
    _type = reward.rewardType;
    _amount = reward.rewardAmount;
    Text* amount = rewardAmount.get();
    if (amount) amount->setText("x" + std::to_string(reward.rewardAmount));
    Image* icon = rewardIcon.get();
    switch (reward.rewardType) {
    case RewardType::REWARD_CHEST:
        // Without a chest the icon keeps the sprite it had.
        if (const TokenCurrencyChest* chest = reward.chest.get()) {
            if (icon) icon->setSprite(SpriteAtlas::get(chest->ChestIcon));
        }
        break;
    case RewardType::REWARD_GEMS:
        if (icon) icon->setSprite(rewardIconGems);
        break;
    case RewardType::REWARD_COINS:
        if (icon) icon->setSprite(rewardIconCoins);
        break;
    case RewardType::REWARD_TROPHIES:
        if (amount) amount->setText("+" + std::to_string(reward.rewardAmount));
        if (icon) icon->setSprite(rewardIconRankPoints);
        break;
    case RewardType::REWARD_KEYS: {
        if (amount) amount->setText("+" + std::to_string(reward.rewardAmount));
        const GameData* gd = GameData::Instance();
        const Tournament* tournament = gd ? gd->getSessionTournament() : nullptr;
        // Tile order 1 is used when there is no session tournament.
        const int kind = WaveClearedPanelHandler::keyKindOfTileOrder(tournament ? tournament->tileOrderValue : 1);
        if (icon) icon->setSprite(kind == 1 ? rewardIconKeyA : kind == 2 ? rewardIconKeyB : rewardIconKeyC);
        break;
    }
    // Types without a case of their own show rank points instead of the amount.
    default:
        if (amount) amount->setText("+" + std::to_string(reward.rewardRankPoints));
        if (icon) icon->setSprite(rewardIconRankPoints);
        break;
    }
    if (Text* points = rankingPointsAmount.get())
        points->setText(Format::format("+{0} {1}", reward.rewardRankPoints, Localizer::text("RANK_POINTS")));
    if (Image* bg = rewardBG.get()) bg->gameObject()->setActive(unlocked);
    if (icon) icon->setMaterial(unlocked ? _shineMaterial : nullptr);
    for (const Ref<GameObject>& go : doneStateGO)
        if (GameObject* o = go.get()) o->setActive(unlocked);
}

void EndlessRewardsReward::RewardGiven() {
    if (Image* bg = rewardBG.get()) bg->gameObject()->setActive(true);
    // Without a captured material, the null here would wipe the icon's own one.
    if (_shineMaterialInitialized)
        if (Image* icon = rewardIcon.get()) icon->setMaterial(_shineMaterial);
    for (const Ref<GameObject>& go : doneStateGO)
        if (GameObject* o = go.get()) o->setActive(true);
}

} // namespace hm::game
