#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A health bar: a fill image, a trailing "decrease" image that catches up after a hit, and an
// optional number. Used over actors (world bars), for the hero's HUD bar and for the machine gun's
// spin-up bar. The fill and decrease images use their fill amount (a filled image), so the
// "start widths" are the full fill fractions the images had when measured.
class HealthBar : public Behaviour {
    HM_COMPONENT(HealthBar)

public:
    float maxHealth = 100.0f;
    // The shown number is the health times this (the floating damage numbers use ×10 too).
    float displayedHealthValueMultiplier = 1.0f;
    // Seconds the decrease image takes to catch up with the fill (game time).
    float decreaseDuration = 0.4f;

    Ref<Image> fillImage;
    Ref<Image> decreaseImage;
    Ref<Text> healthText;

    // (delta lowered, new fill fraction)
    Event<float, float> onHealthChanged;

    // Measures the full fill of the fill and decrease images.
    void InitializeStartWidths();
    // A positive maximum (a non-positive or non-finite value is refused and logged); the shown
    // health is clamped into the new range.
    void SetMaxHealth(float value);
    // Shows the health at once: running tweens stop, fill and text update.
    void SetActualHealth(float value);
    // Lowers the shown health by delta (a negative delta raises it), clamped to 0..maxHealth,
    // then notifies onHealthChanged with the delta and the new fill fraction.
    void ChangeHealth(float delta);
    // Shows max(0, ceil(multiplier × value)).
    void UpdateHealthText(float value);
    Color GetFillColor() const;
    void SetFillColor(Color fillColor);
    void SetTextColor(Color textColor);
    Transform* GetTextTransform() const;

    float actualHealth() const { return _actualHealth; }
    // Health / maxHealth in 0..1.
    float fillFraction() const;

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void applyFill(bool animateDecrease);

    float _actualHealth = 100.0f;
    float _fillStartWidth = 1.0f;
    float _decreaseStartWidth = 1.0f;
    bool _widthsMeasured = false;
};

} // namespace hm::game
