#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/progression/ranks/RankCondition.h"
#include "game/progression/ranks/RankConditionHelpBoxHandler.h"

namespace hm::game {

// One condition row of a rank: what to do, and, once the rank before it is claimed, how far the
// player is ("3/5") with a check mark when done or an info sign that opens the hint.
class RankConditionHandler : public Behaviour {
    HM_COMPONENT(RankConditionHandler)

public:
    Ref<Text> ProgressText;
    Ref<Text> DescriptionText;
    Ref<GameObject> CompletedCheckmarkImage;
    Ref<GameObject> InfoImage;
    Ref<RankConditionHelpBoxHandler> ConditionHelpBoxHandler;

    void SetCondition(int rankNumber, const RankCondition* condition);
    // The info sign: the help box moves to it and shows the condition's hint.
    void ConditionHintButtonClicked();
    const RankCondition* displayedRankCondition() const { return _condition; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    const RankCondition* _condition = nullptr;
};

} // namespace hm::game
