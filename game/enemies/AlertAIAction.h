#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/AIStatusDisplayer.h"

namespace hm::game {


// The alerting of nearby enemies. Enemy templates may carry it with its settings, but it never
// scores: no enemy calls its pack yet, so it only keeps its aura hidden.
class AlertAIAction : public AIAction {
    HM_COMPONENT(AlertAIAction)

public:
    float alertAuraDistance = 12.0f;
    float timeToAlertOthers = 1.5f;
    float startAlertDistance = 5.0f;
    Ref<Image> alertAura;
    Ref<AIStatusDisplayer> aiStatus;
    Ref<GameObject> alertIndicator;

    float EvaluateAction() override { return 0.0f; }
    void ExecuteAction() override {}
    void StopAction() override {}

    float alertProgress() const { return _alertProgress; }

protected:
    void onEnable() override;
    void start() override;

private:
    float _alertProgress = 0.0f;
    Color _alertAuraColor = Color::white();
};

} // namespace hm::game
