#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonDataAsset.h"
#include "engine/core/Ref.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/Objective.h"

namespace hm::game {


// An objective as a designer authors it: the template of its object (an `Objective` at the root)
// and whether it is a bonus. Shared by every mission that lists it.
class ObjectiveDataAsset : public JsonDataAsset<ObjectiveDataAsset> {
public:
    AssetRef<GameObject> MainTemplate;
    // A bonus objective: it never holds the mission's end back and pays from the bonus source.
    bool IsOptional = false;
    // Filled by CreateObjective below.
    Ref<::hm::game::Objective> Objective;
    Ref<GameObject> ObjectiveObject;
    std::vector<std::int32_t> ParentObjectives;

    HM_FIELDS(MainTemplate, IsOptional)

    // A simpler creation that keeps its results on the asset (always under the mission controller).
    GameObject* CreateObjective();
};

} // namespace hm::game
