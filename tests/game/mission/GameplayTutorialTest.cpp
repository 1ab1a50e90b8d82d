/*
 * Runs the mission scene for chosen mission indices and checks which lessons start, how a lesson
 * holds the game while it is on screen and how it lets go. The fixture loads the scene once to get
 * the game data; a test then adjusts the profile and calls play(), which reloads the scene and
 * waits for a running level with a live hero. Lessons share one slot for the tutorial on display,
 * and the others wait while it is taken. A forced skill also changes the time scale and locks
 * controls, so the tests look at these again after the release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/mission/LevelController.h"
#include "game/mission/tutorials/GameplayTutorial.h"
#include "game/mission/tutorials/GameplayTutorialManager.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// A lesson that only waits: it ends once nothing else's lesson is on screen.
class WaitingLesson : public GameplayTutorial {
    HM_COMPONENT(WaitingLesson)

public:
    // The test sets ready and the routine sets finished. Ready without finished therefore means
    // that the base class is holding the lesson back.
    bool ready = false;
    bool finished = false;

protected:
    Coroutine routine() override {
        // The condition knows only about ready; waiting for another lesson to leave the screen is
        // up to the base's waitUntil.
        Coroutine wait = waitUntil([this] { return ready; });
        co_await std::move(wait);
        finished = true;
    }
};

// A lesson driven by the test through the base's staging steps.
class StagedLesson : public GameplayTutorial {
    HM_COMPONENT(StagedLesson)

protected:
    // Ends at once, so the lesson's state changes only through the calls the test makes.
    Coroutine routine() override { co_return; }
};

// The mission scene as a given mission index starts it, for a profile set up by the test.
class MissionLessons : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Process-wide state goes back to its beginning before anything is loaded, so that no
        // profile or session from an earlier test is picked up.
        test::flow::resetProcessState();
        engine->service<RenderSystem>();
        Physics::installPrimitiveColliders();
        content::registerScenes();
        // This first load brings up GameData, which the tests change before play() loads the scene
        // again.
        SceneManager::loadScene(content::kGameScene);
        stepFrames(1);
        ASSERT_NE(GameData::Instance(), nullptr);
    }

    // Brings up the mission with the given zero-based index. A failed ASSERT leaves only this
    // function and not the test, so callers wrap it in ASSERT_NO_FATAL_FAILURE; without that they
    // would go on with null pointers.
    void play(int missionIndex, bool fromCityMap = false) {
        GameData* gd = GameData::Instance();
        const GalaxyCampaign* campaign = gd->getCampaign();
        ASSERT_NE(campaign, nullptr);
        // All missions before this one count as done: index 3 gives 2, and index 0 gives -1 for
        // none.
        if (PlayerData* profile = gd->getPlayerData()) profile->highestCompletedLevelIndex = missionIndex - 1;
        gd->setSessionDataForLevel(missionIndex, campaign->planetList().at(static_cast<std::size_t>(missionIndex)));
        // Set after the call that fills in the session data, so that the call cannot write over
        // it.
        gd->getSessionData().startedByCityMap = fromCityMap;
        SceneManager::loadScene(content::kGameScene);
        // Polls for at most 300 frames, 6 s of game start. Running out of rounds is not reported
        // here but by the asserts after the loop. The local level hides the member of the same
        // name, which is set only once the wait is over.
        for (int i = 0; i < 300; ++i) {
            LevelController* level = LevelController::Instance();
            if (level && level->gameRunning && level->player && level->player->activeInHierarchy()) break;
            stepFrames(1);
        }
        level = LevelController::Instance();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->gameRunning);
        hero = level->player.get();
        // The argument includes inactive objects. It is needed because a finished tutorial
        // switches the manager's object off, and the test still wants to inspect it.
        lessons = findObjectOfType<GameplayTutorialManager>(true);
        ASSERT_NE(lessons, nullptr);
        stepFrames(2);
    }

    HealthHandler* heroHealth() const { return hero->getComponent<HealthHandler>(); }

    LevelController* level = nullptr;
    GameObject* hero = nullptr;
    GameplayTutorialManager* lessons = nullptr;
};

TEST_F(MissionLessons, EachMissionStartsItsLessonsAndTheHealthFloorHoldsUntilTheTutorialIsDone) {
    struct Case {
        const char* name;
        int mission;
        bool cityMap;
        bool medkitDone;
        bool allDone;
        // Expected states of the three lesson components; the fields above are the inputs.
        bool basic, medkit, second;
    };
    // The first and the third mission come up more than once, because the index alone does not
    // decide: the city map, a medkit used before and a finished tutorial each keep a lesson from
    // starting.
    const Case cases[] = {
        {"first mission", 0, false, false, false, true, false, false},
        {"second mission", 1, false, false, false, false, true, true},
        {"third, medkit not yet used", 2, false, false, false, false, true, false},
        {"third, medkit used before", 2, false, true, false, false, false, false},
        {"fourth", 3, false, false, false, false, false, false},
        {"from the city map", 0, true, false, false, false, false, false},
        {"tutorial done", 0, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData* gd = GameData::Instance();
        gd->tutorialMedkitGameplayCompleted(c.medkitDone);
        // No round takes this back, whereas the medkit flag is written anew in each one. The case
        // with the finished tutorial therefore has to stay last in the table.
        if (c.allDone) gd->completeTutorialWithoutUltraBossAnimation();
        ASSERT_NO_FATAL_FAILURE(play(c.mission, c.cityMap));
        EXPECT_EQ(lessons->gameObject()->activeSelf(), !c.allDone) << "a finished tutorial switches the manager off";
        EXPECT_EQ(lessons->TutorialBasicGameplay->enabled(), c.basic);
        EXPECT_EQ(lessons->TutorialMedKitGameplay->enabled(), c.medkit);
        EXPECT_EQ(lessons->TutorialSecondMission->enabled(), c.second);
        const float max = static_cast<float>(heroHealth()->getMaxHealth());
        // The floor holds even in missions that start no lesson, such as the fourth. With a
        // maximum of 100 it is 25, and the blow of 1000 below leaves exactly that.
        EXPECT_FLOAT_EQ(heroHealth()->getMinHealth(), c.allDone ? 0.0f : 0.25f * max);
        // Left out for the finished tutorial, where the floor is 0 and such a blow would kill the
        // hero.
        if (!c.allDone) {
            heroHealth()->getHit(Vector3(), 10.0f * max, DamageType::TYPE_DEFAULT, nullptr);
            EXPECT_FLOAT_EQ(heroHealth()->getHealth(), 0.25f * max) << "a blow that would kill leaves a quarter";
        }
    }
}

TEST_F(MissionLessons, AForcedGroupIsAllOrNothingAndGivesUpAfterItsRoundsInACrampedSpot) {
    // None of the three lessons in the table above is enabled in this mission, so they do not
    // interfere while the test drives the manager itself.
    ASSERT_NO_FATAL_FAILURE(play(3));
    // A wall fills everything in front of the hero.
    const Vector3 front = hero->transform()->position() + hero->transform()->forward() * 1.0f;
    GameObject* wall = GameObject::create("Wall");
    wall->transform()->setPosition(front);
    // Centred one unit ahead of the hero, the box reaches 6 units to each side and so covers the
    // whole circle of radius 2 in which the group may stand.
    wall->addComponent<BoxCollider>()->setSize(Vector3(12, 6, 12));
    stepFrames(2);

    CoroutineHandle spawn = lessons->startCoroutine(lessons->ForceSpawnGroupedEnemies(3, 1.0f, 2.0f, 0.1f));
    stepFrames(1);
    EXPECT_TRUE(spawn.isRunning()) << "it keeps trying";
    int standing = 0;
    // Null and inactive entries both count as not standing, so it does not matter whether a failed
    // round empties the list or switches its enemies off.
    for (const Ref<GameObject>& e : lessons->positionsCheckZombies) standing += e && e->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(standing, 0) << "no part of a group is left behind";

    // Bounded: after its rounds the lesson goes on with what found room (nothing here).
    stepSeconds(0.1f * (GameplayTutorialManager::kForceSpawnRounds + 2));
    EXPECT_FALSE(spawn.isRunning()) << "a cramped street never holds the lesson up for good";

    // With room the whole group stands at once.
    destroyImmediate(wall);
    stepFrames(2);
    spawn = lessons->startCoroutine(lessons->ForceSpawnGroupedEnemies(3, 1.0f, 2.0f, 0.1f));
    // With room available one frame has to do: the coroutine ends with the first group that fits
    // and does not sit out a pause.
    stepFrames(1);
    EXPECT_FALSE(spawn.isRunning());
    ASSERT_EQ(lessons->positionsCheckZombies.size(), 3u);
    for (const Ref<GameObject>& e : lessons->positionsCheckZombies) {
        ASSERT_TRUE(e && e->activeInHierarchy());
        const Vector3 p = e->transform()->position();
        const Vector3 d = p - front;
        // Compares squares, so the radius of 2 becomes 4. The circle is centred one unit ahead of
        // the hero, as the second argument of the spawn call asks.
        EXPECT_LE(d.x * d.x + d.z * d.z, 4.0f + 1e-3f) << "within the group's radius";
    }
}

TEST_F(MissionLessons, TheHintOverTheHeroComesBackWhenClearedAndTheEmptyHintStaysAway) {
    ASSERT_NO_FATAL_FAILURE(play(3));
    IngameTextHandler* box = hero->getComponentInChildren<IngameTextHandler>(true);
    ASSERT_NE(box, nullptr);
    lessons->ShowOverheadText("Follow the arrow");
    stepFrames(2);
    EXPECT_EQ(box->getText(), "Follow the arrow");
    // Something else clears the box (a message that ran out, say).
    box->hideText();
    EXPECT_TRUE(box->getText().empty());
    stepSeconds(0.15f);
    EXPECT_EQ(box->getText(), "Follow the arrow") << "restored within a tenth of a second";
    EXPECT_EQ(box->currentDisplayTime(), 0.0f) << "and it stays until replaced";

    lessons->ShowOverheadText("");
    // Half a second spans about five of the restoring intervals, so an old hint that was cleared
    // but not forgotten would be back by now.
    stepSeconds(0.5f);
    EXPECT_TRUE(box->getText().empty());
}

TEST_F(MissionLessons, AForcedSkillSlowsTheGameLocksTheRestAndHoldsOtherLessonsUntilReleased) {
    ASSERT_NO_FATAL_FAILURE(play(3));
    SkillSlot* turret = level->getSlot(1);
    ASSERT_NE(turret, nullptr);
    // Two scripts of one mission start together.
    auto* staged = lessons->gameObject()->addComponent<StagedLesson>();
    auto* waiting = lessons->gameObject()->addComponent<WaitingLesson>();
    // Gives both routines a frame to begin: the staged one ends right away, the other settles into
    // its wait.
    stepFrames(1);

    // The checks up to the next step run without a frame in between, so text, hand and locks must
    // all be set by this call.
    staged->forceSkillUsage(1, "TUTORIAL_TAP_TO_DEPLOY_TURRET");
    EXPECT_EQ(GameplayTutorial::currentlyDisplayedTutorial(), staged);
    EXPECT_EQ(lessons->TalkingPortraits->BottomFadeText->text(), Localizer::text("TUTORIAL_TAP_TO_DEPLOY_TURRET"));
    EXPECT_TRUE(turret->isButtonInteractable());
    if (SkillSlot* grenade = level->getSlot(0)) {
        EXPECT_FALSE(grenade->isButtonInteractable());
    }
    EXPECT_FALSE(level->GetTargetAimJoystickHandler()->GetInteractable());
    EXPECT_TRUE(lessons->HandIndicator->activeSelf());
    // The slowdown has to run on real time. Measured in game time it would hold itself back and be
    // far from finished after 2.05 s.
    stepSeconds(2.05f);
    EXPECT_NEAR(Time::timeScale(), 0.1f, 1e-3f) << "a tenth of the speed after two real seconds";

    // The other script's condition is met, but the lesson on screen holds it.
    waiting->ready = true;
    // Even at a tenth of the speed this is 50 frames in which the waiting lesson can look at its
    // condition, so only the lesson on display keeps it from finishing.
    stepSeconds(1.0f);
    EXPECT_FALSE(waiting->finished);
    EXPECT_EQ(GameplayTutorial::currentlyDisplayedTutorial(), staged);

    staged->resumeAfterForceSkillUsage();
    EXPECT_EQ(GameplayTutorial::currentlyDisplayedTutorial(), nullptr);
    EXPECT_TRUE(level->GetTargetAimJoystickHandler()->GetInteractable());
    // Covers the quarter second back to full speed with a little to spare, and gives the waiting
    // lesson frames to see that the display is free.
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "back to speed in a quarter of a second";
    EXPECT_TRUE(waiting->finished);
    EXPECT_FALSE(lessons->HandIndicator->activeSelf());
}

TEST_F(MissionLessons, TheMedkitLessonWaitsForAWoundAndEndsWithTheMissionIfNoTapComes) {
    // Put into the slot before play(), so that the mission starts with the medkit already in
    // place.
    GameData::Instance()->setActiveSkill(2, EquipmentIds::HEALTH_PACK);
    ASSERT_NO_FATAL_FAILURE(play(1));
    SkillSlot* medkit = level->getSlot(2);
    ASSERT_NE(medkit, nullptr);
    EXPECT_FALSE(medkit->gameObject()->activeSelf()) << "hidden in the mission that teaches it";
    const float max = static_cast<float>(heroHealth()->getMaxHealth());
    heroHealth()->getHit(Vector3(), 0.1f * max, DamageType::TYPE_DEFAULT, nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(GameplayTutorial::currentlyDisplayedTutorial(), nullptr) << "90 % health is no wound yet";
    // The two hits take 10 % and 15 % of the maximum. The lesson stays away at 90 % and appears at
    // 75 %, so its threshold lies between them.
    heroHealth()->getHit(Vector3(), 0.15f * max, DamageType::TYPE_DEFAULT, nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(GameplayTutorial::currentlyDisplayedTutorial(), lessons->TutorialMedKitGameplay.get());
    EXPECT_TRUE(medkit->gameObject()->activeSelf()) << "shown for its lesson";
    EXPECT_FALSE(GameData::Instance()->tutorialMedkitGameplayCompleted());

    // Nobody has tapped the medkit; completing the objectives is the other way out. It must free
    // the display and the time scale and also mark the lesson as done.
    MissionController::Instance()->CompleteObjectives();
    stepSeconds(1.0f);
    EXPECT_EQ(GameplayTutorial::currentlyDisplayedTutorial(), nullptr) << "released without a tap";
    EXPECT_TRUE(GameData::Instance()->tutorialMedkitGameplayCompleted());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// A player whose third slot is still empty cannot be made to press it: no frozen game, and the
// lesson is left for a mission where the medkit is at hand.
TEST_F(MissionLessons, WithoutAMedkitInItsSlotTheLessonNeverFreezesTheGame) {
    GameData::Instance()->setActiveSkill(2, EquipmentIds::NONE);
    ASSERT_NO_FATAL_FAILURE(play(1));
    const float max = static_cast<float>(heroHealth()->getMaxHealth());
    // 50 % is well below the 75 % that brings up the lesson in the test above, so what holds it
    // back here is the empty slot.
    heroHealth()->getHit(Vector3(), 0.5f * max, DamageType::TYPE_DEFAULT, nullptr);
    // Longer than the 2 s slowdown, so a lesson that had started after all would show in the time
    // scale.
    stepSeconds(3.0f);
    EXPECT_EQ(GameplayTutorial::currentlyDisplayedTutorial(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameData::Instance()->tutorialMedkitGameplayCompleted());
}

TEST_F(MissionLessons, WithTheArrowSwitchedOffRemotelyTheHintsSendThePlayerAlongTheFootsteps) {
    // Written before the analytics objects are created and before the wait that gives them time to
    // take it in.
    Files::writeText((dataDir / "remote-config.json").string(), R"({"Gameplay": {"ArrowIndicating": "false"}})");
    if (!platform::AnalyticsSDK::instance()) {
        GameObject* go = GameObject::create("SWRVE");
        go->addComponent<platform::AnalyticsSDK>();
        go->addComponent<SWRVE>();
    }
    stepSeconds(0.5f);
    // The file holds the text "false" and the default given here is true. A false result therefore
    // proves that the file was read and the text converted, before the mission is blamed for a
    // wrong hint.
    ASSERT_FALSE(SWRVE::GetResourceAttribute<bool>("Gameplay", "ArrowIndicating", true));
    ASSERT_NO_FATAL_FAILURE(play(1));
    stepSeconds(1.0f);
    // Compared through the localizer, so the check does not depend on the language in use.
    EXPECT_EQ(lessons->currentOverheatText, Localizer::text("TUTORIAL_FOLLOW_FOOTSTEPS"))
        << "sent toward the supply circle by the footsteps";
}

} // namespace
} // namespace hm::game
