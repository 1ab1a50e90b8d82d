#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/EnemyIds.h"

namespace hm::game {

// The stage of enemy models behind the mission details popup: one child of `objects` per enemy
// kind, named like its id. The shown models stand in a row across the stage in the order they
// were listed; an enemy listed twice (its normal and its elite entry) stands there once.
class Zombies3DPreview : public Behaviour {
    HM_COMPONENT(Zombies3DPreview)

public:
    Ref<Transform> objects;
    // The picture of the stage in the popup: shown while the stage is.
    Ref<GameObject> stageView;
    // Room between two neighbours, and the width the whole row must fit in (local units of
    // `objects`).
    float modelSpacing = 1.8f;
    float stageWidth = 10.0f;

    void ShowZombies(const std::vector<EnemyIds>& enemyIds);

    // The models shown, in their order on the stage.
    const std::vector<Ref<GameObject>>& shownModels() const { return _shown; }

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void layOut();

    std::map<std::string, Ref<GameObject>> zombieMap;
    std::vector<Ref<GameObject>> _shown;
    bool _mapped = false;
};

} // namespace hm::game
