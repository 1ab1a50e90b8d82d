#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/menus/topbar/TopBarHandler.h"

namespace hm::game {

// Flies experience to the top bar as a burst of tokens (it sits on the top bar's object). The bar
// is told first, so it keeps its old values while the profile already holds the new experience,
// then advances by each token's share as it lands.
class XpToTopbarTransportHandler : public Behaviour {
    HM_COMPONENT(XpToTopbarTransportHandler)

public:
    // One token; carries a ResourceFlyToTargetInMenuHandler.
    Ref<GameObject> tokenTemplate;
    Ref<Transform> XpTransportTargetPosition;
    Ref<Transform> XpTransportSourcePosition;
    Vector3 TransportPositionOffset{0, 0, 0};
    float ZElementPositionStep = 0;
    bool AngleSwing = true;
    int NumberXpOfElements = 10;
    Ref<TopBarHandler> TopBar;

    // Call just before the experience is added to the profile.
    void AnimateXp(int Amount, int PlayerLevel, int PlayerXP);
    void XpReachTarget(int XpAmountTransported);

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

    void AnimateXps(int Amount);
    Coroutine tokenRoutine(int index, int share, float delay);
};

} // namespace hm::game
