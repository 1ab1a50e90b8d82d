#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

// Two stripes that slide in from the top and bottom edges (45 units each way) in one second of
// real time, driven by controls or animation events.
class CinemaStripes : public Behaviour {
    HM_COMPONENT(CinemaStripes)

public:
    Ref<RectTransform> TopStripe;
    Ref<RectTransform> BottonStripe;
    float animation = 0.0f;
    bool animTarget = false;

    void Close() { animTarget = true; }
    void Open() { animTarget = false; }

protected:
    void update() override;
};

} // namespace hm::game
