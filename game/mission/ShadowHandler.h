#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace hm::game {

// Gathers what a cast shadow under the hero's gun would need; it draws nothing by itself.
class ShadowHandler : public Behaviour {
    HM_COMPONENT(ShadowHandler)

public:
    Vector3 RayDir;
    Color ShadowColor;
    Color White = Color::white();
    Color TempColor = Color::white();
    Ref<GameObject> Player;
    Ref<GameObject> playerGun;

    std::vector<Ref<Renderer>> gunRenderers;
    Ref<Collider> ownCollider;
    int rayMask = 0;

    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
