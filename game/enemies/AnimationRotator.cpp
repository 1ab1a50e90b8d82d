/*
 * Cycles through three states, one per clip, with _stamp holding the time the last clip was
 * started. The run and attack states wait for a delay since that stamp. A state whose clip or
 * component is missing passes on at the next update without touching the stamp.
 */
#include "game/enemies/AnimationRotator.h"

#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"
#include "game/enemies/AIHandler.h"

namespace hm::game {

void AnimationRotator::start() {
    _animation = getComponentInChildren<Animation>(true);
    _attackHandler = getComponent<AttackHandler>();
    _aiHandler = getComponent<AIHandler>();
    if (Animation* a = _animation.get()) a->play();
    _stamp = Time::time();
    _state = 0;
}

void AnimationRotator::update() {
    Animation* a = _animation.get();
    const AIHandler* ai = _aiHandler.get();
    const AttackHandler* attack = _attackHandler.get();
    const float now = Time::time();
    switch (_state) {
    case 0:
        if (!ai || !ai->run) {
            _state = 1;
        } else if (now - _stamp > kRunDelay) {
            if (a) a->play(ai->run->name());
            _stamp = now;
            _state = 1;
        }
        break;
    case 1:
        if (!attack || !attack->attackAnimation) {
            _state = 2;
        } else if (now - _stamp > kAttackDelay) {
            if (a) a->play(attack->attackAnimation->name());
            _stamp = now;
            _state = 2;
        }
        break;
    default:
        if (!ai || !ai->idle) {
            // Idle waits for the attack clip to finish instead of for a delay. Started at time 20,
            // it lets the run clip follow just after 25.
            _state = 0;
        } else if (!a || !a->isPlaying()) {
            _stamp = now;
            if (a) a->play(ai->idle->name());
            _state = 0;
        }
        break;
    }
}

} // namespace hm::game
