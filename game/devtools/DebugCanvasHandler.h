#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/PauseScreenHandler.h"

namespace hm::game {

// The in-mission debug panel: its buttons jump progress, grant coins and experience and end the
// mission.
class DebugCanvasHandler : public Behaviour {
    HM_COMPONENT(DebugCanvasHandler)

public:
    Ref<PauseScreenHandler> pauseScreen;

    // A new profile, then the main menu.
    void resetProgress();
    // `levels` more levels completed than now, then the main menu (0 still goes there).
    void unlockLevels(int levels);
    void addCoins(int value);
    // Exactly the experience still missing to the next player level.
    void levelUp();
    // success: the mission is won; otherwise the hero dies.
    void debugEndGame(bool success);
    void completeMissions();
    // The favourite-commands panel.
    void displayRedisDebugConsole();

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void resumeAndHide();
    static void toMainMenu();
};

} // namespace hm::game
