/*
 * Picks and copies item templates, puts items into the world and looks objects up in reference
 * lists.
 */
#include "game/objectives/ObjectiveItems.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace hm::game::objective_items {

GameObject* makeCopy(const std::vector<AssetRef<GameObject>>& templates, Transform* parent, int& chosen) {
    chosen = -1;
    if (templates.empty()) {
        Debug::logError("Objective items: no item template is set; no item is made");
        return nullptr;
    }
    // The upper bound is exclusive: three templates give an index of 0, 1 or 2.
    const int index = Random::range(0, static_cast<int>(templates.size()));
    const GameObject* tpl = templates[static_cast<std::size_t>(index)].get();
    if (!tpl) {
        // A missing template must not leave the objective short of items: take the first that loads.
        for (std::size_t i = 0; i < templates.size() && !tpl; ++i)
            if ((tpl = templates[i].get())) chosen = static_cast<int>(i);
        if (!tpl) return nullptr;
    } else {
        chosen = index;
    }
    GameObject* copy = instantiate(tpl, parent);
    // The copy stays hidden until drop switches it on.
    copy->setActive(false);
    return copy;
}

void drop(GameObject* item, Vector3 position) {
    if (!item) return;
    // Moved before it is switched on, so the item never shows at its old place.
    item->transform()->setPosition(position + kDropOffset);
    item->setActive(true);
}

// Compares by identity and erases the first match only. A null object matches the first empty
// reference in the list.
bool contains(std::vector<Ref<GameObject>>& list, const GameObject* object, bool erase) {
    auto it = std::find_if(list.begin(), list.end(), [object](const Ref<GameObject>& r) { return r.get() == object; });
    if (it == list.end()) return false;
    if (erase) list.erase(it);
    return true;
}

} // namespace hm::game::objective_items
