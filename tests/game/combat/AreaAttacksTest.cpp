/*
 * Checks area attacks by stepping frames and reading the hits that RecordingHealth keeps. The
 * fixture registers the content templates and makes the registry before each test. place() then
 * spawns a prefab by its path, while makeBody() adds actors with ball colliders for it to reach.
 * Most tests compare elapsed Time::time() with the moments of damage, fading and removal; the
 * reach and scale tests call the component directly without stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/combat/AreaAttackIndicator.h"
#include "game/combat/AreaDamage.h"
#include "game/combat/FrogAreaAttackIndicator.h"
#include "game/combat/ScaleableEffect.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/MultiplierType.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

class AreaAttacks : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // place() loads prefabs by path, so the templates have to be registered before a test body
        // runs.
        content::registerTemplates();
        makeRegistry();
    }

    // An actor whose collider is a ball of that radius at its feet' height 0.
    RecordingHealth* makeBody(const std::string& name, Vector3 at, HealthType type, float radius = 0.5f) {
        // 1000 health outlasts the damage dealt here, at most one hit of 75 or seven of 5, so no
        // body dies in the middle of a test.
        return makeActor<RecordingHealth>(name, 1000.0f, type, at, true, [radius](GameObject* go) {
            go->addComponent<SphereCollider>()->setRadius(radius);
        });
    }

    GameObject* place(const std::string& path, Vector3 at) {
        GameObject* tpl = Resources::load<GameObject>(path);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value. A failed load gives null, which callers must check.
        EXPECT_NE(tpl, nullptr) << path;
        return tpl ? instantiate(tpl, at, Quaternion::identity()) : nullptr;
    }
};

TEST_F(AreaAttacks, TheIndicatorHitsTheHeroOnceWhenItsRingIsFullAndSparesEnemies) {
    createCoreServices();
    stepFrames(1);
    // Multiplies the prefab's 50 damage by 1.5, which gives the 75 expected in the hit below.
    GameData::Instance()->addOrChangeDifficultyMultiplier(MultiplierType::EnemyDamage, 7, 1.5f, 0.0f);
    ASSERT_FLOAT_EQ(GameData::Instance()->getDamageDifficultyMultiplier(), 1.5f);
    // Standing on the +x side of the marker makes the outward push show up as a positive force.x.
    RecordingHealth* friendBody = makeBody("Hero", {4, 0, 0}, HealthType::TYPE_FRIENDLY);
    RecordingHealth* enemy = makeBody("Enemy", {0, 0, 2}, HealthType::TYPE_HOSTILE);
    GameObject* marker = place("Prefabs/AreaAttackIndicator", {0, 0, 0});
    ASSERT_NE(marker, nullptr);
    auto* indicator = marker->getComponent<AreaAttackIndicator>();
    ASSERT_FLOAT_EQ(indicator->ExplosionTime, 4.0f);
    ASSERT_FLOAT_EQ(indicator->Damage, 50.0f);
    // The marker destroys itself during the test. The Ref turns false then, whereas the raw
    // pointer could no longer be used to find out.
    Ref<GameObject> ref(marker);
    const float start = Time::time();

    while (Time::time() - start < 4.4f) stepFrames(1);
    EXPECT_TRUE(friendBody->hits.empty()) << "nothing before the ring is full";
    EXPECT_GT(indicator->TimerImage->fillAmount(), 0.9f);
    while (Time::time() - start < 4.6f) stepFrames(1);
    // The hit lands between 4.4 and 4.6 s, so about half a second after the ExplosionTime of 4 s
    // and not at it.
    ASSERT_EQ(friendBody->hits.size(), 1u);
    EXPECT_FLOAT_EQ(friendBody->hits[0].damage, 75.0f);
    EXPECT_NEAR(friendBody->hits[0].force.x, 1000.0f, 1e-2f) << "pushed away from the centre";
    EXPECT_EQ(friendBody->hits[0].attacker, marker);
    EXPECT_TRUE(enemy->hits.empty());

    // Reaches 5.6 s, just past the marker's life of 4 + 1.5 = 5.5 s.
    stepSeconds(1.0f);
    EXPECT_EQ(friendBody->hits.size(), 1u) << "once";
    EXPECT_FALSE(ref) << "the marker lives ExplosionTime + 1.5 s";
}

TEST_F(AreaAttacks, TheBlastReachesAsFarAsTheColliderEdge) {
    // The near edge of this ball is at 5.9 - 1 = 4.9 and is hit. The other ball's edge is at 6 - 1
    // = 5.0 and is missed, so touching the limit exactly does not count.
    RecordingHealth* near = makeBody("Near", {5.9f, 0, 0}, HealthType::TYPE_FRIENDLY, 1.0f);
    RecordingHealth* far = makeBody("Far", {0, 0, 6.0f}, HealthType::TYPE_FRIENDLY, 1.0f);
    GameObject* go = GameObject::create("Marker");
    // Inactive before the component is added, so its own timing does not run and applyDamage() is
    // the single source of hits. That is also why scaledDamage is set by hand.
    go->setActive(false);
    auto* indicator = go->addComponent<AreaAttackIndicator>();
    indicator->scaledDamage = 10.0f;
    indicator->applyDamage();
    EXPECT_EQ(near->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
}

TEST_F(AreaAttacks, AHazardHurtsTheHeroInHalvesTwiceASecondForItsDuration) {
    RecordingHealth* body = makeBody("Hero", {1, 0, 0}, HealthType::TYPE_FRIENDLY);
    RecordingHealth* enemy = makeBody("Enemy", {0, 0, 1}, HealthType::TYPE_HOSTILE);
    GameObject* hazard = place("Prefabs/AreaDamage", {0, 0, 0});
    ASSERT_NE(hazard, nullptr);
    auto* area = hazard->getComponent<AreaDamage>();
    ASSERT_FLOAT_EQ(area->Damage, 10.0f);
    ASSERT_FLOAT_EQ(area->Duration, 3.0f);
    EXPECT_FLOAT_EQ(hazard->transform()->localScale().x, 0.5f) << "the effect's size at the default radius";
    // One second longer than the Duration of 3 s, so hits that went on after the end would break
    // the upper bound.
    stepSeconds(4.0f);
    // Two hits a second for 3 s make 6; a seventh is allowed because the first comes at once and
    // the last may fall on the end.
    EXPECT_GE(body->hits.size(), 6u);
    EXPECT_LE(body->hits.size(), 7u);
    for (const auto& h : body->hits) EXPECT_FLOAT_EQ(h.damage, 5.0f);
    EXPECT_TRUE(enemy->hits.empty());

    // A pooled hazard works again when it is next enabled.
    body->hits.clear();
    hazard->setActive(false);
    // Changed while the hazard is disabled, so the new size has to be picked up by the enabling
    // itself.
    area->Radius = 4.0f;
    hazard->setActive(true);
    EXPECT_FLOAT_EQ(hazard->transform()->localScale().x, 1.0f);
    // No frame is stepped after setActive(true), so the first hit must come from enabling and not
    // from a later update.
    EXPECT_EQ(body->hits.size(), 1u) << "at once";
}

TEST_F(AreaAttacks, TheFrogMarkerFillsFadesAndIsGoneAfterItsTime) {
    GameObject* marker = place("Prefabs/FrogAreaAttackIndicator", {0, 0, 0});
    ASSERT_NE(marker, nullptr);
    auto* frog = marker->getComponent<FrogAreaAttackIndicator>();
    // Set before the first frame, so the times below count from 2 s: full and fading at 2.1, still
    // there at 2.2, gone by 2.3.
    frog->ExplosionTime = 2.0f;
    auto* sprite = marker->getComponentInChildren<SpriteRenderer>(true);
    ASSERT_NE(sprite, nullptr);
    Ref<GameObject> ref(marker);
    const float start = Time::time();
    while (Time::time() - start < 2.1f) stepFrames(1);
    EXPECT_TRUE(ref);
    EXPECT_FLOAT_EQ(frog->TimerImage->fillAmount(), 1.0f) << "the ring stays full while the sprite fades";
    EXPECT_LT(sprite->color().a, 0.3f);
    while (Time::time() - start < 2.2f) stepFrames(1);
    EXPECT_TRUE(ref);
    while (Time::time() - start < 2.3f) stepFrames(1);
    EXPECT_FALSE(ref) << "gone 2.23 s after it started";
}

TEST_F(AreaAttacks, AScaledEffectKeepsItsFactorAcrossDisableAndEnable) {
    GameObject* go = GameObject::create("Effect");
    go->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    auto* effect = go->addComponent<ScaleableEffect>();
    // The factor multiplies the scale the object already has: 0.5 x 2 = 1.
    effect->setScale(2.0f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    go->setActive(false);
    // Disabling must give back the unscaled size. If it stayed at 1, the next enable would
    // multiply again and end at 2.
    EXPECT_EQ(go->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    go->setActive(true);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

} // namespace
} // namespace hm::game::test
