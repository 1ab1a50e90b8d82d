#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/combat/HealthHandler.h"

namespace hm::game {

// The hero's arrival at the start of a mission: the map builder adds it once it has placed the
// hero. For three seconds of game time the hero drops in under a parachute, seen through the
// action-shot camera, with the aim stick and the skill slots locked; then the parachute goes, the
// controls are handed over and the component removes itself.
class ParachuteLandingAnimationHandler : public Behaviour {
    HM_COMPONENT(ParachuteLandingAnimationHandler)

public:
    static constexpr float kDescentTime = 2.0f;
    static constexpr float kSettleTime = 1.0f;
    static constexpr float kBarGrowTime = 1.0f;
    static constexpr float kShotOffset = 15.0f;
    static constexpr const char* kBoneName = "Spine_03";
    static constexpr const char* kParachuteResource = "ParachuteLandingAnimation";

    GameObject* parachute() const { return _parachute.get(); }
    bool controlsLocked() const { return _locked; }

    // Locks or frees the aim stick and the three hero skill slots.
    static void setControlsInteractable(bool interactable);

protected:
    void start() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine landing();

    Ref<GameObject> _parachute;
    Ref<Animator> playerAnimator;
    Ref<HealthHandler> healthHandler;
    Vector3 _barScale = Vector3::one();
    bool _locked = false;
};

} // namespace hm::game
