/*
 * Fires one lava ball from its weapon pool at a point on flat ground and checks where it lands and
 * what it leaves behind. SetUp builds the ground, the tables and the ball's pool in that order,
 * and the test then steps frames until droplets appear in their own pool. The landing point is not
 * read from the ball but worked out from the droplets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Transform.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/FragBulletHandler.h"
#include "game/core/PoolConfig.h"
#include "game/core/WeaponConfig.h"
#include "tests/game/enemies/EnemyTestSupport.h"
#include "tests/support/PoolTestSupport.h"

namespace hm::game::test {
namespace {

class EnemyShells : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        content::registerTemplates();
        content::createConfigTables();
        bakeGround(60);
        if (GameObject* ground = GameObject::find("Ground")) ground->setLayer(LayerMask::nameToLayer("TerrainPlane"));
        WeaponConfig::createPools(std::vector<WeaponIds>{WeaponIds::ENEMY_LAVA_BALL});
        stepFrames(1);
    }

    static std::vector<GameObject*> active(PoolIds id) { return hm::test::activePooled<PoolConfig>(id); }
};

TEST_F(EnemyShells, TheGolemsLavaBallLandsWhereItWasAimedAndSplashesIntoDroplets) {
    GameObject* ball = WeaponConfig::getFromPool(WeaponIds::ENEMY_LAVA_BALL);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->getComponent<FragBulletHandler>(), nullptr);
    ball->transform()->setPosition({0, 2.2f, 0});
    ball->setActive(true);
    auto* bullet = ball->getComponent<BulletHandler>();
    ASSERT_TRUE(bullet->init(11.0f, 0.0f, 18.0f, DamageType::TYPE_FIRE, nullptr, 0, WeaponIds::NOT_SET, false));
    bullet->setTarget(Vector3(0, 0.9f, 8));
    std::vector<GameObject*> drops;
    // Stops on the first frame that shows droplets, before they travel far from the landing point.
    // The limit of 240 frames keeps a ball that never lands from hanging the test; the list is
    // then empty and the size check fails.
    for (int frame = 0; frame < 240 && drops.empty(); ++frame) {
        stepFrames(1);
        drops = active(PoolIds::POOLED_BOSS_SMALL_FRAG_BULLET);
    }
    ASSERT_EQ(drops.size(), 6u) << "a ring of droplets on landing";
    Vector3 centre;
    // Averages the positions, so opposite offsets in the ring cancel and the centre is left. The
    // divisor 6 relies on the size check above.
    for (GameObject* d : drops) centre = centre + d->transform()->position() / 6.0f;
    EXPECT_NEAR(centre.x, 0.0f, 1.0f);
    EXPECT_NEAR(centre.z, 8.0f, 1.5f) << "the ball came down where it was aimed";
    for (GameObject* d : drops) {
        auto* drop = d->getComponent<BulletHandler>();
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->type, HealthType::TYPE_HOSTILE) << "the droplets hurt the hero, not the enemies";
        EXPECT_GT(drop->damage, 0.0f);
    }
}

} // namespace
} // namespace hm::game::test
