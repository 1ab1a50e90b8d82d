#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"

namespace hm::game {

// Keeps the engine's main camera at hand for world-to-screen code in every scene. The first
// CameraMain survives scene loads; later ones destroy their own object. After every scene load
// but "EmptyTransitionScene" the cached camera is refreshed.
class CameraMain : public Behaviour {
    HM_COMPONENT(CameraMain)

public:
    // The cached main camera, or null (also once that camera is gone).
    static Camera* main();
    // Re-reads the engine's main camera now.
    static void refresh();
    // The surviving CameraMain component, or null.
    static CameraMain* instance();

    void awake() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
