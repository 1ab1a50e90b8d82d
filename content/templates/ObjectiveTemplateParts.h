#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "game/objectives/AreaObjective.h"

namespace hm::content::objective_parts {

// What every objective template is made of (ObjectiveTemplates.cpp).
// Over the area: its message line and its progress bar, in a small world-space canvas.
void areaPanel(game::AreaObjective& area, GameObject* root);
// The name, completed text and experience.
void general(game::Objective& o, const char* name, const char* completedText, int experience);
// The ring, drawn around the holder's origin in its own space.
LineRenderer* ring(GameObject* holder);
// The light pillar shown while the objective is active; inactive until then.
GameObject* beacon(GameObject* root, Color color);
// The helicopter's engine, silent until a ride fades it in.
AudioSource* helicopterSound(GameObject* root);

} // namespace hm::content::objective_parts
