#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The end of a won (or, outside the horde, a scored) live-event run: the run's score in its
// mode's writing, the best score of the tournament (kept when beaten) and the way back to the
// menu, which reports the run as a success. So far the least of the screen: no reward claim,
// revive or boards yet.
class LiveEventSuccessScreenController : public Behaviour {
    HM_COMPONENT(LiveEventSuccessScreenController)

public:
    Ref<GameObject> resultsBase;
    Ref<Text> ScoreText;
    Ref<Text> HighScoreText;
    Ref<Text> HighScoreValueText;
    Ref<Button> ContinueButton;

    void Initialize();
    void ShowSuccessScreen(bool canPlayerStillRevive);
    // Sends the run's end as a success and goes back to "MainMenu".
    void rewardsContinueCallback();

    bool isShown() const { return _shown; }
    bool isNewBest() const { return _newBest; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    bool _shown = false;
    bool _newBest = false;
    bool _initialized = false;
};

} // namespace hm::game
