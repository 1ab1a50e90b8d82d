#pragma once

// A test-side player of campaign missions: the game's developer autopilot walks the hero to the
// current objective, the player holds the aim stick while something is in the gun's reach, taps
// the skill slots when they are ready (the medkit when hurt), and goes hunting for enemies when an
// objective stands still. Headless, on a fixed frame clock, after the real start-up with its
// consent popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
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
#include "game/enemies/CityEnemySpawner.h"
#include "game/enemies/EnemyInfo.h"
#include "game/enemies/SpawnerUtils.h"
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
#include "game/objectives/Objective.h"
#include "game/objectives/ObjectiveData.h"
#include "game/objectives/ObjectiveDataAsset.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "engine/ui/Button.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/support/SentEvents.h"

namespace hm::game::scenario {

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

class CampaignPlayerFixture : public ScenarioFixture {
protected:
    // Thirty frames a second, as on a modest phone: whole missions stay affordable in the
    // sanitizer build.
    float frameTime() const override { return 1.0f / 30.0f; }

    // When set, the earlier planets are booked only as mission records: the game then takes the
    // player for a new one, whose city holds only the objectives' enemies.
    bool newPlayersCity = false;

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
        ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
        startMission(id);
    }

    // Starts `id` as that player, from wherever the game is.
    void startMission(const std::string& id) {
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
        // Booked as wins are: the mission's record and the highest planet won. Without the
        // latter the game takes the player for a new one and keeps the city empty of enemies.
        for (std::size_t i = 0; i < done; ++i) {
            gd->SetLevelAsCompleted(planets[i]);
            if (!newPlayersCity) gd->setLevelAsCompleted(static_cast<int>(i));
        }
        gd->getSessionData() = {};
        content::setDirectStartMission(id);
        // The game's transition into a mission drops the last one's spawn subscribers; this
        // loads the scene itself, so it does that too (a soak would keep one set per mission).
        SpawnerUtils::ResetForNewMission();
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

    // Walks the hero toward the next corner of the way to `point`, at the stick's full deflection.
    static void walkToward(GameObject* hero, Vector3 here, Vector3 point, NavMeshPath& path) {
        Vector3 next = point;
        NavMesh::calculatePath(here, next, NavMesh::kAllAreas, path);
        for (const Vector3& corner : path.corners())
            if (Vector3::distance(Vector3(corner.x, 0, corner.z), Vector3(here.x, 0, here.z)) > 0.6f) {
                next = corner;
                break;
            }
        if (ThirdPersonCharacter* body = hero->getComponent<ThirdPersonCharacter>())
            body->Move(Vector3(next.x - here.x, 0, next.z - here.z).normalized(), 1.0f);
    }

    // Whether the mission lists that objective object as a bonus.
    static bool isOptional(GameObject* objectiveObject) {
        Mission* mission = GameData::Instance() ? GameData::Instance()->GetCurrentMission() : nullptr;
        if (!mission) return false;
        for (const ObjectiveData& entry : mission->ObjectivesData)
            if (entry.ObjectiveObject.get() == objectiveObject)
                return entry.ObjectiveDataAsset.get() && entry.ObjectiveDataAsset->IsOptional;
        return false;
    }

    // The first required objective that is running.
    static Objective* firstRequiredObjective() {
        Mission* mission = GameData::Instance() ? GameData::Instance()->GetCurrentMission() : nullptr;
        if (!mission) return nullptr;
        for (const ObjectiveData& entry : mission->ObjectivesData) {
            Objective* objective = entry.Objective.get();
            const bool optional = entry.ObjectiveDataAsset.get() && entry.ObjectiveDataAsset->IsOptional;
            if (objective && !optional && objective->IsObjectiveActive() && !objective->IsObjectiveCompleted()) return objective;
        }
        return nullptr;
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
        double progressChangedAt = 0.0;
        double huntUntil = 0.0;
        double nextSkillLook = 0.0;
        double nextTrace = 0.0;
        NavMeshPath path;
        Vector3 stayedAt = hero->transform()->position();
        std::vector<GameObject*> unreachable;
        GameObject* huntedObject = nullptr;
        GameObject* leftBonus = nullptr;
        double stayingSince = 0.0;

        auto endShown = [&] {
            LevelController* l = LevelController::Instance();
            return l && l->resultsScreen && l->resultsScreen->isShown();
        };
        const int frames = static_cast<int>(seconds / frameTime());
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
                // A slot counts its uses under way: it is spent only when all of them are out.
                for (int i = 0; i < 3; ++i) {
                    SkillSlot* slot = level->getSlot(i);
                    if (!slot || !slot->gameObject()->activeInHierarchy() || !slot->isButtonInteractable() ||
                        slot->isInCooldown() || slot->getInstanceCount() >= slot->maxInstanceCount())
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
                progressChangedAt = now;
            }
            LevelInfo* info = LevelInfo::Instance();
            // The prey: the nearest enemy about, else where the city keeps one it has not placed
            // yet (its enemies show up when the hero comes near their spot).
            std::optional<Vector3> prey;
            GameObject* preyObject = nullptr;
            const Vector3 heroAt = hero->transform()->position();
            if (GameObject* enemy = info ? info->findClosestPriorityAdjusted(heroAt, HealthType::TYPE_HOSTILE) : nullptr)
                if (std::find(unreachable.begin(), unreachable.end(), enemy) == unreachable.end())
                    prey = enemy->transform()->position(), preyObject = enemy;
            if (!prey || Vector3::distance(*prey, heroAt) > 30.0f)
                if (CityEnemySpawner* city = level->cityEnemySpawner.get()) {
                    float best = 1e9f;
                    for (const auto& record : city->getEnemiesInfo()) {
                        if (!record || record->EnemyKilled || record->EnemySpawned) continue;
                        const Vector3 spot(record->RootPosition.x, 0, record->RootPosition.y);
                        const float d = Vector3::distance(spot, Vector3(heroAt.x, 0, heroAt.z));
                        if (d < best && d > 5.0f) {
                            best = d;
                            prey = spot;
                        }
                    }
                }
            // Standing about: the hero has not left a 3 m circle for 10 s.
            const Vector3 here = hero->transform()->position();
            if (Vector3::distance(here, stayedAt) > 3.0f) {
                stayedAt = here;
                stayingSince = now;
            }
            // A bonus objective that has stood still for a minute is left: the player walks to the
            // next required one himself (the autopilot keeps to the first objective in the list).
            GameObject* current = missions ? missions->getCurrentObjectiveObject() : nullptr;
            if (leftBonus && current != leftBonus) {
                leftBonus = nullptr;
                ConsoleCommandManager::CallConsoleCommand("aitoggle2");
            }
            if (!leftBonus && !hunting && current && isOptional(current) && now - progressChangedAt > 60.0) {
                leftBonus = current;
                ConsoleCommandManager::CallConsoleCommand("aitoggle2");
            }
            if (leftBonus) {
                if (Objective* required = firstRequiredObjective()) {
                    const Vector3 centre = required->transform()->position();
                    const float inside = required->GetIndicatorRange() / 1.5f;
                    if (Vector3::distance(Vector3(centre.x, 0, centre.z), Vector3(here.x, 0, here.z)) > inside + 0.5f)
                        walkToward(hero, here, centre, path);
                    else if (ThirdPersonCharacter* body = hero->getComponent<ThirdPersonCharacter>())
                        body->Stop();
                }
            } else if (!hunting && !near && prey && now - progressSince > 20.0 && now - stayingSince > 10.0) {
                hunting = true;
                huntUntil = now + 60.0;
                ConsoleCommandManager::CallConsoleCommand("aitoggle2");
            } else if (hunting && (near || !prey || now > huntUntil)) {
                // An enemy the hunt never got in sight of stands where the hero cannot go.
                if (!near && huntedObject) unreachable.push_back(huntedObject);
                huntedObject = nullptr;
                hunting = false;
                progressSince = now;
                if (ThirdPersonCharacter* body = hero->getComponent<ThirdPersonCharacter>()) body->Stop();
                ConsoleCommandManager::CallConsoleCommand("aitoggle2");
            }
            if (hunting && prey) {
                huntedObject = preyObject;
                walkToward(hero, here, *prey, path);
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
        // The aim finger comes off the screen: left down, it would be the one finger the menus
        // listen to (they take one touch at a time) and every later tap would go unheard.
        if (holdingAim) {
            ScriptedInput::touchEnd(kAimFinger);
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

} // namespace hm::game::scenario
