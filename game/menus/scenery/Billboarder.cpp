/*
 * Copies the camera's rotation in the late update, so the object lies parallel to the view plane
 * instead of turning towards the camera's position.
 */
#include "game/menus/scenery/Billboarder.h"

#include "engine/core/Transform.h"
#include "game/mission/CameraMain.h"

namespace hm::game {

namespace {
Camera* mainCamera() {
    if (Camera* cached = CameraMain::main()) return cached;
    return Camera::main();
}
} // namespace

void Billboarder::start() { camera_ = CameraToUse ? CameraToUse.get() : mainCamera(); }

void Billboarder::lateUpdate() {
    // A camera looked up here is used from the next frame on; CameraToUse is read only in start.
    if (!camera_) {
        camera_ = mainCamera();
        return;
    }
    const Quaternion rotation = camera_->transform()->rotation();
    if (transform()->rotation() != rotation) transform()->setRotation(rotation);
}

} // namespace hm::game
