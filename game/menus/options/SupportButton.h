#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/TWCustomerSupport.h"

namespace hm::game {

// The options panel's support button: opens the support page at the remote address.
class SupportButton : public Behaviour {
    HM_COMPONENT(SupportButton)

public:
    Ref<TWCustomerSupport> TWCS;

    void OnClick();

    bool usesFrameUpdates() const override { return false; }

protected:
    void start() override;
};

} // namespace hm::game
