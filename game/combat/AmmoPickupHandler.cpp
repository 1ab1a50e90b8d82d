/*
 * Waits for the collect event of its own object, then credits the hero found through the level and
 * shows the amount above him.
 */
#include "game/combat/AmmoPickupHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/TrackedEvent.h"
#include "game/mission/LevelController.h"
#include "game/objectives/CollectHandler.h"
#include "game/presentation/FloatingTextDisplayer.h"

namespace hm::game {

// Without a CollectHandler on the same object the pick-up never reacts.
void AmmoPickupHandler::start() {
    if (auto* collect = getComponent<CollectHandler>())
        collect->AddOnCollectCallback(TrackedCallback<>(this, &AmmoPickupHandler::ammoPickedUp));
}

void AmmoPickupHandler::ammoPickedUp() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    // With no level or hero, neither ammunition nor text is given.
    if (!hero) return;
    if (auto* ammo = hero->getComponent<AmmoHandler>()) ammo->GiveAmmo(AmmoCount);
    // Shown even if the hero has no AmmoHandler; an empty result from the pool skips just the
    // text.
    if (FloatingTextDisplayer* text = FloatingTextDisplayer::takeFromPool())
        text->ShowText(hero->transform()->position() + Vector3(0, kTextHeight, 0), "+" + std::to_string(AmmoCount),
                       ammoColor, true);
}

} // namespace hm::game
