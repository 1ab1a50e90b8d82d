#include <gtest/gtest.h>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameData.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/enemies/SwarmEnemyHandler.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

class EliteAndSwarmTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        content::registerTemplates();
        gd = GameObject::create("GameData")->addComponent<GameData>();
    }
    // A 2-unit tall enemy with a body renderer, started (its health set from its base).
    GameObject* enemyWithHealth(float health) {
        GameObject* go = makeEnemy({0, 0, 0}, {}, false);
        go->getComponent<HealthHandler>()->healthBase = health;
        auto* box = go->getComponent<BoxCollider>();
        box->setSize({0.8f, 2.0f, 0.6f});
        box->setCenter({0, 1.0f, 0});
        content::addShape(go, PrimitiveType::Capsule, Color(0.4f, 0.6f, 0.3f, 1), {0.6f, 0.9f, 0.6f}, {0, 1, 0},
                          Quaternion::identity(), "Body");
        go->getComponent<HealthHandler>()->reset();
        stepFrames(1);
        return go;
    }
    void eliteHealthMultiplier(float m) {
        gd->addOrChangeDifficultyMultiplier(MultiplierType::EliteEnemyHealth, gd->difficultyOwnerKey(), m, 0.0f);
    }
    GameData* gd = nullptr;
};

TEST_F(EliteAndSwarmTest, AnElitesHealthIsTheMultipliedMaximumTruncated) {
    struct Case {
        float health;
        float multiplier;
        int expected;
    };
    for (const Case& c : {Case{100, 2.5f, 250}, Case{3, 1.7f, 5}}) {
        eliteHealthMultiplier(c.multiplier);
        ASSERT_FLOAT_EQ(gd->getEliteHealthDifficultyMultiplier(), c.multiplier);
        GameObject* enemy = enemyWithHealth(c.health);
        ASSERT_EQ(enemy->getComponent<HealthHandler>()->getMaxHealth(), static_cast<int>(c.health));
        enemy->addComponent<EliteEnemyHandler>();
        EXPECT_EQ(enemy->getComponent<HealthHandler>()->getMaxHealth(), c.expected);
        EXPECT_FLOAT_EQ(enemy->getComponent<HealthHandler>()->getHealth(), static_cast<float>(c.expected));
    }
}

TEST_F(EliteAndSwarmTest, AnEliteGrowsWideButItsColliderKeepsItsHeight) {
    GameObject* enemy = enemyWithHealth(10);
    const Bounds before = enemy->getComponent<BoxCollider>()->bounds();
    const float radiusBefore = registry->objects().back().colliderRadius;
    enemy->addComponent<EliteEnemyHandler>();
    const Bounds after = enemy->getComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(after.size().y, before.size().y, 1e-4f);
    EXPECT_NEAR(after.center.y, before.center.y, 1e-4f);
    EXPECT_NEAR(after.size().x, before.size().x * 1.75f, 1e-4f);
    EXPECT_NEAR(after.size().z, before.size().z * 1.75f, 1e-4f);
    const int index = registry->indexOfObject(enemy);
    ASSERT_GE(index, 0);
    EXPECT_NEAR(registry->objects()[static_cast<std::size_t>(index)].colliderRadius, radiusBefore * 1.75f, 1e-4f)
        << "registered again with its new width";
}

TEST_F(EliteAndSwarmTest, AnEliteGlowsAndWhenSwitchedOffGoesBackToItsPlainSelf) {
    GameObject* enemy = enemyWithHealth(10);
    auto* body = enemy->transform()->find("Body")->gameObject()->getComponent<MeshRenderer>();
    const std::shared_ptr<Material> plain = body->sharedMaterial();
    auto* elite = enemy->addComponent<EliteEnemyHandler>();
    ASSERT_NE(elite->eliteEffect(), nullptr);
    EXPECT_EQ(elite->eliteEffect()->transform()->parent(), enemy->transform());
    EXPECT_NE(body->sharedMaterial(), plain);
    EXPECT_EQ(body->sharedMaterial()->color(), Resources::load<Material>("EliteMaterial")->color());
    EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, 1.75f);

    enemy->setActive(false);
    stepFrames(1);
    EXPECT_EQ(body->sharedMaterial(), plain);
    EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, 1.0f);
    EXPECT_EQ(enemy->getComponent<EliteEnemyHandler>(), nullptr);
    EXPECT_EQ(enemy->transform()->find("VFX_Elite_MagicAura_A(Clone)"), nullptr);
}

TEST_F(EliteAndSwarmTest, ADyingEliteShrinksBackOnceAndNotAgainWhenSwitchedOff) {
    GameObject* enemy = enemyWithHealth(10);
    enemy->getComponent<HealthHandler>()->useGenericDeath = true;
    enemy->addComponent<EliteEnemyHandler>();
    enemy->getComponent<HealthHandler>()->getHit(Vector3::zero(), 1000.0f, DamageType::TYPE_DEFAULT, nullptr);
    stepFrames(1);
    EXPECT_FALSE(enemy->activeSelf());
    EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, 1.0f);
    EXPECT_NEAR(enemy->getComponent<BoxCollider>()->size().y, 2.0f, 1e-4f);
}

TEST_F(EliteAndSwarmTest, ASwarmMembersSkullKeepsItsSizeInTheWorldAndTheBodyComesBackToSize) {
    GameObject* enemy = enemyWithHealth(10);
    enemy->transform()->setLocalScale({1.1f, 1.1f, 1.1f});
    enemy->setActive(false);
    enemy->addComponent<SwarmEnemyHandler>();
    enemy->setActive(true);
    auto* swarm = enemy->getComponent<SwarmEnemyHandler>();
    EXPECT_NEAR(enemy->transform()->localScale().x, 1.1f * 1.2f, 1e-4f);
    ASSERT_NE(swarm->skullSprite(), nullptr);
    const GameObject* skullTemplate = Resources::load<GameObject>(SwarmEnemyHandler::kSkullPath);
    EXPECT_NEAR(swarm->skullSprite()->transform()->lossyScale().x,
                skullTemplate->transform()->localScale().x * 1.1f, 1e-4f)
        << "the growth is taken back off the skull";
    enemy->setActive(false);
    stepFrames(1);
    EXPECT_NEAR(enemy->transform()->localScale().x, 1.1f, 1e-4f);
    EXPECT_EQ(enemy->getComponent<SwarmEnemyHandler>(), nullptr);
}

} // namespace
} // namespace hm::game::test
