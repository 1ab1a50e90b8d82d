/*
 * Fills the mission popup and starts the mission from it. SetMission() stores the mission and
 * redraws everything, while a tab change redraws only the current page from that stored mission.
 * Pressing play goes through MapMissionStart::run(), whose retry callback leads back to the same
 * attempt after a short wait.
 */
#include "game/progression/maps/MissionDetailsPopup.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/objectives/Mission.h"
#include "game/objectives/Objective.h"
#include "game/objectives/ObjectiveDataAsset.h"
#include "game/progression/maps/MissionEnemies.h"

namespace hm::game {

namespace {

// The objective rows follow the template's place, one under another.
void placeRow(GameObject* row, const GameObject* rowTemplate, int index) {
    auto* rect = dynamic_cast<RectTransform*>(row->transform());
    auto* model = dynamic_cast<const RectTransform*>(rowTemplate->transform());
    if (!rect || !model) return;
    // Rows step down by the template's height plus a gap of 6. With a height of 40 and the
    // template at y -10, the first three rows sit at -10, -56 and -102.
    const Vector2 size = model->sizeDelta();
    const float i = static_cast<float>(index);
    rect->setAnchoredPosition(model->anchoredPosition() + Vector2(0, -i * (size.y + 6)));
}

} // namespace

void MissionDetailsPopup::awake() {
    if (objectivesButton) objectivesButton->onPaginationSelected.add([this] { selectTab(Tab::Objectives); });
    if (zombiesButton) zombiesButton->onPaginationSelected.add([this] { selectTab(Tab::Zombies); });
}

// The model stage is switched off with the popup whichever page was open. ShowCurrentTab() turns
// it on again if the enemies page is still selected.
void MissionDetailsPopup::onDisable() {
    if (zombiePreviews) zombiePreviews->gameObject()->setActive(false);
}

void MissionDetailsPopup::selectTab(Tab tab) {
    _currentTab = tab;
    ShowCurrentTab();
}

// The selected tab is left as it was, so moving to another mission stays on the same page.
void MissionDetailsPopup::SetMission(Mission* mission) {
    _currentMission = mission;
    if (missionHeaderText) missionHeaderText->setText("MISSION " + (mission ? mission->id : std::string()));
    if (missionMessageText)
        missionMessageText->setText(mission && !mission->HintId.empty() ? Localizer::text(mission->HintId) : std::string());
    ShowRewards(mission);
    ShowCurrentTab();
}

void MissionDetailsPopup::ShowRewards(Mission* mission) {
    // The old icon is cleared before the template check, so a reward from the previous mission
    // does not linger. Without a mission or game data the new icon shows 0.
    MissionEnemies::clearChildren(rewardsContainer.get());
    if (!rewardIconTemplate || !rewardsContainer) return;
    GameData* gd = GameData::Instance();
    GameObject* icon = instantiate(rewardIconTemplate.get(), rewardsContainer.get());
    icon->setActive(true);
    if (auto* reward = icon->getComponent<MissionDetailsPopupRewardIcon>())
        reward->SetCount(gd && mission ? gd->GetMissionHunterPointsReward(mission->hunterPoints) : 0);
}

// Both pages and both tab buttons are reset first, so one pair at most is on whatever was shown
// before.
void MissionDetailsPopup::ShowCurrentTab() {
    if (zombiesPanel) zombiesPanel->setActive(false);
    if (objectivesPanel) objectivesPanel->setActive(false);
    if (objectivesButton) objectivesButton->SetSelected(false);
    if (zombiesButton) zombiesButton->SetSelected(false);
    if (_currentTab == Tab::Zombies) {
        ShowZombies();
        if (zombiesButton) zombiesButton->SetSelected(true);
    } else {
        ShowObjectives();
        if (objectivesButton) objectivesButton->SetSelected(true);
    }
    // The stage of enemy models belongs to the enemies page: it is filmed only while that page shows.
    if (zombiePreviews) zombiePreviews->gameObject()->setActive(_currentTab == Tab::Zombies);
    // There are two pages, so "previous" appears only on the enemies page and "next" only on the
    // objectives page.
    if (prevObjectivesButton) prevObjectivesButton->setActive(_currentTab == Tab::Zombies);
    if (nextObjectivesButton) nextObjectivesButton->setActive(_currentTab == Tab::Objectives);
}

void MissionDetailsPopup::ShowObjectives() {
    MissionEnemies::clearChildren(objectivesContainer.get());
    // The panel opens before the mission check, so a popup without a mission shows an empty page.
    if (objectivesPanel) objectivesPanel->setActive(true);
    Mission* mission = _currentMission.get();
    if (!mission || !objectiveTemplate || !objectivesContainer) return;
    for (const ObjectiveData& entry : mission->ObjectivesData) {
        // The name stays empty when any link from the entry to its Objective component is missing.
        // The row is still made, so the list keeps one row per entry.
        std::string name;
        if (ObjectiveDataAsset* data = entry.ObjectiveDataAsset.get())
            if (GameObject* main = data->MainTemplate.get())
                if (auto* objective = main->getComponent<Objective>()) name = objective->LocalizedObjectiveName();
        GameObject* row = instantiate(objectiveTemplate.get(), objectivesContainer.get());
        // The new row is already counted among the children, so its zero-based place is the count
        // minus one: the third child gets index 2.
        placeRow(row, objectiveTemplate.get(), objectivesContainer->childCount() - 1);
        row->setActive(true);
        if (auto* view = row->getComponent<MissionDetailsObjective>()) view->SetObjectiveName(name);
    }
}

void MissionDetailsPopup::ShowZombies() {
    // The rows and the 3D stage are fed from the same list, which keeps their enemies and order in
    // agreement.
    const std::vector<EnemyIds> enemies = MissionEnemies::listed(_currentMission.get());
    MissionEnemies::fillRows(zombiesContainer.get(), zombiePreviewTemplate.get(), zombieTextures.get(), enemies);
    if (zombiePreviews) zombiePreviews->ShowZombies(enemies);
    if (zombiesPanel) zombiesPanel->setActive(true);
}

void MissionDetailsPopup::SetMissionPlayable(bool playable) {
    _playable = playable;
    if (!startMissionButton) return;
    // The interactable flag blocks the press and the material shows it, so both are changed
    // together.
    startMissionButton->setInteractable(playable);
    if (auto* image = dynamic_cast<Image*>(startMissionButton->targetGraphic()))
        image->setMaterial(playable ? nullptr : greyedOutMaterial);
}

void MissionDetailsPopup::OnNextObjectivesPressed() { selectTab(Tab::Zombies); }

void MissionDetailsPopup::OnPrevObjectivesPressed() { selectTab(Tab::Objectives); }

void MissionDetailsPopup::ButtonPlayPressed() { TryToTransitionToGame(); }

void MissionDetailsPopup::TryToTransitionToGame() {
    // The functions passed on hold a Ref instead of a bare pointer, and test it before they touch
    // the popup.
    Ref<MissionDetailsPopup> self(this);
    _lastOutcome = MapMissionStart::run(
        [self] {
            GameData* gd = GameData::Instance();
            // The mission is read when the run is prepared, after the checks have passed.
            if (self && gd) gd->setSessionDataForLevel(self->_currentMission.get());
        },
        Callback<>(this, &MissionDetailsPopup::retryCheckConnection));
}

void MissionDetailsPopup::retryCheckConnection() {
    Ref<MissionDetailsPopup> self(this);
    // The retry goes through the whole attempt again, so a connection that is still missing brings
    // the no-connection popup back.
    startCoroutine(MapMissionStart::retryAfterDelay([self] {
        if (self) self->TryToTransitionToGame();
    }));
}

} // namespace hm::game
