/*
 * Checks what a projectile's impact reactions do to the objects around a hit. The fixture builds a
 * shot from a BulletHandler plus one reaction, arms it with a damage and an owner, and places
 * targets that record what hits them. The tests then call react on the struck object directly, so
 * no flight or collision is involved, and compare the recorded damage, force and attacker with the
 * expected shares.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/math/Random.h"
#include "game/combat/DamageSplit.h"
#include "game/combat/DamegeShotgun.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/combat/TargetStatusEffect.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

class Reactions : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        makeRegistry();
        owner = GameObject::create("Owner");
    }
    // A projectile holding reaction R with `damage`, armed by `owner`.
    template <class R>
    R* makeShot(float damage) {
        // The object is inactive while its parts are attached, so they come alive together and the
        // reaction wakes with its BulletHandler already beside it.
        GameObject* go = GameObject::create("Shot");
        go->setActive(false);
        auto* bh = go->addComponent<BulletHandler>();
        go->addComponent<LinearMovementHandler>();
        auto* reaction = go->addComponent<R>();
        go->setActive(true);
        // Damage and owner enter through the bullet, not the reaction, so the tests below also
        // prove that a reaction passes both on.
        bh->init(0.0f, 0.0f, damage, DamageType::TYPE_DEFAULT, owner, 0, WeaponIds::NOT_SET);
        return reaction;
    }
    RecordingHealth* at(float x, HealthType type = HealthType::TYPE_HOSTILE) {
        return makeTarget("T" + std::to_string(x), {x, 0, 0}, 1000.0f, type, 0.2f);
    }
    // Sums every recorded hit rather than the first one per target, so a target struck twice
    // raises the total.
    static float total(const std::vector<RecordingHealth*>& hs) {
        float sum = 0.0f;
        for (const RecordingHealth* h : hs)
            for (const auto& hit : h->hits) sum += hit.damage;
        return sum;
    }
    GameObject* owner = nullptr;
};

TEST_F(Reactions, ASplitSkipsFriendsAndHitsUpToItsCount) {
    // All five stand within the radius of 3, and the friend at -0.5 is closer than the hostile at
    // 1.0. Only their type can keep the friends out.
    std::vector<RecordingHealth*> all = {at(0.0f), at(0.5f), at(1.0f), at(1.5f, HealthType::TYPE_FRIENDLY),
                                         at(-0.5f, HealthType::TYPE_FRIENDLY)};
    auto* split = makeShot<DamageSplit>(20.0f);
    split->radius = 3.0f;
    split->maxTargets = 3.0f;
    // Each target takes the full half, 20 x 0.5 = 10. The share is not divided among the three.
    split->damagePercentage = 0.5f;
    // A fixed seed makes any random choice the same on each run.
    Random::initState(3);
    split->react(all[0]->gameObject());
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(all[i]->hits.size(), 1u) << i;
        EXPECT_FLOAT_EQ(all[i]->hits[0].damage, 10.0f);
        EXPECT_EQ(all[i]->hits[0].attacker, owner);
        EXPECT_EQ(all[i]->hits[0].force, Vector3::zero());
    }
    EXPECT_TRUE(all[3]->hits.empty());
    EXPECT_TRUE(all[4]->hits.empty());
}

TEST_F(Reactions, ASplitAmongFriendsOnlyHitsNothing) {
    std::vector<RecordingHealth*> friends = {at(0.0f, HealthType::TYPE_FRIENDLY), at(1.0f, HealthType::TYPE_FRIENDLY)};
    auto* split = makeShot<DamageSplit>(20.0f);
    split->radius = 3.0f;
    split->react(friends[0]->gameObject());
    EXPECT_FLOAT_EQ(total(friends), 0.0f);
}

TEST_F(Reactions, AShotgunBlastNeverDealsMoreThanTheHit) {
    struct Case {
        int objects;
        float maxTargets;
        int expectedHit;
        float share;
    };
    // The share is the damage divided by the number really hit: four objects with a limit of 2
    // give 20 / 2 = 10, three with a limit of 5 give 20 / 3. A limit of 0 still hits one object
    // with the full 20.
    for (const Case& c : {Case{4, 2.0f, 2, 10.0f}, Case{1, 2.0f, 1, 20.0f}, Case{3, 5.0f, 3, 20.0f / 3.0f},
                          Case{2, 0.0f, 1, 20.0f}}) {
        std::vector<RecordingHealth*> crowd;
        // Even the fourth object is only 0.9 away, so the limit decides who is hit, not the
        // radius.
        for (int i = 0; i < c.objects; ++i) crowd.push_back(at(0.3f * static_cast<float>(i)));
        auto* blast = makeShot<DamegeShotgun>(20.0f);
        blast->radius = 3.0f;
        blast->maxTargets = c.maxTargets;
        blast->react(crowd[0]->gameObject());
        int hit = 0;
        for (RecordingHealth* h : crowd) {
            if (h->hits.empty()) continue;
            ++hit;
            EXPECT_NEAR(h->hits[0].damage, c.share, 1e-4f);
            EXPECT_EQ(h->hits[0].force, Vector3(0, 0, 10)) << "pushed along the world's forward axis";
        }
        EXPECT_EQ(hit, c.expectedHit) << c.objects << " objects, at most " << c.maxTargets;
        // The small margin absorbs the rounding of three thirds of 20.
        EXPECT_LE(total(crowd), 20.0f + 1e-3f);
        EXPECT_FALSE(crowd[0]->hits.empty()) << "the nearest, the hit object itself, is among them";
        // Crowd and shot go before the next row, which places its own objects at the same spots.
        for (RecordingHealth* h : crowd) destroyImmediate(h->gameObject());
        destroyImmediate(blast->gameObject());
        stepFrames(1);
    }
}

TEST_F(Reactions, AStatusEffectLandsOnlyWhereThereAreStatusEffects) {
    RecordingHealth* plain = at(0.0f);
    RecordingHealth* burnable = makeActor<RecordingHealth>("Burnable", 100.0f, HealthType::TYPE_HOSTILE, {2, 0, 0}, true,
                                                           [](GameObject* go) {
                                                               auto* effects = go->addComponent<StatusEffectHandler>();
                                                               effects->effects.push_back(StatusEffect{});
                                                               // The handler knows one effect, under the same id
                                                               // the shot applies below.
                                                               effects->effects.back().id = StatusEffectIds::STATUS_BURNING;
                                                           });
    auto* burn = makeShot<TargetStatusEffect>(5.0f);
    burn->status = StatusEffectIds::STATUS_BURNING;
    burn->duration = 2.0f;
    burn->dps = 3.0f;
    burn->react(plain->gameObject());  // nothing to do, nothing breaks
    burn->react(burnable->gameObject());
    auto* effects = burnable->getComponent<StatusEffectHandler>();
    EXPECT_TRUE(effects->isEffectActive(StatusEffectIds::STATUS_BURNING));
    // The owner given to the bullet has to arrive here as the one who set the target alight.
    EXPECT_EQ(effects->attacker(), owner);
}

}  // namespace
}  // namespace hm::game::test
