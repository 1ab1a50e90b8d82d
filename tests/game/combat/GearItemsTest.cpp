#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/combat/Activatable.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/ItemBeacon.h"
#include "game/combat/MaleeSkill.h"
#include "game/combat/ShootingHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/combat/StimpackSkill.h"
#include "game/combat/WeaponEffectHandler.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/core/PoolConfig.h"
#include "game/mission/TapToMove.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

// A gear item that only counts how often, and when, it was ended.
class CountingItem : public Activatable {
    HM_COMPONENT(CountingItem)

public:
    int deactivations = 0;
    // Minus one marks an item that has not ended yet; game time in these tests does not go below
    // zero.
    float deactivatedAt = -1.0f;
    void deactivate() override {
        ++deactivations;
        // Keeps the time of the frame that ended the item, so a test can compare it with the
        // requested end and not merely count calls.
        deactivatedAt = Time::time();
    }
    std::vector<Vector3> getSpawnPosition(Vector3, Vector3) override { return {Vector3::zero()}; }
};

class GearItemBase : public MissionFixture {
protected:
    // Switches the object off before the component is added and configured, so the effect and
    // sound ids are already in place when it becomes active. The extra frame lets the item start
    // before the test activates it.
    CountingItem* makeItem(PoolIds effect = PoolIds::POOLED_UNNASSIGNED) {
        GameObject* go = GameObject::create("Item");
        go->setActive(false);
        auto* item = go->addComponent<CountingItem>();
        item->activationEffect = effect;
        item->activatedSound = SoundIds::SOUND_NONE;
        go->setActive(true);
        stepFrames(1);
        return item;
    }
};

// Brackets the end between two neighbouring frames. The item must end in a frame whose time is
// past the end, and the last frame that still saw it running must not be past it. Together these
// rule out ending early as well as ending a frame late.
TEST_F(GearItemBase, DeactivateRunsExactlyOnceInTheFirstFrameAfterTheEnd) {
    CountingItem* item = makeItem();
    const float end = Time::time() + 0.5f;
    item->activate(end);
    EXPECT_TRUE(item->isActivated());
    float lastFrameBefore = Time::time();
    // Keeps stepping long after the item has ended, so a second deactivation in a later frame
    // would raise the count above one.
    for (int i = 0; i < 100; ++i) {
        stepFrames(1);
        if (item->deactivations == 0) lastFrameBefore = Time::time();
    }
    EXPECT_EQ(item->deactivations, 1);
    EXPECT_FALSE(item->isActivated());
    EXPECT_GT(item->deactivatedAt, end);
    EXPECT_LE(lastFrameBefore, end) << "no frame later than the end went by without ending the item";
}

TEST_F(GearItemBase, AnItemWithoutEndNeverEndsAndItsRingStaysFull) {
    GameObject* ringBase = GameObject::create("Ring");
    auto* fill = GameObject::create("Fill", ringBase->transform())->addComponent<Image>();
    GameObject* go = GameObject::create("Item");
    go->setActive(false);
    auto* item = go->addComponent<CountingItem>();
    item->activationEffect = PoolIds::POOLED_UNNASSIGNED;
    item->activatedSound = SoundIds::SOUND_NONE;
    // The ring base is the object that is shown and hidden, while the fill image below it carries
    // the amount. Both are assigned before the item becomes active, because the base is expected
    // to be hidden after the first frame.
    item->durationFillBase = ringBase;
    item->durationFill = fill;
    go->setActive(true);
    stepFrames(1);
    EXPECT_FALSE(ringBase->activeSelf()) << "hidden until the item runs";

    // A negative end means no end: after 3 s the item still runs and the ring stays at 1.
    item->activate(-1.0f);
    stepSeconds(3.0f);
    EXPECT_EQ(item->deactivations, 0);
    EXPECT_TRUE(ringBase->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);

    // An end can be given to an item that is already running without one. With the end 1 s ahead,
    // 0.5 s remains after the next step, and the fill must lie between 0.12 and 0.16. It is
    // therefore measured against the whole run; against the last second alone it would be 0.5.
    item->setEndTime(Time::time() + 1.0f);
    stepSeconds(0.5f);
    EXPECT_NEAR(fill->fillAmount(), 0.14f, 0.02f) << "half a second of a 3.5 s window is left";
    stepSeconds(0.6f);
    EXPECT_EQ(item->deactivations, 1);
    EXPECT_FALSE(ringBase->activeSelf());
}

