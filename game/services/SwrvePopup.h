#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The in-app message canvas of the analytics SDK: one persistent copy, which installs the SDK's
// global message listener at its first frame and keeps the canvas hidden until a message shows.
class SwrvePopup : public Behaviour {
    HM_COMPONENT(SwrvePopup)

public:
    Ref<GameObject> canvas;  // set on the template

    static SwrvePopup* Instance();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
