/*
 * Fills one reward icon: Init writes the quantity, then shows the child picture whose object name
 * equals the reward type's name and hides the others. The match rests on names alone, so a renamed
 * picture child stays hidden.
 */
#include "game/menus/popups/HunterPointRewardIcon.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Fields.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

void HunterPointRewardIcon::Init(const HunterPointsReward& reward) {
    if (Text* label = text.get()) {
        label->setText(std::to_string(reward.quantity));
        // A lone chest hides its number, while a quantity of 1 of another type still shows "1".
        label->gameObject()->setActive(!(reward.type == HunterPointsRewardType::Chest && reward.quantity <= 1));
    }
    Transform* parent = icons.get();
    if (!parent) return;
    const auto typeName = enumToName(reward.type);
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->getChild(i);
        const bool shown = typeName && child->gameObject()->name() == *typeName;
        child->gameObject()->setActive(shown);
        if (!shown) continue;
        if (reward.type == HunterPointsRewardType::Chest) {
            TokenCurrencyChest* chest = reward.chest.get();
            // Without a chest the whole icon goes off, and the return leaves later children as
            // they were.
            if (!chest) {
                Debug::logError("No chest set for chest reward!");
                gameObject()->setActive(false);
                return;
            }
            // An empty ChestIcon keeps the picture's own sprite.
            if (Image* image = child->gameObject()->getComponent<Image>(); image && !chest->ChestIcon.empty())
                image->setOverrideSprite(SpriteAtlas::get(chest->ChestIcon));
        } else if (reward.type == HunterPointsRewardType::Card) {
            const auto rarityName = enumToName(reward.rarity);
            for (int r = 0; r < child->childCount(); ++r) {
                GameObject* rarity = child->getChild(r)->gameObject();
                // When the rarity has no name, all card pictures are off.
                rarity->setActive(rarityName && rarity->name() == *rarityName);
            }
        }
    }
}

void HunterPointRewardIcon::SetHighlight(bool value) {
    if (Image* image = highlight.get()) image->gameObject()->setActive(value);
}

} // namespace hm::game