TEST_F(GearItemBase, TheActivationEffectComesFromItsPoolAndFollowsTheItem) {
    // The pools have to exist before the items are made, since poolCreated is expected to be true
    // as soon as makeItem returns. An item with the unassigned id gets neither a pool nor an
    // effect.
    makePools({{PoolIds::POOLED_HEALTH_PARTICLES, 2}});
    CountingItem* none = makeItem();
    EXPECT_FALSE(none->poolCreated());
    none->activate(-1.0f);
    EXPECT_EQ(none->effect(), nullptr);

    CountingItem* item = makeItem(PoolIds::POOLED_HEALTH_PARTICLES);
    EXPECT_TRUE(item->poolCreated());
    item->transform()->setPosition({2, 0, 3});
    item->activate(-1.0f);
    ASSERT_NE(item->effect(), nullptr);
    EXPECT_TRUE(item->effect()->activeSelf());
    EXPECT_EQ(item->effect()->transform()->position(), Vector3(2, 0, 3));
    item->transform()->setPosition({5, 0, 1});
    // The effect is moved along by the item's frame update, so the new position is checked only
    // after a frame.
    stepFrames(1);
    EXPECT_EQ(item->effect()->transform()->position(), Vector3(5, 0, 1));
}

// The real hero, gear templates and profile hub: the stimpack and melee items act on the hero.
class HeroGear : public ContentMissionFixture {
protected:
    // A fatal assertion in the base set-up only leaves that function, hence the explicit check
    // before its results are used. The stimpack is entered as bought before the hero is created,
    // and the hero gets two frames before its components are looked up.
    void SetUp() override {
        ContentMissionFixture::SetUp();
        if (HasFatalFailure()) return;
        gd->getPlayerData()->boughtSkillsIds.push_back("STIMPACK");
        GameObject* tpl = Resources::load<GameObject>("Characters/Hero");
        ASSERT_NE(tpl, nullptr);
        heroObject = instantiate(tpl);
        heroObject->setName("Player");
        lc->player = heroObject;
        stepFrames(2);
        health = heroObject->getComponentInChildren<HealthHandler>(true);
        mover = heroObject->getComponentInChildren<TapToMove>(true);
        ASSERT_NE(health, nullptr);
        ASSERT_NE(mover, nullptr);
        // The record of active items is static and outlives a single test, so it is emptied here
        // to keep an earlier test from affecting this one.
        SkillSlot::clearAnyItemActive();
    }

    // Uses EXPECT because the ASSERT macros need a function that returns void. A missing template
    // or component therefore gives a recorded failure and a null result, which callers must check
    // before going on.
    template <class T>
    T* takeGear(const std::string& path) {
        GameObject* tpl = Resources::load<GameObject>(path);
        EXPECT_NE(tpl, nullptr) << path;
        if (!tpl) return nullptr;
        GameObject* go = instantiate(tpl, Vector3(1, 0, 1), Quaternion::identity());
        auto* item = go->getComponent<T>();
        EXPECT_NE(item, nullptr) << path;
        return item;
    }

    // Counts the entries for one holder instead of returning a flag, so a second entry for the
    // same holder would be noticed.
    int godModeEntries(const std::string& id) const {
        int n = 0;
        for (const GodModeTimedElement& e : health->godModeElements()) n += e.ElementId == id ? 1 : 0;
        return n;
    }

    // Answers 0 or 1 for whether such an object is found; several objects with the same name still
    // give 1.
    static int liveObjectsNamed(const std::string& name) { return GameObject::find(name) ? 1 : 0; }

    GameObject* heroObject = nullptr;
    HealthHandler* health = nullptr;
    TapToMove* mover = nullptr;
};

