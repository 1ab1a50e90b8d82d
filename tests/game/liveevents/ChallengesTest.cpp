/*
 * Plays single challenges inside a run without the slots of a rush around them. `placed` prepares
 * and, if wanted, starts a challenge and hooks its completion to a shared counter; the tests then
 * kill enemies, change the hero's health or collect items, and read the progress. What happens
 * before the start or after the completion must not count, so the order of these calls matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/liveevents/KeepHpAboveAmountChallenge.h"
#include "game/liveevents/KillEliteChallenge.h"
#include "game/liveevents/KillEnemiesChallenge.h"
#include "game/liveevents/KillEnemiesWithGearChallenge.h"
#include "game/liveevents/PickupItemsChallenge.h"
#include "game/objectives/CollectHandler.h"
#include "tests/game/liveevents/LiveEventEnemies.h"
#include "tests/game/liveevents/LiveEventRunSupport.h"

namespace hm::game::test {
namespace {

// The challenges in a run (they need its controller), placed and started as the rush does.
class Challenges : public LiveEventRunFixture {
protected:
    void SetUp() override {
        LiveEventRunFixture::SetUp();
        // Stops the set-up if the run could not begin, before `controller` is called on it.
        ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::CHALLENGE_RUSH));
        controller();
    }

    // Takes the challenge over and hands it back ready for use. The counter is hooked on after
    // ResetChallenge because a hook does not carry over to a later placement, and before
    // StartChallenge so that no completion is missed. With `start` false the caller starts it
    // later.
    template <class C>
    std::unique_ptr<C> placed(std::unique_ptr<C> c, bool start = true) {
        c->Initialize();
        c->ResetChallenge();
        c->ChallengeCompleted.add([this] { ++completions; });
        if (start) c->StartChallenge();
        return c;
    }

    // Shared by all challenges of a test, so it tells how many completed but not which.
    int completions = 0;
};

TEST_F(Challenges, KillTenIsFourTenthsDoneAfterFourDoneAtTenAndTheEleventhChangesNothing) {
    auto made = std::make_unique<KillEnemiesChallenge>();
    made->enemiesToKill = 10;
    auto c = placed(std::move(made), false);
    // These two deaths fall between placing and starting and must be ignored, so the four that
    // follow make 4/10 = 0.4.
    killNewEnemies(2);
    EXPECT_EQ(c->getKilledEnemies(), 0) << "placed but not started";
    c->StartChallenge();
    killNewEnemies(4);
    EXPECT_FLOAT_EQ(c->Progress(), 0.4f);
    // Brings the count to nine, one short; the next death completes the challenge and the one
    // after it must move neither the count nor the counter.
    killNewEnemies(5);
    EXPECT_EQ(completions, 0);
    killNewEnemies(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(c->isCompleted());
    EXPECT_FLOAT_EQ(c->Progress(), 1.0f);
    killNewEnemies(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c->getKilledEnemies(), 10);

    // Placed again: the count starts over, and the handler of the earlier placement is gone.
    c->ResetChallenge();
    c->StartChallenge();
    EXPECT_EQ(c->getKilledEnemies(), 0);
    EXPECT_FLOAT_EQ(c->Progress(), 0.0f);
    // The challenge completes a second time, yet the counter stays at 1, because it was hooked to
    // the first placement only.
    killNewEnemies(10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(c->isCompleted());
}

TEST_F(Challenges, TheEliteAndTheGearKillsCountOnlyTheirOwnDeaths) {
    auto elite = placed(std::make_unique<KillEliteChallenge>());
    auto made = std::make_unique<KillEnemiesWithGearChallenge>();
    made->enemiesToKill = 2;
    auto gear = placed(std::move(made));
    // Both challenges see the same deaths. A plain enemy shot by the hero counts for neither, one
    // killed otherwise gives the gear challenge 1/2, the elite completes only the elite challenge,
    // and the last death brings the gear to 2/2.
    killEnemy(announcedEnemy(false), true);
    killEnemy(announcedEnemy(false), false);
    EXPECT_FALSE(elite->isCompleted());
    EXPECT_FLOAT_EQ(gear->Progress(), 0.5f) << "only the death the hero's own shot did not cause";
    killEnemy(announcedEnemy(true), true);
    EXPECT_TRUE(elite->isCompleted());
    EXPECT_FLOAT_EQ(elite->Progress(), 1.0f);
    EXPECT_FALSE(gear->isCompleted());
    killEnemy(announcedEnemy(false), false);
    EXPECT_TRUE(gear->isCompleted());
    EXPECT_EQ(completions, 2);
}

TEST_F(Challenges, KeepingHalfHealthForTwentySecondsRestartsAfterAHitOnlyWhenToldTo) {
    // After 15 seconds held, a challenge that resets needs the full 20 again once the hero is
    // healed, while one that keeps its progress needs only 20 - 15 = 5.
    const struct {
        bool reset;
        float doneAfterHeal;
    } cases[] = {{true, 20.0f}, {false, 5.0f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.reset);
        // The case before leaves the hero at 0.7 of his health, so each one starts from full.
        heroHealth->setHealth(static_cast<float>(heroHealth->getMaxHealth()));
        ASSERT_FLOAT_EQ(heroHealth->getHealthPercentage(), 1.0f);
        auto made = std::make_unique<KeepHpAboveAmountChallenge>();
        made->hpPercentageToKeep = 50.0f;
        made->timeNeededToComplete = 20.0f;
        made->resetProgressWhenHpBelowAmount = k.reset;
        auto c = placed(std::move(made));
        // The counter runs on through both cases, so each compares with its own starting value.
        const int before = completions;
        auto frames = [&](float seconds) {
            // One frame is 0.02 seconds. Adding 0.5 rounds to the nearest whole frame; plain
            // truncation could lose one when the float quotient falls just under it.
            for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
                stepFrames(1);
                // There is no mode here to update the challenge, so the test does it after each
                // frame.
                c->UpdateChallenge();
            }
        };
        frames(15.0f);
        EXPECT_NEAR(c->heldTime(), 15.0f, 0.03f);
        // 0.4 is below the limit of 50, which is given in percent while the health is read as a
        // fraction. The two seconds spent here must not count: without a reset 15 + 2 + 4.9 would
        // already exceed 20.
        heroHealth->setHealth(0.4f * static_cast<float>(heroHealth->getMaxHealth()));
        ASSERT_NEAR(heroHealth->getHealthPercentage(), 0.4f, 1e-4f);
        frames(2.0f);
        EXPECT_EQ(completions, before);
        heroHealth->setHealth(0.7f * static_cast<float>(heroHealth->getMaxHealth()));
        // Stops 0.1 seconds short of the expected moment, and the next call goes 0.1 past it.
        frames(k.doneAfterHeal - 0.1f);
        EXPECT_EQ(completions, before) << "not yet";
        frames(0.2f);
        EXPECT_EQ(completions, before + 1);
        EXPECT_FLOAT_EQ(c->Progress(), 1.0f);
    }
}

TEST_F(Challenges, ItemsDropOnEveryQualifyingDeathUntilEnoughAndCountWhenPickedUp) {
    GameObject* item = GameObject::create("CellTemplate");
    item->setActive(false);
    item->addComponent<CollectHandler>();
    const struct {
        bool onlyElite;
        bool elites;
        int dropped;
    } cases[] = {{false, false, 3}, {true, false, 0}, {true, true, 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.onlyElite) + std::to_string(k.elites));
        auto made = std::make_unique<PickupItemsChallenge>();
        made->itemsToPickup = 3;
        made->percentageDropChance = 99;
        made->isDroppingOnlyFromElite = k.onlyElite;
        made->droppableItemTemplate = item;
        auto c = placed(std::move(made));
        ASSERT_EQ(c->itemsPool().size(), 3u);
        // Five deaths for three items: the drops must stop at three even though more enemies
        // qualify.
        killNewEnemies(5, k.elites);
        int onGround = 0;
        // The pool is full size before the first death and a drop activates one of its items, so
        // the active ones are those on the ground.
        for (const Ref<GameObject>& i : c->itemsPool()) onGround += i && i->activeSelf() ? 1 : 0;
        EXPECT_EQ(onGround, k.dropped);
        EXPECT_EQ(c->getSpawnedItems(), k.dropped);
        // Where plain enemies die but only elites drop, there is nothing to collect and the case
        // ends here.
        if (k.dropped == 0) continue;
        EXPECT_FLOAT_EQ(c->itemsPool()[0]->transform()->position().y, 1.0f) << "dropped at the enemy, 1 up";
        for (const Ref<GameObject>& i : c->itemsPool()) i->getComponent<CollectHandler>()->DelayedCollect();
        EXPECT_FLOAT_EQ(c->Progress(), 1.0f);
        EXPECT_TRUE(c->isCompleted());
    }
}

} // namespace
} // namespace hm::game::test
