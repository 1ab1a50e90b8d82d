#pragma once

#include <string>

namespace hm {
class GameObject;
class Transform;
}

namespace hm::game {

// Searches and bulk changes over object trees.
class GameObjectExtension {
public:
    static void SetLayerRecursively(GameObject* obj, int layer);
    // The root when its name is aName, else the first descendant of that exact name (or "a/b"
    // path below some node); later children are searched before earlier ones. Null when none.
    static Transform* FindDeepChild(Transform* aParent, const std::string& aName);
    // The same, except that the root also matches when its name only contains aName.
    static Transform* FindDeepChildContains(Transform* aParent, const std::string& aName);
};

} // namespace hm::game
