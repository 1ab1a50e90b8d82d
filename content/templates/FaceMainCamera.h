#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/mission/CameraMain.h"

namespace hm::content {

// A world-space panel (an area's panel, an enemy's health bar) turns like the camera that looks at
// it, so it always reads upright.
class FaceMainCamera : public Behaviour {
    HM_COMPONENT(FaceMainCamera)

protected:
    void lateUpdate() override {
        if (Camera* camera = game::CameraMain::main()) transform()->setRotation(camera->transform()->rotation());
    }
};

} // namespace hm::content
