/*
 * Fills the popup for one planet's mission and answers its buttons. SetMission() stores the
 * mission and number that the buttons, the enemy rows and the start of play read later, so it has
 * to come before them. Play hands MapMissionStart one callback that prepares the session and
 * another that retries, and the retry leads back to tryToTransitionToGame(). onEnable() binds the
 * back key, while onDisable() releases it and removes the highlight SetMission() placed.
 */
#include "game/progression/maps/PlanetDetailsPopup.h"

#include <algorithm>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/objectives/Mission.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/maps/MissionEnemies.h"
#include "game/services/Deeplink.h"

namespace hm::game {

using namespace hm::tween;

namespace {

// Gives an empty string for a value without a name. Hint ids, skill keys and the deeplink command
// all use this one spelling.
std::string characterName(CharacterIds id) {
    auto name = enumToName(id);
    return name ? std::string(*name) : std::string();
}

} // namespace

void PlanetDetailsPopup::SetMission(Mission* mission, int missionNumber) {
    _currentMission = mission;
    _currentMissionNumber = missionNumber;
    if (HeaderText) HeaderText->setText(Localizer::text("MISSION") + " " + std::to_string(missionNumber));
    // Without a mission the list of enemies is empty, so ShowZombies() just clears the rows.
    if (!mission) {
        ShowZombies();
        return;
    }
    // A mission may carry fewer conditions than the popup has slots: the slots past its list are
    // hidden rather than read beyond it.
    const std::size_t conditions = mission->StarsConditionsList.size();
    // With two conditions and three slots, slots 0 and 1 are filled and slot 2 is hidden. An empty
    // list leaves the slots as they are.
    if (conditions > 0) {
        for (std::size_t i = 0; i < MissionStars.size(); ++i) {
            MissionStarUIHandler* star = MissionStars[i].get();
            if (!star) continue;
            star->gameObject()->setActive(i < conditions);
            if (i < conditions) star->SetStarCondition(mission->StarsConditionsList[i], missionNumber);
        }
    }
    const bool preferred = mission->preferedCharacter != CharacterIds::CHARACTER_NONE;
    // A preferred character's hint wins over the mission's own HintId. The campaign is asked for a
    // random hint only when the id is still empty after this.
    _hintId = preferred ? "HINT_" + characterName(mission->preferedCharacter) : mission->HintId;
    GameData* gd = GameData::Instance();
    if (_hintId.empty()) {
        const GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
        if (campaign) _hintId = campaign->GetRandomMissionHint(missionNumber);
    }
    if (Hints3DPreview) Hints3DPreview->SetMission(_hintId);
    // The popup is reused between missions, so both buttons are hidden first; at most one of them
    // is turned on below.
    if (characterEquipButton) characterEquipButton->setActive(false);
    if (characterBuyButton) characterBuyButton->setActive(false);
    if (preferred) {
        if (TutorialManager* tutorials = TutorialManager::Instance(); tutorials && selectedCharacterIcon) {
            tutorials->HighlightUIElement(selectedCharacterIcon.get(), true);
            // The highlighted icon should only be looked at: with this off it no longer catches
            // presses.
            if (auto* raycaster = selectedCharacterIcon->getComponent<Graphic>()) raycaster->raycastTarget = false;
        }
        // Skills are found by name, so the character's id is compared as text. A locked skill
        // offers the buy button; otherwise the equip button appears if another character is
        // selected. A skill that is not found is treated like an unlocked one.
        Skill* skill = nullptr;
        if (DrovanSkills* skills = gd ? gd->getSkills() : nullptr)
            for (auto& [name, entry] : skills->SkillsDictionary)
                if (name == characterName(mission->preferedCharacter)) skill = entry;
        if (skill && skill->IsLocked()) {
            if (characterBuyButton) characterBuyButton->setActive(true);
        } else if (gd && gd->getSelectedCharacterId() != mission->preferedCharacter) {
            if (characterEquipButton) characterEquipButton->setActive(true);
        }
    }
    if (HintHeaderText) HintHeaderText->setText(Localizer::text("HINT"));
    if (HintDescriptionText) HintDescriptionText->setText(Localizer::text(_hintId));
    ShowZombies();
}

void PlanetDetailsPopup::ShowZombies() {
    MissionEnemies::fillRows(zombiesContainer.get(), zombiePreviewTemplate.get(), zombieTextures.get(),
                             MissionEnemies::listed(_currentMission.get()));
}

void PlanetDetailsPopup::SetMissionPlayable(bool playable) {
    if (startMissionButton) startMissionButton->setInteractable(playable);
}

void PlanetDetailsPopup::onEnable() {
    GameData* gd = GameData::Instance();
    // The back key closes the popup only once the tutorial is completed. The flag remembers the
    // binding, so that onDisable() does not clear a key this popup never took.
    if (gd && gd->isTutorialCompleted()) {
        if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance()) {
            back->SetAndroidBackButton(Callback<>(this, &PlanetDetailsPopup::ButtonClosePopupPressed));
            _backKeyBound = true;
        }
    }
    if (PlayButtonSprite) {
        // The old pulse is stopped and the scale reset first; otherwise reopening in the middle of
        // a pulse would make the shrunken size the new resting size.
        Tweens::kill(PlayButtonSprite->transform());
        PlayButtonSprite->transform()->setLocalScale(Vector3::one());
        // Two yoyo loops shrink the button to 0.95 and bring it back, 0.4 seconds each way.
        DOScale(PlayButtonSprite->transform(), 0.95f, 0.4f)->SetEase(Ease::InOutCubic)->SetLoops(2, tween::LoopType::Yoyo);
    }
}

