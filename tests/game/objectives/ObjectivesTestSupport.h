#pragma once

// A campaign mission's controller and objectives in a bare scene: the profile hub with analytics,
// a hero, a mission coordinator that records the ends it is asked for, the mission controller and
// a mission made in code.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/Localizer.h"
#include "game/combat/CollectibleHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/presentation/ObjectivePopup.h"
#include "tests/game/core/LedgerTestSupport.h"
#include "tests/support/MissionStage.h"

namespace hm::game::test {

// Records the ends of mission it is asked for instead of running them.
class EndRecordingLevelController : public LevelController {
    HM_COMPONENT(EndRecordingLevelController)

public:
    void endGame(float delay) override {
        endGameCalls.push_back(delay);
        endAskedAt.push_back(Time::time());
    }
    std::vector<float> endGameCalls;
    std::vector<float> endAskedAt;
};

class ObjectivesFixture : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(start());
        // Kept inactive: only the calls into it matter.
        GameObject* levelObject = GameObject::create("LevelController");
        levelObject->setActive(false);
        level = levelObject->addComponent<EndRecordingLevelController>();

        hero = GameObject::create("Player");
        hero->setTag("Player");
        heroHealth = hero->addComponent<HealthHandler>();
        heroHealth->type = HealthType::TYPE_FRIENDLY;
        heroText = hero->addComponent<IngameTextHandler>();
        heroController = hero->addComponent<PlayerController>();
        level->player = hero;

        missionsObject = GameObject::create("MissionController");
        missions = missionsObject->addComponent<MissionController>();
        GameObject* popup = GameObject::create("ObjectivePopupComplete", missionsObject->transform());
        popup->addComponent<ObjectivePopup>();
        popup->setActive(false);
        missions->ObjectivePopupComplete = popup;
        missions->ObjectivesStatusChanged.add([this] { ++statusChanges; });
    }

    // A scripted objective under the mission controller, entered into the mission.
    // Its texts are set before it wakes, as a template's would be.
    hm::test::ScriptedObjective* objective(const std::string& name, bool optional = false, int experience = 0,
                                           std::vector<std::string> texts = {}) {
        GameObject* go = GameObject::create(name, missionsObject->transform());
        go->setActive(false);
        auto* o = go->addComponent<hm::test::ScriptedObjective>();
        o->objectiveGeneralData.ObjectiveName = name;
        o->objectiveGeneralData.BaseObjectiveExp = experience;
        o->texts = std::move(texts);
        go->setActive(true);
        stage.add(o, optional);
        return o;
    }
    // The mission starts: the controller's first run and its first activation pass.
    void play(MissionType type = MissionType::Campaign) {
        stage.play(type);
        stepFrames(2);
    }

    // The coins an objective paid from the given source: booked at once when no pick-up template
    // is registered, else the worth of the pick-ups waiting to be collected (registered templates
    // are process-wide, so which of the two happens depends on the tests run before).
    int paidCoins(CoinsSources source) const {
        int coins = source == CoinsSources::SOURCE_BONUS_OBJECTIVE ? gd->getSessionOptionalObjectivesCoins()
                                                                  : gd->getSessionMandatoryObjectivesCoins();
        for (const CollectibleHandler* pickup : findObjectsOfType<CollectibleHandler>())
            if (!pickup->collected() && pickup->currencyType == GameCurrency::COINS && pickup->coinSource == source)
                coins += pickup->currencyAmount;
        return coins;
    }

    hm::test::MissionStage stage;
    EndRecordingLevelController* level = nullptr;
    GameObject* hero = nullptr;
    HealthHandler* heroHealth = nullptr;
    IngameTextHandler* heroText = nullptr;
    PlayerController* heroController = nullptr;
    GameObject* missionsObject = nullptr;
    MissionController* missions = nullptr;
    int statusChanges = 0;
};

} // namespace hm::game::test
