#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace hm::game {

// Exercises the whole ad chain in the developer scene "AdsTest": it starts the ad framework with
// the mediation implementation itself (consent on, a fake user id), loads an interstitial once
// the framework reports its start, and binds its three buttons straight to the framework. The game
// itself reaches ads only through the ad controller.
class AdTestIronSource : public Behaviour {
    HM_COMPONENT(AdTestIronSource)

public:
    Ref<Button> interstitial;
    Ref<Button> rewarded;
    Ref<Button> interLoaded;

protected:
    void start() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void OnAdInitialized(std::string message);
};

} // namespace hm::game
