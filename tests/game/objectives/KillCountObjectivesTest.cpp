/*
 * Checks three kill-counting objectives: a plain count, a count against the clock, and a streak
 * that a hit on the hero breaks. The fixture announces enemies through EnemySpawned, as real
 * spawning does, and kills them directly; counts and label change at once, while completion waits
 * for a frame update. An optional gate objective holds the tested one back, so enemies can be
 * placed or killed before it becomes active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/KillXEnemies.h"
#include "game/objectives/KillXEnemiesInGivenTime.h"
#include "game/objectives/UninterruptedKills.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

class KillCountObjectivesTest : public ObjectivesFixture {
protected:
    void SetUp() override {
        ObjectivesFixture::SetUp();
        level->gameRunning = true;
        RectTransform* panel = RectTransform::create("TopPanel", nullptr);
        RectTransform* labelRect = RectTransform::create("Counter", panel);
        counter = labelRect->gameObject()->addComponent<Text>();
        missions->TopObjectiveCounter = counter;
        // The panel starts hidden; the tests read the label's text and do not depend on it being
        // visible.
        panel->gameObject()->setActive(false);
    }

    // An objective of kind T under the mission, set up as its template would be. A gate objective
    // in front of it keeps it waiting until the test opens the gate.
    template <class T>
    T* kind(int toKill, bool gated = false, float givenTime = 0.0f) {
        // The gate has to be created before the kill objective, because the dependency below
        // refers to them by index, 0 and 1.
        if (gated) gate = objective("Gate");
        GameObject* go = GameObject::create("Kills", missionsObject->transform());
        go->setActive(false);
        T* o = go->addComponent<T>();
        o->objectiveGeneralData.ObjectiveName = "OBJECTIVE_KILL_ENEMIES";
        o->enemiesToKill = toKill;
        // Only a kind that has a givenTime member receives the value; for the others this compiles
        // to nothing and the argument is ignored.
        if constexpr (requires { o->givenTime; }) o->givenTime = givenTime;
        o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
        go->setActive(true);
        stage.add(o);
        if (gated) stage.dependency(0, 1);
        return o;
    }
    // An enemy placed the way the spawn functions announce it.
    HealthHandler* spawn() {
        GameObject* go = GameObject::create("Enemy");
        auto* health = go->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_HOSTILE;
        // The announcement comes after the health component and its type are set, so listeners
        // find a complete hostile enemy.
        SpawnerUtils::EnemySpawned.invoke(go);
        return health;
    }
    std::vector<HealthHandler*> spawn(int n) {
        std::vector<HealthHandler*> out;
        for (int i = 0; i < n; ++i) out.push_back(spawn());
        return out;
    }
    // Valid only after kind() was called with gated set, as gate is null otherwise. The frames let
    // the mission finish the gate and activate what waits behind it.
    void openGate() {
        gate->progress = 1.0f;
        stepFrames(3);
    }

    Text* counter = nullptr;
    hm::test::ScriptedObjective* gate = nullptr;
};

TEST_F(KillCountObjectivesTest, KillsCountOnlyBetweenActivationAndCompletion) {
    KillXEnemies* kills = kind<KillXEnemies>(3, true);
    play();
    std::vector<HealthHandler*> early = spawn(3);
    early[0]->kill();
    EXPECT_EQ(kills->killCount(), 0) << "a kill before activation";
    openGate();
    ASSERT_TRUE(kills->IsObjectiveActive());
    // Two deaths with no frame between them, so the count must come from the deaths themselves and
    // not from a check once per frame.
    early[1]->kill();
    early[2]->kill();
    EXPECT_EQ(kills->killCount(), 2) << "enemies placed before activation count when they die after it, both in one frame";
    EXPECT_EQ(counter->text(), "2/3");
    EXPECT_FALSE(kills->IsObjectiveCompleted());
    std::vector<HealthHandler*> late = spawn(2);
    late[0]->kill();
    EXPECT_FALSE(kills->IsObjectiveCompleted()) << "completion waits for the frame update";
    stepFrames(1);
    EXPECT_TRUE(kills->IsObjectiveCompleted());
    late[1]->kill();
    EXPECT_EQ(kills->killCount(), 3) << "a kill after completion";
}

TEST_F(KillCountObjectivesTest, AnOvershootingKillStillCompletesAndTrackerTextsCountDown) {
    KillXEnemies* kills = kind<KillXEnemies>(2);
    play();
    // All three die before a frame update can complete the objective, which takes the count to 3
    // against a goal of 2.
    for (HealthHandler* h : spawn(3)) h->kill();
    EXPECT_EQ(kills->killCount(), 3);
    stepFrames(1);
    EXPECT_TRUE(kills->IsObjectiveCompleted());
    const std::vector<std::string>& states = kills->trackerStates();
    // The third kill adds no further state: the texts run from two to one and then to completed.
    ASSERT_EQ(states.size(), 3u) << "two, one, completed";
    EXPECT_EQ(states[0], Format::format(Localizer::text("OBJECTIVE_KILL_X_ENEMIES"), 2));
    EXPECT_EQ(states[1], Format::format(Localizer::text("OBJECTIVE_KILL_X_ENEMIES"), 1));
}

TEST_F(KillCountObjectivesTest, ACountOfNoneCompletesAtOnceForEveryKind) {
    KillXEnemies* a = kind<KillXEnemies>(0);
    UninterruptedKills* b = kind<UninterruptedKills>(0);
    KillXEnemiesInGivenTime* c = kind<KillXEnemiesInGivenTime>(0, false, 30.0f);
    play();
    stepFrames(1);
    for (Objective* o : std::vector<Objective*>{a, b, c}) {
        EXPECT_TRUE(o->IsObjectiveCompleted());
        // Zero kills out of zero would be NaN if divided, so progress has to be given as full.
        EXPECT_FLOAT_EQ(o->ObjectiveProgress(), 1.0f) << "never NaN";
    }
}

TEST_F(KillCountObjectivesTest, TheTimedKindShowsItsClockFromActivationAndFailsAtTheTimeOut) {
    KillXEnemiesInGivenTime* timed = kind<KillXEnemiesInGivenTime>(5, true, 30.0f);
    play();
    std::string atActivation;
    // Captures the text inside the activation event, before a later frame can take anything off
    // the clock.
    timed->ObjectiveActivatedEvent.add([&] { atActivation = timed->getCounterString(); });
    // Four seconds pass behind the gate. A clock started at creation would show 26 s at
    // activation.
    stepSeconds(4.0f);
    openGate();
    ASSERT_TRUE(timed->IsObjectiveActive());
    EXPECT_EQ(atActivation, "0/5  30s") << "the clock starts at activation, not creation";
    EXPECT_GT(timed->startTimeStamp(), 4.0f);
    stepSeconds(0.1f);
    EXPECT_EQ(counter->text(), "0/5  29s") << "29.9 s left shows 29";
    spawn()->kill();
    stepFrames(1);
    // Compares the count alone, since the seconds after it depend on how many frames have passed.
    EXPECT_EQ(counter->text().substr(0, 5), "1/5  ");
    stepSeconds(30.0f);
    EXPECT_TRUE(timed->IsObjectiveFailed());
    EXPECT_FALSE(timed->IsObjectiveCompleted());
}

TEST_F(KillCountObjectivesTest, TheTimedKindsClockHoldsWhileTheHeroLiesDead) {
    KillXEnemiesInGivenTime* timed = kind<KillXEnemiesInGivenTime>(5, false, 10.0f);
    play();
    stepSeconds(2.0f);
    const std::string before = counter->text();
    heroHealth->setMaxHealth(100);
    heroHealth->getHit(Vector3(), 1000.0f, DamageType::TYPE_DEFAULT, nullptr);
    ASSERT_TRUE(heroHealth->isDead());
    // Twice the 10 s allowed, so a clock that kept running would certainly have failed the
    // objective.
    stepSeconds(20.0f);
    EXPECT_FALSE(timed->IsObjectiveFailed()) << "dead time is not counted";
    EXPECT_EQ(timed->getCounterString(), before) << "the seconds left do not fall while he lies dead";
}

TEST_F(KillCountObjectivesTest, TheLastKillAndTheTimeOutInOneFrameComplete) {
    KillXEnemiesInGivenTime* timed = kind<KillXEnemiesInGivenTime>(1, false, 1.0f);
    play();
    // Spawned well ahead, so that nothing but the kill is left to do just before the time runs
    // out.
    HealthHandler* enemy = spawn();
    // To the last frame before the time-out: the kill falls between frames, and the next frame
    // both runs the time out and completes.
    while (Time::time() + frameTime() < timed->startTimeStamp() + 1.0f) stepFrames(1);
    ASSERT_FALSE(timed->IsObjectiveFailed());
    enemy->kill();
    // This frame finds the goal of one reached and the second used up together, and completion has
    // to win.
    stepFrames(1);
    EXPECT_TRUE(timed->IsObjectiveCompleted());
    EXPECT_FALSE(timed->IsObjectiveFailed());
}

TEST_F(KillCountObjectivesTest, AnyHitOnTheHeroResetsAStreakAndEarlyEnemiesNeverCount) {
    UninterruptedKills* streak = kind<UninterruptedKills>(3, true);
    play();
    // Unlike the plain count, which accepts enemies placed before activation, the streak takes
    // only those announced after it.
    HealthHandler* early = spawn();
    openGate();
    early->kill();
    EXPECT_EQ(streak->killCount(), 0) << "placed before activation";
    spawn()->kill();
    spawn()->kill();
    EXPECT_EQ(streak->killCount(), 2);
    EXPECT_EQ(counter->text(), "2/3");
    // Healing goes through getHit with a negative amount, so the streak must tell it apart from a
    // real hit.
    heroHealth->getHit(Vector3(), -5.0f, DamageType::TYPE_HEAL, nullptr);
    EXPECT_EQ(streak->killCount(), 2) << "healing (the medkit, regeneration) is no hit";
    // God mode takes the damage away but not the hit, which separates being hit from losing
    // health.
    heroHealth->SetGodMode(true, "test");
    heroHealth->getHit(Vector3(), 5.0f, DamageType::TYPE_DEFAULT, nullptr);
    EXPECT_EQ(heroHealth->getTotalDamage(), 0.0f) << "the hit did no damage";
    EXPECT_EQ(streak->killCount(), 0) << "a hit that does no damage still ends the streak";
    EXPECT_EQ(counter->text(), "0/3");
    EXPECT_EQ(streak->TrackerState(), 0);
    // Three new kills are needed; the two made before the hit no longer help.
    for (int i = 0; i < 3; ++i) spawn()->kill();
    stepFrames(1);
    EXPECT_TRUE(streak->IsObjectiveCompleted());
}

TEST_F(KillCountObjectivesTest, NamesCarryTheirCountsAndTime) {
    KillXEnemies* a = kind<KillXEnemies>(7);
    KillXEnemiesInGivenTime* b = kind<KillXEnemiesInGivenTime>(4, false, 22.5f);
    b->objectiveGeneralData.ObjectiveName = "OBJECTIVE_KILL_ENEMIES_IN_TIME";
    EXPECT_EQ(a->LocalizedObjectiveName(), Format::format(Localizer::text("OBJECTIVE_KILL_ENEMIES"), 7));
    const std::string timedName = b->LocalizedObjectiveName();
    // A fraction of a second is shown, while a whole number drops its decimal, as the check with
    // 30 below confirms.
    EXPECT_NE(timedName.find("22.5"), std::string::npos) << timedName;
    b->givenTime = 30.0f;
    EXPECT_EQ(b->LocalizedObjectiveName().find("30.0"), std::string::npos) << "30, not 30.0";
    EXPECT_FALSE(a->ShouldUseTypeWriter());
}

} // namespace

} // namespace hm::game::test
