/*
 * Keeps one pooled cloud at a carrier's position. Once the wait in _disableTime has run out,
 * update takes a cloud from the pool, lets it grow from nothing, registers its OnDeath with the
 * carrier's health and then copies the carrier's position to it every frame. releaseAura is the
 * shared way out: it undoes the registration and forgets the cloud, and its argument decides
 * whether the cloud is also switched off.
 */
#include "game/enemies/ToxicAuraSpawner.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"
#include "game/enemies/EliteEnemyHandler.h"

namespace hm::game {

void ToxicAuraSpawner::ensurePool(PoolIds id) {
    if (id == PoolIds::POOLED_UNNASSIGNED || !PoolConfig::hasInstance()) return;
    if (PoolSpecs* row = PoolConfig::getSpecs(id); row && !PoolConfig::PoolExists(*row)) {
        row->poolSize = row->initialPoolSize;
        PoolConfig::AddNewElementsToPool(*row);
    }
}

void ToxicAuraSpawner::awake() {
    _healthHandler = getComponent<HealthHandler>();
    ensurePool(auraEffectPoolId);
}

void ToxicAuraSpawner::onEnable() { _disableTime = 1.0f; }

void ToxicAuraSpawner::onDisable() {
    _disableTime = 0.0f;
    // Without a health handler the carrier counts as alive, so its cloud is switched off.
    const HealthHandler* health = _healthHandler.get();
    // A dead enemy's cloud stays for its blow-up and shrink.
    releaseAura(!(health && health->isDead()));
}

void ToxicAuraSpawner::releaseAura(bool switchOff) {
    // Must run before _auraHandler is cleared, since the handler is part of the callback's key. A
    // callback left behind would let this carrier's death blow up a cloud that another one may
    // hold by then.
    if (HealthHandler* health = _healthHandler.get(); health && _auraHandler)
        health->removeOnDeathCallback({_auraHandler.get(), &ToxicAuraHandler::OnDeath});
    if (GameObject* aura = _aura.get(); aura && switchOff) aura->setActive(false);
    _aura = nullptr;
    _auraHandler = nullptr;
}

void ToxicAuraSpawner::DisableAuraForPeriod(float time) {
    // Replaces the time left instead of adding to it: 5 followed by 1 leaves 1 second.
    _disableTime = time;
    releaseAura(true);
}

void ToxicAuraSpawner::update() {
    if (_disableTime > 0.0f) {
        _disableTime -= Time::deltaTime();
        return;
    }
    // A cloud that went back to its pool behind the carrier's back (the mission's clean-up) is
    // another carrier's to take now.
    if (GameObject* held = _aura.get(); held && !held->activeSelf()) releaseAura(false);
    if (!_aura) {
        GameObject* aura = PoolConfig::getFromPool(auraEffectPoolId);
        if (!aura) return;
        _aura = aura;
        _auraHandler = aura->getComponent<ToxicAuraHandler>();
        // ExpandToBaseScale grows from the current scale, so a reused cloud has to be shrunk
        // first.
        aura->transform()->setLocalScale(Vector3::zero());
        if (ToxicAuraHandler* handler = _auraHandler.get()) {
            handler->ExpandToBaseScale();
            if (HealthHandler* health = _healthHandler.get())
                health->addOnDeathCallback({handler, &ToxicAuraHandler::OnDeath});
            if (getComponent<EliteEnemyHandler>()) {
                const GameData* data = GameData::Instance();
                handler->externalDamageMultiplier = data ? data->getEliteDamageDifficultyMultiplier() : 1.0f;
            }
        }
    }
    if (GameObject* aura = _aura.get()) aura->transform()->setPosition(transform()->position());
}

} // namespace hm::game
