#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// The banner that announces a completed objective. The mission controller switches its object on
// and writes the objective's name; it moves onto the heads-up canvas (the object tagged
// "UICanvas"), plays its sound and switches itself off 4 s (game time) later. Every activation
// sounds and times out again, so a second completed objective's banner goes away too.
class ObjectivePopup : public Behaviour {
    HM_COMPONENT(ObjectivePopup)

public:
    static constexpr float kShowSeconds = 4.0f;

    Ref<Text> objectiveName;
    Ref<Text> textHead;
    SoundIds soundToPlay = SoundIds::SOUND_OBJECTIVE_COMPLETED;

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine hideLater();
};

} // namespace hm::game
