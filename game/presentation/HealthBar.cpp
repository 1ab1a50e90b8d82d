#include "game/presentation/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/RelayTweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/NumberToStringPool.h"

namespace hm::game {

namespace {

float widthOf(const Image* image) {
    if (!image) return 0.0f;
    const auto* rect = componentCast<RectTransform>(image->transform());
    return rect ? rect->rect().width : 0.0f;
}

void setWidth(Image* image, float width) {
    if (!image) return;
    if (auto* rect = componentCast<RectTransform>(image->transform()))
        rect->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, std::max(0.0f, width));
}

} // namespace

void HealthBar::awake() {
    InitializeStartWidths();
    if (fillImage) onHealthChange.add(this, &HealthBar::animateFill);
    if (decreasedHealthImage) onHealthChange.add(this, &HealthBar::animateDecrease);
    if (healthText) onHealthChange.add(this, &HealthBar::animateText);
}

void HealthBar::InitializeStartWidths() {
    if (decreasedHealthImage) decreasedHealthImageWidth = widthOf(decreasedHealthImage.get());
    if (fillImage) fillImageWidth = widthOf(fillImage.get());
}

void HealthBar::setFillAmount(float f) {
    fillAmountValue = f;
    setWidth(fillImage.get(), f * fillImageWidth);
}

void HealthBar::setDecreasedAmount(float f) {
    decreasedAmountValue = f;
    setWidth(decreasedHealthImage.get(), f * decreasedHealthImageWidth);
}

float HealthBar::fillFraction() const {
    if (!(maxHealth > 0.0f)) return 0.0f;
    return std::clamp(actualHealth / maxHealth, 0.0f, 1.0f);
}

void HealthBar::SetMaxHealth(float value) {
    if (!std::isfinite(value) || value <= 0.0f) {
        Debug::logError("HealthBar.SetMaxHealth: refused maximum " + std::to_string(value) + " on " +
                        (gameObject() ? gameObject()->name() : std::string("?")));
        return;
    }
    maxHealth = value;
}

void HealthBar::SetActualHealth(float value) {
    actualHealth = std::isfinite(value) ? value : 0.0f;
    tween::Tweens::kill(this);
    const float f = fillFraction();
    setFillAmount(f);
    setDecreasedAmount(f);
    UpdateHealthText(actualHealth);
}

void HealthBar::ChangeHealth(float delta) {
    if (!std::isfinite(delta)) return;
    actualHealth = std::clamp(actualHealth - delta, 0.0f, std::max(0.0f, maxHealth));
    onHealthChange.invoke(delta, fillFraction());
}

void HealthBar::UpdateHealthText(float value) {
    if (healthText) showNumber(value);
}

void HealthBar::showNumber(float value) {
    const float shown = std::ceil(displayedHealthValueMultiplier * value);
    // Far beyond any health: the text stays readable instead of overflowing an int.
    _shownNumber = std::isfinite(shown) ? static_cast<int>(std::clamp(shown, 0.0f, 2.0e9f)) : 0;
    if (Text* text = healthText.get()) text->setText(NumberToStringPool::Get()[_shownNumber]);
}

namespace {

using Relay = tween::RelayTweener<float>;

// The bar's running relay of one kind (kept in `kept`), made again after SetActualHealth or a kill
// ended it.
Relay& relayOf(HealthBar* bar, tween::TweenPtr& kept, Relay::Getter getter, Relay::Setter setter) {
    if (!kept || !kept->IsActive()) {
        auto made = Relay::create(std::move(getter), std::move(setter));
        made->guard = bar;
        made->SetTarget(bar);
        kept = made;
    }
    return static_cast<Relay&>(*kept);
}

} // namespace

// A bar is hit many times a second: each hit gives the bar's running relay of each kind a new leg
// instead of making three tweens, and a leg takes over from the one before it once its delay is
// over, as a fresh tween killing its predecessor on start would. The getters and setters hold the
// bar by plain pointer (small enough to stay inside the std::function); the relay's target and
// guard are the bar, checked before every step and before a value is shown, so a relay whose bar
// is gone is killed before it reads or writes anything.
void HealthBar::animateFill(float /*delta*/, float fraction) {
    HealthBar* bar = this;
    relayOf(this, _lastFillTween, [bar] { return bar->fillAmount(); }, [bar](const float& v) { bar->setFillAmount(v); })
        .retarget(fraction, fillTweenDuration, 0.0f, fillTweenEase);
}

void HealthBar::animateDecrease(float /*delta*/, float fraction) {
    HealthBar* bar = this;
    relayOf(this, _lastDecreaseTween, [bar] { return bar->decreasedAmount(); },
            [bar](const float& v) { bar->setDecreasedAmount(v); })
        .retarget(fraction, decreaseTweenDuration, decreaseTweenDelay, decreaseTweenEase);
}

void HealthBar::animateText(float /*delta*/, float /*fraction*/) {
    HealthBar* bar = this;
    const float multiplier = displayedHealthValueMultiplier != 0.0f ? displayedHealthValueMultiplier : 1.0f;
    const float from = static_cast<float>(_shownNumber) / multiplier;
    relayOf(this, _lastTextTween, nullptr, [bar](const float& v) { bar->showNumber(v); })
        .retargetFrom(from, actualHealth, textTweenDuration, 0.0f, textTweenEase);
}

Color HealthBar::GetFillColor() const { return fillImage ? fillImage->color() : Color(1, 1, 1, 1); }

void HealthBar::SetFillColor(Color fillColor) {
    if (fillImage) fillImage->setColor(fillColor);
}

void HealthBar::SetTextColor(Color textColor) {
    if (healthText) healthText->setColor(textColor);
}

Transform* HealthBar::GetTextTransform() const { return healthText ? healthText->transform() : nullptr; }

} // namespace hm::game
