#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// Makes a label or an image throb (and optionally blink) to draw the eye.
class ScalePulse : public Behaviour {
    HM_COMPONENT(ScalePulse)

public:
    float amount = 0.0f;
    float alpha = 0.0f;
    float alphaSpeed = 0.0f;
    float alphaOffset = 0.0f;
    Ref<Image> _image;
    Ref<Text> _text;
    Color _color = Color::white();
    Vector3 originalScale{1, 1, 1};

    void start() override;
    void update() override;
};

} // namespace hm::game
