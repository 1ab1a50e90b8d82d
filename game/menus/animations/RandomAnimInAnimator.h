#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Changes its animator to a random state of a list at random intervals (idle variety on menu
// figures); in a live-event scene it picks one state and keeps it.
class RandomAnimInAnimator : public Behaviour {
    HM_COMPONENT(RandomAnimInAnimator)

public:
    std::string forcedStartAnimation;
    float minTime = 3;
    float maxTime = 10;
    bool randomAnimOnStart = true;
    float startAnimTime = 0;
    bool liveEventScene = false;
    Ref<Animator> _animator;
    float currentTime = 0;  // seconds to the next change
    std::vector<std::string> randomAnimList;

    void onEnable() override;
    void update() override;

private:
    void playRandom();
    float nextInterval() const;
};

} // namespace hm::game
