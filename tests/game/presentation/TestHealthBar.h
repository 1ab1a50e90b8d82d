#pragma once

// A health bar as the enemy templates build it (trail and fill 100 wide, a number), for the tests
// that drive one directly.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/HealthBar.h"

namespace hm::test {

// Made before it wakes, then full at maxHealth.
inline game::HealthBar* makeTestHealthBar(float maxHealth) {
    GameObject* go = GameObject::create("Bar");
    go->setActive(false);
    auto* bar = go->addComponent<game::HealthBar>();
    for (const char* name : {"Trail", "Fill"}) {
        RectTransform* rect = RectTransform::create(name, go->transform());
        rect->setPivot(Vector2(0, 0.5f));
        rect->setSizeDelta(Vector2(100, 10));
        (std::string(name) == "Fill" ? bar->fillImage : bar->decreasedHealthImage) =
            rect->gameObject()->addComponent<Image>();
    }
    bar->healthText = GameObject::create("Value", go->transform())->addComponent<Text>();
    go->setActive(true);
    bar->SetMaxHealth(maxHealth);
    bar->SetActualHealth(maxHealth);
    return bar;
}

// A bar image's drawn width.
inline float barWidth(const Image* image) {
    return dynamic_cast<const RectTransform*>(image->transform())->rect().width;
}

} // namespace hm::test
