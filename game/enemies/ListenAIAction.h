#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"

namespace hm::game {

// Walks to the last noise heard; on arrival the enemy stands on its guard (attention just short of
// noticing) until its wandering action looks around again.
class ListenAIAction : public AIAction {
    HM_COMPONENT(ListenAIAction)

public:
    static constexpr float kScore = 0.3f;
    static constexpr float kAttentionOnArrival = 0.95f;

    // A later noise replaces one not yet reached. The point is taken to the walkable ground under
    // or beside it (a shot fired at chest height, a bomb on a roof), so that the enemy can arrive.
    void SetSoundSourcePosition(Vector3 soundSourcePosition);
    bool HasHeardSound() const { return _soundSourcePosition.has_value(); }
    std::optional<Vector3> soundSourcePosition() const { return _soundSourcePosition; }

    float EvaluateAction() override;
    void ExecuteAction() override;
    void InitAction() override;

protected:
    void onEnable() override;

private:
    std::optional<Vector3> _soundSourcePosition;
    // The sibling wandering action (kept as its base: the two know each other).
    Ref<AIAction> _wanderingAIAction;
};

} // namespace hm::game
