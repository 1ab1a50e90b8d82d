#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/core/RarityIds.h"
#include "game/core/SoundIds.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/SkillCardHandler.h"

namespace hm::game {

// The one panel that opens chests. A giver puts its chests into ChestsConfigs (the first is the one
// opened), sets the optional fields and switches the panel's object on. The panel rolls the cards
// and their tokens, and credits the tokens, the chest's coins and any refund at once (so leaving
// mid-opening loses nothing); it then shows the chest, opens it on a tap and deals the cards one by
// one. After a mission it offers the same chest once more for a rewarded video or a few gems.
// Continue closes it: the next queued chest opens at the end of the frame, or, after the last,
// ActionAfterAllChestsOpened runs and a mission goes back to SceneToLoad.
//
// Its waits and animations run on real time: the mission may stand still behind it.
class ChestOpeningPanelHandler : public Behaviour {
    HM_COMPONENT(ChestOpeningPanelHandler)

public:
    // A chest bought for gems from a shop view: too few gems shows the shortfall; otherwise the
    // gems are spent and saved and `panel` opens the chest, and the purchase is reported. False
    // when nothing was sold (the view stays as it is).
    static bool sellForGems(ChestOpeningPanelHandler* panel, TokenCurrencyChest* chest, const char* seller);

    static constexpr int kCardViews = 8;
    static constexpr float kCardInterval = 0.4f;
    static constexpr float kButtonsRefreshSeconds = 0.25f;
    static constexpr const char* kCardTemplatePath = "Prefabs/UI/SkillCard";

    // ---- set by the givers ----
    std::vector<Ref<TokenCurrencyChest>> ChestsConfigs;
    // Runs once on Continue, then is cleared.
    std::function<void()> ContinueButtonAction;
    // Raised whenever the panel closes with at most one chest queued; givers remove their own handler.
    Event<> ActionAfterAllChestsOpened;
    // Above 0: the most tokens one card may get in this opening (a replayed mission gives 1).
    int ForcedTokensCount = 0;
    bool SendPurchaseAnalytics = true;
    bool SkipDoubleChestButtonOnce = false;
    std::string SceneToLoad = "MainMenu";

    // ---- authored ----
    // Holds the cells' size, spacing and column count; the panel places the cards itself, so the
    // component stays switched off.
    Ref<GridLayoutGroup> TokensGridLayoutGroup;
    Ref<GameObject> CurrencyObject;
    Ref<Text> CurrencyText;
    Ref<Button> ContinueButton;
    Ref<Button> DoubleChestButton;
    Ref<Button> DoubleChestButtonByGems;
    Ref<Text> GemsAmountLabel;
    Ref<GameObject> TapToOpen;
    Ref<GameObject> SkipAnimationButton;
    Ref<ParticleSystem> SplendorParticles;
    Ref<Transform> ChestsParent;
    Ref<Transform> CardsGrid;
    std::string CardTemplatePath = kCardTemplatePath;
    Ref<GameObject> FadeButton;
    Ref<GameObject> BonusGemsParent;
    Ref<Text> BonusGemsAmountText;
    // Chest models, found by object name (the chest asset's name); each may carry an opening clip.
    std::vector<Ref<GameObject>> ChestsForAnimation;
    SoundIds ShowCardsSound = SoundIds::SOUND_SHOW_TOKEN_GOLD;
    // The walk of the first chest opened in the menu, switched on with Continue (menu only).
    Ref<GameObject> TutorialChestOpening;

    // ---- the buttons ----
    void TapToOpenClicked();
    void SkipAnimationClicked();
    void AnotherChestClicked();
    void AnotherChestClickedByGems();
    void OnContinueClicked();
    void OnContinue();
    void ClosePanel();
    void SetOverrideModelName(const std::string& name) { overrideModelName = name; }

    // ---- the roll (public for the shop's previews and for tests) ----
    // Deals the cards of a chest with the given rarity weights into selectedSkillCards.
    void rollCards(TokenCurrencyChest& chest);
    // Gives the dealt cards their tokens and works out the refunds.
    void rollTokens(TokenCurrencyChest& chest);
    // Columns of the card grid for t tiles (cards plus the coin tile).
    static int gridColumnsFor(int tiles);
    // The card that a player still in the tutorial always gets first (none: null).
    static Skill* tutorialCard();

    const std::vector<Ref<Skill>>& dealtCards() const { return selectedSkillCards; }
    const std::vector<int>& dealtAmounts() const { return selectedSkillCardsAmounts; }
    int refundedCards() const { return amountOfRefundedCards; }
    float refundedGems() const { return amountOfRefundedGems; }
    float refundedCoins() const { return amountOfRefundedCoins; }
    // Coins on the coin tile: the chest's coins plus the coin refund.
    int totalCoins() const { return _totalCoins; }
    int anotherChestGemsCost() const { return gemsAmount; }
    bool anotherChestTaken() const { return doubleRewardClicked; }
    bool isDealing() const { return static_cast<bool>(cardsAppearingSequence); }
    bool isOpeningChest() const { return static_cast<bool>(chestAnimationSequence); }
    // The result is on screen (Continue is offered).
    bool resultShown() const { return _resultShown; }
    int openingsGranted() const { return _openingsGranted; }
    const std::vector<Ref<SkillCardHandler>>& cardViews() const { return SkillCardHandlers; }
    GameObject* animatedChestObject() const { return animatedChest.get(); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void makeCardViews();
    void layOutCards();
    void grantOpening();
    void openChestModel();
    void dealCards();
    void showCard(int slot, bool coinTile);
    void showResult();
    void stopButtonsRefresh();
    void destroyCardEffects();
    void anotherChestGranted();
    void playCardSounds(RarityIds rarity);
    Coroutine refreshAnotherChestButtons();

    std::vector<Ref<SkillCardHandler>> SkillCardHandlers;
    std::map<RarityIds, float> raritiesFrequencies;
    bool doubleRewardClicked = false;
    std::vector<Ref<Skill>> selectedSkillCards;
    std::vector<int> selectedSkillCardsAmounts;
    std::vector<Ref<GameObject>> cardEffects;
    int displayedCardsAmount = 0;
    int amountOfRefundedCards = 0;
    float amountOfRefundedGems = 0;
    float amountOfRefundedCoins = 0;
    std::string overrideModelName;
    tween::SequencePtr chestAnimationSequence;
    tween::SequencePtr cardsAppearingSequence;
    tween::TweenPtr chestClipTween;
    Ref<Animation> chestAnimation;
    Ref<GameObject> animatedChest;
    int gemsAmount = 1;
    Ref<TokenCurrencyChest> _openedChest;
    int _openedChestCoins = 0;
    int _totalCoins = 0;
    bool _granted = true;
    bool _resultShown = false;
    bool _gemsOptionInForce = false;
    int _openingsGranted = 0;
    CoroutineHandle _buttonsRoutine;
};

} // namespace hm::game
