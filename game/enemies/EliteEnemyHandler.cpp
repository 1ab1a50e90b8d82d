/*
 * Enabling this component makes its enemy bigger, tougher and harder-hitting, and disabling it
 * takes the size and look back. onEnable scales the body first, then hands the run's multipliers
 * to the health and attack components it finds, and last swaps the material and attaches an aura.
 * The size may be undone early through restartScale, so that method and onDisable share a flag
 * that keeps the inverse scale from being applied twice. Disabling ends with the component
 * destroying itself.
 */
#include "game/enemies/EliteEnemyHandler.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameData.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

namespace {
int movementSpeedId() {
    static const int id = Animator::stringToHash("MovementSpeed");
    return id;
}

// Depth first, the object itself first.
Renderer* firstRenderer(Transform* t) {
    if (auto* r = t->gameObject()->getComponent<Renderer>()) return r;
    for (int i = 0; i < t->childCount(); ++i)
        if (Renderer* r = firstRenderer(t->getChild(i))) return r;
    return nullptr;
}
} // namespace

void EliteEnemyHandler::changeScale(float scale) {
    // Zero, negative and NaN scales are refused, because the box collider is divided by this
    // value.
    if (!(scale > 0.0f)) return;
    transform()->setLocalScale(transform()->localScale() * scale);
    if (auto* box = getComponent<BoxCollider>()) {
        Vector3 size = box->size();
        Vector3 center = box->center();
        // Dividing the local height cancels the larger transform: at 1.75 a height of 2 becomes
        // about 1.14, which scales back to 2. Width and depth are left to grow.
        size.y /= scale;
        center.y /= scale;
        box->setSize(size);
        box->setCenter(center);
    }
}

void EliteEnemyHandler::restartScale() {
    if (_scaleRestarted || !(ScaleModifier > 0.0f)) return;
    changeScale(1.0f / ScaleModifier);
    _scaleRestarted = true;
}

void EliteEnemyHandler::onEnable() {
    _healthHandler = getComponent<HealthHandler>();
    _animator = getComponentInChildren<Animator>(true);
    _scaleRestarted = false;
    changeScale(ScaleModifier);
    if (LevelInfo* registry = LevelInfo::Instance()) registry->registerObject(gameObject());

    const GameData* data = GameData::Instance();
    if (HealthHandler* health = _healthHandler.get()) {
        const float multiplier = data ? data->getEliteHealthDifficultyMultiplier() : 1.0f;
        // The cast drops the fraction: 101 health at a multiplier of 1.5 gives 151.
        health->setMaxHealth(static_cast<int>(multiplier * static_cast<float>(health->getMaxHealth())));
    }
    if (Animator* a = _animator.get(); a && a->hasParameter(movementSpeedId()))
        a->setFloat(movementSpeedId(), 1.0f / ScaleModifier);
    if (auto* attack = getComponent<AIAttackHandler>()) {
        const float elite = data ? data->getEliteDamageDifficultyMultiplier() : 1.0f;
        const float normal = data ? data->getDamageDifficultyMultiplier() : 1.0f;
        attack->SetDifficultyDamageMultiplier(elite * normal);
    }

    if (Renderer* renderer = firstRenderer(transform())) {
        _eliteRenderer = renderer;
        // Kept for onDisable to put back. The renderer gets its own copy of the elite material, so
        // the loaded asset is not the one in use.
        _initialMaterial = renderer->sharedMaterial();
        if (Material* elite = Resources::load<Material>(kEliteMaterialPath))
            renderer->setMaterial(Material::copy(*elite));
        else
            Debug::logWarning(std::string("The elite material \"") + kEliteMaterialPath + "\" is missing");
    }
    if (GameObject* aura = Resources::load<GameObject>(kEliteEffectPath)) {
        _eliteEffect = instantiate(aura, transform()->position() + Vector3(0, 0.05f, 0), Quaternion::identity(), transform());
    }
    _applied = true;
}

void EliteEnemyHandler::onDisable() {
    if (!_applied) return;
    _applied = false;
    // Skipped after restartScale, or the body would end up at about 0.57 of its normal size.
    if (!_scaleRestarted) changeScale(1.0f / ScaleModifier);
    _scaleRestarted = true;
    if (Animator* a = _animator.get(); a && a->hasParameter(movementSpeedId())) a->setFloat(movementSpeedId(), 1.0f);
    if (Renderer* renderer = _eliteRenderer.get(); renderer && _initialMaterial) renderer->setSharedMaterial(_initialMaterial);
    _initialMaterial.reset();
    if (GameObject* effect = _eliteEffect.get()) destroy(effect);
    _eliteEffect = nullptr;
    destroy(this);
}

} // namespace hm::game
