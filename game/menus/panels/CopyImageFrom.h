#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace hm::game {

// Shows another raw image's texture (a second view of one render texture).
class CopyImageFrom : public Behaviour {
    HM_COMPONENT(CopyImageFrom)

public:
    Ref<RawImage> OriginalImage;
    Ref<RawImage> CopiedImage;

    void start() override {
        if (OriginalImage && CopiedImage) CopiedImage->setTexture(OriginalImage->texture());
    }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
