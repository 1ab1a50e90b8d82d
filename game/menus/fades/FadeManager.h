#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The process-wide holder of the full-screen overlay that the purchase flow, the offer tiles and
// the sign-in buttons switch on while they wait for an answer from outside the game; they switch
// it off themselves.
class FadeManager : public Behaviour {
    HM_COMPONENT(FadeManager)

public:
    static FadeManager* Instance();

    Ref<GameObject> Fade;

protected:
    void awake() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    bool _isInstance = false;
};

} // namespace hm::game
