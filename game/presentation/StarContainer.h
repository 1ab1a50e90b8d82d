#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// One star row of the results screen: the parts its screen fills in.
class StarContainer : public Behaviour {
    HM_COMPONENT(StarContainer)

public:
    Ref<Image> flagCenterImage;
    Ref<Image> flagImage;
    Ref<Image> starIconSuccess;
    Ref<Image> starIconFail;
    Ref<Text> description;
    Ref<Text> timerText;

    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
