#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"

namespace hm {
class ParticleSystem;
}

namespace hm::game {

// The stars a mission just won fly into the star-reward chest; runs each time it is switched on.
class ChapterChestStarsAnimation : public Behaviour {
    HM_COMPONENT(ChapterChestStarsAnimation)

public:
    // One pivot per animated star (at least three) and the star picture in each.
    std::vector<Ref<Transform>> StarsParents;
    std::vector<Ref<Transform>> StarsIcons;
    Ref<Transform> Chest3D;
    Ref<::hm::ParticleSystem> ChestParticles;
    Ref<Transform> StarsAmountText;
    Event<> StarsAddingAnimEnded;

    // The fan angle of star i of a (degrees around the view axis).
    static float starAngle(int i, int a) { return static_cast<float>(a - 1) * 17.5f - 35.0f * static_cast<float>(i); }

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine run(int stars);

    Vector3 initialStarScale = Vector3::one();
};

} // namespace hm::game
