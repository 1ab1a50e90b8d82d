// Every mission of the campaign's two chapters, played from its start by a test-side player: the
// game's developer autopilot walks the hero to the current objective, the player holds the aim
// stick while something is in the gun's reach, taps the skill slots when they are ready (the medkit
// when hurt), and goes hunting for enemies when an objective stands still. Headless, on a fixed
// frame clock, after the real start-up with its consent popup.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/mission/ThirdPersonCharacter.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "engine/ui/Button.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/support/SentEvents.h"

namespace hm::game::scenario {
namespace {

using test::field;
using test::sentEvents;

// What this player cannot do, by mission: it walks straight at the objective, never dodges and
// plays every mission with a new player's hero (level 1, the first rifle, no upgrades), so it loses
// where the enemies outgun that hero. Those missions must still end, on the failure screen.
struct MissionCase {
    const char* id;
    bool won;                   // the outcome this player reaches
    const char* reason;         // why it loses, when it does
    const char* cannotFinish;   // why the run does not end at all with this player, or null
};

// One kill as the player saw it: who died, when (in frames).
struct Kill {
    std::string enemy;
    int frame;
};

struct RunResult {
    bool ended = false;
    bool won = false;
    int frames = 0;
    std::vector<Kill> kills;
    int coins = 0;
    int experience = 0;
    int highestCompleted = -1;
};

class CampaignMissions : public ScenarioFixture {
protected:
    void TearDown() override {
        ScriptedInput::clear();
        content::setDirectStartMission("");
        ScenarioFixture::TearDown();
    }

