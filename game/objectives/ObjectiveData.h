#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/Objective.h"
#include "game/objectives/ObjectiveDataAsset.h"

namespace hm::game {


// One objective entry of a mission: its asset (template and optional flag) and, for the run being
// played, the live objective made from it. The live part is run state only: it is never read from
// or written to the mission's JSON and goes empty once the scene holding the objects unloads.
struct ObjectiveData {
    AssetRef<::hm::game::ObjectiveDataAsset> ObjectiveDataAsset;
    Ref<::hm::game::Objective> Objective;
    Ref<GameObject> ObjectiveObject;
    // Entries that must complete before this one activates; filled when a campaign run starts and
    // emptied as those complete.
    std::vector<std::int32_t> ParentObjectives;

    HM_FIELDS(ObjectiveDataAsset)

    bool IsOptional() const;
    // Makes the live objective of this entry under the run's controller (the mission controller in
    // a campaign run, the live-event controller otherwise), names it and queues its own object for
    // placement. Returns the new object, or null when the entry cannot make one (logged).
    GameObject* CreateObjective();
};

// The child entry waits until the parent entry has completed; indices into the mission's list.
struct ObjectiveDependency {
    std::int32_t ParentIndex = 0;
    std::int32_t ChildIndex = 0;

    HM_FIELDS(ParentIndex, ChildIndex)
    friend bool operator==(const ObjectiveDependency&, const ObjectiveDependency&) = default;
};

} // namespace hm::game
