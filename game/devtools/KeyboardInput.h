#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace hm::game {

// Keyboard shortcuts for the three skill buttons of test scenes; none is bound yet (development
// builds only look at the P key).
class KeyboardInput : public Behaviour {
    HM_COMPONENT(KeyboardInput)

public:
    Ref<Button> FirstSkillAction;
    Ref<Button> SecondSkillAction;
    Ref<Button> ThirdSkillAction;

protected:
    void update() override;
};

} // namespace hm::game