TEST_F(HeroGear, AStimpackSpeedsAndShieldsTheHeroForItsSkillDuration) {
    const float duration = StimpackSkill::getDurationTime();
    const float speed = StimpackSkill::getSpeedModifier();
    // With a speed factor of 1 the modifier checks below would pass without the stimpack doing
    // anything, so both values are required to exceed 1 first.
    ASSERT_GT(duration, 1.0f);
    ASSERT_GT(speed, 1.0f);
    // A factor from elsewhere is set first. The stimpack must multiply it and later take out only
    // its own share, leaving 1.5 and not 1.
    mover->setMovementSpeedModifier(1.5f);
    auto* stim = takeGear<StimpackSkill>("Gear/Stimpack");
    ASSERT_NE(stim, nullptr);
    stepFrames(1);
    // The end passed in is far beyond the skill's own duration, so the check on endTime shows
    // which of the two is used.
    stim->activate(Time::time() + 100.0f);
    EXPECT_EQ(StimpackSkill::instance(), stim);
    EXPECT_NEAR(stim->endTime(), Time::time() + duration, 1e-4f) << "the skill's duration, not the slot's";
    EXPECT_FLOAT_EQ(mover->getMovementSpeedModifier(), 1.5f * speed);
    EXPECT_EQ(godModeEntries(StimpackSkill::kGodModeId), 1);
    EXPECT_EQ(stim->transform()->parent(), health->transform()) << "it rides on the hero";

    stepSeconds(duration + 0.1f);
    EXPECT_FALSE(stim->gameObject()->activeSelf());
    EXPECT_EQ(StimpackSkill::instance(), nullptr);
    EXPECT_FLOAT_EQ(mover->getMovementSpeedModifier(), 1.5f) << "other factors survive";
    EXPECT_EQ(godModeEntries(StimpackSkill::kGodModeId), 0);
}

