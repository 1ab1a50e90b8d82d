#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CharacterIds.h"

namespace hm::game {

// The main menu's top bar ("TopBar"): level, experience bar and total, player name, the selected
// character's icon and the sign-in hint. It follows the profile directly, except while flying
// experience tokens are on their way (announced by the experience transport): then it keeps the
// old values and advances by each landed share until it matches the profile again. A pending
// skill upgrade shows its experience as a flashing preview fill, pulsing the level when the
// upgrade would cross it.
class TopBarHandler : public Behaviour {
    HM_COMPONENT(TopBarHandler)

public:
    Ref<Text> levelText;
    Ref<Text> xpText;
    Ref<Image> levelProgressFill;
    Ref<Image> levelUpgradeFill;
    Ref<Image> levelProgressFillFlasher;
    Ref<Image> levelUpgradeFillFlasher;
    Ref<Text> playerNameText;
    Ref<Image> selectedCharacterIcon;
    // The hint's first child label gets the hint text.
    Ref<Image> loginToFacebookHint;

    // Experience landed by tokens and not yet drawn.
    int DelayedXpTotal = 0;
    // Tokens are on their way: the bar must not jump to the profile's values.
    bool delayedAmount = false;
    int CurrentGameDataPlayerLevel = 0;
    int CurrentGameDataXpLevel = 0;
    bool ShowUpgradeFill = false;
    float LastFillAmount = -1;

    void SetUpgradeFillActive(bool Active);
    void setUpgradedXpValue(int xp) { _upgradedXpValue = xp; }
    void RevertToPreviousAfterUpgradeClose();
    // Only marks that tokens are coming; the arguments are not needed.
    void AddDelayedXpAmount(int Amount, int startLevel, int startRestXp);
    // A token has landed with Amount experience.
    void AddFlyingXp(int Amount);

    float GetPlayerLevelProgress() const;
    void updateVisualTopBar(int currentLevel, float progress);

    void updatePlayerName(const std::string& name);
    void PlayerLevelHasChanged();
    void PlayerXpHasChanged();
    void SelectedCharacterHasChanged(CharacterIds id);
    void UpdateFacebookHint(bool allowShow);

    // The level and experience within it as drawn.
    int shownLevel() const { return level; }
    int shownXpRest() const { return xpRest; }
    bool isLevelPulsing() const { return _isScaling; }
    int upgradedXpValue() const { return _upgradedXpValue; }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void calculateUpgradeFill();
    void setCharacterIcon(CharacterIds characterId);
    void ShowFlyingXpLandedFx(int AmountLeftToShow);
    void UpdateColorAnimation(float alpha);

    tween::TweenPtr _levelUpgradeTextTween;
    tween::TweenPtr _levelTextScaleTween;
    tween::TweenPtr _flyingXpReachDestinationTween;
    bool _isScaling = false;
    int xpRest = -1;
    int level = -1;
    int _upgradedXpValue = -1;
    bool previousFacebookLoginState = false;
    int _lastLevelValue = -1;

private:
    void subscribe(bool on);
    bool _subscribed = false;
};

} // namespace hm::game
