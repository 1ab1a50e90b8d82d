#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The compensation for a reset campaign: made from its template by the menu's start-up chain while
// the profile's reset flag is set; closing it (its claim button switches it off) pays the gems,
// clears the flag and removes the popup.
class GalaxyResetPopupHandler : public Behaviour {
    HM_COMPONENT(GalaxyResetPopupHandler)

public:
    static constexpr const char* kSource = "GalaxyReset";

    int gemsToClaim = 100;
    Ref<Text> ClaimButtonText;
    // Switches the popup off, which pays.
    Ref<Button> claimButton;

protected:
    void start() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    bool _claimed = false;
};

} // namespace hm::game
