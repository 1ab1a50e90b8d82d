#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/objectives/Mission.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/maps/Hints3DPreview.h"
#include "game/progression/maps/MapMissionStart.h"
#include "game/progression/maps/MissionStarUIHandler.h"
#include "game/progression/maps/ZombieTextures.h"

namespace hm::game {

class Mission;

// The galaxy map's popup for an available planet: number, star conditions, hint and its
// illustration, the preferred character's equip or buy button, and play.
class PlanetDetailsPopup : public Behaviour {
    HM_COMPONENT(PlanetDetailsPopup)

public:
    Ref<Text> HeaderText;
    std::vector<Ref<MissionStarUIHandler>> MissionStars;
    Ref<::hm::game::Hints3DPreview> Hints3DPreview;
    Ref<Text> HintHeaderText;
    Ref<Text> HintDescriptionText;
    Ref<Image> PlayButtonSprite;
    Ref<Button> startMissionButton;
    Ref<GameObject> characterEquipButton;
    Ref<GameObject> characterBuyButton;
    // The top bar's selected-character icon, highlighted for missions made for one character.
    Ref<GameObject> selectedCharacterIcon;
    // The enemies the mission sends, as on the city map's popup: a row per enemy (a
    // MissionDetailsZombiePreview copied from the template) with its portrait.
    Ref<GameObject> zombiePreviewTemplate;
    Ref<Transform> zombiesContainer;
    Ref<::hm::game::ZombieTextures> zombieTextures;

    void SetMission(Mission* mission, int missionNumber);
    void SetMissionPlayable(bool playable);
    void ShowZombies();

    void ButtonPlayPressed();
    void ButtonClosePopupPressed();
    void ButtonCharacterEquipPressed();
    void ButtonCharacterBuyPressed();

    Mission* currentMission() const { return _currentMission.get(); }
    int currentMissionNumber() const { return _currentMissionNumber; }
    const std::string& shownHintId() const { return _hintId; }
    MapMissionStart::Outcome lastOutcome() const { return _lastOutcome; }

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void tryToTransitionToGame();
    void retryCheckConnection();

    Ref<Mission> _currentMission;
    int _currentMissionNumber = 0;
    std::string _hintId;
    bool _backKeyBound = false;
    MapMissionStart::Outcome _lastOutcome = MapMissionStart::Outcome::Transitioning;
};

} // namespace hm::game
