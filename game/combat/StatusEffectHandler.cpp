/*
 * Runs the timed status effects of one actor, each in a slot with its own end time, damage rate
 * and visual. applyStatusEffect starts or extends a slot and, for stun, stagger and freeze,
 * switches off the actor's attack, movement and AI. update deals the damage over time and, once a
 * slot has run out, hides its visual and calls effectEnded, which gives the actor back when no
 * stopping effect is left. reset clears everything at once for a pooled actor's next life.
 */
#include "game/combat/StatusEffectHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/text/Fields.h"
#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/enemies/AIHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

// ---- a slot ----

void StatusEffect::start(float duration, float dps) {
    // Resistance shortens the effect: at 0.25 a duration of 4 s becomes 3 s, and at 1 the effect
    // is over as it starts.
    const float end = Time::time() + (1.0f - resistance) * duration;
    // Only an effect still running keeps the stronger damage: a later application after the end
    // deals what it brings, not what an earlier one brought.
    _dps = isActive() ? std::max(_dps, dps) : dps;
    // Moved only after the damage is chosen, because isActive above has to see the old end. A new
    // application can extend an effect but not cut it short: with 3 s left, one of 1 s changes
    // nothing.
    _timestamp = std::max(_timestamp, end);
    // Tells update that the end of this effect still has to be handled, which it does once.
    shouldFinish = true;
}

bool StatusEffect::isActive() const { return Time::time() < _timestamp; }

void StatusEffect::end() {
    // Leaves shouldFinish alone, so update still hides the visual and releases the actor
    // afterwards.
    _timestamp = 0.0f;
    _dps = -1.0f;
}

// ---- the handler ----

bool StatusEffectHandler::isStoppingEffect(StatusEffectIds id) {
    return id == StatusEffectIds::STATUS_STUNNED || id == StatusEffectIds::STATUS_STAGGERED ||
           id == StatusEffectIds::STATUS_FROZEN;
}

void StatusEffectHandler::awake() {
    for (auto& e : effects) {
        // A copy of a live actor already carries its visuals (redirected to the copies).
        if (!e.effect && e.effectPrefab) makeVisual(e);
        if (GameObject* fx = e.effect.get()) fx->setActive(false);
    }
}

void StatusEffectHandler::makeVisual(StatusEffect& slot) {
    GameObject* prefab = slot.effectPrefab.get();
    if (!prefab) return;
    GameObject* fx = nullptr;
    // The frozen visual is fitted to the size of the actor's body and keeps its upright pose; the
    // others are turned so that their forward axis points up.
    if (slot.id == StatusEffectIds::STATUS_FROZEN) {
        fx = instantiate(prefab, Vector3::zero(), Quaternion::identity());
        if (!fx) return;
        if (auto* body = getComponentInChildren<SkinnedMeshRenderer>(true)) {
            const Vector3 s = fx->transform()->localScale();
            const Vector3 e = body->bounds().extents;
            fx->transform()->setLocalScale({s.x * e.x * kFrozenVisualScale, s.y * e.y * kFrozenVisualScale * 0.5f,
                                            s.z * e.z * kFrozenVisualScale});
        }
    } else {
        fx = instantiate(prefab, Vector3::zero(), Quaternion::lookRotation(Vector3::up()));
        if (!fx) return;
    }
    fx->transform()->setParent(transform(), false);
    // Part of the actor: on its layer, so rays and taps treat the visual like the body.
    fx->setLayerRecursively(gameObject()->layer());
    fx->transform()->setLocalPosition(slot.offset);
    // Multiplies the scale reached so far, so the slot's own scale comes on top of the fitting to
    // the body.
    fx->transform()->setLocalScale(Vector3::scale(fx->transform()->localScale(), slot.scale));
    fx->setActive(false);
    slot.effect = fx;
}

void StatusEffectHandler::start() { linkComponents(); }

// The cast is unchecked; it holds because linkComponents fills each of these fields from a lookup
// of exactly the type it is cast to.
AttackHandler* StatusEffectHandler::attack() const { return static_cast<AttackHandler*>(attackHandler.get()); }
MovementHandler* StatusEffectHandler::mover() const { return static_cast<MovementHandler*>(movementHandler.get()); }
HealthHandler* StatusEffectHandler::health() const { return static_cast<HealthHandler*>(healthHandler.get()); }
AIHandler* StatusEffectHandler::ai() const { return static_cast<AIHandler*>(aiHandler.get()); }

void StatusEffectHandler::linkComponents() {
    // Looked up again when gone: the hero's attack component changes with his weapon.
    if (!attackHandler) attackHandler = getComponent<AttackHandler>();
    if (!movementHandler) movementHandler = getComponent<MovementHandler>();
    if (!aiHandler) aiHandler = getComponent<AIHandler>();
    if (!healthHandler) healthHandler = getComponent<HealthHandler>();
}

// The first slot with the id wins. Null means the actor has no slot for this effect, and
// applyStatusEffect then does nothing to it.
StatusEffect* StatusEffectHandler::getEffect(StatusEffectIds id) {
    for (auto& e : effects)
        if (e.id == id) return &e;
    return nullptr;
}

const StatusEffect* StatusEffectHandler::getEffect(StatusEffectIds id) const {
    for (const auto& e : effects)
        if (e.id == id) return &e;
    return nullptr;
}

