#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"

namespace hm::game {

// A hook thrown as a line: it snakes out from its parent along a direction for spreadingDuration,
// then pulls back in over shrinkingDuration to grabDistance points. Touching the hero while it is
// out calls OnPlayerGrab (where an attack would pull him in); anything else but enemies and
// projectiles makes it pull back at once. Settings change only while the hook is idle.
class HookMovement : public Behaviour {
    HM_COMPONENT(HookMovement)

public:
    std::function<void(LineRenderer*)> OnPlayerGrab;

    void StartSpreading(GameObject* parent, Vector3 movementVector);
    void SetSpreadingDuration(float value);
    void SetShrinkingDuration(float value);
    void SetSpreadingDistance(float value);
    void SetGrabDistance(float value);

    float spreadingDistance = 5.0f;
    float spreadingDuration = 0.5f;
    float shrinkingDuration = 0.5f;
    float grabDistance = 0.0f;
    Ref<GameObject> parent;
    Vector3 movementVector;
    int endNum = 0;
    int stopNum = 0;
    bool isSpreading = false;
    bool isShrinking = false;
    bool isPulling = false;
    float startTimestamp = 0.0f;

protected:
    void awake() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool canChangeSettings() const;
    void startShrinking();
    void placeHook();

    Ref<LineRenderer> _line;
    Ref<BoxCollider> _box;
};

} // namespace hm::game
