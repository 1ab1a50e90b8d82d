#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace hm::game {

// Lets a vertical list drift from top to bottom by itself, stopping just above the bottom.
class ScrollRectAutoScroll : public Behaviour {
    HM_COMPONENT(ScrollRectAutoScroll)

public:
    float scrollSpeed = 0.05f;  // normalised units per second
    Ref<ScrollRect> _scrollRect;

    void start() override;
    void onEnable() override;
    void update() override;
};

} // namespace hm::game
