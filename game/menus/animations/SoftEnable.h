#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace hm::game {

// Follows another canvas group's transparency, so a decoration fades with the panel it sits on.
class SoftEnable : public Behaviour {
    HM_COMPONENT(SoftEnable)

public:
    float animTime = 0.2f;
    Ref<CanvasGroup> ReferenceCanvasGroup;
    Ref<CanvasGroup> canvasGroup;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
};

} // namespace hm::game
