#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

// Switches off the elements of a long horizontal list that are scrolled out of view, and on again
// when they come back, so only what can be seen is drawn.
class DisableWhenInvisibleOnScroll : public Behaviour {
    HM_COMPONENT(DisableWhenInvisibleOnScroll)

public:
    struct ElementInfo {
        float Padding = 0;
        Ref<RectTransform> rect;
    };

    Ref<RectTransform> Viewport;
    Ref<RectTransform> ScrollContent;
    std::vector<Ref<RectTransform>> ElementsToDisable;
    Ref<Transform> ElementsParent;
    std::vector<ElementInfo> elements;  // in list order, one per element
    float viewportWidth = 0;

    void start() override { Init(); }
    void lateUpdate() override;
    virtual void Init();
};

} // namespace hm::game