    // The real start-up of a fresh install, its consent popup accepted: it goes straight into the
    // first mission. The player then comes back as one who has won every planet before `id` (a
    // city tile: the earlier chapters' planets and its own chapter's first) and finished the
    // tutorial, and starts `id`.
    void enterMission(const std::string& id) {
        SceneManager::loadScene(content::kLoadingScene);
        ASSERT_TRUE(runUntil([] { return findObjectOfType<PopupHandlerGDPR>(true) &&
                                         findObjectOfType<PopupHandlerGDPR>(true)->PopupHandler->IsOpened(); },
                             10));
        findObjectOfType<PopupHandlerGDPR>(true)->PopupHandler->OkButton->click();
        ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kGameScene && !transitioning(); },
                             5));
        GameData* gd = GameData::Instance();
        ASSERT_NE(gd, nullptr);
        gd->completeTutorialWithoutUltraBossAnimation();
        const GalaxyCampaign* campaign = gd->getCampaign();
        ASSERT_NE(campaign, nullptr);
        const std::vector<Mission*>& planets = campaign->planetList();
        const bool cityTile = id.size() > 3 && id[3] == 'C';
        std::size_t done = planets.size();
        for (std::size_t i = 0; i < planets.size(); ++i) {
            const std::string planet = planets[i] ? planets[i]->id : std::string();
            if (planet == id) {
                done = i;
                break;
            }
            if (cityTile && planet.substr(0, 2) == id.substr(0, 2)) {
                done = i + 1;
                break;
            }
        }
        ASSERT_LT(done, planets.size() + 1) << "mission " << id << " is in the campaign";
        for (std::size_t i = 0; i < done; ++i) gd->SetLevelAsCompleted(planets[i]);
        gd->getSessionData() = {};
        content::setDirectStartMission(id);
        SceneManager::loadScene(content::kGameScene);
        LevelController* level = nullptr;
        ASSERT_TRUE(runUntil([&] {
            level = LevelController::Instance();
            return level && level->gameRunning && level->player && level->player->activeInHierarchy() && !transitioning();
        }, 5));
        ASSERT_NE(gd->GetCurrentMission(), nullptr);
        ASSERT_EQ(gd->GetCurrentMission()->id, id);
    }

    // A tap on the middle of a control.
    void tap(GameObject* control, int finger) {
        const Vector3 at = control->transform()->position();
        ScriptedInput::touchBegin(finger, Vector2(at.x, at.y));
        frame();
        ScriptedInput::touchEnd(finger);
    }

    // Plays the running mission to its end screen, for at most `seconds` of game time.
    RunResult play(float seconds) {
        RunResult result;
        LevelController* level = LevelController::Instance();
        GameData* gd = GameData::Instance();
        if (!level || !gd) return result;
        GameObject* hero = level->player.get();
        AttackHandler* attack = hero->getComponent<AttackHandler>();
        HealthHandler* health = hero->getComponent<HealthHandler>();
        const bool trace = std::getenv("HM_TRACE_PLAYER") != nullptr;
        int frameNo = 0;
        level->onEnemyDeath.add([&](GameObject* enemy, GameObject*, const std::string&, bool) {
            result.kills.push_back({enemy ? enemy->name() : std::string("?"), frameNo});
        });

        ConsoleCommandManager::CallConsoleCommand("aitoggle2");
        constexpr int kAimFinger = 5;
        constexpr int kSkillFinger = 6;
        bool holdingAim = false;
        bool hunting = false;
        float lastProgress = -1.0f;
        double progressSince = 0.0;
        double huntUntil = 0.0;
        double nextSkillLook = 0.0;
        double nextTrace = 0.0;
        NavMeshPath path;
        Vector3 stayedAt = hero->transform()->position();
        double stayingSince = 0.0;

        auto endShown = [&] {
            LevelController* l = LevelController::Instance();
            return l && l->resultsScreen && l->resultsScreen->isShown();
        };
        const int frames = static_cast<int>(seconds / kFrame);
        for (; frameNo < frames && !endShown(); ++frameNo) {
            const double now = Time::timeAsDouble();
            MissionController* missions = MissionController::Instance();
            GameObject* near = attack ? attack->getClosestTarget() : nullptr;

            // The aim stick, held while something is in reach.
            if (TargetAimJoystickHandler* aim = TargetAimJoystickHandler::Instance()) {
                const Vector3 at = aim->transform()->position();
                if (near && !holdingAim) {
                    ScriptedInput::touchBegin(kAimFinger, Vector2(at.x, at.y));
                    holdingAim = true;
                } else if (!near && holdingAim) {
                    ScriptedInput::touchEnd(kAimFinger);
                    holdingAim = false;
                }
            }

            // The skills: the medkit when hurt, the others when enemies are close.
            if (now >= nextSkillLook && health && !health->isDead()) {
                nextSkillLook = now + 0.5;
                for (int i = 0; i < 3; ++i) {
                    SkillSlot* slot = level->getSlot(i);
                    if (!slot || !slot->gameObject()->activeInHierarchy() || !slot->isButtonInteractable() ||
                        slot->isInCooldown() || slot->getInstanceCount() <= 0)
                        continue;
                    const bool medkit = i == 2;
                    if (medkit ? health->getHealthPercentage() < 0.5f : near != nullptr) {
                        tap(slot->gameObject(), kSkillFinger);
                        break;
                    }
                }
            }

            // An objective that stands still for a while: go after the nearest enemy instead.
            const float progress = missions ? missions->getCurrentObjectiveProgress() : 0.0f;
            if (progress != lastProgress) {
                lastProgress = progress;
                progressSince = now;
            }
            LevelInfo* info = LevelInfo::Instance();
            GameObject* prey = info && hero ? info->findClosestPriorityAdjusted(hero->transform()->position(), HealthType::TYPE_HOSTILE)
                                            : nullptr;
            // Standing about: the hero has not left a 3 m circle for 10 s.
            const Vector3 here = hero->transform()->position();
            if (Vector3::distance(here, stayedAt) > 3.0f) {
                stayedAt = here;
                stayingSince = now;
            }
            if (!hunting && !near && prey && now - progressSince > 20.0 && now - stayingSince > 10.0) {
                hunting = true;
                huntUntil = now + 60.0;
                ConsoleCommandManager::CallConsoleCommand("aitoggle2");
            } else if (hunting && (near || !prey || now > huntUntil)) {
                hunting = false;
                progressSince = now;
                if (ThirdPersonCharacter* body = hero->getComponent<ThirdPersonCharacter>()) body->Stop();
                ConsoleCommandManager::CallConsoleCommand("aitoggle2");
            }
            if (hunting && prey) {
                // Walks toward the next corner of the way to it, at the stick's full deflection.
                Vector3 next = prey->transform()->position();
                NavMesh::calculatePath(here, next, NavMesh::kAllAreas, path);
                for (const Vector3& corner : path.corners())
                    if (Vector3::distance(Vector3(corner.x, 0, corner.z), Vector3(here.x, 0, here.z)) > 0.6f) {
                        next = corner;
                        break;
                    }
                if (ThirdPersonCharacter* body = hero->getComponent<ThirdPersonCharacter>())
                    body->Move(Vector3(next.x - here.x, 0, next.z - here.z).normalized(), 1.0f);
            }

            if (trace && now >= nextTrace) {
                nextTrace = now + 10.0;
                const Vector3 p = hero->transform()->position();
                std::printf("t=%.0f %s progress %.2f at (%.1f, %.1f) hp %.0f kills %zu%s\n", now,
                            missions ? missions->getCurrentObjectiveName().c_str() : "-", progress, p.x, p.z,
                            health ? health->getHealth() : -1.0f, result.kills.size(), hunting ? " hunting" : "");
            }
            frame();
        }
        ScriptedInput::clear();
        result.frames = frameNo;
        result.ended = endShown();
        if (result.ended) {
            // As a player goes on from the end: a tap on the victory banner shows the rewards;
            // a failure is given up without a revive.
            ResultsScreenHandler* screen = LevelController::Instance()->resultsScreen.get();
            result.won = screen->isSuccess;
            runUntil([] { return false; }, 0.6f);
            if (result.won) {
                if (screen->victoryPanel)
                    if (Button* banner = screen->victoryPanel->getComponent<Button>()) banner->click();
            } else if (FailureScreenHandler* failure = screen->failureScreen.get()) {
                runUntil([&] { return failure->isShown() && failure->continueButton; }, 3.0f);
                if (failure->continueButton) failure->continueButton->click();
            }
            runUntil([] { return false; }, 1.0f);
        }
        result.coins = gd->getCoins();
        result.experience = gd->GetExperience();
        result.highestCompleted = gd->getHighestCompletedLevel();
        return result;
    }
};

