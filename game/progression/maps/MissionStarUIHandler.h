#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

struct StarCondition;

// One star mark of a planet: won or not, and optionally the condition's description.
class MissionStarUIHandler : public Behaviour {
    HM_COMPONENT(MissionStarUIHandler)

public:
    Ref<Text> StarConditionText;
    Ref<GameObject> CompletedStar;
    Ref<GameObject> EmptyStar;
    int StarIndex = 0;

    void SetStarState(int planetNumber);
    void SetStarCondition(StarCondition& starCondition, int planetNumber);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
