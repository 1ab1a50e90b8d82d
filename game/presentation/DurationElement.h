#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

namespace hm::game {

// A heads-up element that follows an owner object and shows how much of a timed effect is left
// (the freezing bullet's hold) as the fill of an image.
class DurationElement : public Behaviour {
    HM_COMPONENT(DurationElement)

public:
    Ref<Image> fillImage;
    Vector3 worldOffset{0, 2.6f, 0};

    void setOwner(GameObject* owner) { _owner = owner; }
    GameObject* owner() const { return _owner.get(); }
    // Fraction left, clamped to 0..1.
    void setFraction(float fraction);
    float fraction() const { return _fraction; }

protected:
    void lateUpdate() override;

private:
    Ref<GameObject> _owner;
    float _fraction = 1.0f;
};

} // namespace hm::game
