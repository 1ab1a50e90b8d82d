#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace hm::game {

// Keeps a preview camera's render target attached while the camera shows and frees its graphics
// memory as soon as the camera goes away or the scene fades out.
class ClearTargetTextureOnLoad : public Behaviour {
    HM_COMPONENT(ClearTargetTextureOnLoad)

public:
    std::shared_ptr<RenderTexture> _renderTexture;
    Ref<Camera> _Camera;

    void setTargetTexture(std::shared_ptr<RenderTexture> texture);
    void clearCameraTargetTexture();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
