#pragma once

#include "engine/core/GameObject.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"

namespace hm::game {

// One objective entry of a mission. So far only its object template (written in the mission's
// JSON as the template's resource path), on which the objective's enemy spawners sit.
struct ObjectiveData {
    AssetRef<GameObject> ObjectiveGameObject;

    HM_FIELDS(ObjectiveGameObject)
};

} // namespace hm::game