TEST_F(HeroGear, ASecondStimpackExtendsTheRunningOneWithoutASecondEffect) {
    const float duration = StimpackSkill::getDurationTime();
    const float speed = StimpackSkill::getSpeedModifier();
    auto* first = takeGear<StimpackSkill>("Gear/Stimpack");
    auto* second = takeGear<StimpackSkill>("Gear/Stimpack");
    ASSERT_TRUE(first && second);
    ASSERT_NE(first->stimpackFx.get(), nullptr);
    stepFrames(1);
    first->activate(-1.0f);
    // Into the last half second: the particles stop before the effect does.
    stepSeconds(duration - 0.3f);
    EXPECT_FALSE(first->stimpackFx->emission.enabled);
    // The new end lies 4 s ahead while the first stimpack has only 0.3 s left. The first one must
    // take over this end, and the second must add neither another speed factor nor another
    // invulnerability entry.
    const float newEnd = Time::time() + 4.0f;
    second->activate(newEnd);
    EXPECT_EQ(StimpackSkill::instance(), first);
    EXPECT_FLOAT_EQ(first->endTime(), newEnd);
    EXPECT_FLOAT_EQ(mover->getMovementSpeedModifier(), speed) << "applied once";
    EXPECT_EQ(godModeEntries(StimpackSkill::kGodModeId), 1);
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "the spare item goes back to its pool";

    stepSeconds(3.0f);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(first->stimpackFx->emission.enabled) << "stopped particles stay off";
    // The two steps add up to 4.2 s, just past the new end at 4 s, whereas after the first 3 s the
    // item still had to be running.
    stepSeconds(1.2f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(mover->getMovementSpeedModifier(), 1.0f);
    EXPECT_FALSE(health->getGodMode());
}

TEST_F(HeroGear, TheMeleeSuperAttackMakesItsBlowAtOneSecondAndEndsAtTwo) {
    auto* melee = takeGear<MaleeSkill>("Gear/MeleeSuperAttack");
    ASSERT_NE(melee, nullptr);
    ASSERT_FLOAT_EQ(melee->AnimationLengthSeconds, 2.0f);
    ASSERT_FLOAT_EQ(melee->SpawnEndPrefabAfterSeconds, 1.0f);
    ASSERT_TRUE(melee->PrefabSpawnedOnEnd);
    // Instances carry the template's name with this suffix, which is how the blow is recognised in
    // the scene.
    const std::string blow = melee->PrefabSpawnedOnEnd->name() + "(Clone)";
    EXPECT_TRUE(melee->isBlockingOtherActivations());
    // Marks the hero as having an active item, the state the attack must clear when it ends.
    SkillSlot::setAnyItemActive(heroObject, true);
    // The attack destroys itself, so its end is read through this reference, which turns false
    // then. The raw pointer must not be used after that point.
    Ref<MaleeSkill> ref(melee);
    auto* attack = heroObject->getComponentInChildren<AttackHandler>(true);
    ASSERT_NE(attack, nullptr);

    stepFrames(1);
    EXPECT_TRUE(melee->isPlayingAnim());
    EXPECT_TRUE(attack->preventAttacks);
    EXPECT_FALSE(mover->isInputEnabled());
    EXPECT_TRUE(health->getGodMode() || health->isGodModeActive());
    melee->ChangeTimeScale(0.5f);

    // The test steps real time; at half speed a game second takes two.
    stepSeconds(0.9f / 0.5f);
    EXPECT_EQ(liveObjectsNamed(blow), 0);
    stepSeconds(0.2f / 0.5f);
    EXPECT_EQ(liveObjectsNamed(blow), 1) << "the end template at 1 s";
    EXPECT_TRUE(ref);
    stepSeconds(0.8f / 0.5f);
    EXPECT_TRUE(ref) << "still running before 2 s";
    stepSeconds(0.2f / 0.5f + 0.04f);
    EXPECT_FALSE(ref) << "destroyed at 2 s";
    EXPECT_FALSE(SkillSlot::isAnyItemActiveFor(heroObject));
    EXPECT_FALSE(attack->preventAttacks);
    EXPECT_TRUE(mover->isInputEnabled());
    EXPECT_EQ(godModeEntries(MaleeSkill::kGodModeId), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "the time scale it changed is given back";
}

TEST_F(HeroGear, ADeadHeroGetsNoEndBlow) {
    auto* melee = takeGear<MaleeSkill>("Gear/MeleeSuperAttack");
    ASSERT_NE(melee, nullptr);
    const std::string blow = melee->PrefabSpawnedOnEnd->name() + "(Clone)";
    stepFrames(1);
    // The attack makes the hero invulnerable, so its entry is removed first; otherwise the hit
    // would be blocked and the hero would not die.
    health->SetGodMode(false, MaleeSkill::kGodModeId);
    health->getHit(Vector3::zero(), 100000.0f, DamageType::TYPE_DEFAULT, nullptr);
    ASSERT_TRUE(health->isDead());
    // Runs past the 1 s mark at which the blow would otherwise appear.
    stepSeconds(1.2f);
    EXPECT_EQ(liveObjectsNamed(blow), 0);
}

TEST_F(HeroGear, AWeaponSwapHandsBackTheHeroWeaponWhenItsWindowEnds) {
    auto* shooter = heroObject->getComponentInChildren<ShootingHandler>(true);
    ASSERT_NE(shooter, nullptr);
    // Remembered before the swap because activation overwrites the shooter's weapon id. The
    // template must hold a different weapon, or neither the swap nor its return could be seen.
    const WeaponIds own = shooter->weaponId;
    auto* swap = takeGear<EquipWeapon>("Gear/WeaponSwap");
    ASSERT_NE(swap, nullptr);
    ASSERT_NE(swap->weaponId, own);
    stepFrames(1);
    swap->activate(Time::time() + 1.0f);
    EXPECT_EQ(shooter->weaponId, swap->weaponId);
    EXPECT_FALSE(swap->gameObject()->activeSelf()) << "the swap hides itself at once";
    stepSeconds(0.9f);
    EXPECT_EQ(shooter->weaponId, swap->weaponId);
    stepSeconds(0.2f);
    EXPECT_EQ(shooter->weaponId, own) << "the window ends although the item is hidden";
}

TEST_F(HeroGear, AWeaponSwapOnATargetThatCannotShootOnlyHidesItself) {
    auto* swap = takeGear<EquipWeapon>("Gear/WeaponSwap");
    ASSERT_NE(swap, nullptr);
    // The crate has no shooting handler, so there is no weapon to exchange, and activation must
    // cope with that and still switch the item off.
    swap->target = GameObject::create("Crate");
    stepFrames(1);
    swap->activate(-1.0f);
    EXPECT_FALSE(swap->gameObject()->activeSelf());
}

class DropBeacon : public MissionFixture {
protected:
    // Builds a switched-off beacon with its fill, its beam and the id and scale of the landing
    // effect, then activates it. The beam gets two points, and the pool holds a single effect, so
    // entry 0 is the one used at landing. The countdown starts only when the test calls init.
    ItemBeacon* makeBeacon() {
        makePools({{PoolIds::POOLED_GROUND_EXPLOSION, 1}});
        GameObject* go = GameObject::create("Beacon");
        go->setActive(false);
        go->transform()->setPosition({4, 0, 2});
        auto* beacon = go->addComponent<ItemBeacon>();
        beacon->fill = GameObject::create("Fill", go->transform())->addComponent<Image>();
        GameObject* beam = GameObject::create("Beam", go->transform());
        beam->addComponent<LineRenderer>()->setPositionCount(2);
        beacon->destroyEffect = PoolIds::POOLED_GROUND_EXPLOSION;
        beacon->DestroyEffectScale = 2.0f;
        go->setActive(true);
        return beacon;
    }
};

TEST_F(DropBeacon, TheRingFillsTheBeamRisesAndNarrowsThenTheLandingIsMarked) {
    ItemBeacon* beacon = makeBeacon();
    beacon->init(3.0f);
    // Halfway through 3 s the ring reads 0.5. At 25 units a second the beam reaches 30 after 1.2
    // s, so by now it has stopped rising; the upper bound of 31 allows for the overshoot of its
    // last step.
    stepSeconds(1.5f);
    EXPECT_NEAR(beacon->fill->fillAmount(), 0.5f, 0.02f);
    LineRenderer* beam = beacon->lineRenderer();
    ASSERT_NE(beam, nullptr);
    EXPECT_FLOAT_EQ(beam->startWidth, 0.1f);
    EXPECT_GE(beacon->lineHeight(), 30.0f) << "it rises 25 units a second up to 30";
    EXPECT_LT(beacon->lineHeight(), 31.0f);
    // At 2.5 s half a second is left, so the beam has half its full width of 0.1. The next step
    // reaches 3.05 s, just past the landing.
    stepSeconds(1.0f);
    EXPECT_NEAR(beam->startWidth, 0.05f, 0.003f) << "narrowing in the last second";
    EXPECT_GE(beacon->lineHeight(), 30.0f);
    stepSeconds(0.55f);
    EXPECT_FALSE(beacon->gameObject()->activeSelf());
    GameObject* fx = PoolConfig::getInstance()->pool->at(static_cast<int>(PoolIds::POOLED_GROUND_EXPLOSION))[0].get();
    ASSERT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->transform()->position(), Vector3(4, 0, 2));
    EXPECT_EQ(fx->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(DropBeacon, AShortDropNarrowsTheBeamFromTheStart) {
    ItemBeacon* beacon = makeBeacon();
    // With only 0.8 s in total the beam starts inside its narrowing second, at about 0.1 times
    // 0.8, or 0.08. Two frames later it must be slightly thinner, between 0.07 and 0.08.
    beacon->init(0.8f);
    stepFrames(2);
    EXPECT_LT(beacon->lineRenderer()->startWidth, 0.08f);
    EXPECT_GT(beacon->lineRenderer()->startWidth, 0.07f);
}

class WeaponStream : public hm::test::EngineFixture {};

TEST_F(WeaponStream, WithoutAFiringGunTheStreamIsHiddenAndItsCastSkipsThePlayer) {
    GameObject* go = GameObject::create("Stream");
    go->setActive(false);
    auto* stream = go->addComponent<WeaponEffectHandler>();
    GameObject* fx = GameObject::create("Fx", go->transform());
    stream->shootingEffect = fx;
    go->setActive(true);
    stream->setRange(8.0f);
    EXPECT_FLOAT_EQ(stream->clipDistance(), 8.0f);
    stepFrames(1);
    EXPECT_FALSE(fx->activeSelf());
    // This is a copy of the mask taken before the layer names are registered below, so later
    // checks on it do not reflect the registration.
    const int mask = stream->raycastMask();
    EXPECT_EQ(mask & (1 << 4), 0);
    EXPECT_EQ(mask & (1 << LayerMask::kIgnoreRaycast), 0);
    game::GameLayers::registerNames();
    go->setActive(false);
    go->setActive(true);
    const int player = LayerMask::nameToLayer("Player");
    ASSERT_GE(player, 0);
    EXPECT_NE(mask & 1, 0) << "the default layer blocks the stream";
    // Made after the registration, so its mask is built with the player layer's name known and
    // must leave that layer out.
    auto* fresh = GameObject::create("Stream2")->addComponent<WeaponEffectHandler>();
    EXPECT_EQ(fresh->raycastMask() & (1 << player), 0);
}

} // namespace
} // namespace hm::game::test
