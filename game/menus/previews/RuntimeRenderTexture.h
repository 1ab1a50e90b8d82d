#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace hm::game {

// Gives a camera a render texture the size of the screen and shows it in a raw image.
class RuntimeRenderTexture : public Behaviour {
    HM_COMPONENT(RuntimeRenderTexture)

public:
    std::shared_ptr<RenderTexture> tempTexture;
    Ref<Camera> RenderCamera;
    Ref<RawImage> outPutImage;

    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
