#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/TrackedEvent.h"

namespace hm::game {

// An animated bar: a fill, a decrease trail behind it that catches up half a second after a hit,
// and a number (the value times `displayedHealthValueMultiplier`, rounded up). The health component
// drives one per actor; the hero's shooting drives another as the machine gun's heat bar.
//
// The fill and the trail are sized by width: a fraction f makes the image f times the width it had
// when the bar measured it, so their rectangles should grow from the left (pivot x = 0).
class HealthBar : public Behaviour {
    HM_COMPONENT(HealthBar)

public:
    Ref<Image> fillImage;
    Ref<Image> decreasedHealthImage;
    Ref<Text> healthText;
    tween::Ease textTweenEase = tween::Ease::OutExpo;
    float textTweenDuration = 0.2f;
    tween::Ease fillTweenEase = tween::Ease::OutExpo;
    float fillTweenDuration = 0.2f;
    tween::Ease decreaseTweenEase = tween::Ease::OutExpo;
    float decreaseTweenDuration = 0.2f;
    float decreaseTweenDelay = 0.5f;
    float displayedHealthValueMultiplier = 10.0f;
    float maxHealth = 0.0f;
    float actualHealth = 0.0f;
    float fillImageWidth = 0.0f;
    float decreasedHealthImageWidth = 0.0f;

    // (delta lowered, new fraction of the maximum)
    TrackedEvent<float, float> onHealthChange;

    // Records the full widths of the trail and the fill from their current widths.
    void InitializeStartWidths();
    // A positive, finite maximum; anything else is refused and logged (a bar over 0 would divide
    // by it).
    void SetMaxHealth(float value);
    // Jumps to `value`: running animations stop, fill, trail and number show it at once.
    void SetActualHealth(float value);
    // Lowers the value by `delta` (a negative delta raises it), clamped to 0..maxHealth, then
    // animates the fill, the trail and the number through onHealthChange.
    void ChangeHealth(float delta);
    // Shows max(0, ceil(multiplier × value)).
    void UpdateHealthText(float value);
    Color GetFillColor() const;
    void SetFillColor(Color fillColor);
    void SetTextColor(Color textColor);
    Transform* GetTextTransform() const;

    float fillAmount() const { return fillAmountValue; }
    void setFillAmount(float f);
    float decreasedAmount() const { return decreasedAmountValue; }
    void setDecreasedAmount(float f);
    // actualHealth / maxHealth, 0 without a positive maximum.
    float fillFraction() const;
    // The number the label shows (before the label exists too).
    int shownNumber() const { return _shownNumber; }

    const tween::TweenPtr& lastFillTween() const { return _lastFillTween; }
    const tween::TweenPtr& lastDecreaseTween() const { return _lastDecreaseTween; }
    const tween::TweenPtr& lastTextTween() const { return _lastTextTween; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void animateFill(float delta, float fraction);
    void animateDecrease(float delta, float fraction);
    void animateText(float delta, float fraction);
    void showNumber(float value);

    float fillAmountValue = 0.0f;
    float decreasedAmountValue = 0.0f;
    int _shownNumber = 0;
    tween::TweenPtr _lastFillTween;
    tween::TweenPtr _lastDecreaseTween;
    tween::TweenPtr _lastTextTween;
};

} // namespace hm::game
