#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/WanderingAIAction.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

// Records who hit the hero.
class HitLog : public Behaviour {
    HM_COMPONENT(HitLog)

public:
    std::set<const GameObject*> attackers;
    int hits = 0;
    void attacked(GameObject* attacker) {
        ++hits;
        attackers.insert(attacker);
    }

protected:
    bool usesFrameUpdates() const override { return false; }
};

class EnemyPackScenario : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        content::registerTemplates();
        Random::initState(20);
    }

    GameObject* spawn(const char* path, Vector3 at, Vector3 facing) {
        GameObject* prefab = Resources::load<GameObject>(path);
        if (!prefab) return nullptr;
        GameObject* enemy = instantiate(prefab, at, Quaternion::lookRotation(facing));
        return enemy;
    }
};

TEST_F(EnemyPackScenario, TwentyEnemiesFindChaseAndHitAStandingHero) {
    bakeGround(60);
    GameObject* hero = makeHero({0, 0, 0});
    auto* log = hero->addComponent<HitLog>();
    hero->getComponent<HealthHandler>()->attackedCallback.add(log, &HitLog::attacked);
    const float startHealth = 100000.0f;

    std::vector<GameObject*> pack;
    for (int i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(i) / 20.0f * 2.0f * 3.14159265f;
        const Vector3 at(std::sin(angle) * 8.0f, 0, std::cos(angle) * 8.0f);
        // Walkers and runners, all facing the hero from a ring around him.
        GameObject* enemy = spawn(i % 4 == 3 ? "Enemies/ZombieRunner" : "Enemies/ZombiePlain", at, -at);
        ASSERT_NE(enemy, nullptr);
        pack.push_back(enemy);
    }
    stepSeconds(25.0f);

    int chasing = 0;
    for (GameObject* enemy : pack) {
        const bool onHero = enemy->getComponent<ChaseAIAction>()->GetTarget() == hero ||
                            enemy->getComponent<AIAttackHandler>()->GetTarget() == hero;
        chasing += onHero ? 1 : 0;
        EXPECT_TRUE(onHero) << enemy->name() << " at " << enemy->transform()->position().x << ", "
                            << enemy->transform()->position().z;
    }
    EXPECT_EQ(chasing, 20);
    // Only so many fit around one hero at arm's length; those that do, strike.
    EXPECT_GE(log->attackers.size(), 6u);
    EXPECT_LT(hero->getComponent<HealthHandler>()->getHealth(), startHealth);
    for (const GameObject* attacker : log->attackers) {
        ASSERT_NE(attacker, nullptr);
        EXPECT_LT(Vector3::distance(attacker->transform()->position(), hero->transform()->position()), 3.5f)
            << "claws reach no farther than the melee reach";
    }
}

TEST_F(EnemyPackScenario, AnEnemyThatLosesTheHeroGoesBackToWandering) {
    bakeGround(120);
    GameObject* hero = makeHero({0, 0, 0});
    GameObject* enemy = spawn("Enemies/ZombiePlain", {0, 0, 7}, {0, 0, -1});
    ASSERT_NE(enemy, nullptr);
    auto* chase = enemy->getComponent<ChaseAIAction>();
    auto* wander = enemy->getComponent<WanderingAIAction>();
    stepSeconds(3.0f);
    ASSERT_EQ(chase->GetTarget(), hero) << "noticed and chasing";

    // The hero is gone far beyond the chase's reach: the chase drops him, the patrol resumes.
    hero->transform()->setPosition({50, 0, 50});
    stepSeconds(3.0f);
    EXPECT_EQ(chase->GetTarget(), nullptr);
    EXPECT_EQ(enemy->getComponent<AIController>()->lastExecutedAction(), wander);
    EXPECT_EQ(wander->attentionTarget(), nullptr);
    // A patroller rests 1 to 2 s at each point it reaches, so look over the whole stretch.
    bool patrolled = false;
    for (int i = 0; i < 40; ++i) {
        stepSeconds(0.1f);
        patrolled = patrolled || wander->destination().has_value();
    }
    EXPECT_TRUE(wander->HasExecutedRecently());
    ASSERT_TRUE(wander->spawnPosition().has_value());
    EXPECT_TRUE(patrolled) << "walking to patrol points";
}

} // namespace
} // namespace hm::game::test
