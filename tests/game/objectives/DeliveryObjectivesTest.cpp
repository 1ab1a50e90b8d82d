/*
 * Plays the item delivery from end to end: spawned enemies are marked as carriers, drop items when
 * killed, the hero picks them up and hands them over inside a ring by the helicopter, against an
 * optional time limit. The fixture builds hero, panel and templates, and its helpers make the
 * objective, announce enemies, kill them or fill the hero's hands directly. Enemies reach the
 * objective through a static spawn event, so it is cleared before and after a test. A burger stall
 * that feeds a running delivery is tested on the same fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemies/SpawnedEnemyHandler.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/BringItemsToHeliArea.h"
#include "game/objectives/CarriedItemIndicator.h"
#include "game/objectives/CarriedItemsHandler.h"
#include "game/objectives/CollectHandler.h"
#include "game/objectives/GenerateHamburgersAreaObjective.h"
#include "game/objectives/HeliObjectivePanelHandler.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

// A mission with the hero's carried-items display, the helicopter panel and a delivery objective
// whose helicopter stands at the world's origin. Enemies are announced by the test as the spawn
// utilities would.
class DeliveryTest : public ObjectivesFixture {
protected:
    void SetUp() override {
        ObjectivesFixture::SetUp();
        // The event is static and outlives a test. A listener left from an earlier one would be
        // called for this test's enemies after its objective has gone.
        SpawnerUtils::EnemySpawned.clear();
        // A fixed seed makes the random choices repeat from run to run.
        Random::initState(11);
        level->gameRunning = true;
        carried = hero->addComponent<CarriedItemsHandler>();
        carried->CarriedItemTextRef = GameObject::create("Count", hero->transform())->addComponent<Text>();
        carried->CarriedItemImageRef = GameObject::create("Icon", hero->transform())->addComponent<Image>();

        GameObject* panelObject = GameObject::create("HeliPanel");
        panel = panelObject->addComponent<HeliObjectivePanelHandler>();
        GameObject* wrapper = GameObject::create("Elements", panelObject->transform());
        wrapper->setActive(false);
        panel->ElementsWrapperRef = wrapper;
        panel->ProgressImageRef = GameObject::create("Bar", wrapper->transform())->addComponent<Image>();
        panel->ProgressTextRef = GameObject::create("Count", wrapper->transform())->addComponent<Text>();
        panel->TimeLeftTextRef = GameObject::create("Time", wrapper->transform())->addComponent<Text>();
        panel->TickSoundAudioSource = panelObject->addComponent<AudioSource>();
        tick = AudioClip::create("Tick", 100, 1, 44100);
        // The panel gets a plain pointer while the fixture owns the clip. The clip is released
        // with the fixture, after TearDown has run.
        panel->TickSound = tick.get();
        missions->HeliObjectivePanelHandlerRef = panel;

        // Templates wait switched off, far from the hero.
        itemTemplate = GameObject::create("ItemTemplate");
        itemTemplate->transform()->setPosition({500, 0, 500});
        itemTemplate->addComponent<CollectHandler>();
        itemTemplate->setActive(false);
        iconTemplate = GameObject::create("IconTemplate");
        iconTemplate->addComponent<CarriedItemIndicator>()->CarriedItemImageRef =
            GameObject::create("Icon", iconTemplate->transform())->addComponent<Image>();
        iconTemplate->setActive(false);
        // 40 units from the helicopter, well outside the ring of radius 5, so no hand-over starts
        // until a test moves the hero.
        hero->transform()->setPosition({0, 0, -40});
    }
    void TearDown() override {
        SpawnerUtils::EnemySpawned.clear();
        ObjectivesFixture::TearDown();
    }

    static std::shared_ptr<Sprite> picture() { return Sprite::create(Texture2D::create(8, 8), Rect(0, 0, 8, 8)); }

    // Makes a delivery with a ring of radius 5, ten items and a certain drop. The caller's changes
    // are applied after these defaults, so they win, and before the object is switched on, so the
    // items are made from the final numbers.
    BringItemsToHeliArea* bring(const std::function<void(BringItemsToHeliArea&)>& configure = {}, bool enter = true) {
        GameObject* go = GameObject::create("Delivery", missionsObject->transform());
        go->setActive(false);
        auto* o = go->addComponent<BringItemsToHeliArea>();
        o->objectiveGeneralData.ObjectiveName = "OBJECTIVE_BRING_ITEMS_NAME";
        o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
        o->areaSpecificData.AreaRadius = 5.0f;
        o->lineRenderer = GameObject::create("Ring", go->transform())->addComponent<LineRenderer>();
        o->ItemsCollectingProgressImageRef = GameObject::create("HandOver", go->transform())->addComponent<Image>();
        GameObject* heli = GameObject::create("Helicopter", go->transform());
        o->HeliCollider = heli->addComponent<BoxCollider>();
        failView = GameObject::create("FailedView", go->transform());
        failView->setActive(false);
        o->VirtualCameraFocusObjectiveFailedRef = failView;
        o->ItemIconTemplate.set(iconTemplate);
        PickupItemsFromEnemiesSpecificData& items = o->pickupItemsFromEnemiesSpecificData;
        items.ItemsToCollect = 10;
        // One template stands for all the items, so the random choice of template cannot change a
        // result.
        items.ItemTemplates = {AssetRef<GameObject>(itemTemplate)};
        items.ItemsIcon = {picture()};
        items.ShowItemsIcon = true;
        items.ItemDropChance = 1.0f;
        if (configure) configure(*o);
        go->setActive(true);
        if (enter) stage.add(o, false);
        return o;
    }
    // A hostile actor announced as spawned at `at`.
    GameObject* enemy(Vector3 at, bool despawnable = false) {
        GameObject* go = GameObject::create("Zombie");
        go->transform()->setPosition(at);
        auto* health = go->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_HOSTILE;
        health->healthBase = 10.0f;
        if (despawnable) go->addComponent<SpawnedEnemyHandler>();
        SpawnerUtils::EnemySpawned.invoke(go);
        return go;
    }
    static void kill(GameObject* e) { e->getComponent<HealthHandler>()->kill(); }
    // Items of the objective that are lying in the street (dropped, not taken).
    static int itemsOut(const BringItemsToHeliArea* o) {
        // The list can hold references to destroyed items, which test as false, so the reference
        // is checked before the object is asked whether it is active.
        int n = 0;
        for (const Ref<GameObject>& item : o->itemObjects())
            if (item && item->activeSelf()) ++n;
        return n;
    }
    // Puts items straight into the hero's hands, skipping carriers and pick-ups. They are not the
    // objective's own items, yet a hand-over counts them the same. Stay within the capacity the
    // objective has set, three by default.
    void carry(int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::create("Carried");
            go->setActive(false);
            carried->AddItem(go);
        }
    }
    // Tests the condition before stepping, so nothing moves if it already holds, and once more at
    // the end for the result. The default of 5000 frames is 100 seconds of game time at 0.02
    // seconds a frame.
    bool stepUntil(const std::function<bool()>& done, int frames = 5000) {
        for (int i = 0; i < frames && !done(); ++i) stepFrames(1);
        return done();
    }

    CarriedItemsHandler* carried = nullptr;
    HeliObjectivePanelHandler* panel = nullptr;
    std::unique_ptr<AudioClip> tick;
    GameObject* itemTemplate = nullptr;
    GameObject* iconTemplate = nullptr;
    GameObject* failView = nullptr;
};

TEST_F(DeliveryTest, EachItemTakesItsHandOverTimeInTheRingAndTheBarDrainsWhileTheRingIsDark) {
    BringItemsToHeliArea* o = bring();
    play();
    ASSERT_TRUE(o->IsObjectiveActive());
    EXPECT_EQ(carried->GetTotalNumberOfItems(), 3) << "the capacity is the objective's";
    carry(3);
    hero->transform()->setPosition({0, 0, 0});
    // An item takes five seconds, so three seconds in the ring fill the bar to 3 / 5 = 0.6.
    stepSeconds(3.0f);
    EXPECT_TRUE(o->collectingInProgress());
    EXPECT_NEAR(o->collectingItemPassedTime(), 3.0f, 0.05f);
    EXPECT_NEAR(o->ItemsCollectingProgressImageRef->fillAmount(), 0.6f, 0.01f);
    hero->transform()->setPosition({0, 0, -20});
    stepSeconds(2.0f);
    EXPECT_NEAR(o->collectingItemPassedTime(), 1.0f, 0.05f) << "two seconds out take two seconds off";
    EXPECT_EQ(o->itemsCollected(), 0);
    hero->transform()->setPosition({0, 0, 0});
    // One second was left on the clock after the hero's absence, so four more finish the first
    // item. The extra tenth is slack for frame rounding.
    stepSeconds(4.1f);
    EXPECT_EQ(o->itemsCollected(), 1);
    EXPECT_EQ(carried->GetCurrentNumberOfItems(), 2);
    EXPECT_EQ(panel->ProgressTextRef->text(), "1/10");
    // Two items at five seconds need ten. With the tenth left over from before, both are through
    // and 3 of 10 items give a progress of 0.3.
    stepSeconds(10.1f);
    EXPECT_EQ(o->itemsCollected(), 3) << "the rest follow one after another, five seconds each";
    EXPECT_EQ(carried->GetCurrentNumberOfItems(), 0);
    EXPECT_FALSE(o->collectingInProgress());
    EXPECT_FLOAT_EQ(o->ItemsCollectingProgressImageRef->fillAmount(), 0.0f);
    EXPECT_FALSE(o->lineRenderer->gameObject()->activeSelf()) << "nothing carried: the ring hides";
    EXPECT_NEAR(o->ObjectiveProgress(), 0.3f, 1e-5f);
}

TEST_F(DeliveryTest, OnlyEnemiesFartherThanTheMinimumDistanceCarryItemsUntilAllItemsHaveDropped) {
    // Two items exist and two are needed, so the third carrier below outnumbers the stock.
    BringItemsToHeliArea* o = bring([](BringItemsToHeliArea& b) {
        b.pickupItemsFromEnemiesSpecificData.ItemsToCollect = 2;
        b.ItemsToCollectToCompleteObjective = 2;
    });
    play();
    struct Case {
        Vector3 at;
        bool marked;
    };
    // Distance counts from the delivery at the origin and not from the hero: (50, 0, 0) is 64
    // units from him and still gets no mark. Exactly 50 is not enough either. (30, 0, 30) is about
    // 42.4 away in a straight line, although its coordinates add up to 60.
    for (const Case c : {Case{{50, 0, 0}, false}, Case{{0, 0, -49.9f}, false}, Case{{30, 0, 30}, false},
                         Case{{50.1f, 0, 0}, true}, Case{{0, 0, 80}, true}}) {
        SCOPED_TRACE(c.at.x + c.at.z);
        const std::size_t before = o->enemiesThatHaveDrop().size();
        GameObject* e = enemy(c.at);
        EXPECT_EQ(o->enemiesThatHaveDrop().size(), before + (c.marked ? 1u : 0u));
        auto* icon = e->getComponentInChildren<CarriedItemIndicator>(true);
        EXPECT_EQ(icon != nullptr && icon->GetIsShown(), c.marked) << "a marked enemy shows the item's icon";
    }
    GameObject* third = enemy({0, 0, 90});
    EXPECT_EQ(o->enemiesThatHaveDrop().size(), 3u) << "marks go on until the items have dropped";
    // Works on a copy, because a death can take the enemy out of the container while the loop is
    // still walking through it.
    for (const Ref<GameObject>& e : std::vector<Ref<GameObject>>(o->enemiesThatHaveDrop().begin(), o->enemiesThatHaveDrop().end()))
        kill(e.get());
    stepFrames(1);
    EXPECT_EQ(o->spawnIndex(), 2);
    EXPECT_EQ(itemsOut(o), 2) << "the third carrier had nothing left to drop";
    EXPECT_TRUE(o->enemiesThatHaveDrop().empty());
    EXPECT_FALSE(third->getComponentInChildren<CarriedItemIndicator>(true)->GetIsShown());
    enemy({0, 0, 95});
    EXPECT_TRUE(o->enemiesThatHaveDrop().empty()) << "every item is out: nobody is marked any more";
    // The first item belongs to the first marked enemy, at x = 50.1, which gives 50.1 + 1.5 =
    // 51.6.
    const Vector3 dropped = o->itemObjects()[0]->transform()->position();
    EXPECT_NEAR(dropped.x, 51.6f, 0.05f) << "an item drops at its carrier + (1.5, 1.5, 1.5)";
}

TEST_F(DeliveryTest, ADespawnedCarrierLosesItsMarkAndDropsNothingAndNoChanceNeverMarks) {
    BringItemsToHeliArea* o = bring();
    play();
    GameObject* far = enemy({0, 0, 90}, true);
    ASSERT_EQ(o->enemiesThatHaveDrop().size(), 1u);
    // Raised by hand, as no spawner is running. The enemy object itself stays, so the kill below
    // can show that a carrier without its mark drops nothing.
    far->getComponent<SpawnedEnemyHandler>()->OnEnemyDespawn.invoke(nullptr);
    EXPECT_TRUE(o->enemiesThatHaveDrop().empty());
    kill(far);
    stepFrames(1);
    EXPECT_EQ(o->spawnIndex(), 0);
    EXPECT_EQ(itemsOut(o), 0);

    // Changed in the middle of the mission: the chance is looked up when an enemy is announced.
    // All twenty stand beyond the minimum distance, so the chance alone keeps them unmarked.
    o->pickupItemsFromEnemiesSpecificData.ItemDropChance = 0.0f;
    for (int i = 0; i < 20; ++i) enemy({0, 0, 100.0f + static_cast<float>(i)});
    EXPECT_TRUE(o->enemiesThatHaveDrop().empty());
}

TEST_F(DeliveryTest, TheClockShowsTheNextWholeSecondUpAndPunchesAndTicksNearItsEnds) {
    BringItemsToHeliArea* o = bring([](BringItemsToHeliArea& b) { b.ObjectiveTimeInSeconds = 30; });
    play();
    // At 27.2 seconds the clock reads 28, so 30, 29 and 28 have ticked by now.
    ASSERT_TRUE(stepUntil([&] { return o->SecondsLeft() <= 27.2f; }));
    const int ticksEarly = panel->ticksPlayed();
    EXPECT_GE(ticksEarly, 3) << "30 down to 25 tick";
    // 11.5 seconds left is rounded up to 12. The six ticks of 30 to 25 are over, and the quiet
    // stretch in between has added none.
    ASSERT_TRUE(stepUntil([&] { return o->SecondsLeft() <= 11.5f; }));
    EXPECT_EQ(panel->TimeLeftTextRef->text(), "00:12");
    const int ticksBefore = panel->ticksPlayed();
    EXPECT_EQ(ticksBefore, 6) << "30, 29 ... 25 tick; nothing from 24 to 11";
    ASSERT_TRUE(stepUntil([&] { return o->SecondsLeft() <= 9.2f; }));
    EXPECT_EQ(panel->TimeLeftTextRef->text(), "00:10") << "9.2 s left reads as ten";
    EXPECT_EQ(panel->ticksPlayed(), ticksBefore + 1) << "11 is quiet, 10 ticks";
    EXPECT_EQ(o->lastSecondsLeft(), 10);
}

TEST_F(DeliveryTest, TheTimeLimitCountsFromActivationAndRunningOutFailsTheMissionAndSendsTheHelicopterOff) {
    auto* first = objective("First");
    BringItemsToHeliArea* o = bring([](BringItemsToHeliArea& b) { b.ObjectiveTimeInSeconds = 20; });
    // Makes the delivery wait for the first objective.
    stage.dependency(0, 1);
    play();
    // Longer than the whole limit of 20 seconds. Had the clock started with the mission, the
    // delivery would have failed by now.
    stepSeconds(25.0f);
    ASSERT_FALSE(o->IsObjectiveActive());
    EXPECT_FALSE(o->IsObjectiveFailed()) << "an objective not yet given cannot run out of time";
    first->progress = 1.0f;
    ASSERT_TRUE(stepUntil([&] { return o->IsObjectiveActive(); }));
    // Taken on the frame the delivery becomes active, so the time until failure can be compared
    // with the limit itself and not with the length of the mission.
    const float activatedAt = Time::time();
    EXPECT_NEAR(o->SecondsLeft(), 20.0f, 0.05f);
    ASSERT_TRUE(stepUntil([&] { return o->IsObjectiveFailed(); }));
    EXPECT_NEAR(Time::time() - activatedAt, 20.0f, 0.05f);
    EXPECT_FLOAT_EQ(o->ObjectiveProgress(), 0.0f);
    EXPECT_TRUE(failView->activeSelf()) << "the failure view shows";
    EXPECT_FALSE(level->endGameCalls.empty()) << "a campaign mission fails with it";
    EXPECT_TRUE(o->HeliCollider->enabled());
    // The collider is still on at the moment of failure and is switched off after two seconds. The
    // extra tenth steps past that point.
    stepSeconds(2.1f);
    EXPECT_FALSE(o->HeliCollider->enabled()) << "the helicopter is off the ground two seconds later";
}

TEST_F(DeliveryTest, TheTimeTheHeroLiesDeadIsAddedToTheLimit) {
    BringItemsToHeliArea* o = bring([](BringItemsToHeliArea& b) { b.ObjectiveTimeInSeconds = 60; });
    play();
    stepSeconds(5.0f);
    heroHealth->setHealth(0.0f);
    // Of the 16 seconds stepped here, the 10 spent dead are given back. 5 + 1 = 6 seconds count,
    // and 60 - 6 = 54 remain.
    stepSeconds(10.0f);
    heroHealth->setHealth(100.0f);
    stepSeconds(1.0f);
    EXPECT_NEAR(o->SecondsLeft(), 54.0f, 0.1f);
}

TEST_F(DeliveryTest, NeverFewerItemsAreMadeThanMustBeDelivered) {
    // The two numbers disagree on purpose: 2 to make, 5 to deliver. The larger one decides, and
    // the items are there as soon as the objective is made, before the mission plays.
    BringItemsToHeliArea* o = bring([](BringItemsToHeliArea& b) {
        b.pickupItemsFromEnemiesSpecificData.ItemsToCollect = 2;
        b.ItemsToCollectToCompleteObjective = 5;
    });
    EXPECT_EQ(o->itemObjects().size(), 5u);
    for (const Ref<GameObject>& item : o->itemObjects()) {
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->activeSelf());
        EXPECT_EQ(item->transform()->parent(), missionsObject->transform());
        auto* collect = item->getComponent<CollectHandler>();
        EXPECT_TRUE(collect->CheckCarriedItemsHandlerForCapacityBeforeCollecting);
        EXPECT_TRUE(collect->UpdateCarriedItemsHandlerOnCollecting);
        EXPECT_FALSE(collect->ShouldDestroyOnCollect) << "a carried item must stay until it is handed over";
    }
}

TEST_F(DeliveryTest, ADestroyedCarriedItemFreesItsPlaceAndIsMadeAgainSoTheDeliveryCanStillBeFinished) {
    BringItemsToHeliArea* o = bring([](BringItemsToHeliArea& b) {
        b.pickupItemsFromEnemiesSpecificData.ItemsToCollect = 2;
        b.ItemsToCollectToCompleteObjective = 2;
    });
    play();
    GameObject* e = enemy({0, 0, 90});
    kill(e);
    stepFrames(1);
    GameObject* item = o->itemObjects()[0].get();
    ASSERT_TRUE(item && item->activeSelf());
    // The hero picks it up.
    hero->transform()->setPosition(item->transform()->position());
    ASSERT_TRUE(stepUntil([&] { return carried->GetCurrentNumberOfItems() == 1; }, 200));
    destroy(item);
    // Frames have to pass for the destruction to take effect and for the objective to notice the
    // loss. The lost item keeps its entry in the list, so the two originals and the replacement
    // make three.
    stepFrames(2);
    EXPECT_EQ(carried->GetCurrentNumberOfItems(), 0) << "its place is free again";
    EXPECT_EQ(o->itemObjects().size(), 3u) << "a replacement waits for a carrier";
    // Away from where the next items fall, otherwise the hero would pick them up and they would
    // not be counted as lying out.
    hero->transform()->setPosition({0, 0, -40});
    // Two new carriers drop the second original and the replacement, which together cover the two
    // items the delivery asks for.
    kill(enemy({0, 0, 90}));
    kill(enemy({0, 0, 95}));
    stepFrames(1);
    EXPECT_EQ(itemsOut(o), 2) << "both items still to deliver can be found";
}

TEST_F(DeliveryTest, GuidanceLeadsToTheNearestItemOrCarrierUntilTheHeroIsFullThenToTheRing) {
    BringItemsToHeliArea* o = bring([](BringItemsToHeliArea& b) { b.NumberOfItemsPlayerCanCarryAtOnce = 2; });
    play();
    hero->transform()->setPosition({0, 0, -40});
    // The ring has a radius of 5 and the hero stands towards negative z, so the point lies 5 - 3 =
    // 2 units from the centre, at z = -2.
    const Vector3 ringPoint = o->GetIndicatorDestinationPosition();
    EXPECT_NEAR(ringPoint.z, -2.0f, 1e-4f) << "without candidates: 3 units inside the ring, on the hero's side";
    enemy({0, 0, 90});
    // 60 units from the hero, against 130 for the other carrier, and about 72 from the helicopter,
    // which is far enough to be marked.
    GameObject* near = enemy({-60, 0, -40});
    Vector3 lead = o->GetIndicatorDestinationPosition();
    EXPECT_NEAR(lead.x, -60.0f, 1e-4f) << "the nearer carrier";
    kill(near);
    stepFrames(1);
    lead = o->GetIndicatorDestinationPosition();
    EXPECT_NEAR(lead.x, -58.5f, 1e-4f) << "then the item it dropped";
    // Two is the capacity set above. An item and a carrier are still out there, so it is the full
    // hands that turn the guidance to the ring.
    carry(2);
    lead = o->GetIndicatorDestinationPosition();
    EXPECT_NEAR(lead.z, -2.0f, 1e-4f) << "a full hero is sent to the helicopter";
}

TEST_F(DeliveryTest, TheTrackerStateAddsOneForCarryingAndTwoForStandingInTheLitRing) {
    BringItemsToHeliArea* o = bring();
    play();
    struct Case {
        int items;
        bool inside;
        int state;
    };
    // The state is a sum, 1 for carrying plus 2 for standing inside, so the four cases cover 0 to
    // 3. It also serves as the index into the list of tracker texts.
    for (const Case c : {Case{0, false, 0}, Case{1, false, 1}, Case{0, true, 2}, Case{1, true, 3}}) {
        SCOPED_TRACE(c.state);
        while (carried->GetCurrentNumberOfItems() > c.items) carried->RemoveSingleItemAndGetObject();
        carry(c.items - carried->GetCurrentNumberOfItems());
        hero->transform()->setPosition(c.inside ? Vector3(0, 0, 1) : Vector3(0, 0, -40));
        // Long enough for the new position to register and far too short for a hand-over, which
        // would take five seconds and change the number carried.
        stepFrames(2);
        EXPECT_EQ(o->TrackerState(), c.state);
    }
    EXPECT_EQ(o->trackerStates()[3], Localizer::text("OBJECTIVE_BRING_ITEMS_COLLECTING"));
}

TEST_F(DeliveryTest, TheLastDeliveryCompletesSendsTheHelicopterOffAndClearsTheMarks) {
    BringItemsToHeliArea* o = bring([](BringItemsToHeliArea& b) {
        b.ItemsToCollectToCompleteObjective = 1;
        // One item at one second, so the delivery finishes well within the 200 frames, or 4
        // seconds, allowed below.
        b.TimeToCollectSingleItem = 1.0f;
    });
    play();
    GameObject* marked = enemy({0, 0, 90});
    carry(1);
    hero->transform()->setPosition({0, 0, 0});
    ASSERT_TRUE(stepUntil([&] { return o->IsObjectiveCompleted(); }, 200));
    EXPECT_FLOAT_EQ(o->ObjectiveProgress(), 1.0f);
    // Completed and inactive are two separate moments. The marks and items are cleared by the time
    // the objective goes inactive, so the checks wait for that.
    ASSERT_TRUE(stepUntil([&] { return !o->IsObjectiveActive(); }, 400)) << "the ring shrinks, then it reports";
    EXPECT_FALSE(marked->getComponentInChildren<CarriedItemIndicator>(true)->GetIsShown());
    for (const Ref<GameObject>& item : o->itemObjects()) EXPECT_FALSE(item->activeSelf());
    enemy({0, 0, 95});
    // The earlier carrier stays in the container with its icon hidden. A size of 1 therefore means
    // that the enemy announced just now was not added.
    EXPECT_EQ(o->enemiesThatHaveDrop().size(), 1u) << "nobody is marked after the end";
    stepSeconds(2.1f);
    EXPECT_FALSE(o->HeliCollider->enabled());
}

TEST_F(DeliveryTest, AMissingIconTemplateSwitchesIconsOffAndTheItemsStillDrop) {
    // Empties the template that the helper has set, which works because the caller's changes run
    // after the defaults.
    BringItemsToHeliArea* o = bring([](BringItemsToHeliArea& b) { b.ItemIconTemplate = AssetRef<GameObject>(); });
    play();
    GameObject* e = enemy({0, 0, 90});
    EXPECT_FALSE(o->iconsShown());
    EXPECT_EQ(e->getComponentInChildren<CarriedItemIndicator>(true), nullptr);
    kill(e);
    stepFrames(1);
    EXPECT_EQ(itemsOut(o), 1);
}

// The burger stall: held, it throws burgers around the hero for the delivery that runs then.
class BurgerTest : public DeliveryTest {
protected:
    // Makes a stall that is held for one second within 4 units. The template and the number of
    // burgers are set before it is switched on, as the burgers are made ahead of the mission and
    // wait to be thrown.
    GenerateHamburgersAreaObjective* stall(int burgers) {
        burgerTemplate = GameObject::create("BurgerTemplate");
        burgerTemplate->addComponent<CollectHandler>();
        burgerTemplate->setActive(false);
        GameObject* go = GameObject::create("Stall", missionsObject->transform());
        // About 28 units from the helicopter, so a hero holding the stall is outside the
        // delivery's ring and the two objectives do not mix.
        go->transform()->setPosition({20, 0, 20});
        go->setActive(false);
        auto* o = go->addComponent<GenerateHamburgersAreaObjective>();
        o->objectiveGeneralData.ObjectiveName = "OBJECTIVE_BURGER_STAND";
        o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
        o->captureAreaSpecificData.CaptureTime = 1.0f;
        o->areaSpecificData.AreaRadius = 4.0f;
        o->BurgerTemplate.set(burgerTemplate);
        o->NumberOfBurgersToSpawn = burgers;
        go->setActive(true);
        stage.add(o, true);
        return o;
    }
    GameObject* burgerTemplate = nullptr;
};

TEST_F(BurgerTest, HoldingTheStallThrowsTheBurgersAroundTheHeroIntoTheRunningDelivery) {
    BringItemsToHeliArea* delivery = bring();
    GenerateHamburgersAreaObjective* o = stall(4);
    ASSERT_EQ(o->burgerObjects().size(), 4u);
    play();
    EXPECT_FALSE(o->ShouldShowIndicator);
    hero->transform()->setPosition({20, 0, 20});
    ASSERT_TRUE(stepUntil([&] { return o->IsObjectiveCompleted(); }, 200));
    EXPECT_FALSE(o->ShouldShowIndicator) << "the stall is never pointed at";
    // The burgers reach the delivery some time after the stall counts as completed, so this is a
    // wait of its own.
    ASSERT_TRUE(stepUntil([&] { return !delivery->burgers().empty(); }, 400));
    EXPECT_EQ(delivery->burgers().size(), 4u);
    for (const Ref<GameObject>& burger : o->burgerObjects()) {
        ASSERT_TRUE(burger);
        EXPECT_TRUE(burger->activeSelf());
        auto* collect = burger->getComponent<CollectHandler>();
        // The same settings as the delivery's own items: a burger joins the carried items when
        // taken and stays an object until it is handed over.
        EXPECT_TRUE(collect->UpdateCarriedItemsHandlerOnCollecting);
        EXPECT_FALSE(collect->ShouldDestroyOnCollect);
    }
}

} // namespace

} // namespace hm::game::test
