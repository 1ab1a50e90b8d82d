#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace hm::game {

// Makes a building see-through while the hero stands behind it (seen from the play camera): the
// trigger lies diagonally behind the building, as wide as its footprint's diagonal and as deep as
// it is tall.
class AlphaFadeTrigger : public Behaviour {
    HM_COMPONENT(AlphaFadeTrigger)

public:
    // The building's art: every mesh below it fades, except glass.
    Ref<GameObject> Renderers;
    // The building's own box, which sizes the trigger.
    Ref<BoxCollider> ParentCollider;
    // Shown only while the building is see-through (an outline of its footprint, say).
    std::vector<Ref<GameObject>> ObjectsToDisable;
    float currentAlphaValue = 1.0f;
    // The map builder narrows the trigger (-0.1) between blocks that have close neighbours.
    float overSizeModificator = 1.0f;

    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<std::vector<std::shared_ptr<Material>>> renderersInitialMaterials;

    static inline std::shared_ptr<Material> globalMatAlpha;
    static inline std::shared_ptr<Material> colorizableMatAlpha;
    static inline Ref<GameObject> player;
    static int Alpha();
    static int MainTex();

    // The trigger box for a building box of this size: (width, 1, depth).
    static Vector3 TriggerSize(Vector3 parentSize, float overSizeModificator);

    void ChangeObjectsToDisable(bool enable);
    void restoreInitialShaders();
    void updateAlphaValue(float value);

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    bool usesFrameUpdates() const override { return false; }

private:
    void dropMissingRenderers();
};

} // namespace hm::game
