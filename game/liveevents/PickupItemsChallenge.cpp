/*
 * Counts item pick-ups towards a challenge, using a pool of items created up front. An enemy's
 * death reaches onEnemyDied through the base class and may activate a pooled item; collecting that
 * item calls onItemPicked, which raises the progress and completes the challenge. AwakeChallenge
 * has to run first, since it fills the pool and subscribes to spawns; ResetChallenge leaves both
 * in place and zeroes the counts.
 */
#include "game/liveevents/PickupItemsChallenge.h"

#include <algorithm>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "game/core/Localizer.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/objectives/CollectHandler.h"

namespace hm::game {

void PickupItemsChallenge::AwakeChallenge() {
    SingleChallenge::AwakeChallenge();
    // A clone copies the pool's references along with the settings, so the list is emptied before
    // this challenge adds its own items.
    droppableItemsPool.clear();
    const GameObject* tpl = droppableItemTemplate.get();
    if (!tpl) {
        Debug::logError("PickupItemsChallenge: no item template; nothing drops and the challenge cannot be done");
    } else {
        LiveEventModeController* controller = LiveEventModeController::Instance();
        Transform* parent = controller ? controller->transform() : nullptr;
        for (int i = 0; i < itemsToPickup; ++i) {
            GameObject* item = instantiate(tpl, parent);
            if (CollectHandler* collect = item->getComponent<CollectHandler>()) {
                std::weak_ptr<SingleChallenge*> weak = selfToken();
                collect->AddOnCollectCallback(CollectHandler::SimpleCallback([weak] {
                    if (auto self = weak.lock()) static_cast<PickupItemsChallenge*>(*self)->onItemPicked();
                }));
                // The pool keeps its items for later drops, so collecting one must not destroy it.
                collect->ShouldDestroyOnCollect = false;
            } else {
                Debug::logError("PickupItemsChallenge: the item template has no CollectHandler; it cannot be picked up");
            }
            item->setActive(false);
            droppableItemsPool.emplace_back(item);
        }
    }
    subscribeToEnemyDeaths();
}

void PickupItemsChallenge::ResetChallenge() {
    SingleChallenge::ResetChallenge();
    pickedItems = 0;
    spawnedItems = 0;
}

std::string PickupItemsChallenge::getChallengeTranslatedText() {
    return Format::format(Localizer::text("PICKUP_X_ITEMS"), itemsToPickup);
}

void PickupItemsChallenge::onEnemyDied(GameObject* enemy) {
    // Drops per placement stop at the target: with the default 5, a sixth lucky draw drops
    // nothing.
    if (!counting() || !enemy || spawnedItems == itemsToPickup) return;
    if (isDroppingOnlyFromElite && !enemy->getComponent<EliteEnemyHandler>()) return;
    const int r = Random::range(1, 100);
    // With the default 50, draws of 1 to 50 drop an item and 51 to 99 do not; 0 never drops one.
    if (r > percentageDropChance) return;
    for (const Ref<GameObject>& ref : droppableItemsPool) {
        GameObject* item = ref.get();
        // An active item is still in play and is not moved. When none is free, nothing drops and
        // spawnedItems stays as it is.
        if (!item || item->activeSelf()) continue;
        const Vector3 p = enemy->transform()->position();
        item->transform()->setPosition(Vector3(p.x, 1.0f, p.z));
        item->setActive(true);
        ++spawnedItems;
        return;
    }
}

void PickupItemsChallenge::onItemPicked() {
    if (!counting()) return;
    ++pickedItems;
    // Three picked of five gives 0.6. A target of 0 skips the division and counts as done.
    progress = itemsToPickup > 0 ? std::clamp(static_cast<float>(pickedItems) / static_cast<float>(itemsToPickup), 0.0f, 1.0f)
                                 : 1.0f;
    if (progress >= 1.0f) completeChallenge();
}

} // namespace hm::game
