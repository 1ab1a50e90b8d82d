#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

// One arrow of a charge warning: it lies flat on a world-space canvas, points at its target and
// fades in after its delay.
class ChargeIndicatorArrow : public Behaviour {
    HM_COMPONENT(ChargeIndicatorArrow)

public:
    Ref<RectTransform> Arrow;
    Ref<GameObject> Target;
    bool UseTargetDirectionInsteadOfTargetPosition = false;
    float StartDelay = 0.0f;
    float ShowTime = 1.0f;

    void SetTarget(GameObject* target) { Target = target; }
    void SetDelay(float seconds) { StartDelay = seconds; }
    void SetShowTime(float seconds) { ShowTime = seconds; }
    void SetColor(Color color);
    void SetPositionOffset(float offset);

    Image* image() const { return _image.get(); }

protected:
    void onEnable() override;
    void update() override;

private:
    static Coroutine fadeIn(Ref<ChargeIndicatorArrow> self, float delay);
    Image* findImage();

    Ref<Image> _image;
    Color _color = Color::white();
    bool _hasColor = false;
};

} // namespace hm::game
