#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/AssetRef.h"

namespace hm {
class Sprite;
class Transform;
}

namespace hm::game {

// The items some spawned enemies carry and drop when they die (the bring-items and the pick-up
// objectives).
struct PickupItemsFromEnemiesSpecificData {
    // How many item objects are made and dropped.
    int ItemsToCollect = 0;
    std::vector<AssetRef<GameObject>> ItemTemplates;
    // Parallel to ItemTemplates.
    std::vector<std::shared_ptr<Sprite>> ItemsIcon;
    // 0 ... 1.
    float ItemDropChance = 1.0f;
    bool ShowItemsIcon = false;
    float ItemsIconScale = 1.0f;
};

// What the item-dropping objectives share: making the item copies and putting one down.
namespace objective_items {

// Where a dropped item appears relative to the enemy that carried it.
inline const Vector3 kDropOffset{1.5f, 1.5f, 1.5f};

// An inactive copy of one of the templates chosen uniformly at random, under `parent`. `chosen`
// receives the template's index (-1 when nothing could be made: no template, or none of them
// loads; logged).
GameObject* makeCopy(const std::vector<AssetRef<GameObject>>& templates, Transform* parent, int& chosen);

// Puts an item down at `position` + the drop offset and switches it on.
void drop(GameObject* item, Vector3 position);

// True when `list` holds `object`; removes it when `erase`.
bool contains(std::vector<Ref<GameObject>>& list, const GameObject* object, bool erase = false);

} // namespace objective_items

} // namespace hm::game
