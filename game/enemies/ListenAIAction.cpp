/*
 * Keeps the last noise as an optional point: while it is set the action scores 0.3 and
 * ExecuteAction walks there, and arrival clears it, which takes the score back to 0.
 */
#include "game/enemies/ListenAIAction.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "game/enemies/AIController.h"
#include "game/enemies/WanderingAIAction.h"

namespace hm::game {

void ListenAIAction::InitAction() { _wanderingAIAction = getComponent<WanderingAIAction>(); }

void ListenAIAction::SetSoundSourcePosition(Vector3 soundSourcePosition) {
    NavMeshHit hit;
    // If no walkable ground lies within 3 units, the raw point is kept.
    if (NavMesh::samplePosition(soundSourcePosition, hit, 3.0f, NavMesh::kAllAreas)) soundSourcePosition = hit.position;
    _soundSourcePosition = soundSourcePosition;
}

void ListenAIAction::onEnable() { _soundSourcePosition.reset(); }

float ListenAIAction::EvaluateAction() { return _soundSourcePosition ? kScore : 0.0f; }

void ListenAIAction::ExecuteAction() {
    if (!_soundSourcePosition) return;
    AIController* brain = _aiController.get();
    if (!brain) return;
    brain->SetDestination(*_soundSourcePosition);
    // Asked after the destination is set, so that the answer concerns this noise and not an
    // earlier goal.
    if (brain->HasReachedDestination()) {
        if (auto* wander = static_cast<WanderingAIAction*>(_wanderingAIAction.get())) wander->SetAttention(kAttentionOnArrival);
        _soundSourcePosition.reset();
    }
}

} // namespace hm::game
