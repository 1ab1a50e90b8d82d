/*
 * Declares the popup's scene references and the small state behind them: the open tab, the
 * mission, whether it can be played and the result of the last start. The mission and its playable
 * state arrive through separate calls, so a caller showing another mission has to give both.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/objectives/Mission.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/maps/MapMissionStart.h"
#include "game/progression/maps/MissionDetailsRows.h"
#include "game/progression/maps/ZombieTextures.h"
#include "game/progression/maps/Zombies3DPreview.h"

namespace hm {
class Material;
}

namespace hm::game {

class Mission;

// The city map's popup for a tile's mission: id, hint, hunter-point reward, the objectives page
// and the enemies page; play only when the city map says the mission can be played.
class MissionDetailsPopup : public Behaviour {
    HM_COMPONENT(MissionDetailsPopup)

public:
    // ShowCurrentTab() treats any value other than Zombies as the objectives page.
    enum class Tab { Objectives = 0, Zombies = 1 };

    // The templates are copied for each icon or row, and the copies go into the containers below.
    Ref<GameObject> rewardIconTemplate;
    Ref<GameObject> objectiveTemplate;
    Ref<GameObject> zombiePreviewTemplate;
    Ref<Text> missionHeaderText;
    Ref<Text> missionMessageText;
    Ref<Transform> rewardsContainer;
    Ref<Transform> objectivesContainer;
    Ref<Transform> zombiesContainer;
    Ref<GameObject> zombiesPanel;
    Ref<GameObject> objectivesPanel;
    Ref<Button> startMissionButton;
    Ref<GameObject> prevObjectivesButton;
    Ref<GameObject> nextObjectivesButton;
    Ref<MissionDetailsPaginationButton> objectivesButton;
    Ref<MissionDetailsPaginationButton> zombiesButton;
    // Switched on and off by the popup itself, following the open tab.
    Ref<Zombies3DPreview> zombiePreviews;
    Ref<ZombieTextures> zombieTextures;

    void SetMission(Mission* mission);
    void SetMissionPlayable(bool playable);
    // Only stores the material. It has to come before SetMissionPlayable(false), which otherwise
    // puts a null material on the button.
    void RegisterGreyOutMaterial(std::shared_ptr<Material> material) { greyedOutMaterial = std::move(material); }
    void ShowCurrentTab();
    void ShowRewards(Mission* mission);
    void ShowObjectives();
    void ShowZombies();

    void ButtonPlayPressed();
    // Deactivating the object also runs onDisable(), which turns off the model stage.
    void ButtonClosePopupPressed() { gameObject()->setActive(false); }
    void OnNextObjectivesPressed();
    void OnPrevObjectivesPressed();

    Tab currentTab() const { return _currentTab; }
    Mission* currentMission() const { return _currentMission.get(); }
    bool isPlayable() const { return _playable; }
    MapMissionStart::Outcome lastOutcome() const { return _lastOutcome; }

protected:
    void awake() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void TryToTransitionToGame();
    void retryCheckConnection();
    void selectTab(Tab tab);

    Tab _currentTab = Tab::Objectives;
    // May be null; the page methods then show empty text, no objective rows and a reward of 0.
    Ref<Mission> _currentMission;
    std::shared_ptr<Material> greyedOutMaterial;
    bool _playable = true;
    // Until the first attempt this reads Transitioning, so that value alone does not prove that
    // play was pressed.
    MapMissionStart::Outcome _lastOutcome = MapMissionStart::Outcome::Transitioning;
};

} // namespace hm::game