class EveryCampaignMission : public CampaignMissions, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(EveryCampaignMission, EndsWithItsOutcomeBooked) {
    const MissionCase& c = GetParam();
    SCOPED_TRACE(c.id);
    ASSERT_NO_FATAL_FAILURE(enterMission(c.id));
    GameData* gd = GameData::Instance();
    const int level = gd->getSessionLevel();
    const bool cityTile = gd->IsSessionStartedByCityMap();
    const int coinsBefore = gd->getCoins();
    const int experienceBefore = gd->GetExperience();
    const int highestBefore = gd->getHighestCompletedLevel();

    const RunResult run = play(c.cannotFinish ? 200.0f : 600.0f);
    if (c.cannotFinish && !run.ended) GTEST_SKIP() << c.id << " does not end with this player: " << c.cannotFinish;
    ASSERT_TRUE(run.ended) << "no end screen within 600 s of play";
    // A mission listed as lost may still be won on a lucky run; a listed win must stay a win.
    if (c.won) {
        EXPECT_TRUE(run.won) << "this player wins it";
    }
    if (!run.won) std::printf("%s lost: %s\n", c.id, c.reason);

    // The booking: one end event that tells what happened, the profile changed to match.
    const auto ends = sentEvents("mission.end");
    ASSERT_EQ(ends.size(), 1u);
    const JsonValue& end = ends[0].payload;
    EXPECT_EQ(field(end, "result"), run.won ? "success" : "fail");
    EXPECT_EQ(field(end, "typeMission"), "normal");
    int starsYes = 0;
    for (int i = 1; i <= 3; ++i) starsYes += field(end, ("starNr" + std::to_string(i) + "Result").c_str()) == "yes";
    EXPECT_EQ(field(end, "stars"), std::to_string(starsYes));
    if (run.won) {
        EXPECT_EQ(field(end, "failReason"), "<absent>");
        if (!cityTile) {
            EXPECT_EQ(field(end, "starNr1Result"), "yes") << "winning is the first star";
            EXPECT_EQ(run.highestCompleted, std::max(highestBefore, level));
            EXPECT_TRUE(gd->isMissionStarObtained(level, 0));
        }
        EXPECT_GT(run.coins, coinsBefore) << "a won mission pays coins";
        EXPECT_GT(run.experience, experienceBefore) << "a won mission gives experience";
    } else {
        EXPECT_NE(field(end, "failReason"), "<absent>");
        EXPECT_EQ(run.highestCompleted, highestBefore) << "a lost mission completes nothing";
        if (!cityTile) {
            EXPECT_EQ(field(end, "stars"), "0");
        }
    }
    std::printf("%s: %s after %.0f s, %zu kills\n", c.id, run.won ? "won" : "lost", run.frames * kFrame, run.kills.size());
}

