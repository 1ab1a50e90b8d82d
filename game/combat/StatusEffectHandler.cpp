#include "game/combat/StatusEffectHandler.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"

namespace hm::game {

void StatusEffect::start(float duration, float dps) {
    const float d = std::max(0.0f, duration) * (1.0f - resistance);
    _timestamp = Time::time() + d;
    _dps = dps;
    shouldFinish = true;
}

bool StatusEffect::isActive() const { return Time::time() < _timestamp; }

void StatusEffect::end() {
    _timestamp = 0.0f;
    _dps = -1.0f;
}

bool StatusEffectHandler::isStoppingEffect(StatusEffectIds id) {
    return id == StatusEffectIds::STATUS_STUNNED || id == StatusEffectIds::STATUS_STAGGERED ||
           id == StatusEffectIds::STATUS_FROZEN;
}

void StatusEffectHandler::awake() {
    for (auto& e : effects)
        if (GameObject* fx = e.effect.get()) fx->setActive(false);
}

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
    _attacker = attacker;
    if (id == StatusEffectIds::STATUS_NONE) return;
    StatusEffect* e = getEffect(id);
    if (!e) return;
    if (GameObject* fx = e->effect.get()) fx->setActive(true);
    e->start(duration, dps);
    if (isStoppingEffect(id)) {
        setAttackEnabled(false);
    }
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

void StatusEffectHandler::effectEnded(StatusEffectIds id) {
    StatusEffect* e = getEffect(id);
    if (!e) return;
    e->shouldFinish = false;
    e->end();
    if (GameObject* fx = e->effect.get()) fx->setActive(false);
    // The attack component comes back once no stopping effect holds it any more.
    if (isStoppingEffect(id) && !isStopped())
        setAttackEnabled(true);
}

void StatusEffectHandler::setAttackEnabled(bool enabled) {
    // Looked up each time: the actor's attack component may be swapped with its weapon.
    AttackHandler* attack = getComponent<AttackHandler>();
    if (!attack) return;
    if (!enabled) attack->stopAllCoroutines();
    attack->setEnabled(enabled);
}

void StatusEffectHandler::update() {
    for (auto& e : effects)
        if (e.shouldFinish && !e.isActive()) effectEnded(e.id);
}

void StatusEffectHandler::reset() {
    for (auto& e : effects)
        if (e.shouldFinish || e.isActive()) effectEnded(e.id);
    _attacker = nullptr;
}

} // namespace hm::game
