/*
 * Walks object trees to set layers or to find a transform by name. Both searches test the root
 * themselves and then share one helper for everything below it.
 */
#include "game/core/GameObjectExtension.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hm::game {

namespace {

Transform* searchBelow(Transform* root, const std::string& name) {
    // An explicit stack replaces recursion. The child pushed last is popped first, so later
    // siblings are expanded before earlier ones.
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* current = stack.back();
        stack.pop_back();
        if (Transform* found = current->find(name)) return found;
        for (int i = 0; i < current->childCount(); ++i) stack.push_back(current->getChild(i));
    }
    return nullptr;
}

} // namespace

void GameObjectExtension::SetLayerRecursively(GameObject* obj, int layer) {
    if (obj) obj->setLayerRecursively(layer);
}

Transform* GameObjectExtension::FindDeepChild(Transform* aParent, const std::string& aName) {
    if (!aParent) return nullptr;
    if (aParent->gameObject()->name() == aName) return aParent;
    return searchBelow(aParent, aName);
}

Transform* GameObjectExtension::FindDeepChildContains(Transform* aParent, const std::string& aName) {
    if (!aParent) return nullptr;
    // An empty aName is contained in every name, so the root itself is returned.
    if (aParent->gameObject()->name().find(aName) != std::string::npos) return aParent;
    return searchBelow(aParent, aName);
}

} // namespace hm::game
