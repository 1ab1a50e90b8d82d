#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The main menu's free chests. The menu starts them once the daily-reward tutorial is behind the
// player (or as that tutorial starts); the chests themselves come with the chest screens.
class FreeChestsHandler : public Behaviour {
    HM_COMPONENT(FreeChestsHandler)

public:
    void InitFreeChests();
    int initCount() const { return _initCount; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    int _initCount = 0;
};

} // namespace hm::game
