#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace hm::game {

// One navigation dot: brighter and larger while on.
class NavigationDot : public Behaviour {
    HM_COMPONENT(NavigationDot)

public:
    Ref<Image> CircleIcon;
    float animValue = 0;
    bool isActive = false;

    void SetActive(bool active);
    // Draws the dot for a value between off (0) and on (1).
    void apply(float value);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
