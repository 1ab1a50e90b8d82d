#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace hm::game {

// Keeps an object turned the way a camera looks (flat signs and sprites in a 3D scene).
class Billboarder : public Behaviour {
    HM_COMPONENT(Billboarder)

public:
    Ref<Camera> CameraToUse;

    void start() override;
    void lateUpdate() override;

private:
    Ref<Camera> camera_;
};

} // namespace hm::game
