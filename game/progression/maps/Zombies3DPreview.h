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
// kind, named like its id.
class Zombies3DPreview : public Behaviour {
    HM_COMPONENT(Zombies3DPreview)

public:
    Ref<Transform> objects;

    void ShowZombies(const std::vector<EnemyIds>& enemyIds);

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    std::map<std::string, Ref<GameObject>> zombieMap;
    bool _mapped = false;
};

} // namespace hm::game
