#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/liveevents/SingleChallenge.h"

namespace hm::game {

// Enemies that die while it counts drop its items (by chance, optionally only elites); done when
// the hero has picked up enough of them. Items stay on the ground until collected, and one dropped
// in an earlier placement still counts when picked up in a later one.
class PickupItemsChallenge : public SingleChallenge {
public:
    std::int32_t itemsToPickup = 5;
    // Percent: a draw of 1 to 99 at or under it drops an item.
    std::int32_t percentageDropChance = 50;
    bool isDroppingOnlyFromElite = false;
    // Holds a CollectHandler.
    Ref<GameObject> droppableItemTemplate;

    std::unique_ptr<SingleChallenge> clone() const override { return std::make_unique<PickupItemsChallenge>(*this); }
    void ResetChallenge() override;

    std::int32_t getPickedItems() const { return pickedItems; }
    std::int32_t getSpawnedItems() const { return spawnedItems; }
    const std::vector<Ref<GameObject>>& itemsPool() const { return droppableItemsPool; }

protected:
    void AwakeChallenge() override;
    std::string getChallengeTranslatedText() override;
    void onEnemyDied(GameObject* enemy) override;

private:
    void onItemPicked();

    std::vector<Ref<GameObject>> droppableItemsPool;
    std::int32_t pickedItems = 0;
    std::int32_t spawnedItems = 0;
};

} // namespace hm::game
