#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Takes the on-device console out of a player build as soon as it is created; a development build
// keeps it.
class MobileConsoleInit : public Behaviour {
    HM_COMPONENT(MobileConsoleInit)

public:
    // The object that carries the console (set on the template).
    Ref<GameObject> consoleObject;
    // Whether this build keeps the console: development builds do.
    static bool keepsConsole();

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
