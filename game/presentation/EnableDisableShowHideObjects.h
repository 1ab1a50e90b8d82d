#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Shows and hides a list of objects together with its own object.
class EnableDisableShowHideObjects : public Behaviour {
    HM_COMPONENT(EnableDisableShowHideObjects)

public:
    std::vector<Ref<GameObject>> AffectedObjects;

    void SwitchObjects(bool state);

    void onEnable() override { SwitchObjects(true); }
    void onDisable() override { SwitchObjects(false); }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
