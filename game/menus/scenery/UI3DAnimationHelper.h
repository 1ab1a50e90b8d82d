#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// Walks a menu figure along its waypoints and back, pausing in its idle pose at each end.
class UI3DAnimationHelper : public Behaviour {
    HM_COMPONENT(UI3DAnimationHelper)

public:
    Ref<GameObject> ObjectToMove;  // carries the legacy animation with the two clips
    Ref<Transform> target;
    float speed = 1;
    std::vector<Ref<GameObject>> targetList;
    int pos = 1;
    bool moveBack = false;
    bool Idle = false;
    std::string IdleAnim = "idle";
    std::string walkAnim = "walk";
    float IdleTime = 2;

    void update() override;

private:
    void rest();
    void play(const std::string& clip);
    Coroutine idleRoutine();
};

} // namespace hm::game
