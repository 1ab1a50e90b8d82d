#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/enemies/AIStatus.h"

namespace hm::game {

// The marker over an enemy's head: one status icon at a time, the active status of highest
// priority (the earlier config on a tie), popping in and out with scale animations, each status
// with an optional expiry.
class AIStatusDisplayer : public Behaviour {
    HM_COMPONENT(AIStatusDisplayer)

public:
    struct AIStatusConfig {
        AIStatus status = AIStatus::NONE;
        Ref<GameObject> statusIcon;
        Ref<Image> statusFill;
        int priority = 0;
    };

    struct AIStatusState {
        bool active = false;
        const AIStatusConfig* statusConfig = nullptr;
        // Scaled game time; 0 for no expiry.
        float endTime = 0.0f;
        bool hideAnimationRunning = false;
        tween::TweenPtr tween;
    };

    static constexpr float kAnimationTime = 0.5f;

    std::vector<AIStatusConfig> statusConfig;

    // Duration above 0 expires that many seconds from now; otherwise the status stays until removed.
    void SetStatus(AIStatus status, float duration);
    void RemoveStatus(AIStatus status, bool showAnimation);
    bool IsStatusActive(AIStatus status) const;
    // The status whose icon is shown, NONE when none.
    AIStatus displayedStatus() const;

    AIStatusDisplayer() = default;
    // A copy builds its own states from its own configs.
    AIStatusDisplayer(const AIStatusDisplayer& other);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    AIStatusState* stateOf(AIStatus status);
    const AIStatusState* stateOf(AIStatus status) const;
    void buildStates();
    void show(AIStatusState& state);
    void hideAnimated(AIStatusState& state);
    void hideAtOnce(AIStatusState& state);

    std::vector<AIStatusState> _statusStates;
    int _currentDisplayingState = -1;
};

} // namespace hm::game
