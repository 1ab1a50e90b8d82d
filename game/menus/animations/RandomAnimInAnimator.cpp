/*
 * Plays a random state from the list on enable, then again whenever a countdown runs out. In a
 * live-event scene the countdown is never used, so the state picked on enable stays.
 */
#include "game/menus/animations/RandomAnimInAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace hm::game {

float RandomAnimInAnimator::nextInterval() const { return Random::range(minTime, maxTime); }

void RandomAnimInAnimator::playRandom() {
    if (!_animator || randomAnimList.empty()) return;
    _animator->play(randomAnimList[static_cast<std::size_t>(Random::range(0, static_cast<int>(randomAnimList.size())))]);
}

void RandomAnimInAnimator::onEnable() {
    if (!_animator) _animator = gameObject()->getComponent<Animator>();
    if (liveEventScene) {
        playRandom();
        return;
    }
    // The animator is left alone here until the first countdown ends.
    if (!randomAnimOnStart) {
        currentTime = nextInterval();
        return;
    }
    if (!forcedStartAnimation.empty()) {
        if (_animator) _animator->play(forcedStartAnimation);
    } else {
        playRandom();
    }
    // A positive startAnimTime sets only the first wait; later ones are drawn between minTime and
    // maxTime.
    currentTime = startAnimTime > 0 ? startAnimTime : nextInterval();
}

void RandomAnimInAnimator::update() {
    if (liveEventScene) return;
    currentTime -= Time::deltaTime();
    if (currentTime > 0) return;
    playRandom();
    currentTime = nextInterval();
}

} // namespace hm::game
