#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemySpawner.h"

namespace hm::game {

class Objective;

// The end of a lost live-event run: the mode's spawners stop, the HUD gives way and the panel
// offers the menu or another run of the same tournament (both reported as a failed run). After a
// death it also offers one revive, by a stored revive item when the player has one, else by gems
// or a rewarded video, which stands the hero up where he fell with the spawners running again. The
// success screen borrows its spawner switch and its revive.
class LiveEventFailScreenController : public Behaviour {
    HM_COMPONENT(LiveEventFailScreenController)

public:
    static constexpr float kObjectiveFailedPanelDelay = 3.0f;
    static constexpr float kTipDelay = 3.0f;
    static constexpr float kPopInSeconds = 0.35f;
    static constexpr float kPopInFromScale = 2.5f;
    static constexpr int kDefaultGemsForRevive = 5;

    Ref<GameObject> resultsBase;
    Ref<GameObject> failPanel;
    // A gameplay tip on the panel; it pops in a little after the panel.
    Ref<GameObject> tip;
    Ref<Button> backToMenuButton;
    Ref<Button> repeatButton;
    Ref<Button> reviveForAdButton;
    Ref<Button> reviveForUsableRevivesButton;
    Ref<Button> reviveForGemsButton;
    Ref<Text> reviveForGemsButtonAmountText;

    void Initialize(Objective* objective);
    void ShowFailScreen(bool isObjectiveFailed);
    // Inverts each of the mode's spawners' active flag: once when a screen opens, once on revive.
    void toggleEnemySpawners();
    // The hero stands up where he lies, the spawners run again and so does the run.
    void revivePlayer();

    static void backToMenuButtonCallback();
    static void repeatEventButtonCallback();
    void reviveForAdButtonCallback();
    void reviveForGemsButtonCallback();
    void reviveForUsableRevivesButtonCallback();

    bool isShown() const { return _shown; }
    int reviveForHCAmount() const { return _reviveForHCAmount; }
    const std::vector<Ref<EnemySpawner>>& spawners() const { return objectiveEnemySpawners; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    void showPanel();
    void hideAfterRevive();

    std::vector<Ref<EnemySpawner>> objectiveEnemySpawners;
    int _reviveForHCAmount = kDefaultGemsForRevive;
    bool _shown = false;
    bool _initialized = false;
};

} // namespace hm::game
