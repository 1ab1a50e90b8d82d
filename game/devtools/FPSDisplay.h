#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A frame-rate label's place on test canvases; it shows nothing yet (the memory checker and the
// console window carry the figures developers read).
class FPSDisplay : public Behaviour {
    HM_COMPONENT(FPSDisplay)

public:
    Ref<Text> fpstext;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
