#pragma once

#include "engine/core/Behaviour.h"

namespace hm {
class GameObject;
}

namespace hm::game {

// Cuts the draw calls of static scenery: a few frames after it starts it merges the visible meshes
// below it into one mesh per material (split below the 16-bit vertex limit), on new static
// objects, and switches the sources off (or destroys them). Pick-up spawners are left alone.
class CombineChildrenPrime : public Behaviour {
    HM_COMPONENT(CombineChildrenPrime)

public:
    static constexpr int kMaxVertices = 65534;

    int frameToWait = 0;
    bool combineOnStart = false;
    bool destroyAfterOptimized = false;
    bool generateTriangleStrips = true;
    bool castShadow = true;
    bool receiveShadow = true;
    bool keepLayer = true;
    bool addMeshColliderAfter = false;
    bool combined = false;

    void Combine();
    void CombineAllChilds();
    void RevertCombine();
    static bool isCollectable(const GameObject* object);

    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine delayedCombine();
};

} // namespace hm::game
