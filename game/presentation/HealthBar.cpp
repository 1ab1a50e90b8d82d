#include "game/presentation/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Debug.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void HealthBar::awake() {
    if (!_widthsMeasured) InitializeStartWidths();
    _actualHealth = maxHealth;
}

void HealthBar::InitializeStartWidths() {
    _fillStartWidth = fillImage ? fillImage->fillAmount() : 1.0f;
    _decreaseStartWidth = decreaseImage ? decreaseImage->fillAmount() : 1.0f;
    // A bar authored empty would never show anything: measure it as full.
    if (!(_fillStartWidth > 0.0f)) _fillStartWidth = 1.0f;
    if (!(_decreaseStartWidth > 0.0f)) _decreaseStartWidth = 1.0f;
    _widthsMeasured = true;
}

void HealthBar::SetMaxHealth(float value) {
    if (!std::isfinite(value) || value <= 0.0f) {
        Debug::logError("HealthBar.SetMaxHealth: refused maximum " + std::to_string(value) + " on " +
                        (gameObject() ? gameObject()->name() : std::string("?")));
        return;
    }
    maxHealth = value;
    _actualHealth = std::clamp(_actualHealth, 0.0f, maxHealth);
    applyFill(false);
    UpdateHealthText(_actualHealth);
}

void HealthBar::SetActualHealth(float value) {
    tween::Tweens::kill(this);
    _actualHealth = std::isfinite(value) ? std::clamp(value, 0.0f, maxHealth) : 0.0f;
    applyFill(false);
    UpdateHealthText(_actualHealth);
}

void HealthBar::ChangeHealth(float delta) {
    if (!std::isfinite(delta)) return;
    _actualHealth = std::clamp(_actualHealth - delta, 0.0f, maxHealth);
    applyFill(delta > 0.0f);
    UpdateHealthText(_actualHealth);
    onHealthChanged.invoke(delta, fillFraction());
}

void HealthBar::UpdateHealthText(float value) {
    if (!healthText) return;
    const float shown = std::ceil(displayedHealthValueMultiplier * value);
    const long long number = std::isfinite(shown) ? static_cast<long long>(std::max(0.0f, shown)) : 0;
    healthText->setText(std::to_string(number));
}

Color HealthBar::GetFillColor() const { return fillImage ? fillImage->color() : Color(1, 1, 1, 1); }

void HealthBar::SetFillColor(Color fillColor) {
    if (fillImage) fillImage->setColor(fillColor);
}

void HealthBar::SetTextColor(Color textColor) {
    if (healthText) healthText->setColor(textColor);
}

Transform* HealthBar::GetTextTransform() const { return healthText ? healthText->transform() : nullptr; }

float HealthBar::fillFraction() const { return maxHealth > 0.0f ? std::clamp(_actualHealth / maxHealth, 0.0f, 1.0f) : 0.0f; }

void HealthBar::applyFill(bool animateDecrease) {
    const float f = fillFraction();
    if (fillImage) fillImage->setFillAmount(f * _fillStartWidth);
    if (!decreaseImage) return;
    const float target = f * _decreaseStartWidth;
    if (!animateDecrease || decreaseImage->fillAmount() <= target) {
        decreaseImage->setFillAmount(target);
        return;
    }
    // The trail catches up with the fill so the size of the hit stays readable for a moment.
    tween::Tweens::kill(this);
    Ref<Image> image = decreaseImage;
    tween::Tweens::to<float>([image] { return image ? image->fillAmount() : 0.0f; },
                              [image](const float& v) {
                                  if (image) image->setFillAmount(v);
                              },
                              target, decreaseDuration)
        ->SetTarget(this);
}

} // namespace hm::game
