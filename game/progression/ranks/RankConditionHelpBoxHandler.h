#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/menus/widgets/HelpBoxHandler.h"
#include "game/progression/ranks/RankCondition.h"

namespace hm::game {

// The help box of a rank condition: its hint, and a go button that leads where it is done.
class RankConditionHelpBoxHandler : public Behaviour {
    HM_COMPONENT(RankConditionHelpBoxHandler)

public:
    Ref<Text> DescriptionText;
    Ref<HelpBoxHandler> helpBoxHandler;

    void Show(const RankCondition* condition);
    void OnGoButtonClicked();
    const RankCondition* displayedCondition() const { return _condition; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    const RankCondition* _condition = nullptr;
};

} // namespace hm::game
