#pragma once

// The little interface pieces the SDK stand-ins build their panels from (the ad player, the store
// sheet): a placed rectangle and a centred label that takes no presses.

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hm::platform::stand_in {

inline RectTransform* rect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 position = {}, Vector2 size = {}) {
    RectTransform* r = RectTransform::create(name, parent);
    r->setAnchors(anchorMin, anchorMax);
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return r;
}

// A rectangle hung from one anchor point.
inline RectTransform* anchoredRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                   Vector2 size) {
    return rect(name, parent, anchor, anchor, position, size);
}

inline Text* label(RectTransform* r, const std::string& value, int fontSize, Color color) {
    auto* t = r->gameObject()->addComponent<Text>();
    t->setText(value);
    t->setFontSize(fontSize);
    t->setAlignment(TextAnchor::MiddleCenter);
    t->setColor(color);
    t->raycastTarget = false;
    return t;
}

} // namespace hm::platform::stand_in
