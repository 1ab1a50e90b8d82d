/*
 * Checks the attack loop of AttackHandler and the interval that WeaponSpecs derives from its
 * burst. makeAttacker() equips a row before activation, a test then sets a target or forces fire,
 * and stepped frames carry the attack from its start to the contact one frame later. Contacts are
 * seen in two ways: attackCallback fills contactTimes, and RecordingHealth on the target keeps the
 * hits. Comparing the two tells an attack that missed from one that never started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

WeaponSpecs claws(float range = 2.0f) {
    WeaponSpecs w;
    w.id = WeaponIds::SCRAP_SWORD;
    w.isMeleeAttack = true;
    w.damage = 10.0f;
    w.fireBurstTime = 1.0f;
    w.firerate = 0.3f;
    w.range = range;
    return w;
}

TEST(FireRate, TheIntervalFillsTheBurstWithAWholeNumberOfAttacks) {
    struct Case {
        float burst, rate, modifier, expected;
    };
    // Both steps round the count up. 1 / 0.3 is 3.33, so 4 attacks at 0.25. The modifier then
    // divides that count: 4 / 0.9 is 4.44, so 5 attacks at 0.2. Applying it to the rate first
    // would give 1 / 0.27 = 3.7, so 4 attacks and 0.25. In the last case 1.5 / 0.08 is 18.75, so
    // 19 attacks.
    for (const Case& c : {Case{1.0f, 0.3f, 1.0f, 0.25f}, Case{1.0f, 0.3f, 0.8f, 0.2f}, Case{1.0f, 0.3f, 0.9f, 0.2f},
                          Case{1.0f, 0.3f, 1.2f, 0.25f}, Case{1.5f, 0.08f, 1.0f, 1.5f / 19.0f}}) {
        WeaponSpecs w;
        w.fireBurstTime = c.burst;
        w.firerate = c.rate;
        EXPECT_NEAR(w.GetCorrectedFireRate(c.modifier), c.expected, 1e-5f) << c.burst << " " << c.rate << " x" << c.modifier;
    }
}

TEST(FireRate, ARowWithoutABurstHasTheRowIntervalEverywhere) {
    WeaponSpecs w;
    w.fireBurstTime = 0.0f;
    w.firerate = 0.25f;
    for (float modifier : {1.0f, 0.5f, 2.0f}) {
        const float interval = w.GetCorrectedFireRate(modifier);
        // With a burst of 0 there is nothing to divide up, and dividing by it could yield infinity
        // or NaN. The row's rate is just multiplied by the modifier, 0.125 for 0.5.
        EXPECT_TRUE(std::isfinite(interval));
        EXPECT_FLOAT_EQ(interval, 0.25f * modifier);
    }
}

class AttackLoop : public CombatFixture {
protected:
    // A melee attacker at the origin facing +z, with a row equipped before it starts.
    AttackHandler* makeAttacker(const WeaponSpecs& row, float damageBase = 1.0f) {
        GameObject* go = GameObject::create("Attacker");
        // Kept inactive until row, damageBase and sound are set, so the component does not start
        // with default values.
        go->setActive(false);
        auto* attack = go->addComponent<AttackHandler>();
        attack->damageBase = damageBase;
        attack->attackSound = SoundIds::SOUND_NONE;
        attack->equipWeapon(row);
        go->setActive(true);
        // The lambda captures the fixture, so the contacts of every attacker made in a test go
        // into the same list.
        attack->attackCallback.add([this] { contactTimes.push_back(Time::time()); });
        return attack;
    }
    std::vector<float> contactTimes;
};

TEST_F(AttackLoop, AttacksStartAtMostOncePerCorrectedInterval) {
    AttackHandler* attack = makeAttacker(claws());
    RecordingHealth* target = makeTarget("Target", {0, 0, 1.0f}, 1000.0f, HealthType::TYPE_HOSTILE, 0.0f);
    attack->setTarget(target->gameObject());
    // 60 frames of 0.02 s are 1.2 s. With gaps of at most 0.27 s that leaves room for at least
    // four contacts.
    stepFrames(60);
    ASSERT_GE(contactTimes.size(), 4u);
    for (std::size_t i = 1; i < contactTimes.size(); ++i) {
        const float gap = contactTimes[i] - contactTimes[i - 1];
        EXPECT_GE(gap, 0.25f - 1e-4f);
        EXPECT_LE(gap, 0.25f + 0.02f + 1e-4f) << "the first frame after the interval ran out";
    }
    // The target stays in reach, so each contact must also have landed as a hit.
    EXPECT_EQ(target->hits.size(), contactTimes.size());
    EXPECT_FLOAT_EQ(target->hits.front().damage, 10.0f);
}

TEST_F(AttackLoop, TheStartTestIsStrictAndTheContactReachesHalfARangeFurther) {
    struct Case {
        float startAt;  // distance when the attack could start
        float contactAt;  // distance at the contact moment
        bool starts;
        bool hits;
    };
    // Range 2, no collider radii: start below 2, contact below 3.
    for (const Case& c : {Case{2.0f, 2.0f, false, false}, Case{1.99f, 1.99f, true, true},
                          Case{1.9f, 2.99f, true, true}, Case{1.9f, 3.0f, true, false}}) {
        // The list is shared by all cases, so it must be empty for the count at the end of each
        // one.
        contactTimes.clear();
        AttackHandler* attack = makeAttacker(claws(2.0f));
        GameObject* go = GameObject::create("Target");
        go->transform()->setPosition({0, 0, c.startAt});
        auto* health = go->addComponent<RecordingHealth>();
        health->healthBase = 1000.0f;
        health->type = HealthType::TYPE_HOSTILE;
        stepFrames(1);
        attack->setTarget(go);
        stepFrames(1);  // the attack starts here when in range
        // The stamp stays negative until a first attack has started. At exactly 2.0 none does, as
        // the distance has to be below the range.
        EXPECT_EQ(attack->attackStamp() >= 0.0f, c.starts) << c.startAt;
        // Moved between start and contact, so the two distances are tested apart. The contact
        // reaches 2 + 2 / 2 = 3 and is strict as well: 2.99 hits, 3.0 misses.
        go->transform()->setPosition({0, 0, c.contactAt});
        stepFrames(1);  // the contact moment
        EXPECT_EQ(health->hits.size(), c.hits ? 1u : 0u) << c.startAt << " -> " << c.contactAt;
        EXPECT_EQ(contactTimes.size(), c.starts ? 1u : 0u) << "the callback runs after every contact attempt";
        // An attacker left alive would go on adding contacts to the list during the next case.
        destroyImmediate(attack->gameObject());
        destroyImmediate(go);
    }
}

TEST_F(AttackLoop, AComponentWithoutDamageBaseHitsForNothing) {
    AttackHandler* attack = makeAttacker(claws(), 0.0f);
    RecordingHealth* target = makeTarget("Target", {0, 0, 1.0f}, 100.0f, HealthType::TYPE_HOSTILE, 0.0f);
    attack->setTarget(target->gameObject());
    stepFrames(3);
    ASSERT_FALSE(target->hits.empty());
    // damageBase multiplies the row's damage, 10 x 0 = 0. The hit is still delivered and recorded,
    // it just takes no health.
    EXPECT_FLOAT_EQ(target->hits.front().damage, 0.0f);
    EXPECT_FLOAT_EQ(target->getHealth(), 100.0f);
}

TEST_F(AttackLoop, ReleasingForceFireEndsTheAttackInTheNextFrame) {
    AttackHandler* attack = makeAttacker(claws());
    stepFrames(1);
    attack->setForceFire(true);
    stepFrames(2);
    attack->attackStarted();  // what a ranged attack does with its first projectile
    stepFrames(5);
    // Shows that the duration had been running; otherwise the zero after the release would prove
    // nothing.
    EXPECT_GT(attack->currentAttackDuration, 0.0f);
    attack->setForceFire(false);
    stepFrames(1);
    EXPECT_FALSE(attack->isAttackStarted());
    EXPECT_FLOAT_EQ(attack->currentAttackDuration, 0.0f);
}

TEST_F(AttackLoop, AnAttackWithoutForceFireEndsOnceItsCoolDownRanOut) {
    AttackHandler* attack = makeAttacker(claws());
    RecordingHealth* target = makeTarget("Target", {0, 0, 1.0f}, 1000.0f, HealthType::TYPE_HOSTILE, 0.0f);
    attack->setTarget(target->gameObject());
    stepFrames(2);
    attack->attackStarted();
    // Sustained attacks keep it going: the duration grows across the intervals.
    stepFrames(30);
    EXPECT_TRUE(attack->isAttackStarted());
    EXPECT_GT(attack->currentAttackDuration, 0.5f);
    // Out of range: no new attack, and one interval later the attack is over.
    target->transform()->setPosition({0, 0, 10.0f});
    // 0.3 s, longer than the one interval of 0.25 s that a last attack may still need to cool
    // down.
    stepFrames(15);
    EXPECT_FALSE(attack->isAttackStarted());
    EXPECT_FLOAT_EQ(attack->currentAttackDuration, 0.0f);
}

TEST_F(AttackLoop, RangedAttacksNeedFacingWithinTwoAndAHalfDegreesMeleeWithinNinety) {
    struct Case {
        bool melee;
        float offDegrees;
        bool attacks;
    };
    for (const Case& c : {Case{false, 2.4f, true}, Case{false, 2.6f, false}, Case{true, 89.0f, true},
                          Case{true, 91.0f, false}}) {
        // A range of 20 against a distance of 5 leaves the angle as the only thing that decides.
        WeaponSpecs row = claws(20.0f);
        row.isMeleeAttack = c.melee;
        AttackHandler* attack = makeAttacker(row);
        attack->rotatedTransform = attack->transform();
        attack->maxAngleDelta = 0.0f;  // it does not turn
        GameObject* go = GameObject::create("Target");
        const float rad = c.offDegrees * 3.14159265f / 180.0f;
        // Places the target on a circle of 5 units, turned from +z toward +x by the given angle.
        // At 91 degrees z is slightly negative, so the target is just behind the attacker.
        go->transform()->setPosition({5.0f * std::sin(rad), 0, 5.0f * std::cos(rad)});
        go->addComponent<RecordingHealth>()->type = HealthType::TYPE_HOSTILE;
        stepFrames(1);
        attack->setTarget(go);
        stepFrames(1);
        EXPECT_EQ(attack->attackStamp() >= 0.0f, c.attacks) << (c.melee ? "melee " : "ranged ") << c.offDegrees;
        destroyImmediate(attack->gameObject());
        destroyImmediate(go);
    }
}

TEST_F(AttackLoop, TheTurningNodeSnapsWithANegativeRateAndTurnsLevelAtAPositiveOne) {
    WeaponSpecs row = claws(20.0f);
    AttackHandler* snap = makeAttacker(row);
    snap->rotatedTransform = snap->transform();
    // A negative rate means no limit on turning: a single frame after setTarget() is enough to
    // face the target, height included.
    snap->maxAngleDelta = -1.0f;
    snap->keepRotated = true;
    GameObject* high = GameObject::create("High");
    high->transform()->setPosition({5, 5, 0});
    stepFrames(1);
    snap->setTarget(high);
    stepFrames(1);
    const Vector3 f = snap->transform()->forward();
    // The direction to (5, 5, 0) has equal x and y parts, each the square root of 0.5 once
    // normalized.
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(f.y, std::sqrt(0.5f), 1e-3f) << "tilted onto the target";

    AttackHandler* turn = makeAttacker(row);
    turn->rotatedTransform = turn->transform();
    turn->maxAngleDelta = 90.0f;
    turn->keepRotated = true;
    stepFrames(1);
    turn->setTarget(high);
    stepFrames(25);  // 0.5 s at 90 degrees per second
    const Vector3 g = turn->transform()->forward();
    EXPECT_NEAR(g.y, 0.0f, 1e-4f) << "level";
    // The target lies 90 degrees to the side, so after 0.5 s the turn is half done. The tolerance
    // of 2 degrees covers one frame of turning, 1.8 degrees.
    EXPECT_NEAR(Vector3::angle(g, Vector3::forward()), 45.0f, 2.0f);
}

TEST_F(AttackLoop, ClosestTargetPrefersHostileToNeutralAndNeverANegativePriority) {
    makeRegistry();
    AttackHandler* attack = makeAttacker(claws(20.0f));
    attack->gameObject()->addComponent<BoxCollider>();
    // About 3.2 units away against 8 for the hostile one, so choosing by distance alone would pick
    // this target.
    RecordingHealth* neutral = makeTarget("Neutral", {3.0f, 0, 1.0f}, 10.0f, HealthType::TYPE_NEUTRAL);
    RecordingHealth* hostile = makeActor<RecordingHealth>("Hostile", 10.0f, HealthType::TYPE_HOSTILE, {0, 0, 8.0f}, true,
                                                          [](GameObject* go) {
                                                              go->addComponent<BoxCollider>();
                                                              go->addComponent<AttackTarget>();
                                                          });
    stepFrames(1);
    EXPECT_EQ(attack->getClosestTarget(), hostile->gameObject()) << "hostile first, though farther";
    // A negative priority takes the target out of the choice altogether, so the neutral one wins
    // even though a hostile is in range. The change counts at the very next call.
    hostile->getComponent<AttackTarget>()->defaultPriority = -1;
    EXPECT_EQ(attack->getClosestTarget(), neutral->gameObject());
}

}  // namespace
}  // namespace hm::game::test