void StatusEffectHandler::applyStatusEffect(StatusEffectIds id, float duration, float dps, GameObject* attacker) {
    // One attacker is kept for all slots, so the remaining ticks of an earlier effect are credited
    // to whoever applied the latest one.
    _attacker = attacker;
    if (id == StatusEffectIds::STATUS_NONE) return;
    StatusEffect* e = getEffect(id);
    if (!e) return;
    if (GameObject* fx = e->effect.get()) fx->setActive(true);
    e->start(duration, dps);
    // Happens even if resistance has already ended the effect; shouldFinish is set by then, so the
    // next update lets the actor go again.
    if (isStoppingEffect(id)) stopActor();
}

bool StatusEffectHandler::isEffectActive(StatusEffectIds id) const {
    const StatusEffect* e = getEffect(id);
    return e && e->isActive();
}

bool StatusEffectHandler::hasActiveEffect() const {
    return std::any_of(effects.begin(), effects.end(), [](const StatusEffect& e) { return e.isActive(); });
}

bool StatusEffectHandler::isStopped() const {
    return isEffectActive(StatusEffectIds::STATUS_STUNNED) || isEffectActive(StatusEffectIds::STATUS_STAGGERED) ||
           isEffectActive(StatusEffectIds::STATUS_FROZEN);
}

bool StatusEffectHandler::actorIsDead() const {
    const HealthHandler* health = this->health();
    // The link may not have been made yet, and this const method cannot store it, so it looks the
    // component up for itself.
    if (!health) health = getComponent<HealthHandler>();
    return health && health->isDead();
}

void StatusEffectHandler::stopActor() {
    linkComponents();
    if (AttackHandler* attack = this->attack()) {
        attack->setEnabled(false);
        attack->stopAllCoroutines();
    }
    if (MovementHandler* mover = this->mover()) mover->setEnabled(false);
    if (AIHandler* ai = this->ai()) {
        ai->stopAnimation();
        ai->setEnabled(false);
    }
}

void StatusEffectHandler::resumeActor() {
    linkComponents();
    if (AttackHandler* attack = this->attack()) attack->setEnabled(true);
    if (MovementHandler* mover = this->mover()) mover->setEnabled(true);
    if (AIHandler* ai = this->ai()) {
        ai->startAnimation();
        ai->setEnabled(true);
    }
}

void StatusEffectHandler::effectEnded(StatusEffectIds id) {
    // With a stun of 1 s and a freeze of 3 s applied together, the end of the stun stops at the
    // isStopped test below, and the end of the freeze resumes the actor.
    if (!isStoppingEffect(id)) return;
    // Only the last stopping effect lets the actor go.
    if (isStopped()) return;
    if (actorIsDead()) {
        // A dead actor never takes up its weapon or its legs again; its handler AI alone comes
        // back, to finish the death.
        linkComponents();
        if (AIHandler* ai = this->ai()) ai->setEnabled(true);
        return;
    }
    resumeActor();
}

void StatusEffectHandler::update() {
    // An AI can be added after start. The component version limits the search to frames in which
    // the set of components has changed.
    if (!aiHandler && aiSearchedAt != gameObject()->componentsVersion()) {
        aiHandler = getComponent<AIHandler>();
        aiSearchedAt = gameObject()->componentsVersion();
    }
    HealthHandler* health = this->health();
    const float dt = Time::deltaTime();
    // Lets the loop find out, after a hit, whether this component still exists before it touches
    // the slots again.
    Ref<StatusEffectHandler> self(this);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        StatusEffect& e = effects[i];
        // Death ends the slots as the loop reaches them, and the finishing branch below then runs
        // for them in the same pass.
        if (health && health->isDead()) e.end();
        if (e.isActive()) {
            const float t = e.getTotalDps();
            if (t > 0.0f && health) {
                // Filled only when the attacker is the player, with the weapon active at the time
                // of the tick, which need not be the one held when the effect was applied.
                std::string source;
                LevelController* lc = LevelController::Instance();
                if (_attacker && lc && _attacker.get() == lc->player.get())
                    if (GameData* data = GameData::Instance())
                        if (const WeaponSpecs* gun = data->getActiveWeapon())
                            if (auto name = enumToName(gun->id)) source = std::string(*name);
                // The rate is per second, so a frame deals its share: 10 per second over 0.02 s is
                // 0.2.
                health->getHit(Vector3::zero(), t * dt, e.damageType, _attacker.get(), false, source, WeaponIds::NOT_SET);
                // A lethal tick may take the actor (and this component) out of play.
                if (!self || !isActiveAndEnabled()) return;
            }
        } else if (e.shouldFinish) {
            e.shouldFinish = false;
            if (GameObject* fx = e.effect.get()) fx->setActive(false);
            effectEnded(e.id);
        }
    }
}

void StatusEffectHandler::reset() {
    for (auto& e : effects) {
        e.end();
        // With the flag cleared, update will not call effectEnded for these slots, so the release
        // has to happen here.
        e.shouldFinish = false;
        if (GameObject* fx = e.effect.get()) fx->setActive(false);
    }
    // A pooled actor starts its new life free, whatever held it when its last one ended.
    bool stopping = false;
    for (const auto& e : effects) stopping = stopping || isStoppingEffect(e.id);
    // Decided by the slots the actor has, not by what was running. An actor without a stopping
    // slot was never stopped by this handler, so its components are left as they are.
    if (stopping) resumeActor();
    _attacker = nullptr;
}

} // namespace hm::game
