#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Grows an actor's blob shadow in when it appears and shrinks it away on request (a hero lifted
// off by the helicopter).
class ShadowBlobHandler : public Behaviour {
    HM_COMPONENT(ShadowBlobHandler)

public:
    Ref<GameObject> ShadowBlob;
    Vector3 localScaleDefault{1, 1, 1};

    void ScaleIn(float delayTime, float time);
    void ScaleOut(float delayTime, float time);
    void Show(bool state);

    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine scaleRoutine(float delayTime, float time, bool in);
};

} // namespace hm::game
