#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The popup that names an objective just completed. The mission controller switches its object on
// and sets the name; it hides itself again after a while of real time (the mission may be paused).
class ObjectivePopup : public Behaviour {
    HM_COMPONENT(ObjectivePopup)

public:
    static constexpr float kShowSeconds = 2.5f;

    Ref<Text> objectiveName;

protected:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine hideLater();
};

} // namespace hm::game
