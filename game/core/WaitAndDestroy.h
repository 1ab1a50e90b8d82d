#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Ends its object WaitTime seconds of real time after each time it is shown: destroyed, or only
// switched off for pooled objects.
class WaitAndDestroy : public Behaviour {
    HM_COMPONENT(WaitAndDestroy)

public:
    float WaitTime = 1.0f;
    bool DisableInsteadOfDestroy = false;

    void Restart();
    void DestroyOrDisable();
    void DestroyOrDisableNow() { DestroyOrDisable(); }

    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine delay();
    CoroutineHandle _routine;
};

} // namespace hm::game
