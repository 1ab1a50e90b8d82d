#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A currency counter of the mission's heads-up display. It waits out of sight above the top edge
// (its rectangle anchored at the top) until something happens to its currency: the end screens
// slide it in when the player may spend, a pick-up slides it in for a moment. It can also shake its
// number red to say the player lacks this currency.
class CurrencyGameplayHandler : public Behaviour {
    HM_COMPONENT(CurrencyGameplayHandler)

public:
    float _tweenDelay = 0.75f;
    Ref<Image> counter;
    Ref<Text> countText;

    // Slides into view.
    void ShowCurrencyCounter();
    // Slides out of view.
    void HideCounter();
    // Shakes the number red and plays the lack-of-currency sound; a signal still running is not
    // restarted.
    void ShowLackOfCurrency();

    // The number the counter shows now.
    int shownAmount() const { return _shown; }
    // The counter is in view or on its way there.
    bool isShowing() const { return _showing; }
    RectTransform* getCounterRect() const { return counterRect.get(); }

protected:
    // Records the counter's rectangle and puts it above the top edge.
    void Init();
    // Waits 3 s of real time, then slides the counter away.
    Coroutine delayedHide();
    void showNumber(int value);
    bool usesFrameUpdates() const override { return false; }

    Ref<RectTransform> counterRect;
    Vector3 startPos{0, 0, 0};
    Vector3 startScale{0, 0, 0};

private:
    int _shown = 0;
    bool _showing = false;
};

} // namespace hm::game
