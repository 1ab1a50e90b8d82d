#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The rate-us prompt, the last popup of the menu's queue. Any way out of it (rate, close, the back
// key) marks it as seen, so a profile meets it once.
class RateUsPopupHandler : public Behaviour {
    HM_COMPONENT(RateUsPopupHandler)

public:
    // Hidden to close the prompt.
    Ref<GameObject> PopupContainer;

    void RateUsButtonClicked();
    void CloseButtonClicked();

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
