#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Keeps other objects shown exactly while this one is (or exactly while it is not).
class LinkActiveState : public Behaviour {
    HM_COMPONENT(LinkActiveState)

public:
    std::vector<Ref<GameObject>> linkedObjects;
    bool IsStateNegated = false;

    void start() override;
    void onEnable() override { apply(true); }
    void onDisable() override { apply(false); }
    bool usesFrameUpdates() const override { return false; }

private:
    void apply(bool ownerActive);
};

} // namespace hm::game
