#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/time/Coroutine.h"
#include "game/objectives/Objective.h"

namespace hm::game {

// Makes an objective's props vanish once it is done: one after another they lift, turn grey, spin
// and shrink away, and a while later they are destroyed.
class PickupObjectiveEffect : public Behaviour {
    HM_COMPONENT(PickupObjectiveEffect)

public:
    static constexpr float kNextObjectDelay = 0.2f;
    static constexpr float kDestroyDelay = 3.5f;

    std::vector<Ref<GameObject>> objectsThatShouldBeAffected;
    Ref<Objective> objective;

    // Per affected object, its renderers' own materials.
    const std::vector<std::vector<std::shared_ptr<Material>>>& materials() const { return _materials; }
    bool effectStarted() const { return _started; }

    void destroyObjects();

protected:
    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void onObjectiveCompleted();
    Coroutine effectRoutine();

    std::vector<std::vector<std::shared_ptr<Material>>> _materials;
    bool _started = false;
};

} // namespace hm::game
