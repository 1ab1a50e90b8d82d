#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// One objective line of a results list.
class QuestResultItem : public Behaviour {
    HM_COMPONENT(QuestResultItem)

public:
    Ref<Text> baseName;
    Ref<Image> statusImage;
    Ref<Text> xpRewardText;
    Ref<Text> coinRewardText;

    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
