/*
 * Places actors at chosen coordinates and checks what the LevelInfo registry answers about them:
 * area, cone and count queries, the best target to attack, the combat state, and the two mass
 * operations, cleanup and the objective explosion. Actors enter the registry as they are made,
 * while objects without health are registered by hand. Most results are compared as lists of
 * object names, so order matters as well as content. Many distances sit exactly on a bound or just
 * beside it, which pins down whether that bound is inclusive. The fixture sets up the layer names
 * before it makes the registry and takes them back after the base teardown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/AttackTarget.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/mission/LevelInfo.h"
#include "game/objectives/Objective.h"
#include "tests/support/MissionStage.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

using HT = HealthType;

// Names the layers the registry leaves out of its rays (and "Player") on free layers for the test,
// and takes the names back afterwards: layer names are process-wide.
class LayerNames {
public:
    LayerNames() {
        // The search starts at layer 24. It does not step on after naming a layer, because the
        // next round finds that layer taken and moves past it: with 24 and 25 free, the first
        // missing name gets 24 and the second 25.
        int next = 24;
        for (const char* name : {"InvisibleCollider", "ColliderPlayerOnly", "ColliderTerrainOnly", "Player"}) {
            // A name that already has a layer keeps it and is not recorded, so the destructor
            // leaves it alone.
            if (LayerMask::nameToLayer(name) >= 0) continue;
            while (!LayerMask::layerToName(next).empty()) ++next;
            LayerMask::setLayerName(next, name);
            added_.push_back(next);
        }
    }
    ~LayerNames() {
        // An empty name marks the layer as free again, which is also how the constructor finds a
        // free one.
        for (int layer : added_) LayerMask::setLayerName(layer, "");
    }

private:
    std::vector<int> added_;
};

class LevelInfoTest : public MissionFixture {
protected:
    // The names go in after the base set-up and before the registry is made, so they can be looked
    // up from the registry's first moment.
    void SetUp() override {
        MissionFixture::SetUp();
        layers = std::make_unique<LayerNames>();
        info = makeRegistry();
    }
    // The base teardown runs while the names still stand; they are taken back last.
    void TearDown() override {
        MissionFixture::TearDown();
        layers.reset();
    }

    // An actor whose collider reaches `radius` to each side along X (none for radius 0).
    HealthHandler* actor(const std::string& name, Vector3 at, float radius = 0.0f, HT type = HT::TYPE_HOSTILE,
                         std::optional<int> priority = std::nullopt) {
        // The collider and the marker are added inside the callback so that they are there when
        // the actor registers. Added later, they would not be in its record.
        return makeActor(name, 100, type, at, true, [&](GameObject* go) {
            // The box size is a full width, so a radius of 2 makes a box 4 wide and 4 deep.
            if (radius > 0.0f) go->addComponent<BoxCollider>()->setSize({radius * 2, 1, radius * 2});
            // This tests whether a priority was given, not its value, so 0 and -1 still add a
            // marker.
            if (priority) go->addComponent<AttackTarget>()->defaultPriority = *priority;
        });
    }

    // Keeps the order of the list. A record whose object no longer exists reads "gone", so it
    // shows up in a failed comparison instead of being dereferenced.
    static std::vector<std::string> names(const std::vector<ObjectInfo>& list) {
        std::vector<std::string> out;
        for (const ObjectInfo& i : list) out.push_back(i.obj ? i.obj->name() : "gone");
        return out;
    }
    static std::string nameOf(const GameObject* go) { return go ? go->name() : "none"; }

    // Turns the generic death off first, then deals far more damage than the 100 health actors
    // start with. A failed ASSERT here leaves this helper but does not stop the calling test.
    void killQuietly(HealthHandler* h) {
        h->useGenericDeath = false;
        h->getHit(Vector3::zero(), 1e6f, DamageType::TYPE_DEFAULT, nullptr, true, "TEST", WeaponIds::NOT_SET);
        ASSERT_TRUE(h->isDead());
    }

    // Held by pointer so that SetUp and TearDown choose when the names come and go; a plain member
    // would set them before the base set-up has run.
    std::unique_ptr<LayerNames> layers;
    // Not owned by the fixture: it points at a component on a game object.
    LevelInfo* info = nullptr;
};

// ---- the service ----

TEST_F(LevelInfoTest, OneRegistrySurvivesSceneLoadsWithItsListEmptiedOnEachLoad) {
    ASSERT_EQ(LevelInfo::Instance(), info);
    actor("Old", {1, 0, 0});
    ASSERT_EQ(info->objects().size(), 1u);

    // The new scene brings its own registry besides one actor, so the load checks two things at
    // once: the list starts afresh, and the second registry gives way to the first.
    SceneManager::registerScene("RegistryTestScene", [](Scene) {
        GameObject* go = GameObject::create("New");
        go->addComponent<HealthHandler>();
        GameObject::create("SecondRegistry")->addComponent<LevelInfo>();
    });
    SceneManager::loadScene("RegistryTestScene");
    stepFrames(1);
    EXPECT_EQ(LevelInfo::Instance(), info) << "the first registry stays the instance";
    EXPECT_TRUE(info->gameObject()->scene() == SceneManager::persistentScene());
    stepFrames(2);
    // Finding "New" here also shows that actors of the new scene register with the surviving
    // registry.
    EXPECT_EQ(names(info->objects()), (std::vector<std::string>{"New"})) << "the old scene's objects are gone from the list";
    EXPECT_EQ(findObjectsOfType<LevelInfo>(true).size(), 1u) << "the later copy destroyed itself";
}

TEST_F(LevelInfoTest, RegisteringTwiceRefreshesTheRadiusAndRemovingAnAbsentObjectDoesNothing) {
    HealthHandler* a = actor("A", {0, 0, 0}, 1.0f);
    GameObject* go = a->gameObject();
    EXPECT_EQ(info->indexOfObject(go), 0);
    // Half the new width of 6 gives the radius 3 expected below. The list keeps its single record,
    // so registering again updates that record instead of adding another.
    go->getComponent<BoxCollider>()->setSize({6, 1, 6});
    info->registerObject(go);
    ASSERT_EQ(info->objects().size(), 1u);
    EXPECT_FLOAT_EQ(info->objects()[0].colliderRadius, 3.0f);
    EXPECT_EQ(info->objects()[0].healthHandler.get(), a);

    GameObject* stranger = GameObject::create("Stranger");
    info->remove(stranger);
    EXPECT_EQ(info->indexOfObject(stranger), -1);
    EXPECT_EQ(info->objects().size(), 1u);

    // The list is checked after a frame step, unlike with destroyImmediate, which other tests use
    // when the object must be gone at once.
    destroy(go);
    stepFrames(1);
    EXPECT_TRUE(info->objects().empty()) << "a destroyed actor leaves the registry";
}

TEST_F(LevelInfoTest, QueriesOnAnEmptyListFindNothing) {
    EXPECT_TRUE(info->getObjectsInArea({0, 0, 0}, 100).empty());
    EXPECT_EQ(info->GetEnemiesCountInRange({0, 0, 0}, 100), 0);
    EXPECT_EQ(info->findClosestPriorityAdjusted({0, 0, 0}, HT::TYPE_HOSTILE), nullptr);
    EXPECT_FALSE(info->isInCombat());
    // These last two calls return nothing to compare; the test passes if they get through an empty
    // list.
    info->KillAllEnemiesInRangeByObjectiveExplosion({0, 0, 0}, 100);
    info->cleanup();
}

// ---- ground plane versus 3D ----

TEST_F(LevelInfoTest, AreaQueriesMeasureOnTheGroundPlaneAndTheOthersIn3D) {
    // All three colliders reach 2 units, so an area of radius 5 has its bound at 7 on the ground.
    actor("Inside", {6.9f, 0, 0}, 2.0f);
    actor("Edge", {7, 0, 0}, 2.0f);
    actor("Ledge", {6.9f, 3, 0}, 2.0f);
    const Vector3 origin(0, 0, 0);

    EXPECT_EQ(names(info->getObjectsInArea(origin, 5)), (std::vector<std::string>{"Inside", "Ledge"}))
        << "6.9 < 5 + 2; exactly 7 is out; height does not count";
    // The count includes its bound and measures height: 6.9 and 7 are within 7, the ledge (7.5) is not.
    EXPECT_EQ(info->GetEnemiesCountInRange(origin, 7), 2);

    GameObject* eye = GameObject::create("Eye");
    eye->transform()->setRotation(Quaternion::euler(0, 90, 0));  // facing +x
    // The limit is 10 degrees and 5 units plus the radius of 2. Edge, at exactly 7, is in, so this
    // bound is inclusive where the area query's is not. In 3D the ledge is 7.5 away and about 23
    // degrees up; measured on the ground it would pass just as Inside does.
    EXPECT_EQ(names(info->GetObjectsInConeWithHealthHandler(eye->transform(), 10, 5)),
              (std::vector<std::string>{"Inside", "Edge"}))
        << "radius + maxDistance bounds the cone, the ledge's height puts it out";
    // Turned to face -x, all three lie 180 degrees off the view direction. The distance of 50
    // would let them in, so the angle alone keeps them out.
    eye->transform()->setRotation(Quaternion::euler(0, -90, 0));
    EXPECT_TRUE(info->GetObjectsInConeWithHealthHandler(eye->transform(), 90, 50).empty()) << "all behind";
}

TEST_F(LevelInfoTest, AreaQueriesFillAGivenListAndFilterByLifeAndType) {
    HealthHandler* dead = actor("Dead", {1, 0, 0});
    actor("Ally", {2, 0, 0}, 0, HT::TYPE_FRIENDLY);
    actor("Foe", {3, 0, 0});
    // An object without health, registered by hand. It passes the alive filter, having no health
    // to lose, but drops out as soon as a health type is asked for.
    GameObject* prop = GameObject::create("Prop");
    prop->transform()->setPosition({1, 0, 1});
    info->registerObject(prop);
    HealthHandler* pooled = actor("Pooled", {1, 0, 0});
    // Deactivated after it has registered, so its record stays in the list. The area and cone
    // queries skip it, while the enemy count at the end includes it.
    pooled->gameObject()->setActive(false);
    killQuietly(dead);

    // Starts with five blank records, so a query that appended to the list instead of replacing
    // its content would fail the comparison.
    std::vector<ObjectInfo> reused(5);
    info->getObjectsInArea({0, 0, 0}, 10, &reused);
    EXPECT_EQ(names(reused), (std::vector<std::string>{"Dead", "Ally", "Foe", "Prop"})) << "inactive objects never count";
    EXPECT_EQ(names(info->getAliveObjectsInArea({0, 0, 0}, 10)), (std::vector<std::string>{"Ally", "Foe", "Prop"}));
    // The same result is checked twice, as the return value here and in the list passed in below.
    EXPECT_EQ(names(info->getAliveObjectsInArea({0, 0, 0}, 10, HT::TYPE_HOSTILE, &reused)),
              (std::vector<std::string>{"Foe"}));
    EXPECT_EQ(names(reused), (std::vector<std::string>{"Foe"}));

    GameObject* eye = GameObject::create("Eye");
    EXPECT_EQ(names(info->GetObjectsInConeWithHealthHandler(eye->transform(), 180, 10)),
              (std::vector<std::string>{"Dead", "Ally", "Foe"}))
        << "the cone takes dead actors too, but only objects with health";
    // The two are Foe and Pooled. Dead and Ally fail on life and side, and Prop has no health
    // handler.
    EXPECT_EQ(info->GetEnemiesCountInRange({0, 0, 0}, 10), 2) << "live hostiles, active or not";
}

// ---- best target ----

TEST_F(LevelInfoTest, BestTargetIsTheHighestPriorityMinusEdgeDistance) {
    struct Case {
        const char* what;
        // An empty marker means no AttackTarget component, and such an actor scores as priority 0:
        // at distance 2 it gets 0 - 2 = -2.
        std::vector<std::tuple<const char*, Vector3, float, std::optional<int>>> actors;  // name, at, radius, marker
        const char* expected;
    };
    // The score is priority minus distance to the collider's edge. Big at 5 with radius 2.5 has
    // its edge at 2.5 and beats Small at 3. Hidden would score -1 - 1 = -2 against -9 for Seen, so
    // it loses by a rule of its own and not by score. Ledge is 4.24 away in 3D against 4 for
    // Ground, though on the ground plane it would win with 3.
    const std::vector<Case> cases = {
        {"nearer edge wins between equal priorities", {{"Far", {4, 0, 0}, 0, {}}, {"Near", {3, 0, 0}, 0, {}}}, "Near"},
        {"the collider radius shortens the edge distance", {{"Small", {3, 0, 0}, 0, {}}, {"Big", {5, 0, 0}, 2.5f, {}}}, "Big"},
        {"marker 5 at 6 (-1) beats none at 2 (-2)", {{"None", {2, 0, 0}, 0, {}}, {"Marked", {6, 0, 0}, 0, 5}}, "Marked"},
        {"a negative priority is never picked", {{"Hidden", {1, 0, 0}, 0, -1}, {"Seen", {9, 0, 0}, 0, {}}}, "Seen"},
        {"height counts", {{"Ledge", {0, 3, 3}, 0, {}}, {"Ground", {4, 0, 0}, 0, {}}}, "Ground"},
        {"a full tie keeps the earlier record", {{"First", {0, 0, 5}, 0, {}}, {"Second", {5, 0, 0}, 0, {}}}, "First"},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> made;
        for (const auto& [name, at, radius, marker] : c.actors) made.push_back(actor(name, at, radius, HT::TYPE_HOSTILE, marker)->gameObject());
        EXPECT_EQ(nameOf(info->findClosestPriorityAdjusted({0, 0, 0}, HT::TYPE_HOSTILE)), c.expected) << c.what;
        // Destroyed at once, so that the next case does not compete with the actors of this one.
        for (GameObject* go : made) destroyImmediate(go);
    }
}

TEST_F(LevelInfoTest, BestTargetSkipsObjectivesDeadInactiveOtherSidesAndWhatIsOutOfRangeOrAngle) {
    // The actors to be skipped stand nearer than the expected winner: 1, 1.5, 2 and 2.5 units
    // against 6 for Behind. If one of the filters let its actor through, that actor would win.
    HealthHandler* objective = actor("Objective", {1, 0, 0}, 0, HT::TYPE_HOSTILE);
    // The registry looks components up once, when the object registers.
    objective->gameObject()->addComponent<hm::test::ScriptedObjective>();
    info->remove(objective->gameObject());
    info->registerObject(objective->gameObject());
    HealthHandler* dead = actor("Dead", {1.5f, 0, 0});
    killQuietly(dead);
    actor("Pooled", {2, 0, 0})->gameObject()->setActive(false);
    actor("Ally", {2.5f, 0, 0}, 0, HT::TYPE_FRIENDLY);
    actor("Behind", {-6, 0, 0});
    actor("Ahead", {8, 0, 0});

    EXPECT_EQ(nameOf(info->findClosestPriorityAdjusted({0, 0, 0}, HT::TYPE_HOSTILE)), "Behind");
    // The direction climbs steeply: in 3D it is about 79 degrees away from Ahead and would fail
    // the limit of 45. Flattened to the ground it points straight along +x. Behind is 180 degrees
    // off and falls out.
    EXPECT_EQ(nameOf(info->findClosestPriorityAdjusted({0, 0, 0}, false, HT::TYPE_HOSTILE, 100, Vector3(1, 5, 0), 45,
                                                       false)),
              "Ahead")
        << "the angle is measured on the ground plane";
    EXPECT_EQ(info->findClosestPriorityAdjusted({0, 0, 0}, false, HT::TYPE_HOSTILE, 6, std::nullopt, 180, false), nullptr)
        << "edge distance 6 is not below a range of 6";
    EXPECT_EQ(nameOf(info->findClosestPriorityAdjusted({0, 0, 0}, HT::TYPE_FRIENDLY)), "Ally");

    // The objective is still an enemy to count and to blow up.
    EXPECT_EQ(info->GetEnemiesCountInRange({0, 0, 0}, 1), 1);
}

TEST_F(LevelInfoTest, LineOfSightSkipsTargetsBehindWallsOnRayLayers) {
    actor("Walled", {10, 0, 0}, 0.5f);
    actor("Clear", {0, 0, 12}, 0.5f);
    GameObject* wall = GameObject::create("Wall");
    wall->transform()->setPosition({5, 0, 0});
    // The wall spans x from 4.5 to 5.5 and so crosses the way to Walled, whose edge is at 9.5. The
    // way to Clear runs along z, with its edge at 11.5, and stays open.
    wall->addComponent<BoxCollider>()->setSize({1, 3, 3});

    // Range 100, no direction and an angle of 180 rule nobody out, so the answer depends on
    // distance, sight and the layer mask alone.
    auto best = [&](bool los, bool excludePlayer = false) {
        return nameOf(info->findClosestPriorityAdjusted({0, 0, 0}, los, HT::TYPE_HOSTILE, 100, std::nullopt, 180,
                                                        excludePlayer));
    };
    EXPECT_EQ(best(false), "Walled");
    EXPECT_EQ(best(true), "Clear") << "the wall hides the better target";

    wall->setLayer(LayerMask::nameToLayer("InvisibleCollider"));
    EXPECT_EQ(best(true), "Walled") << "invisible colliders do not block sight";

    wall->setLayer(LayerMask::nameToLayer("Player"));
    EXPECT_EQ(best(true), "Clear");
    EXPECT_EQ(best(true, true), "Walled") << "the player-excluding mask sees through the hero";
}

TEST_F(LevelInfoTest, LineOfSightNeedsTheRayToReachTheTargetItself) {
    // The actor is picked without the sight check, so the empty result with it can come from the
    // ray alone: a ray that hits nothing counts as not seen.
    actor("NoCollider", {3, 0, 0});
    EXPECT_EQ(nameOf(info->findClosestPriorityAdjusted({0, 0, 0}, false, HT::TYPE_HOSTILE, 100, std::nullopt, 180, false)),
              "NoCollider");
    EXPECT_EQ(info->findClosestPriorityAdjusted({0, 0, 0}, true, HT::TYPE_HOSTILE, 100, std::nullopt, 180, false), nullptr)
        << "nothing for the ray to hit";
}

// ---- combat state and mass operations ----

TEST_F(LevelInfoTest, TheHeroIsInCombatWhenAnEnemyWithATargetIsWithin12) {
    HealthHandler* enemy = makeActor("Enemy", 100, HT::TYPE_HOSTILE, {11.9f, 0, 0}, true,
                                     [](GameObject* go) { go->addComponent<AIAttackHandler>(); });
    auto* attack = enemy->gameObject()->getComponent<AIAttackHandler>();
    EXPECT_FALSE(info->isInCombat()) << "no target yet";
    attack->SetTarget(hero);
    EXPECT_TRUE(info->isInCombat());
    enemy->transform()->setPosition({0, 0, 12});
    EXPECT_FALSE(info->isInCombat()) << "12 is not closer than 12";
    enemy->transform()->setPosition({0, 5, 5});
    EXPECT_TRUE(info->isInCombat());
    // The enemy still has its target and is still near, so being inactive is what ends the combat
    // state.
    enemy->gameObject()->setActive(false);
    EXPECT_FALSE(info->isInCombat());
}

TEST_F(LevelInfoTest, CleanupDeactivatesEveryRegisteredObjectStillThere) {
    HealthHandler* a = actor("A", {0, 0, 0});
    HealthHandler* b = actor("B", {1, 0, 0});
    GameObject* goneLater = actor("C", {2, 0, 0})->gameObject();
    // Destroyed without leaving the list: the registry must step over it.
    info->remove(goneLater);
    // Registered by hand and not removed before its object is destroyed, so cleanup runs after the
    // object is gone.
    GameObject* stale = GameObject::create("Stale");
    info->registerObject(stale);
    destroyImmediate(stale);
    info->cleanup();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(goneLater->activeSelf()) << "not registered, not touched";
}

TEST_F(LevelInfoTest, AnObjectiveExplosionKillsHostilesInRangeCreditedToTheHero) {
    std::vector<std::string> deaths;
    // Writes each death as one string. The flag adds " gear", so expected strings without that
    // ending also check that the flag was false.
    lc->onEnemyDeath.add([&](GameObject* enemy, GameObject* attacker, const std::string&, bool gear) {
        deaths.push_back(enemy->name() + " by " + (attacker ? attacker->name() : "none") + (gear ? " gear" : ""));
    });
    HealthHandler* near = actor("Near", {2, 0, 0});
    HealthHandler* high = actor("High", {0, 4, 0});
    // At distance 3 it is within the 3.5 range, and it dies although it is inactive: the explosion
    // does not skip sleeping enemies as target selection does.
    HealthHandler* asleep = actor("Asleep", {0, 0, 3});
    asleep->gameObject()->setActive(false);
    HealthHandler* ally = actor("Ally", {1, 0, 0}, 0, HT::TYPE_FRIENDLY);
    HealthHandler* objective = actor("Totem", {-1, 0, 0});
    objective->gameObject()->addComponent<hm::test::ScriptedObjective>();

    info->KillAllEnemiesInRangeByObjectiveExplosion({0, 0, 0}, 3.5f);

    // The order is that in which the actors registered, not their distance; by distance Totem at 1
    // would come first. Ally is just as close but is not hostile.
    EXPECT_EQ(deaths, (std::vector<std::string>{"Near by Hero", "Asleep by Hero", "Totem by Hero"}));
    EXPECT_FALSE(high->isDead()) << "4 units up is out of a 3.5 range";
    EXPECT_FALSE(ally->isDead());
    EXPECT_EQ(near->GetFatalHitSource(), "GRENADE");
    EXPECT_TRUE(near->isLastDamageFromPlayer);
    // Near lies on +x from the blast, and the push points the same way, with a fixed lift of 2.
    // Its strength along x is checked as a span from 3 to 6, not as one value.
    const Vector3 f = near->getFatalHitVector();
    EXPECT_FLOAT_EQ(f.y, 2.0f);
    EXPECT_GE(f.x, 3.0f);
    EXPECT_LE(f.x, 6.0f);
    EXPECT_FLOAT_EQ(f.z, 0.0f);
}

} // namespace
} // namespace hm::game::test
