#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/campaign/HunterPointsSettings.h"

namespace hm::game {

// The menu's hunter-points button: progress towards the current goal, and a pulsing highlight once
// the goal is reached. Its press opens the hunter-points popup.
class HunterPopupButton : public Behaviour {
    HM_COMPONENT(HunterPopupButton)

public:
    Ref<HunterPointsSettings> hunterPointsSettings;
    Ref<Slider> progressBar;
    Ref<Text> progressText;
    Ref<Image> claimAnimation;
    float animationTime = 0.5f;

    void UpdateView();
    bool isPulsing() const { return _pulse != nullptr; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void subscribe();
    void goalChanged(int index);
    void stopPulse();

    Color _claimColor{1, 1, 1, 1};
    tween::SequencePtr _pulse;
    bool _subscribed = false;
    bool _colorCached = false;
};

} // namespace hm::game
