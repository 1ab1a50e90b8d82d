#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The coins counter of the mission's heads-up display: it slides down from above the top edge
// whenever coins are picked up, counts up to the coins collected in this mission and slides away
// 1.5 s (game time) after the last pick-up.
class CoinsGameplayDisplayer : public Behaviour {
    HM_COMPONENT(CoinsGameplayDisplayer)

public:
    static constexpr float kShownSeconds = 1.5f;

    Ref<Text> amountText;
    Ref<RectTransform> rectTransform;

    bool isShown = false;
    // Coins collected in this mission.
    int currentCoinsValue = 0;
    // The value shown, counting toward currentCoinsValue.
    int tailCoinsValue = 0;
    float lastValueChangedTimestamp = 0.0f;
    // The hidden position.
    float startAnchoredPositionY = 0.0f;

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    void onCoinsAmountChanged(int amount);
    void showTail(int value);
    bool _subscribed = false;
};

} // namespace hm::game
