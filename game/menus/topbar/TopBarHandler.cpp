/*
 * Draws the player's level, experience, name, icon and sign-in hint from two sets of numbers:
 * CurrentGameDataPlayerLevel and CurrentGameDataXpLevel mirror the profile, while level and xpRest
 * hold what is drawn. GameData's level and experience events refresh only the mirror, and update()
 * moves the drawn pair toward it, at once or by landed shares while delayedAmount is set.
 * calculateUpgradeFill() then runs in the same frame and may draw an upgrade preview over that
 * result. LastFillAmount and _lastLevelValue are shared by the normal and preview modes, so
 * leaving a preview shows up as a difference and triggers a redraw.
 */
#include "game/menus/topbar/TopBarHandler.h"

#include <cstdlib>

#include "engine/core/Transform.h"
#include "engine/text/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/backend/QUORManager.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/NumberToStringPool.h"
#include "game/devtools/MenuConsoleCommands.h"
#include "game/services/FBManager.h"

namespace hm::game {

namespace {

void setActive(Image* image, bool active) {
    if (image && image->gameObject()->activeSelf() != active) image->gameObject()->setActive(active);
}

// The pool is indexed by the value itself, so negative numbers must take the std::to_string path.
std::string number(int value) {
    return value >= 0 ? NumberToStringPool::Get()[value] : std::to_string(value);
}

} // namespace

void TopBarHandler::awake() {
    // Only the exact text "True" switches the preview on; "true" or "1" switches it off.
    registerMessage("SetUpgradeFillActive", [this](const std::string& arg) { SetUpgradeFillActive(arg == "True"); });
    // std::atoi yields 0 for text without a leading number, and calculateUpgradeFill() treats any
    // value below 1 as nothing to preview.
    registerMessage("SetUpgradedXp", [this](const std::string& arg) { setUpgradedXpValue(std::atoi(arg.c_str())); });
    registerMessage("RevertAfterClosedUpgrade", [this](const std::string&) { RevertToPreviousAfterUpgradeClose(); });
    MenuConsoleCommands::registerCommands();
}

void TopBarHandler::start() {
    GameData* data = GameData::Instance();
    if (!data) return;
    // Mirror and drawn values start equal, so the first update() sees no difference to catch up
    // on.
    xpRest = CurrentGameDataXpLevel = data->getPlayerXp();
    level = CurrentGameDataPlayerLevel = data->getPlayerLevel();
    updateVisualTopBar(level, GetPlayerLevelProgress());
    _upgradedXpValue = -1;
    if (Text* name = playerNameText.get()) name->setText(data->getPlayerName());
    UpdateFacebookHint(true);
    // Recorded after the hint is set up, so update() reacts only to a login that happens later.
    previousFacebookLoginState = FBManager::IsLoggedIn();
    setCharacterIcon(data->getSelectedCharacterId());
}

void TopBarHandler::onEnable() { subscribe(true); }
void TopBarHandler::onDisable() { subscribe(false); }

// The _subscribed flag keeps repeated calls from adding a listener twice. Without GameData the
// flag is left alone, so a later onEnable() can still subscribe.
void TopBarHandler::subscribe(bool on) {
    GameData* data = GameData::Instance();
    if (!data || on == _subscribed) return;
    if (on) {
        data->PlayerNameChanged.add(this, &TopBarHandler::updatePlayerName);
        data->PlayerLevelChanged.add(this, &TopBarHandler::PlayerLevelHasChanged);
        data->PlayerXpChanged.add(this, &TopBarHandler::PlayerXpHasChanged);
        data->SelectedCharacterChanged.add(this, &TopBarHandler::SelectedCharacterHasChanged);
    } else {
        data->PlayerNameChanged.remove(this, &TopBarHandler::updatePlayerName);
        data->PlayerLevelChanged.remove(this, &TopBarHandler::PlayerLevelHasChanged);
        data->PlayerXpChanged.remove(this, &TopBarHandler::PlayerXpHasChanged);
        data->SelectedCharacterChanged.remove(this, &TopBarHandler::SelectedCharacterHasChanged);
    }
    _subscribed = on;
}

// Uses the mirrored profile values, not the drawn ones, so during token flight it is ahead of the
// bar. With 30 experience and 120 needed for the next level it gives 0.25; the casts prevent an
// integer division that would give 0. A need of zero or less gives an empty bar.
float TopBarHandler::GetPlayerLevelProgress() const {
    GameData* data = GameData::Instance();
    if (!data) return 0;
    const int need = data->GetExperienceToLevel(CurrentGameDataPlayerLevel + 1, true, -1);
    return need > 0 ? static_cast<float>(CurrentGameDataXpLevel) / static_cast<float>(need) : 0.0f;
}

// The level and fill come from the arguments, but the total is read from the profile at the moment
// of the call.
void TopBarHandler::updateVisualTopBar(int currentLevel, float progress) {
    if (Text* label = levelText.get()) label->setText(number(currentLevel));
    if (Image* fill = levelProgressFill.get()) fill->setFillAmount(progress);
    if (Text* total = xpText.get())
        if (GameData* data = GameData::Instance()) total->setText(number(data->GetExperience()));
}

void TopBarHandler::updatePlayerName(const std::string& name) {
    if (Text* label = playerNameText.get()) label->setText(name);
}

void TopBarHandler::PlayerLevelHasChanged() {
    if (GameData* data = GameData::Instance()) CurrentGameDataPlayerLevel = data->getPlayerLevel();
}

void TopBarHandler::PlayerXpHasChanged() {
    if (GameData* data = GameData::Instance()) CurrentGameDataXpLevel = data->getPlayerXp();
}

void TopBarHandler::SelectedCharacterHasChanged(CharacterIds id) {
    setCharacterIcon(id);
    Image* icon = selectedCharacterIcon.get();
    if (!icon) return;
    Transform* t = icon->transform();
    // A punch cut short would leave the icon at an in-between scale, so the old tween is ended and
    // the scale reset before the next punch starts from 1.
    tween::Tweens::kill(t);
    t->setLocalScale(Vector3(1, 1, 1));
    tween::DOPunchScale(t, Vector3(1.25f, 1.25f, 1.25f), 0.25f, 2, 1);
}

// Looks the skill up by the enum's name as the dictionary key. If there is no match, or the entry
// is null, the previous sprite stays.
void TopBarHandler::setCharacterIcon(CharacterIds characterId) {
    Image* icon = selectedCharacterIcon.get();
    GameData* data = GameData::Instance();
    if (!icon || !data) return;
    DrovanSkills* skills = data->getSkills();
    const auto name = enumToName(characterId);
    if (!skills || !name) return;
    for (const auto& [key, skill] : skills->SkillsDictionary)
        if (key == *name && skill) {
            icon->setSprite(skill->GetIconSprite());
            return;
        }
}

void TopBarHandler::UpdateFacebookHint(bool allowShow) {
    Image* hint = loginToFacebookHint.get();
    if (!hint) return;
    if (Text* label = hint->gameObject()->getComponentInChildren<Text>(true)) label->setText(Localizer::text("LOGIN_TO_FACEBOOK_HINT"));
    GameData* data = GameData::Instance();
    QUORManager* backEnd = QUORManager::Instance();
    // Any one of these hides the hint, including fewer than 4 completed levels. The final test
    // below treats an unset sync flag as off.
    if (!allowShow || !data || data->getHighestCompletedLevel() < 4 || FBManager::IsLoggedIn() ||
        data->IsOptionsPanelVisited() || !backEnd) {
        setActive(hint, false);
        return;
    }
    setActive(hint, backEnd->IsProfileSyncFeaturesEnabled.value_or(false));
}

void TopBarHandler::update() {
    GameData* data = GameData::Instance();
    if (!data) return;
    if (delayedAmount) {
        if (DelayedXpTotal != 0) {
            // Both starting values are saved because xpRest and level are overwritten one after
            // the other, while all three calculations must begin from the same state.
            const int startLevel = level;
            const int prevRest = xpRest;
            xpRest = data->getPlayerRestXPAfterAdd(DelayedXpTotal, startLevel, prevRest);
            level = data->getPlayerLevelAfterAdd(DelayedXpTotal, startLevel, prevRest);
            updateVisualTopBar(level, data->getPlayerLevelProgressAfterAdd(DelayedXpTotal, startLevel, prevRest));
            DelayedXpTotal = 0;
            // Normal tracking resumes only when both drawn values equal the mirror. Say the level
            // matches, 50 is drawn and the profile holds 90: if two shares take xpRest to 70 and
            // then 90, the flag stays set after the first and clears after the second.
            if (level == CurrentGameDataPlayerLevel && xpRest == CurrentGameDataXpLevel) delayedAmount = false;
        }
    } else if (level != CurrentGameDataPlayerLevel || xpRest != CurrentGameDataXpLevel) {
        level = CurrentGameDataPlayerLevel;
        xpRest = CurrentGameDataXpLevel;
        updateVisualTopBar(level, GetPlayerLevelProgress());
    }
    calculateUpgradeFill();
    const bool loggedIn = FBManager::IsLoggedIn();
    if (loggedIn != previousFacebookLoginState) {
        previousFacebookLoginState = loggedIn;
        // Being logged in is one of the hiding conditions, so this call removes the hint. A logout
        // only updates the remembered state.
        if (loggedIn) UpdateFacebookHint(true);
    }
    // The glow copies the fill every frame so that it covers just the filled part.
    if (Image* flasher = levelProgressFillFlasher.get())
        if (Image* fill = levelProgressFill.get()) flasher->setFillAmount(fill->fillAmount());
}

// Runs each frame from update(). Without a preview it restores the label and fill when they differ
// from the last drawn values. With one, it adds _upgradedXpValue to the drawn level and xpRest: if
// 5 is drawn and the result is 6, the label shows 6 and pulses, the normal fill is emptied and
// only the preview fill shows progress within level 6.
void TopBarHandler::calculateUpgradeFill() {
    GameData* data = GameData::Instance();
    if (!data) return;
    if (!ShowUpgradeFill) {
        if (_lastLevelValue != level) {
            if (Text* label = levelText.get()) label->setText(number(level));
            _lastLevelValue = level;
        }
        const float progress = GetPlayerLevelProgress();
        // While tokens fly the fill shows what has landed, not the profile's new value.
        if (!delayedAmount && LastFillAmount != progress) {
            LastFillAmount = progress;
            if (Image* fill = levelProgressFill.get()) fill->setFillAmount(progress);
        }
        setActive(levelUpgradeFillFlasher.get(), false);
        return;
    }
    if (_upgradedXpValue >= 1) {
        setActive(levelUpgradeFill.get(), true);
        setActive(levelUpgradeFillFlasher.get(), true);
    }
    const int after = data->getPlayerLevelAfterAdd(_upgradedXpValue, level, xpRest);
    if (after > level) {
        // Remembering the previewed level makes the non-preview branch rewrite the label once the
        // preview ends.
        _lastLevelValue = after;
        // This branch is reached every frame while the upgrade crosses a level; the flag keeps the
        // pulse from restarting each time.
        if (!_isScaling) {
            if (Text* label = levelText.get()) {
                Transform* t = label->transform();
                t->setLocalScale(Vector3(1.5f, 1.5f, 1.5f));
                _levelTextScaleTween = tween::DOScale(t, 1.0f, 1.0f)
                                           ->SetEase(tween::Ease::Linear)
                                           ->SetLoops(10000, tween::LoopType::Restart);
                Ref<TopBarHandler> self(this);
                _levelTextScaleTween->OnComplete([self] {
                    if (self) self->_levelTextScaleTween.reset();
                });
            }
            _isScaling = true;
        }
        updateVisualTopBar(after, GetPlayerLevelProgress());
        // Must follow updateVisualTopBar(), which has just set this fill to the current level's
        // progress.
        if (Image* fill = levelProgressFill.get()) fill->setFillAmount(0);
    } else {
        if (_upgradedXpValue < 1) return;
        if (Image* fill = levelProgressFill.get()) fill->setFillAmount(GetPlayerLevelProgress());
        if (Text* label = levelText.get()) label->setText(number(level));
    }
    const float preview = data->getPlayerLevelProgressAfterAdd(_upgradedXpValue, level, xpRest);
    if (preview != LastFillAmount) {
        if (Image* fill = levelUpgradeFill.get()) fill->setFillAmount(preview);
        if (Image* flasher = levelUpgradeFillFlasher.get()) flasher->setFillAmount(preview);
        LastFillAmount = preview;
    }
}

// Ends both looping tweens and clears _isScaling, so that a new preview can start its own pulse.
// Switching on only prepares the flashing; the images are activated by calculateUpgradeFill() once
// the value is at least 1.
void TopBarHandler::SetUpgradeFillActive(bool Active) {
    if (_levelUpgradeTextTween) _levelUpgradeTextTween->Complete();
    if (_levelTextScaleTween) _levelTextScaleTween->Complete();
    _levelUpgradeTextTween.reset();
    _levelTextScaleTween.reset();
    _isScaling = false;
    ShowUpgradeFill = Active;
    if (!Active) {
        setActive(levelUpgradeFill.get(), false);
        setActive(levelUpgradeFillFlasher.get(), false);
        return;
    }
    if (Image* flasher = levelUpgradeFillFlasher.get()) {
        flasher->setColor(flasher->color().withAlpha(1));
        _levelUpgradeTextTween =
            tween::DOFade(flasher, 0, 0.5f)->SetEase(tween::Ease::OutCubic)->SetLoops(10000, tween::LoopType::Restart);
        Ref<TopBarHandler> self(this);
        _levelUpgradeTextTween->OnComplete([self] {
            if (self) self->_levelUpgradeTextTween.reset();
        });
    }
}

// Redraws once from the mirror but leaves ShowUpgradeFill as it is; while that is set, the next
// update() can draw the preview again.
void TopBarHandler::RevertToPreviousAfterUpgradeClose() {
    updateVisualTopBar(CurrentGameDataPlayerLevel, GetPlayerLevelProgress());
}

void TopBarHandler::AddDelayedXpAmount(int, int, int) { delayedAmount = true; }

// Shares add up until the next update(), so two tokens of 10 landing in one frame are drawn as a
// single step of 20.
void TopBarHandler::AddFlyingXp(int Amount) {
    delayedAmount = true;
    DelayedXpTotal += Amount;
    ShowFlyingXpLandedFx(DelayedXpTotal);
}

void TopBarHandler::ShowFlyingXpLandedFx(int AmountLeftToShow) {
    // Finishing the previous flash first keeps two tweens from writing the same alpha.
    if (_flyingXpReachDestinationTween) _flyingXpReachDestinationTween->Complete();
    Ref<TopBarHandler> self(this);
    _flyingXpReachDestinationTween =
        tween::Tweens::to<float>([self](const float& v) {
            if (self) self->UpdateColorAnimation(v);
        }, 1.0f, 0.0f, AmountLeftToShow == 0 ? 0.5f : 0.2f);
    _flyingXpReachDestinationTween->SetEase(tween::Ease::OutExpo)->SetTarget(gameObject());
    _flyingXpReachDestinationTween->OnComplete([self] {
        if (self) self->_flyingXpReachDestinationTween.reset();
    });
}

void TopBarHandler::UpdateColorAnimation(float alpha) {
    if (Image* flasher = levelProgressFillFlasher.get()) flasher->setColor(flasher->color().withAlpha(alpha));
}

} // namespace hm::game
