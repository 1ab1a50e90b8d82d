/*
 * Times the frog's special moves and carries them out. Once a frame update() checks that no move
 * is running and that the pause is over, measures the distance to the target and starts
 * moveRoutine(), which turns the frog, strikes and sets the time of the next move. _move is the
 * lock between the two: update() sets it and the coroutine clears it at its end. Damage goes
 * through FrogBehaviourHelper or, for the tongue, through a callback handed to FrogTongueHandler.
 */
#include "game/enemies/FrogAI.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/FrogAreaAttackIndicator.h"
#include "game/enemies/FrogBehaviourHelper.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void FrogAI::reset() {
    AIHandler::reset();
    _move = Move::NONE;
    _nextMoveTime = Time::time() + movePause;
    if (ParticleSystem* flames = breathFlames.get()) flames->stop();
}

// Ranges are tested from the nearest outward, so they must ascend. With the defaults a target 7
// units off fails 7 <= 5 and passes 7 <= 8.5, which gives BREATH; beyond 18 there is no move.
FrogAI::Move FrogAI::moveFor(float distance) const {
    if (distance <= smashRange) return Move::SMASH;
    if (distance <= breathRange) return Move::BREATH;
    if (distance <= tongueRange) return Move::TONGUE;
    return Move::NONE;
}

GameObject* FrogAI::target() const {
    const AttackHandler* attack = _attackHandler.get();
    GameObject* t = attack ? attack->getTarget() : nullptr;
    if (!t) {
        const LevelController* level = LevelController::Instance();
        t = level ? level->player.get() : nullptr;
    }
    // A dead or inactive target gives null here; the hero stands in only when the attack handler
    // names nobody.
    if (!t || !t->activeInHierarchy()) return nullptr;
    if (const auto* h = t->getComponent<HealthHandler>(); h && h->isDead()) return nullptr;
    return t;
}

void FrogAI::update() {
    AIHandler::update();
    const HealthHandler* health = _healthHandler.get();
    if (!gameObject()->activeInHierarchy() || (health && health->isDead()) || !spawnFinished()) return;
    if (_move != Move::NONE || Time::time() < _nextMoveTime) return;
    GameObject* t = target();
    if (!t) return;
    const Move move = moveFor(Vector3::distance(transform()->position(), t->transform()->position()));
    // _nextMoveTime is left alone, so the test repeats every frame and a move starts as soon as
    // the target is in range.
    if (move == Move::NONE) return;
    _move = move;
    startCoroutine(moveRoutine(move));
}

Coroutine FrogAI::turnToward(Ref<Transform> t) {
    Coroutine turning = FrogBehaviourHelper::RotateTowardTargetRoutine(Ref<Transform>(transform()), t, turnSpeed, 0.97f);
    co_await std::move(turning);
}

Coroutine FrogAI::moveRoutine(Move move) {
    // The legs and the plain attack rest while a move runs.
    lockInternalState(10.0f);
    setMoverEnabled(false);
    setAttackEnabled(false);
    GameObject* t = target();
    // Held as a Ref because the target may be destroyed while the coroutine is suspended.
    Ref<Transform> aim(t ? t->transform() : nullptr);
    if (aim) {
        Coroutine turning = turnToward(aim);
        co_await std::move(turning);
    }
    float pause = movePause;
    if (move == Move::SMASH) {
        // Computed after the turn and with the same 3 units forward as applyDamage(), so the ring
        // marks where the blow lands.
        const Vector3 centre = transform()->position() + transform()->forward() * 3.0f;
        if (GameObject* tpl = Resources::load<GameObject>("Prefabs/FrogAreaAttackIndicator"))
            if (GameObject* ring = instantiate(tpl, Vector3(centre.x, 0.05f, centre.z), Quaternion::identity())) {
                ring->transform()->setLocalScale(Vector3::one() * 2.0f);
                if (auto* warning = ring->getComponent<FrogAreaAttackIndicator>()) warning->ExplosionTime = smashWarningTime;
                ring->setActive(true);
                destroy(ring, smashWarningTime + 1.0f);
            }
        co_await waitForSeconds(smashWarningTime);
        FrogBehaviourHelper::applyDamage(gameObject(), smashDamage);
        if (LevelController* level = LevelController::Instance()) level->SetCameraShake(1.5f, 8.0f, 0.3f, true);
    } else if (move == Move::BREATH) {
        ParticleSystem* flames = breathFlames.get();
        if (flames) flames->play();
        // Each tick waits first, then hurts. The defaults give 8 ticks of 0.2 x 14 = 2.8 damage,
        // 22.4 for a target that stays in the cone. breathInterval must be above zero, or burnt
        // would never grow.
        for (float burnt = 0.0f; burnt < breathTime; burnt += breathInterval) {
            co_await waitForSeconds(breathInterval);
            FrogBehaviourHelper::applyBreathDamage(gameObject(), breathInterval, breathFlames.get(), breathAngle,
                                                   breathLength, breathDamagePerSecond);
        }
        if (ParticleSystem* f = breathFlames.get()) f->stop();
    } else if (move == Move::TONGUE) {
        if (FrogTongueHandler* handler = tongue.get(); handler && aim) {
            Ref<GameObject> self(gameObject());
            bool caught = false;
            const float damage = tongueDamage;
            // caught can be captured by reference because this coroutine, which owns it, waits
            // until the grab has ended.
            Coroutine grab = handler->TryGrabTarget(aim, [self, aim, damage, &caught] {
                caught = true;
                if (Transform* victim = aim.get())
                    if (auto* h = victim->gameObject()->getComponent<HealthHandler>())
                        h->getHit(Vector3::zero(), damage, DamageType::TYPE_DEFAULT, self.get());
            });
            co_await std::move(grab);
            // A hero pulled in is smashed before he gets away.
            if (caught) pause = 0.4f;
        }
    }
    _move = Move::NONE;
    _nextMoveTime = Time::time() + pause;
    lockInternalState(0.0f);
}

} // namespace hm::game