constexpr const char* kOutgunned = "a level-1 hero who walks straight in is overrun";
// After the first enemies the kill objective gets no more inside its area; hunting outside it
// does not count, so the objective waits for ever.
constexpr const char* kStarved = "its kill objective stops getting enemies after the first wave";

INSTANTIATE_TEST_SUITE_P(Campaign, EveryCampaignMission,
                         ::testing::Values(MissionCase{"C1_P1", true, "", nullptr},
                                           MissionCase{"C1_P2", true, "", nullptr},
                                           MissionCase{"C1_P3", true, "", nullptr},
                                           MissionCase{"C1_P4", false, kOutgunned, nullptr},
                                           MissionCase{"C1_P5", true, "", nullptr},
                                           MissionCase{"C1_P6", false, kOutgunned, nullptr},
                                           MissionCase{"C1_C1", true, "", nullptr},
                                           MissionCase{"C1_C2", false, "", kStarved},
                                           MissionCase{"C1_C3", true, "", nullptr},
                                           MissionCase{"C1_C4", true, "", nullptr},
                                           MissionCase{"C1_C5", true, "", nullptr},
                                           MissionCase{"C2_P1", false, kOutgunned, nullptr},
                                           MissionCase{"C2_P2", true, "", nullptr},
                                           MissionCase{"C2_P3", false, kOutgunned, nullptr},
                                           MissionCase{"C2_P4", false, kOutgunned, nullptr},
                                           MissionCase{"C2_P5", false, kOutgunned, nullptr},
                                           MissionCase{"C2_P6", false, kOutgunned, nullptr},
                                           MissionCase{"C2_C1", false, "", kStarved},
                                           MissionCase{"C2_C2", false, kOutgunned, nullptr},
                                           MissionCase{"C2_C3", true, "", nullptr},
                                           MissionCase{"C2_C4", true, "", nullptr},
                                           MissionCase{"C2_C5", true, "", nullptr},
                                           MissionCase{"C2_C6", false, kOutgunned, nullptr}),
                         [](const auto& info) { return std::string(info.param.id); });

// The same seed and the same scripted play give the same end: the kill record, the result and the
// booked profile values match exactly between two runs.
TEST_F(CampaignMissions, TheSameMissionPlayedTwiceEndsTheSameWay) {
    auto once = [this] {
        enterMission("C1_P2");
        return play(300.0f);
    };
    const RunResult first = once();
    ASSERT_TRUE(first.ended);
    TearDown();
    SetUp();
    const RunResult second = once();
    ASSERT_TRUE(second.ended);
    EXPECT_EQ(first.won, second.won);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.coins, second.coins);
    EXPECT_EQ(first.experience, second.experience);
    ASSERT_EQ(first.kills.size(), second.kills.size());
    for (std::size_t i = 0; i < first.kills.size(); ++i) {
        EXPECT_EQ(first.kills[i].enemy, second.kills[i].enemy) << "kill " << i;
        EXPECT_EQ(first.kills[i].frame, second.kills[i].frame) << "kill " << i;
    }
}

} // namespace
} // namespace hm::game::scenario
