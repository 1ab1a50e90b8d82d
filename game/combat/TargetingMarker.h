#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace hm::game {

// The marker an attack keeps under its current target: one copy of an authored prefab, placed at
// the foot of the target's collider and sized to it, with a shrinking pop each time the target
// changes. Melee and ranged attacks hold one each.
class TargetingMarker {
public:
    // Makes the (hidden) marker from the prefab; nothing without one.
    void create(GameObject* prefab);
    // Destroys the marker, if there is one.
    void destroyMarker();

    // Shows the marker under `target`; nothing without a marker or a target.
    void show(GameObject* target, Collider* targetCollider);
    void hide();
    // Forgets the last target once it has gone inactive, so that its return pops the marker again.
    void forgetInactiveTarget();

    explicit operator bool() const { return static_cast<bool>(_marker); }
    GameObject* marker() const { return _marker.get(); }

private:
    Ref<GameObject> _marker;
    Ref<GameObject> _previousTarget;
};

} // namespace hm::game
