/*
 * Runs the objectives that end in collecting items, and the effect that makes props vanish, in the
 * bare mission scene of ObjectivesFixture. PickupTest adds a hidden item template and a counter
 * text, and announces its enemies through SpawnerUtils::EnemySpawned, which is how a pickup
 * objective gets to mark carriers; the later fixtures derive from it and share that setup. An
 * objective is built inactive, given its data, woken and entered into the stage before play()
 * starts the mission. From there the tests step frames by hand and collect items by calling
 * DelayedCollect instead of walking the hero onto them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/ProceduralShapes.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/enemies/SpawnedEnemyHandler.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/CollectHandler.h"
#include "game/objectives/PickupItemsFromEnemies.h"
#include "game/objectives/PickupObjectiveEffect.h"
#include "game/objectives/ToiToi.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

class PickupTest : public ObjectivesFixture {
protected:
    void SetUp() override {
        ObjectivesFixture::SetUp();
        // The event outlives a single test, so listeners from an earlier one would still be called
        // for this test's enemies.
        SpawnerUtils::EnemySpawned.clear();
        // A fixed seed makes the random draws repeat from run to run.
        Random::initState(3);
        level->gameRunning = true;
        GameObject* panel = GameObject::create("TopObjectiveCounterPanel", missionsObject->transform());
        counter = GameObject::create("Counter", panel->transform())->addComponent<Text>();
        missions->TopObjectiveCounter = counter;
        // Items are made from this object, so it needs the CollectHandler that the tests call on
        // them. It is switched off so that the template itself does not act as an item in the
        // scene.
        itemTemplate = GameObject::create("ItemTemplate");
        itemTemplate->addComponent<CollectHandler>();
        itemTemplate->setActive(false);
        // Far from the origin, where a ToiToi is created: 80 units against its area radius of 4,
        // so the hero does not start it until a test brings the two together.
        hero->transform()->setPosition({0, 0, -80});
    }
    void TearDown() override {
        // Cleared before the base fixture tears down, so no listener tied to this test's objects
        // stays in the event.
        SpawnerUtils::EnemySpawned.clear();
        ObjectivesFixture::TearDown();
    }
    // Builds the objective on an inactive object so that item count, template and chance are in
    // place when it wakes. With enter set to false it wakes but is not entered into the mission.
    PickupItemsFromEnemies* pickup(int items, float chance, bool enter = true) {
        GameObject* go = GameObject::create("Pickup", missionsObject->transform());
        go->setActive(false);
        auto* o = go->addComponent<PickupItemsFromEnemies>();
        o->objectiveGeneralData.ObjectiveName = "OBJECTIVE_PICKUP_ITEMS";
        o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
        o->pickupItemsFromEnemiesSpecificData.ItemsToCollect = items;
        o->pickupItemsFromEnemiesSpecificData.ItemTemplates = {AssetRef<GameObject>(itemTemplate)};
        o->pickupItemsFromEnemiesSpecificData.ItemDropChance = chance;
        go->setActive(true);
        if (enter) stage.add(o, false);
        return o;
    }
    // Position, health type and the optional SpawnedEnemyHandler come before the announcement,
    // because listeners of EnemySpawned are handed the enemy at that moment and must find it
    // complete.
    GameObject* enemy(Vector3 at, bool despawnable = false) {
        GameObject* go = GameObject::create("Zombie");
        go->transform()->setPosition(at);
        auto* health = go->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_HOSTILE;
        if (despawnable) go->addComponent<SpawnedEnemyHandler>();
        SpawnerUtils::EnemySpawned.invoke(go);
        return go;
    }
    static void kill(GameObject* e) { e->getComponent<HealthHandler>()->kill(); }
    // Counts items that exist and are active. Empty slots and items still switched off are not out
    // yet.
    static int itemsOut(const PickupItemsFromEnemies* o) {
        int n = 0;
        for (const Ref<GameObject>& item : o->itemObjects())
            if (item && item->activeSelf()) ++n;
        return n;
    }
    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more at the end, so the last frame still counts. The condition runs repeatedly and should
    // have no side effects.
    bool stepUntil(const std::function<bool()>& done, int frames = 5000) {
        for (int i = 0; i < frames && !done(); ++i) stepFrames(1);
        return done();
    }

    Text* counter = nullptr;
    GameObject* itemTemplate = nullptr;
};

TEST_F(PickupTest, CarriersDropOnlyWhileTheObjectiveIsActiveAndOnlyUntilEveryItemIsOut) {
    PickupItemsFromEnemies* o = pickup(3, 1.0f);
    GameObject* early = enemy({0, 0, 10});
    EXPECT_EQ(o->enemiesThatHaveDrop().size(), 1u) << "marked from the objective's creation on";
    kill(early);
    EXPECT_EQ(itemsOut(o), 0) << "a carrier that dies before the objective is given drops nothing";
    EXPECT_TRUE(o->enemiesThatHaveDrop().empty()) << "its mark is used up";
    play();
    ASSERT_TRUE(o->IsObjectiveActive());
    std::vector<GameObject*> carriers;
    for (int i = 0; i < 4; ++i) carriers.push_back(enemy({static_cast<float>(i) * 3, 0, 10}));
    // Marks are not limited by the number of items: four carriers for three items. The limit
    // applies when they die, so the fourth death drops nothing.
    EXPECT_EQ(o->enemiesThatHaveDrop().size(), 4u) << "every enemy is marked while items are left to drop";
    for (GameObject* c : carriers) kill(c);
    EXPECT_EQ(o->spawnIndex(), 3);
    EXPECT_EQ(itemsOut(o), 3) << "the fourth carrier had nothing left";
    enemy({0, 0, 20});
    EXPECT_TRUE(o->enemiesThatHaveDrop().empty()) << "nothing left to drop: no more marks";
    stepFrames(2);
    EXPECT_EQ(counter->text(), "0/3");
    EXPECT_EQ(o->TrackerState(), static_cast<int>(PickupItemsFromEnemiesState::ItemsToPickupExist));
    // The counter follows within the call, while completion is noticed only in the next frame.
    for (const Ref<GameObject>& item : o->itemObjects()) item->getComponent<CollectHandler>()->DelayedCollect();
    EXPECT_EQ(counter->text(), "3/3");
    stepFrames(1);
    EXPECT_TRUE(o->IsObjectiveCompleted());
}

TEST_F(PickupTest, AChanceEqualToTheDrawStillMarksAndAChanceOfNoneNeverDoes) {
    // 50 items for 30 enemies, so the supply never limits the marks and the chance alone decides.
    PickupItemsFromEnemies* o = pickup(50, 0.0f);
    for (int i = 0; i < 30; ++i) enemy({0, 0, static_cast<float>(i)});
    EXPECT_TRUE(o->enemiesThatHaveDrop().empty());
    // The chance is read at each spawn, so the change applies to the next 30 enemies; the first 30
    // stay unmarked and the total is exactly 30.
    o->pickupItemsFromEnemiesSpecificData.ItemDropChance = 1.0f;
    for (int i = 0; i < 30; ++i) enemy({0, 0, static_cast<float>(i)});
    EXPECT_EQ(o->enemiesThatHaveDrop().size(), 30u) << "a draw of exactly 1 is still within a chance of 1";
}

TEST_F(PickupTest, ADespawnedCarrierLeavesTheListAndGuidanceMovesToTheNextCarrier) {
    PickupItemsFromEnemies* o = pickup(3, 1.0f);
    play();
    stepFrames(1);
    EXPECT_FALSE(o->ShouldShowIndicator) << "neither an item nor a carrier: no guidance";
    GameObject* first = enemy({10, 0, 0}, true);
    // Both carriers are equally far from the hero at x 0, so distance does not favour either one.
    GameObject* second = enemy({-10, 0, 0}, true);
    EXPECT_NEAR(o->GetIndicatorDestinationPosition().x, 10.0f, 1e-4f);
    // Sent back to its pool far from the hero.
    first->getComponent<SpawnedEnemyHandler>()->OnEnemyDespawn.invoke(nullptr);
    first->setActive(false);
    EXPECT_EQ(o->enemiesThatHaveDrop().size(), 1u);
    EXPECT_NEAR(o->GetIndicatorDestinationPosition().x, -10.0f, 1e-4f);
    stepFrames(1);
    EXPECT_TRUE(o->ShouldShowIndicator);
    kill(second);
    stepFrames(1);
    // The carrier died at x -10 and its item lies 1.5 units along x from there: -10 + 1.5 = -8.5.
    EXPECT_NEAR(o->GetIndicatorDestinationPosition().x, -8.5f, 1e-4f) << "then the item it dropped";
    // One item for two lost carriers: despawning uses up a mark without a drop.
    EXPECT_EQ(o->spawnIndex(), 1);
}

// ---------------------------------------------------------------------------------------------

class ToiToiTest : public PickupTest {
protected:
    // Builds a ToiToi whose data is complete before it wakes. The count is narrowed to 8 bits, so
    // it must stay within 0 to 255; 256 would turn into 0.
    ToiToi* toiToi(int bandages) {
        GameObject* go = GameObject::create("ToiToi", missionsObject->transform());
        go->setActive(false);
        auto* o = go->addComponent<ToiToi>();
        o->objectiveGeneralData.ObjectiveName = "OBJECTIVE_TOITOI";
        o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
        o->areaSpecificData.AreaRadius = 4.0f;
        o->areaSpecificData.ActivationMode = ActivationMode::Single;
        o->lineRenderer = GameObject::create("Ring", go->transform())->addComponent<LineRenderer>();
        GameObject* door = GameObject::create("Door", go->transform());
        door->transform()->setLocalPosition({0, 0.5f, 1.0f});
        o->toiToiSpecificData.BandageTemplate.set(itemTemplate);
        o->toiToiSpecificData.SpawnTransform = door->transform();
        o->toiToiSpecificData.BandagesToPick = static_cast<std::uint8_t>(bandages);
        go->setActive(true);
        stage.add(o, false);
        return o;
    }
};

TEST_F(ToiToiTest, BandagesKeepComingAfterTheFirstUntilEveryOneIsOutAndPickingThemAllCompletes) {
    ToiToi* o = toiToi(3);
    // The bandages exist before the mission starts; currentBandageIndex tells how many have been
    // let out.
    ASSERT_EQ(o->bandages().size(), 3u);
    play();
    stepSeconds(1.0f);
    EXPECT_EQ(o->currentBandageIndex(), 0) << "nothing before the hero comes";
    // Hero and ToiToi move to the same point, which puts the hero at the centre of the area.
    hero->transform()->setPosition({30, 0, 30});
    o->transform()->setPosition({30, 0, 30});
    stepFrames(2);
    ASSERT_TRUE(o->HasObjectiveStarted());
    EXPECT_EQ(o->currentBandageIndex(), 1) << "the first bandage comes at once";
    EXPECT_GE(o->shakeMaxIndex(), 3);
    EXPECT_LE(o->shakeMaxIndex(), 7);
    // Each series is at most 2 s of pause and 7 shakes of 0.15 s.
    hero->transform()->setPosition({30, 0, -80});
    // The hero is now 110 units away, so the rest must come without him. Two series remain at no
    // more than 2 + 7 * 0.15 = 3.05 s each, with 170 frames allowed for each.
    ASSERT_TRUE(stepUntil([&] { return o->currentBandageIndex() == 3; }, 2 * 170));
    // Longer than the longest series of 3.05 s, so a fourth bandage would have shown by now.
    stepSeconds(4.0f);
    EXPECT_EQ(o->currentBandageIndex(), 3) << "no more than there are";
    for (const Ref<GameObject>& b : o->bandages()) {
        EXPECT_TRUE(b->activeSelf());
        b->getComponent<CollectHandler>()->DelayedCollect();
    }
    stepFrames(1);
    EXPECT_EQ(o->collectCount(), 3);
    EXPECT_TRUE(o->IsObjectiveCompleted());
}

// ---------------------------------------------------------------------------------------------

class VanishEffectTest : public PickupTest {};

TEST_F(VanishEffectTest, PropsStartTheirVanishingFifthsOfASecondApartAndGoThreeAndAHalfSecondsAfterTheLast) {
    auto* done = objective("Done");
    // One material for the three props, so a change made directly on it would show on them all.
    const std::shared_ptr<Material> shared = content::colouredMaterial(Color(0.2f, 0.4f, 0.9f, 1));
    std::vector<Ref<GameObject>> props;
    GameObject* host = GameObject::create("Effect");
    host->setActive(false);
    auto* effect = host->addComponent<PickupObjectiveEffect>();
    for (int i = 0; i < 3; ++i) {
        GameObject* prop = GameObject::create("Prop" + std::to_string(i));
        prop->transform()->setPosition({static_cast<float>(i) * 3, 0, 0});
        GameObject* shape = content::addShape(prop, PrimitiveType::Cube, Color(1, 1, 1, 1), {1, 1, 1});
        shape->getComponent<MeshRenderer>()->setSharedMaterial(shared);
        props.emplace_back(prop);
        effect->objectsThatShouldBeAffected.emplace_back(prop);
    }
    effect->objective = done;
    // Waking comes after the props and objective are set, and the effect has its material copies
    // right after it.
    host->setActive(true);
    ASSERT_EQ(effect->materials().size(), 3u);
    for (const auto& own : effect->materials()) {
        ASSERT_EQ(own.size(), 1u);
        EXPECT_NE(own[0].get(), shared.get()) << "each prop greys on its own copy";
    }
    play();
    done->progress = 1.0f;
    ASSERT_TRUE(stepUntil([&] { return effect->effectStarted(); }));
    auto lifted = [&](int i) { return props[static_cast<std::size_t>(i)]->transform()->position().y > 1e-3f; };
    // Starts are due at 0, 0.2 and 0.4 s. The checks at 0.1, 0.3 and 0.5 s fall between them, so
    // one more prop has lifted each time.
    stepSeconds(0.1f);
    EXPECT_TRUE(lifted(0));
    EXPECT_FALSE(lifted(1));
    stepSeconds(0.2f);
    EXPECT_TRUE(lifted(1));
    EXPECT_FALSE(lifted(2));
    stepSeconds(0.2f);
    EXPECT_TRUE(lifted(2));
    // The last started 0.4 s in; 0.5 s have passed.
    stepSeconds(3.3f);
    // Now 0.5 + 3.3 = 3.8 s in. Removal is due at 0.4 + 3.5 = 3.9 s, and the next step reaches 4.0
    // s, where the references read as empty.
    for (const Ref<GameObject>& p : props) EXPECT_TRUE(p) << "still there just before";
    stepSeconds(0.2f);
    for (const Ref<GameObject>& p : props) EXPECT_FALSE(p) << "gone 3.5 s after the last one started";
}

} // namespace

} // namespace hm::game::test
