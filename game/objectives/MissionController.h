#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CoinsSources.h"
#include "game/objectives/HeliObjectivePanelHandler.h"
#include "game/objectives/Mission.h"
#include "game/objectives/Objective.h"
#include "game/presentation/ObjectivePopup.h"
#include "game/services/SWRVE.h"

namespace hm::game {




// The "Game" scene's coordinator of a campaign mission: it orders the mission's objectives by
// their dependencies, activates each one once its parents are complete, colours it, reports
// activation and completion, books each completion's experience, pays its coins (pick-ups, or
// credited at once for the last mandatory one), shows the completion popup, and ends the mission
// in success once every mandatory objective is complete, or in failure when a mandatory one fails.
// It also holds the heads-up pieces objectives share. In a live-event run it switches itself off.
class MissionController : public Behaviour {
    HM_COMPONENT(MissionController)

public:
    static constexpr float kObjectiveFailedTextSeconds = 3.0f;
    // The colour of a mandatory objective once the palette has run out.
    static Color defaultObjectiveColor() { return Color(1.0f, 0.92156863f, 0.015686275f, 1.0f); }

    // The scene's controller: the registered one, else the first found in the loaded scenes.
    static MissionController* Instance();

    // The mission of the run, taken when the controller first runs.
    Ref<Mission> currentMission;

    Event<> ObjectivesStatusChanged;
    Event<> EvacuationStartedAction;
    Event<> WeaponSwitchAction;

    // ---- authored on the scene ----
    // Mandatory objectives draw their colours from here, each colour once.
    std::vector<Color> MandatoryObjectivesColors;
    Color OptionalObjectivesColor{0.55f, 0.8f, 1.0f, 1.0f};
    // The top counter panel is the label's parent object.
    Ref<Text> TopObjectiveCounter;
    Ref<RectTransform> TopObjectiveCounterBackground;
    Ref<GameObject> ObjectivePopupComplete;
    int minCoinsSpawnCount = 9;
    int maxCoinsSpawnCount = 12;
    Ref<GameObject> BossHealthUI;
    // The slide-in panel of the helicopter objectives.
    Ref<HeliObjectivePanelHandler> HeliObjectivePanelHandlerRef;

    // ---- run state ----
    float objectiveExpMultiplier = 1.0f;
    Ref<ObjectivePopup> objectivePopup;

    void NoticeStatusChanges() { ObjectivesStatusChanged.invoke(); }
    void NoticeEvacuationStarted() { EvacuationStartedAction.invoke(); }
    void NoticeWeaponSwitch() { WeaponSwitchAction.invoke(); }

    // Called by an objective's standard completion.
    virtual void ObjectiveCompleted(Objective* objective, bool spawnCoins, bool showObjectivePopupComplete);
    // The activation pass.
    virtual void updateMissionsStatus();
    // Called by an objective's failure in a campaign run.
    void ObjectiveFailed(Objective* objective = nullptr);

    bool AreAllMandatoryObjectivesCompleted() const;
    // The object of the first active, not completed objective in mission order (optional ones too).
    GameObject* getCurrentObjectiveObject() const;
    GameObject* getCurrentObjectiveObjectIncludeOptionals() const;
    float getCurrentObjectiveProgress() const;
    std::string getCurrentObjectiveName() const;
    // The entry's position among the optional entries only (its bit in the profile); -1 if none.
    int getOptionalObjectiveIndex(const GameObject* objectiveObject) const;
    std::vector<Objective*> getOptionalObjectives() const;
    Vector3 GetObjectivePosition(int objectiveIndex) const;
    float GetSquaredDistanceToObjective(int objectiveIndex) const;
    // Developer completion: every objective not yet completed, in mission order.
    void CompleteObjectives();

    // The entry index of this objective in the mission; -1 when it is none of the mission's.
    int getObjectiveSettingsIndex(const Objective* objective) const;
    // The next mandatory objective's colour: a random palette entry, taken out of it; yellow once none is left.
    Color getObjectiveColor();

    static void spawnCoins(GameObject* objectiveObject, CoinsSources coinSource);
    static void giveCoins(GameObject* objectiveObject, CoinsSources coinSource);

protected:
    void start() override;
    void onDestroy() override;
    // The developer line "gotoobjective [index]": the hero is put where that objective's guidance
    // points (default: the current objective).
    void moveHeroToObjective(const std::string& args);
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine firstPassAtEndOfFrame();
    Coroutine sendMainObjectiveEnd(SWRVE::EventBuilder payload);
    void SpawnObjectivePopupComplete(Objective* objective);
    void removeCompletedDependencies(int index);
    bool hasMandatoryEntries() const;

    // The level end was started (once per scene).
    bool _levelEndStarted = false;
    // Inside CompleteObjectives: the caller ends the mission itself.
    bool _inBulkCompletion = false;
    // An objective completed since the scene started: a pass may then end a mission that has no
    // mandatory objectives.
    bool _anyCompleted = false;
};

} // namespace hm::game
