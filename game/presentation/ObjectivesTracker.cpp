/*
 * Builds the list of star conditions and objectives for a campaign mission and keeps its rows up
 * to date. awake adds the star rows and start the objective rows, both copied from one template,
 * which is switched off only after that. Later each report from the mission controller refreshes
 * all objective rows, while ToggleHidingObjectives folds or unfolds them together.
 * _objectivesHidden holds the state of the whole list, and each row decides for itself whether it
 * may fold.
 */
#include "game/presentation/ObjectivesTracker.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/StarConditionHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

// False without a mission too, so callers may use _currentMisison unchecked once this is true.
bool ObjectivesTracker::isCampaignRun() const {
    const Mission* mission = _currentMisison.get();
    return mission && mission->MissionType == MissionType::Campaign;
}

void ObjectivesTracker::awake() {
    GameData* gd = GameData::Instance();
    _currentMisison = gd ? gd->GetCurrentMission() : nullptr;
    Mission* mission = _currentMisison.get();
    if (!isCampaignRun()) {
        if (ObjectiveDisplay* header = MandatoryObjectivesHeader.get()) header->gameObject()->setActive(false);
        if (ObjectiveDisplay* header = OptionalObjectivesHeader.get()) header->gameObject()->setActive(false);
        gameObject()->setActive(false);
        return;
    }
    GameObject* starsHeader = StarConditionsHeader.get();
    if (starsHeader) starsHeader->setActive(false);
    // Such a session gets no star rows, and their header stays off. gd cannot be null here, since
    // the mission came from it.
    if (gd->IsSessionStartedByCityMap()) return;

    GameObject* tpl = TemplateDisplay.get();
    if (!tpl || !starsHeader) return;
    const int level = gd->getSessionLevel();
    // Copies are moved to just below the header, in list order. With the header at 4 and only
    // stars 0 and 2 still to be earned, their rows land at 5 and 6.
    int p = starsHeader->transform()->getSiblingIndex() + 1;
    for (std::size_t i = 0; i < mission->StarsConditionsList.size(); ++i) {
        if (gd->isMissionStarObtained(level, static_cast<int>(i))) continue;
        GameObject* copy = instantiate(tpl, transform());
        if (!copy) continue;
        if (auto* star = copy->getComponent<StarConditionHandler>())
            star->setStarCondition(mission->StarsConditionsList[i], false);
        // A star row is no objective row: only its star part stays.
        if (auto* display = copy->getComponent<ObjectiveDisplay>()) display->setEnabled(false);
        copy->transform()->setSiblingIndex(p);
        // Switched on only with a row below it, so the header never stands alone when all stars
        // are earned.
        starsHeader->setActive(true);
        ++p;
    }
}

void ObjectivesTracker::start() {
    if (!isCampaignRun()) return;
    Mission* mission = _currentMisison.get();
    _objectivesDisplays.clear();
    ObjectiveDisplay* header = MandatoryObjectivesHeader.get();
    // Without a header the rows start at the top of the list.
    int p = header ? header->transform()->getSiblingIndex() + 1 : 0;
    if (header) header->gameObject()->setActive(true);
    if (GameObject* tpl = TemplateDisplay.get()) {
        for (const ObjectiveData& entry : mission->ObjectivesData) {
            // Optional objectives get no row, which is why their header is destroyed below.
            if (entry.IsOptional()) continue;
            GameObject* copy = instantiate(tpl, transform());
            auto* display = copy ? copy->getComponent<ObjectiveDisplay>() : nullptr;
            if (!display) continue;
            // An objective row shows no star part.
            if (auto* star = copy->getComponent<StarConditionHandler>()) star->setEnabled(false);
            _objectivesDisplays.emplace_back(display);
            display->SetObjective(entry);
            copy->transform()->setSiblingIndex(p);
            ++p;
        }
    }
    if (ObjectiveDisplay* optional = OptionalObjectivesHeader.get()) destroy(optional->gameObject());
    if (GameObject* tpl = TemplateDisplay.get()) tpl->setActive(false);
    startCoroutine(autoFold());
    if (MissionController* missions = MissionController::Instance()) {
        missions->ObjectivesStatusChanged.add(this, &ObjectivesTracker::updateObjectivesStatus);
        _subscribedTo = missions;
    }
    // The event only tells of later changes, so the rows take their first state here.
    updateObjectivesStatus();
}

void ObjectivesTracker::onDestroy() {
    if (MissionController* missions = _subscribedTo.get())
        missions->ObjectivesStatusChanged.remove(this, &ObjectivesTracker::updateObjectivesStatus);
    _subscribedTo = nullptr;
}

// Leaves out rows that have been destroyed since, so callers need no null check.
std::vector<ObjectiveDisplay*> ObjectivesTracker::objectiveDisplays() const {
    std::vector<ObjectiveDisplay*> out;
    for (const Ref<ObjectiveDisplay>& d : _objectivesDisplays)
        if (d) out.push_back(d.get());
    return out;
}

// All rows first take on their new status and then their fold state, as ChangeState acts on
// completion.
void ObjectivesTracker::updateObjectivesStatus() {
    const std::vector<ObjectiveDisplay*> rows = objectiveDisplays();
    for (ObjectiveDisplay* row : rows) row->UpdateObjectiveStatus();
    for (ObjectiveDisplay* row : rows) {
        // In a folded list a row that has just been completed folds after its delay with effect
        // and ray, and one whose objective has become active opens. In an open list every row is
        // kept open, finished or not.
        if (_objectivesHidden) row->ChangeState(row->canBeHidden(), true, true);
        else row->ChangeState(false, false, false);
    }
    // With a single row or none there is no arrow to fold the list with.
    if (RectTransform* arrow = HideArrow.get()) arrow->gameObject()->setActive(_objectivesDisplays.size() > 1);
}

Coroutine ObjectivesTracker::autoFold() {
    co_await waitForSeconds(kAutoFoldSeconds);
    // Skipped if the list has been toggled before, so it does not undo the player's choice.
    if (_toggleCalledCount == 0) ToggleHidingObjectives();
}

void ObjectivesTracker::ToggleHidingObjectives() {
    // A tap while the game is paused or slowed down does nothing.
    if (!(Time::timeScale() > 0.95f)) return;
    _objectivesHidden = !_objectivesHidden;
    // Only opening the list is reported, not folding it.
    if (!_objectivesHidden) {
        SWRVE::SendEvent("mission.objectiveList");
        SWRVE::SendUserAttributes(false);
    }
    if (RectTransform* arrow = HideArrow.get()) {
        tween::Tweens::kill(arrow);
        const Vector3 e = arrow->localEulerAngles();
        // The arrow turns about z alone: 0 degrees when folded, 180 when open.
        tween::DOLocalRotate(arrow, Vector3(e.x, e.y, _objectivesHidden ? 0.0f : 180.0f), 0.5f)
            ->SetEase(tween::Ease::OutExpo);
    }
    // Folding leaves rows with an active objective open. With both flags false, completed rows
    // fold at once and send no ray.
    for (ObjectiveDisplay* row : objectiveDisplays()) row->ChangeState(_objectivesHidden, false, false);
    // Counts only toggles that took effect; a tap ignored above does not stop autoFold.
    ++_toggleCalledCount;
}

} // namespace hm::game
