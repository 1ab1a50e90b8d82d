#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "game/core/EnemyIds.h"

namespace hm::game {

// The look of an enemy for the menus: a copy of the meshes under its template's "Model" (the
// body the animator poses), without any of the behaviour, colliders or sounds of the real enemy,
// so a menu can show it without it waking up, hunting or dying.
class EnemyPreviewModel {
public:
    // The enemy's template path as the enemy table gives it; empty when the table is absent or
    // has no row for the id.
    static std::string templatePath(EnemyIds id);

    // The copy under `parent`, named `name`, at the parent's origin; null (logged) when the enemy
    // has no template or its template shows nothing.
    static GameObject* create(EnemyIds id, Transform* parent, const std::string& name);
    // The same from a template already at hand.
    static GameObject* copyOf(GameObject* enemyTemplate, Transform* parent, const std::string& name);

    // The world box around the copy's renderers; none when it has none.
    static std::optional<Bounds> boundsOf(GameObject* model);
};

} // namespace hm::game
