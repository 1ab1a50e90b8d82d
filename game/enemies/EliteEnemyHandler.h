#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/combat/HealthHandler.h"

namespace hm::game {

// Turns the enemy it is added to into an elite while that use lasts: bigger (its collider wider
// but as tall), tougher and harder-hitting by the run's elite multipliers, in the elite material
// with a magic aura. Switched off, it undoes all of that and removes itself, so the pooled body
// goes back unchanged. Other code treats an enemy as an elite exactly when it carries this.
class EliteEnemyHandler : public Behaviour {
    HM_COMPONENT(EliteEnemyHandler)

public:
    static constexpr const char* kEliteMaterialPath = "EliteMaterial";
    static constexpr const char* kEliteEffectPath = "Effects/Particles/VFX_Elite_MagicAura_A";

    float ScaleModifier = 1.75f;

    // Undoes the size change (once): the health component calls it when the elite's health runs
    // out, so the dying body shrinks back at once.
    void restartScale();
    // Multiplies the local scale; a box collider keeps its height and the height of its centre.
    void changeScale(float scale);
    bool isScaleRestarted() const { return _scaleRestarted; }
    GameObject* eliteEffect() const { return _eliteEffect.get(); }

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<HealthHandler> _healthHandler;
    Ref<Animator> _animator;
    Ref<Renderer> _eliteRenderer;
    std::shared_ptr<Material> _initialMaterial;
    Ref<GameObject> _eliteEffect;
    bool _scaleRestarted = true;
    bool _applied = false;
};

} // namespace hm::game
