#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The short hint naming the planet to play, shown when a planet further on is pressed.
class NextPlanetToPlayHint : public Behaviour {
    HM_COMPONENT(NextPlanetToPlayHint)

public:
    Ref<Text> HintText;
    Ref<::hm::CanvasGroup> CanvasGroup;

    void Show();

protected:
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void killTweens(bool complete);
};

} // namespace hm::game
