/*
 * Follows computer-driven allies from the draw of their gear through arrival and fighting to their
 * withdrawal. A GhostController draws weapon, skills and armor from weighted tables and warps the
 * ghost in about a second after the request; its GhostMovementHandler then decides what the ghost
 * does. Tests usually obtain a ghost through arrive(), override its distances, action or health,
 * and step time to watch the decision change. Tables are replaced before the arrival, because the
 * gear is drawn for the new ghost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/core/GameData.h"
#include "engine/time/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Utils.h"
#include "game/enemies/GhostBeacon.h"
#include "game/enemies/GhostController.h"
#include "game/mission/GhostMovementHandler.h"
#include "game/mission/TapToMove.h"
#include "game/objectives/Objective.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

// An objective that only stands there under its name, active and never done.
class NamedObjective : public Objective {
    HM_COMPONENT(NamedObjective)

protected:
    // Progress stays at zero, so the objective does not complete while a ghost works on it.
    float updateObjectiveProgress() override { return 0.0f; }
    int getTrackerState() override { return 0; }
    void updateTrackerStates(std::vector<std::string>&) override {}
};

class GhostAllies : public EnemyFixture {
protected:
    // The templates must be registered before the hero is loaded from them. Putting the ground on
    // the terrain layer gives the spawn search something to find.
    void SetUp() override {
        EnemyFixture::SetUp();
        // A fixed seed repeats the same draws in each run, so a failure can be reproduced.
        Utils::setRandomSeed(7);
        content::registerTemplates();
        content::createConfigTables();
        bakeGround(60);
        if (GameObject* ground = GameObject::find("Ground")) ground->setLayer(LayerMask::nameToLayer("TerrainPlane"));
        GameObject* prefab = Resources::load<GameObject>("Characters/Hero");
        ASSERT_NE(prefab, nullptr);
        hero = instantiate(prefab);
        hero->transform()->setPosition({0, 0, 0});
        lc->player = hero;
        ghosts = GameObject::create("GhostController")->addComponent<GhostController>();
        // A row is an id, the lowest ghost level that may draw it, and its weight. At level 1 the
        // shotgun is therefore the single weapon on offer; the machine gun joins at 3.
        ghosts->weapons = {{WeaponIds::SHOTGUN, 1, 1.0f}, {WeaponIds::MACHINE_GUN, 3, 1.0f}};
        ghosts->skills = {{EquipmentIds::GRENADE, 1, 1.0f},
                          {EquipmentIds::HEALTH_PACK, 1, 2.0f},
                          {EquipmentIds::TURRET, 2, 1.0f},
                          {EquipmentIds::ORBITAL_STRIKE, 5, 1.0f}};
        ghosts->armorTiers = {{1, 1, 1.0f}, {2, 4, 1.0f}};
        stepFrames(1);
    }

    // Uses the tag as the ghost's name too, and waits just past the one-second warp. Returns null
    // when nobody came, so callers assert on it before going on. Give each ghost its own tag: with
    // a shared one, the first in the list is returned, not the newest.
    GameObject* arrive(const std::string& tag, Vector3 at, int level = 1) {
        ghosts->spawnGhost(tag, at, 0.0f, 0.0f, tag, level);
        stepSeconds(1.1f);
        const std::vector<GameObject*> mine = ghosts->getSpawnedGhosts(tag);
        return mine.empty() ? nullptr : mine.front();
    }

    GameObject* hero = nullptr;
    GhostController* ghosts = nullptr;
};

// The draw is bounded by the rows the level allows. Level 1 allows two, so asking for 3 yields 2;
// level 2 adds the turret, so asking for 5 yields 3; level 0 allows none.
TEST_F(GhostAllies, SkillDrawsNeverRepeatAndKeepToTheGhostsLevel) {
    const struct {
        int level;
        int asked;
        std::size_t expected;
    } cases[] = {{1, 3, 2}, {2, 2, 2}, {2, 5, 3}, {9, 9, 4}, {0, 3, 0}};
    for (const auto& c : cases)
        for (int run = 0; run < 20; ++run) {
            const std::vector<EquipmentIds> picked = ghosts->pickRandomSkills(c.level, c.asked);
            ASSERT_EQ(picked.size(), c.expected) << "level " << c.level << " asked " << c.asked;
            // Sorting a copy brings equal ids next to each other, where adjacent_find would spot
            // them.
            std::vector<EquipmentIds> sorted = picked;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no repeats";
            if (c.level < 5) {
                EXPECT_EQ(std::count(picked.begin(), picked.end(), EquipmentIds::ORBITAL_STRIKE), 0);
            }
        }
}

// With every weight at zero there is nothing to draw by, so the first two rows come in order.
// Level 0 matches no row at all and falls back to the assault rifle and tier 0.
TEST_F(GhostAllies, WeightlessRowsComeInTableOrderAndNoRowGivesTheDefaults) {
    ghosts->skills = {{EquipmentIds::MINEFIELD, 1, 0.0f}, {EquipmentIds::GRENADE, 1, 0.0f}, {EquipmentIds::TURRET, 1, 0.0f}};
    EXPECT_EQ(ghosts->pickRandomSkills(1, 2), (std::vector<EquipmentIds>{EquipmentIds::MINEFIELD, EquipmentIds::GRENADE}));
    ghosts->skills = {{EquipmentIds::GRENADE, 1, 1.0f}, {EquipmentIds::TURRET, 1, 0.0f}};
    EXPECT_EQ(ghosts->pickRandomSkills(1, 2).size(), 2u) << "a weightless row still comes once the others are gone";
    EXPECT_EQ(ghosts->pickRandomWeapon(0), WeaponIds::ASSAULT_RIFLE);
    EXPECT_EQ(ghosts->pickRandomArmorTier(0), 0);
    EXPECT_EQ(ghosts->pickRandomWeapon(1), WeaponIds::SHOTGUN) << "the only row of level 1";
    EXPECT_EQ(ghosts->pickRandomArmorTier(1), 1);
}

// The request names a spot 3 units up, and the ghost must end at height 0 with the same x and z.
// Checking at 0.9 s and 1.1 s brackets the one-second delay.
TEST_F(GhostAllies, AGhostWarpsInOnTheGroundUnderItsSpotASecondAfterTheRequest) {
    ghosts->spawnGhost("Ally", {4, 3, 2}, 0.0f, 0.0f, "Kira", 2);
    stepSeconds(0.9f);
    EXPECT_TRUE(ghosts->getSpawnedGhosts().empty());
    stepSeconds(0.2f);
    const std::vector<GameObject*> mine = ghosts->getSpawnedGhosts("Ally");
    ASSERT_EQ(mine.size(), 1u);
    GameObject* ghost = mine.front();
    EXPECT_EQ(ghost->name(), "PlayerGhost_Kira");
    EXPECT_NEAR(ghost->transform()->position().x, 4.0f, 0.05f);
    EXPECT_NEAR(ghost->transform()->position().z, 2.0f, 0.05f);
    EXPECT_NEAR(ghost->transform()->position().y, 0.0f, 0.3f) << "on the terrain under the spot";
    auto* driver = ghost->getComponent<GhostMovementHandler>();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->ghostLevel(), 2);
    EXPECT_EQ(driver->player(), hero);
    // The ghost's driver is itself a TapToMove, so it is the one such component that may be found.
    for (TapToMove* move : ghost->getComponents<TapToMove>()) EXPECT_EQ(move, driver) << "no tap-to-move of its own";
    EXPECT_EQ(ghosts->getGhostActiveWeapon().id, WeaponIds::SHOTGUN);
    EXPECT_NE(lc->player.get(), ghost) << "the hero stays the hero";
}

// The spot lies far outside the 60-unit ground. The search may keep trying for a while, but it has
// to end by itself and bring its coroutine count back to zero.
TEST_F(GhostAllies, WithoutTerrainAroundItTheSearchGivesUp) {
    ghosts->spawnGhost("Lost", {500, 0, 500}, 5.0f, 0.0f, "Lost", 1);
    stepSeconds(1.0f);
    EXPECT_GT(ghosts->coroutineCount, 0) << "still looking";
    stepSeconds(4.0f);
    EXPECT_TRUE(ghosts->getSpawnedGhosts().empty());
    EXPECT_EQ(ghosts->coroutineCount, 0) << "no search left running";
}

// Withdrawal has two stages: the tag is released at once, while the object stays in the full list
// until it is removed. Code that counts ghosts by tag and code that walks the whole list therefore
// disagree for a short time.
TEST_F(GhostAllies, AWithdrawnGhostIsGoneFromTagQueriesAtOnceAndRemovedSoonAfter) {
    // Taken before the ghost arrives, so the final comparison catches a listener left behind by
    // it.
    const std::size_t listeners = lc->onEnemyDeath.count();
    GameObject* ghost = arrive("Ally", {3, 0, 3});
    ASSERT_NE(ghost, nullptr);
    // The raw pointer must not be used once the ghost is destroyed; this reference turns false
    // instead and can still be tested.
    Ref<GameObject> ref(ghost);
    ghosts->withdrawGhost("Ally", false);
    EXPECT_TRUE(ghosts->getSpawnedGhosts("Ally").empty());
    EXPECT_EQ(ghosts->getSpawnedGhosts().size(), 1u) << "still in the list until removed";
    EXPECT_FALSE(ghost->getComponent<GhostMovementHandler>()->isActive());
    // A repeated withdrawal must not disturb the one already under way.
    ghosts->withdrawGhost("Ally", false);
    stepSeconds(0.8f);
    EXPECT_TRUE(ghosts->getSpawnedGhosts().empty());
    stepFrames(1);
    EXPECT_FALSE(ref) << "destroyed";
    EXPECT_EQ(lc->onEnemyDeath.count(), listeners) << "nothing of it listens any more";
}

// Falling 2 units at 25 a second takes 0.08 s, so 0.2 s cover the landing. The ghost then needs
// its usual second, which the next step of 1 s completes.
TEST_F(GhostAllies, ABeaconCallsInItsNamedGhostWhereItLands) {
    GameObject* silent = GameObject::create("SilentBeacon");
    silent->transform()->setPosition({-5, 2, 0});
    silent->addComponent<GhostBeacon>();
    GameObject* named = GameObject::create("Beacon");
    named->transform()->setPosition({5, 2, 0});
    auto* beacon = named->addComponent<GhostBeacon>();
    beacon->setGhostInfo("Rook", 3);
    stepSeconds(0.2f);
    EXPECT_TRUE(beacon->spawned()) << "fell 2 units at 25 units a second";
    EXPECT_FLOAT_EQ(named->transform()->position().y, 0.0f);
    stepSeconds(1.0f);
    const std::vector<GameObject*> all = ghosts->getSpawnedGhosts();
    ASSERT_EQ(all.size(), 1u) << "the beacon nobody named calls in nobody";
    EXPECT_EQ(all.front()->name(), "PlayerGhost_Rook");
    // Gives the beacon and the ghost a frame to be linked to each other before both directions are
    // checked.
    stepFrames(1);
    EXPECT_EQ(beacon->ghost(), all.front());
    EXPECT_EQ(all.front()->getComponent<GhostMovementHandler>()->beacon(), named);
}

// Runs the same scene twice, and the goal is the one difference. The jump of the hero leaves about
// 12 units between him and a ghost near (2, 0, 2), twice the larger of the two distances set.
TEST_F(GhostAllies, AGhostFarFromTheHeroRunsBackUnlessItHasAGoal) {
    for (bool withGoal : {false, true}) {
        SCOPED_TRACE(withGoal ? "with a goal" : "without");
        GameObject* ghost = arrive(withGoal ? "B" : "A", {2, 0, 2});
        ASSERT_NE(ghost, nullptr);
        auto* driver = ghost->getComponent<GhostMovementHandler>();
        stepSeconds(1.6f);
        driver->setDistances(3.0f, 6.0f);
        // Created in both rounds, so that the scene stays the same and just the assignment
        // differs.
        GameObject* goal = GameObject::create("Goal");
        if (withGoal) driver->setGoalObjective(goal);
        // Standing about (a recon or an objective would be finished first).
        driver->setStandAction(5.0f, 5.0f);
        hero->transform()->setPosition({0, 0, 14});
        stepFrames(2);
        const float before = Vector3::distance(ghost->transform()->position(), hero->transform()->position());
        if (withGoal) {
            EXPECT_NE(driver->currentAction(), GhostMovementHandler::AIAction::AI_ACTION_MOVE_TOWARDS_PLAYER);
        } else {
            EXPECT_EQ(driver->currentAction(), GhostMovementHandler::AIAction::AI_ACTION_MOVE_TOWARDS_PLAYER);
            stepSeconds(1.5f);
            EXPECT_LT(Vector3::distance(ghost->transform()->position(), hero->transform()->position()), before - 3.0f);
        }
        // Clears the ghost away and brings the hero back, so the second round starts from the same
        // layout. The 0.8 s cover the delayed removal.
        ghosts->withdrawGhost(withGoal ? "B" : "A", true);
        stepSeconds(0.8f);
        hero->transform()->setPosition({0, 0, 0});
    }
}

// One skill row makes the draw certain, which lets the test name the slot the ghost must have and
// one it must not.
TEST_F(GhostAllies, AGhostGetsASlotForEachDrawnGearAndItsMedkitIsPlacedWhenHurt) {
    ghosts->skills = {{EquipmentIds::HEALTH_PACK, 1, 1.0f}};
    GameObject* ghost = arrive("Medic", {3, 0, 0});
    ASSERT_NE(ghost, nullptr);
    auto* driver = ghost->getComponent<GhostMovementHandler>();
    stepFrames(1);
    SkillSlot* medkit = driver->skillSlot(EquipmentIds::HEALTH_PACK);
    ASSERT_NE(medkit, nullptr);
    EXPECT_EQ(driver->skillSlot(EquipmentIds::TURRET), nullptr) << "no slot for gear it did not draw";
    EXPECT_EQ(medkit->skillOwner(), ghost);
    // The session data may be absent. The baseline is then 0 and the comparison further down is
    // skipped.
    const int heroUses = GameData::Instance() ? GameData::Instance()->getItemUsed(0) : 0;

    auto* health = ghost->getComponent<HealthHandler>();
    ASSERT_NE(health, nullptr);
    // 40 percent of full health, under the half that triggers the medkit.
    health->setHealth(static_cast<float>(health->getMaxHealth()) * 0.4f);
    stepFrames(2);
    EXPECT_EQ(medkit->instances().size(), 1u) << "used at once below half health";
    // Using the slot and placing the object are separate steps; the pack appears after the slot's
    // delay, so looking earlier could find nothing.
    stepSeconds(medkit->skillDelay() + 0.2f);
    GameObject* placed = medkit->instances().front()->skillObject.get();
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->activeInHierarchy()) << "the health pack is out in the world";
    EXPECT_LT(Vector3::distance(placed->transform()->position(), ghost->transform()->position()), 6.0f);
    if (GameData::Instance()) {
        EXPECT_EQ(GameData::Instance()->getItemUsed(0), heroUses) << "an ally's use is not the hero's";
    }

    // Hurt again at once: the medkit waits its 20-25 s.
    health->setHealth(static_cast<float>(health->getMaxHealth()) * 0.3f);
    int usesAgain = 0;
    for (int frame = 0; frame < 300; ++frame) {
        stepFrames(1);
        // Read every frame, because lastSkillUsed does not keep naming an old use. A sum of 0 over
        // 300 frames covers both a second use and a leftover of the first.
        usesAgain += driver->lastSkillUsed() == EquipmentIds::HEALTH_PACK ? 1 : 0;
    }
    EXPECT_EQ(usesAgain, 0);
}

// Measures the time from the first attack to the turret instead of a fixed moment, since the ghost
// decides by itself when to attack.
TEST_F(GhostAllies, AGhostAttackingACrowdPrimesItsTurretBeforeUsingIt) {
    ghosts->skills = {{EquipmentIds::TURRET, 1, 1.0f}};
    GameObject* ghost = arrive("Gunner", {0, 0, 0}, 2);
    ASSERT_NE(ghost, nullptr);
    auto* driver = ghost->getComponent<GhostMovementHandler>();
    driver->setDistances(30.0f, 40.0f);
    // Four enemies stand in a row from x = -1.5 to 1.5 at z = 8. Their huge health keeps the crowd
    // whole until the turret comes, and without agents they stay where they are.
    for (int i = 0; i < 4; ++i)
        makeEnemy({-1.5f + static_cast<float>(i), 0, 8}, [](GameObject* go) { go->getComponent<HealthHandler>()->healthBase = 1e6f; }, false);
    float firstAttack = -1.0f, turretAt = -1.0f;
    // Ends as soon as the turret is seen or after 600 frames. The -1 start values mean "not seen
    // yet", which the two assertions below turn into readable failures.
    for (int frame = 0; frame < 600 && turretAt < 0.0f; ++frame) {
        stepFrames(1);
        if (firstAttack < 0.0f && driver->currentAction() == GhostMovementHandler::AIAction::AI_ACTION_ATTACK)
            firstAttack = Time::time();
        if (driver->lastSkillUsed() == EquipmentIds::TURRET) turretAt = Time::time();
    }
    ASSERT_GE(firstAttack, 0.0f) << "the ghost took on the crowd";
    ASSERT_GE(turretAt, 0.0f) << "and put down its turret";
    EXPECT_GE(turretAt - firstAttack, 0.45f) << "the first moment only primes the timer";
    EXPECT_LE(turretAt - firstAttack, 3.6f);
    EXPECT_EQ(driver->skillSlot(EquipmentIds::TURRET)->instances().size(), 1u);
}

// The crate must interrupt an attack already in progress, so the test first waits for one. The ban
// starts somewhere in the 0.6 s after the crate appears: 2 s later it must still hold, and 3 s
// after that it must have run out.
TEST_F(GhostAllies, SomethingInTheLineOfFireStopsTheAttackForThreeSeconds) {
    GameObject* ghost = arrive("Shooter", {0, 0, 0});
    ASSERT_NE(ghost, nullptr);
    auto* driver = ghost->getComponent<GhostMovementHandler>();
    driver->setDistances(30.0f, 40.0f);
    makeEnemy({0, 0, 7}, [](GameObject* go) { go->getComponent<HealthHandler>()->healthBase = 1e6f; }, false);
    for (int frame = 0; frame < 400 && driver->currentAction() != GhostMovementHandler::AIAction::AI_ACTION_ATTACK; ++frame)
        stepFrames(1);
    ASSERT_EQ(driver->currentAction(), GhostMovementHandler::AIAction::AI_ACTION_ATTACK);
    // A crate slides in between.
    const Vector3 g = ghost->transform()->position();
    GameObject* crate = GameObject::create("Crate");
    // Half way between ghost and enemy and one unit up. With a height of 2 the crate stands on the
    // ground and reaches from 0 to 2, across the line of fire.
    crate->transform()->setPosition(g + (Vector3(0, 0, 7) - g) * 0.5f + Vector3(0, 1, 0));
    crate->addComponent<BoxCollider>()->setSize({4, 2, 0.5f});
    stepSeconds(0.6f);
    EXPECT_TRUE(driver->preventsAttacks());
    EXPECT_NE(driver->currentAction(), GhostMovementHandler::AIAction::AI_ACTION_ATTACK);
    destroy(crate);
    stepSeconds(2.0f);
    EXPECT_TRUE(driver->preventsAttacks()) << "the ban holds its 3 s";
    EXPECT_NE(driver->currentAction(), GhostMovementHandler::AIAction::AI_ACTION_ATTACK);
    stepSeconds(3.0f);
    EXPECT_FALSE(driver->preventsAttacks());
}

// Beacon and objective lie 8 units off on opposite sides, so the sign of x tells which one the
// ghost chose. The second name is the control: the same scene with an ordinary objective must send
// it the other way.
TEST_F(GhostAllies, OnTheReturnObjectiveAGhostWalksToItsBeaconInsteadOfTheObjective) {
    GameObject* ghost = arrive("Ally", {0, 0, 0});
    ASSERT_NE(ghost, nullptr);
    auto* driver = ghost->getComponent<GhostMovementHandler>();
    driver->setDistances(40.0f, 50.0f);
    GameObject* beacon = GameObject::create("Beacon");
    beacon->transform()->setPosition({-8, 0, 0});
    driver->setBeacon(beacon);
    for (const char* name : {"OBJECTIVE_RETURN_TO_BEACON", "OBJECTIVE_CAPTURE"}) {
        SCOPED_TRACE(name);
        ghost->transform()->setPosition({0, 0, 0});
        GameObject* target = GameObject::create("Objective");
        // Kept inactive until it has its name, so the objective wakes up under the name that
        // decides where the ghost goes.
        target->setActive(false);
        target->transform()->setPosition({8, 0, 0});
        auto* objective = target->addComponent<NamedObjective>();
        objective->objectiveGeneralData.ObjectiveName = name;
        target->setActive(true);
        objective->IsObjectiveActive(true);
        stepFrames(1);
        driver->setObjectiveAction(target);
        stepSeconds(1.5f);
        const float x = ghost->transform()->position().x;
        if (std::string(name) == "OBJECTIVE_RETURN_TO_BEACON") {
            EXPECT_LT(x, -2.0f) << "off to the beacon";
        } else {
            EXPECT_GT(x, 2.0f) << "any other objective is worked where it is";
        }
        // Removes this round's objective before the next one is placed on the same spot.
        destroy(target);
        stepFrames(1);
    }
}

// A freely moving ghost must keep its recon while one held in place must drop it, which shows that
// standing still causes the change and not the time that passed.
TEST_F(GhostAllies, AGhostThatGetsNowhereForTwoSecondsGivesUpItsRecon) {
    GameObject* ghost = arrive("Ally", {0, 0, 0});
    ASSERT_NE(ghost, nullptr);
    auto* driver = ghost->getComponent<GhostMovementHandler>();
    driver->setDistances(40.0f, 50.0f);
    stepSeconds(1.6f);
    const Vector3 far(0, 0, 45);
    for (float modifier : {1.0f, 0.0f}) {
        SCOPED_TRACE(modifier);
        ghost->transform()->setPosition({0, 0, 0});
        driver->setMovementSpeedModifier(modifier);  // 0: held fast, as if wedged
        driver->setReconAction(far);
        // The watch looks back over whole two-second windows; the one the jump back fell in counts as moved.
        stepSeconds(4.1f);
        // Compares the target as well as the action, because a ghost that gave up may have picked
        // another recon of its own.
        const bool stillOnIt = driver->currentAction() == GhostMovementHandler::AIAction::AI_ACTION_RECON &&
                               Vector3::distance(driver->reconTarget(), far) < 1e-3f;
        EXPECT_EQ(stillOnIt, modifier > 0.0f) << ghost->transform()->position().z;
    }
}

} // namespace
} // namespace hm::game::test