void PlanetDetailsPopup::onDisable() {
    Mission* mission = _currentMission.get();
    // Same condition under which SetMission() placed the highlight.
    if (mission && mission->preferedCharacter != CharacterIds::CHARACTER_NONE && selectedCharacterIcon)
        if (TutorialManager* tutorials = TutorialManager::Instance())
            tutorials->RemoveUIElementFromHightlight(selectedCharacterIcon.get());
    if (_backKeyBound) {
        if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance()) back->SetAndroidBackButton({});
        _backKeyBound = false;
    }
}

void PlanetDetailsPopup::ButtonPlayPressed() { tryToTransitionToGame(); }

void PlanetDetailsPopup::ButtonClosePopupPressed() { gameObject()->setActive(false); }

void PlanetDetailsPopup::ButtonCharacterEquipPressed() {
    Mission* mission = _currentMission.get();
    GameData* gd = GameData::Instance();
    if (!mission || !gd) return;
    gd->setSelectedCharacterId(mission->preferedCharacter);
    if (characterEquipButton) characterEquipButton->setActive(false);
}

void PlanetDetailsPopup::ButtonCharacterBuyPressed() {
    Mission* mission = _currentMission.get();
    // Closes the popup even when there is no mission to offer a character for.
    gameObject()->setActive(false);
    if (!mission) return;
    if (Deeplink* deeplink = Deeplink::Instance())
        deeplink->execute("menucharacters " + characterName(mission->preferedCharacter), false);
}

void PlanetDetailsPopup::tryToTransitionToGame() {
    // Lets the callback notice that the popup has been destroyed before it runs.
    Ref<PlanetDetailsPopup> self(this);
    _lastOutcome = MapMissionStart::run(
        [self] {
            GameData* gd = GameData::Instance();
            if (!self || !gd) return;
            // Missions count from 1 and levels from 0, so mission 7 is level 6.
            const int levelIndex = self->_currentMissionNumber - 1;
            gd->setSessionDataForLevel(levelIndex, self->_currentMission.get());
            const bool replay = gd->isLevelCompleted(levelIndex);
            // The session level is read after setSessionDataForLevel(), and adding 1 turns the
            // level index back into a mission number.
            gd->LastMissionNumberPlayedThisSession = gd->getSessionLevel() + 1;
            gd->setIsPlayingPreviousCompletedLevel(replay);
        },
        Callback<>(this, &PlanetDetailsPopup::retryCheckConnection));
}

// The coroutine belongs to this popup, and the reference is checked again when it fires because
// the popup may be gone by then.
void PlanetDetailsPopup::retryCheckConnection() {
    Ref<PlanetDetailsPopup> self(this);
    startCoroutine(MapMissionStart::retryAfterDelay([self] {
        if (self) self->tryToTransitionToGame();
    }));
}

} // namespace hm::game
