#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace hm::game {

// Steps the tint of a background mesh in or out, one small step per pause of real time (menu
// backdrops behind popups).
class BackgroundFade : public Behaviour {
    HM_COMPONENT(BackgroundFade)

public:
    Ref<MeshRenderer> currentMeshRenderer;
    Color visibleColor = Color(1, 1, 1, 1);
    Color invisibleColor = Color(1, 1, 1, 0);

    static int TintColorId();

    Coroutine FadeIn(float waitTime);
    Coroutine FadeOut(float waitTime);

    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
