#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// An icon of a map marker.
class MapIcon : public Behaviour {
    HM_COMPONENT(MapIcon)

public:
    Ref<Image> iconBg;
    Ref<Image> iconImg;
    Ref<Text> text;

    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
