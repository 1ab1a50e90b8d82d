#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/presentation/ExpCountingSound.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/presentation/StarContainer.h"
#include "game/presentation/XpLevelProgressHandler.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"

namespace hm::game {

// The end of a campaign mission. A failure hands over to the failure screen (a child of this
// one). A success shows the victory panel and books the mission at once; after 5 s of real time,
// or a tap on the panel, the success screen follows: the mission's three stars (new ones are saved
// and shine), the coins, gems and experience earned (credited here, counted up on screen), a coin
// multiplier (x2, then x3) for a rewarded video or for gems, a replay, and a continue that opens the
// mission's reward chest (whose panel then leads back to the menu).
//
// Every wait and scale-in runs on real time: the game may stand still behind the screen.
class ResultsScreenHandler : public Behaviour {
    HM_COMPONENT(ResultsScreenHandler)

public:
    static constexpr float kAutoContinueSeconds = 5.0f;
    static constexpr int kStarRows = 3;

    Ref<FailureScreenHandler> failureScreen;
    // The first panel of a success: a canvas group, a particle system among its children, and a
    // button that shows the details.
    Ref<GameObject> victoryPanel;
    // The mission's reward chest, and the panel that continue hands it to.
    Ref<TokenCurrencyChest> passiveTokensChest;
    Ref<ChestOpeningPanelHandler> chestOpeningPanel;
    // Heads-up objects hidden while the screen shows.
    std::vector<Ref<GameObject>> objectsToHide;
    Ref<GameObject> successScreen;
    Ref<GameObject> replayButton;
    Ref<XpLevelProgressHandler> xpLevelProgressHandler;
    Ref<Text> totalCoins;
    Ref<Text> totalGems;
    Ref<Button> doubleCoinsButton;
    Ref<Button> trippleCoinsButton;
    Ref<DisableableButton> doubleCoinsButtonGems;
    Ref<DisableableButton> trippleCoinsButtonGems;
    Ref<Text> doubleCoinsButtonGemsAmountLabel;
    Ref<Text> trippleCoinsButtonGemsAmountLabel;
    // A badge whose child label reads "x2" or "x3".
    Ref<GameObject> doubleCoinsInfo;
    std::array<Ref<StarContainer>, kStarRows> starContainers;
    Ref<GameObject> SuccessScreenContinueButton;
    // The success screen's continue button (on SuccessScreenContinueButton).
    Ref<Button> continueButton;
    Color flagCenterActiveColor{1, 0.84f, 0.31f, 1};
    Color flagCenterInactiveColor{0.33f, 0.35f, 0.4f, 1};
    Color flagActiveColor{0.86f, 0.36f, 0.16f, 1};
    Color flagInactiveColor{0.22f, 0.24f, 0.28f, 1};
    Color textActiveColor{0.95f, 0.95f, 0.92f, 1};
    Color textInactiveColor{0.55f, 0.57f, 0.6f, 1};
    // The highlight of a star earned in this run.
    std::shared_ptr<Material> shineMaterial;

    // Gem prices of x2 and x3, and whether x3 is offered at all (remote).
    int gemsForDouble = 1;
    int gemsForTripple = 1;
    bool isSuccess = false;

    // From the mission coordinator when the mission ends.
    void showResults(bool success);
    // The success details, and the crediting of the rewards; runs once per success.
    void displayResults();
    // x2 (2) or x3 (3) for a rewarded video.
    void multiplyCoinsPressed(int multiplication);
    // x2 or x3 for gems.
    void multiplyCoinsPressedByGems(int multiplication);
    void continuePressed();
    void replayMission();
    // The heads-up display comes back (after a revive).
    void showHiddenObjects();
    void ShowContinueButtonTutorialHand();
    void HideContinueButtonTutorialHand();
    // The coins label: "+" and the whole part of value when it is above 0, else the number.
    void updateTotalCoins(float value);

    // Hides the screen without a result (a new mission starts).
    void hide();
    // The screen's object is showing.
    bool isShown() const;
    // The outcome last shown; meaningful once shown.
    bool lastSuccess() const { return isSuccess; }
    int timesShown() const { return _timesShown; }
    // Coins the mission paid (0 until credited) and the multiplications bought (0, 1 or 2).
    int totalDisplayedCoins() const { return _totalDisplayedCoins; }
    int coinsMultipliedCount() const { return _wasCoinsMultipliedCount; }
    bool trippleCoinsEnabled() const { return _trippleCoinsEnabled; }
    bool autoContinuePending() const { return static_cast<bool>(_autoContinueRoutine); }
    int displayResultsCount() const { return _displayResultsCount; }

    Coroutine delayedShowResults();
    Coroutine startCountingSound(float delay) { return _expLoopSound.startCountingSound(delay); }
    Coroutine endCountingSound(float delay, bool stopLoopingSound) {
        return _expLoopSound.endCountingSound(delay, stopLoopingSound);
    }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;

private:
    void showScreen(GameObject* screen, float targetScale);
    void checkStarConditions();
    void updateFlagState(int flagIndex, bool isStarObtained, bool wasStarObtainedThisFight);
    void scaleInItem(Image* item, float delay, int elementIndex);
    Coroutine starScaleIn(Ref<Image> item, float delay, int elementIndex);
    Coroutine tutorialHandAfter(float delay);
    void updateReplayButtonState();
    void displayCoinsResults();
    void registerChapterAchievementOffer();
    // False when this step is not the next one (nothing is paid then).
    bool multiplyPlayerCoins(int m);
    void updateMultiplierButtons();
    void readRemoteValues();
    Button* victoryButton() const;

    CoroutineHandle _autoContinueRoutine;
    Ref<CanvasGroup> _victoryGroup;
    Ref<ParticleSystem> _victoryParticles;
    ExpCountingSound _expLoopSound;
    bool _isShown = false;
    bool _remoteRead = false;
    int _totalDisplayedCoins = 0;
    int _wasCoinsMultipliedCount = 0;
    bool _trippleCoinsEnabled = false;
    int _timesShown = 0;
    int _displayResultsCount = 0;
    bool _resultsDisplayed = false;
    tween::TweenPtr _coinsCountUp;
};

} // namespace hm::game
