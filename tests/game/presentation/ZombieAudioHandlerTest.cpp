/*
 * Exercises the voice of enemies: idle moans, attack growls, spawn cries and bullet impacts. Some
 * limits are shared by all enemies, so the fixture clears that shared state around each test and
 * several tests put a crowd of enemies in play. Enemies are built switched off, wired with short
 * generated tones and then switched on; a frame or two must pass before their planned moans start.
 * Range changes are sent by invoking the chase action's callback directly, so no player or
 * movement is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/presentation/ZombieAudioHandler.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class EnemyVoice : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The spacing of sounds and the last growl's clip are kept in static state. Without this,
        // sounds from an earlier test could silence the first ones here.
        ZombieAudioHandler::resetSharedState();
        // A fixed seed makes the random clip choices and moan gaps the same on each run.
        Random::initState(3);
        // Three tones of 200, 250 and 300 Hz, each 0.1 s long. The length matters to tests that
        // count how many sources are still playing.
        for (int i = 0; i < 3; ++i)
            clips.push_back(AudioSynth::tone("c" + std::to_string(i), Waveform::Sine, 200.0f + 50 * i, 0.1f));
        stepSeconds(1.0f);  // well past the first shared idle gap
    }
    void TearDown() override {
        ZombieAudioHandler::resetSharedState();
        EngineFixture::TearDown();
    }

    // Gives handles to the first n clips, which stay owned by the clips vector. The index is not
    // checked, so n may be at most 3.
    std::vector<Ref<AudioClip>> some(int n) {
        std::vector<Ref<AudioClip>> out;
        for (int i = 0; i < n; ++i) out.emplace_back(clips[static_cast<std::size_t>(i)].get());
        return out;
    }

    // Builds an enemy with all its sources and points chase at its action. The object stays
    // inactive until each field is set, so the voice never wakes half configured.
    ZombieAudioHandler* makeEnemy(int idleClips = 2, int attackClips = 2) {
        GameObject* go = GameObject::create("Enemy");
        go->setActive(false);
        chase = go->addComponent<ChaseAIAction>();
        auto* voice = go->addComponent<ZombieAudioHandler>();
        voice->IdleAudioSource = go->addComponent<AudioSource>();
        voice->IdleAudioClips = some(idleClips);
        voice->MinNextIdleSoundTimeGap = 3;
        voice->MaxNextIdleSoundTimeGap = 5;
        // Equal lower and upper bounds take the randomness out of volume and pitch.
        voice->MinVolumeRange = voice->MaxVolumeRange = 1;
        voice->MinPitchRange = voice->MaxPitchRange = 1;
        voice->AttackAudioSource = go->addComponent<AudioSource>();
        voice->AttackAudioClips = some(attackClips);
        voice->MinAttackPitchRange = voice->MaxAttackPitchRange = 1;
        voice->SpawnAudioSource = go->addComponent<AudioSource>();
        voice->SpawnAudioClips = some(2);
        voice->BulletHitAudioSource = go->addComponent<AudioSource>();
        voice->BulletHitAudioClips = some(2);
        voice->BulletHitAddonAudioSource = go->addComponent<AudioSource>();
        voice->BulletHitAddonAudioClips = some(2);
        go->setActive(true);
        enemies.push_back(voice);
        return voice;
    }

    int idleMoaning() const {
        int n = 0;
        for (ZombieAudioHandler* e : enemies) n += e->IdleAudioSource->isPlaying() ? 1 : 0;
        return n;
    }

    std::vector<std::unique_ptr<AudioClip>> clips;
    std::vector<ZombieAudioHandler*> enemies;
    // Belongs to the enemy made last. A test that wants to report range changes for an earlier one
    // must do so before it calls makeEnemy() again.
    ChaseAIAction* chase = nullptr;
};

TEST_F(EnemyVoice, TenEnemiesDueInTheSameFrameMoanAsOne) {
    for (int i = 0; i < 10; ++i) makeEnemy();
    stepFrames(2);  // start plans the first moan as due at once; the next frame plays it
    EXPECT_EQ(idleMoaning(), 1);
    // The loop includes the enemy that did moan: it too must have a later time planned, or it
    // would be due again in the next frame.
    for (ZombieAudioHandler* e : enemies) EXPECT_GT(e->nextIdleSoundTime(), Time::time()) << "the others planned anew";
}

// The cries start at 0, 0.02, 0.04 and 0.06 s and are counted at about 0.08 s. That is less than
// the 0.1 s a tone lasts, so the three allowed ones are all still sounding.
TEST_F(EnemyVoice, FourSpawnCriesWithinATenthPlayAsThreeAndTheWindowReopens) {
    std::vector<ZombieAudioHandler*> four;
    for (int i = 0; i < 4; ++i) four.push_back(makeEnemy());
    stepFrames(1);
    for (ZombieAudioHandler* e : four) {
        e->PlaySpawnSound();
        stepFrames(1);  // 0.02 s apart
    }
    int crying = 0;
    for (ZombieAudioHandler* e : four) crying += e->SpawnAudioSource->isPlaying() ? 1 : 0;
    EXPECT_EQ(crying, 3);
    EXPECT_FALSE(four[3]->SpawnAudioSource->isPlaying());
    // Long enough for the earlier cries to end and the window to pass, so the enemy that was
    // refused before is now heard.
    stepSeconds(0.25f);
    four[3]->PlaySpawnSound();
    EXPECT_TRUE(four[3]->SpawnAudioSource->isPlaying());
}

TEST_F(EnemyVoice, ACrySwitchedOffEarlyDoesNotBlockLaterCries) {
    // Three rounds, as many as the cries allowed together in the test above. If a cry cut short
    // kept its place for good, the enemy made afterwards would stay silent.
    for (int round = 0; round < 3; ++round) {
        ZombieAudioHandler* e = makeEnemy();
        stepFrames(1);
        e->PlaySpawnSound();
        e->gameObject()->setActive(false);  // died or went back to its pool at once
        stepFrames(1);
    }
    stepSeconds(0.3f);
    ZombieAudioHandler* late = makeEnemy();
    stepFrames(1);
    late->PlaySpawnSound();
    EXPECT_TRUE(late->SpawnAudioSource->isPlaying());
}

TEST_F(EnemyVoice, EnteringRangeGrowlsAtOnceAndGrowlsAlternateBetweenTwoClips) {
    ZombieAudioHandler* e = makeEnemy();
    e->MinimumAttackSoundGap = 0.1f;
    stepFrames(1);
    // The first report only sets the state, so it has to come before the change to in range that
    // should growl.
    chase->PlayerInRangeSetAction.invoke(false);  // first out-of-range report: plans a moan
    chase->PlayerInRangeSetAction.invoke(true);
    EXPECT_TRUE(e->AttackAudioSource->isPlaying()) << "the growl comes with the alert";
    EXPECT_TRUE(e->isPlayerInRange());
    chase->PlayerInRangeSetAction.invoke(false);
    // Growls of two enemies, spaced past the shared gap, alternate strictly between the clips.
    ZombieAudioHandler* other = makeEnemy();
    other->MinimumAttackSoundGap = 0.1f;
    stepFrames(1);
    int previous = ZombieAudioHandler::lastAttackClipIndex();
    for (int i = 0; i < 8; ++i) {
        // Just longer than the 0.1 s gap, so no attack in this loop is refused. Odd rounds use the
        // first enemy and even rounds the other.
        stepSeconds(0.12f);
        (i % 2 ? e : other)->OnAttackAction();
        const int now = ZombieAudioHandler::lastAttackClipIndex();
        // With two clips the index is 0 or 1, and 1 - previous is the other one. It must flip
        // although the enemies take turns, which shows the index is shared.
        EXPECT_EQ(now, 1 - previous);
        previous = now;
    }
    // Within the gap a further attack stays silent.
    e->AttackAudioSource->stop();
    e->OnAttackAction();
    EXPECT_FALSE(e->AttackAudioSource->isPlaying());
}

TEST_F(EnemyVoice, TheFirstInRangeReportPlaysNothing) {
    ZombieAudioHandler* e = makeEnemy();
    stepFrames(1);
    chase->PlayerInRangeSetAction.invoke(true);
    EXPECT_FALSE(e->AttackAudioSource->isPlaying());
    EXPECT_TRUE(e->isPlayerInRange());
}

TEST_F(EnemyVoice, AnExtraImpactLayerFollowsItsProbability) {
    ZombieAudioHandler* e = makeEnemy();
    stepFrames(1);
    e->BulletHitAddonProbability = 1;
    e->PlayBulletHitSound();
    EXPECT_TRUE(e->BulletHitAudioSource->isPlaying());
    EXPECT_TRUE(e->BulletHitAddonAudioSource->isPlaying());
    // Stopped by hand so that the last check sees only layers started by the twenty calls below.
    e->BulletHitAddonAudioSource->stop();
    // A value below zero lies under any draw, so no call may add the layer, not even one that
    // draws exactly 0.
    e->BulletHitAddonProbability = -1;
    for (int i = 0; i < 20; ++i) e->PlayBulletHitSound();
    EXPECT_FALSE(e->BulletHitAddonAudioSource->isPlaying());
}

TEST_F(EnemyVoice, AnEnemyWithASingleMoanStillWaitsItsGapBetweenMoans) {
    ZombieAudioHandler* e = makeEnemy(1);
    stepFrames(2);
    EXPECT_TRUE(e->IdleAudioSource->isPlaying());
    // The shortest gap is 3 s; the 0.1 s of slack covers the time since the moan was planned.
    EXPECT_GE(e->nextIdleSoundTime(), Time::time() + 2.9f);
}

TEST_F(EnemyVoice, TakenFromItsPoolTheEnemyIsIdleWithAMoanDue) {
    ZombieAudioHandler* e = makeEnemy();
    stepFrames(2);
    chase->PlayerInRangeSetAction.invoke(false);
    // Puts the enemy in range first, so that reset() has a state to undo.
    chase->PlayerInRangeSetAction.invoke(true);
    e->reset();
    EXPECT_FALSE(e->isPlayerInRange());
    // Time 0 is already past, which makes the moan due straight away.
    EXPECT_FLOAT_EQ(e->nextIdleSoundTime(), 0);
}

} // namespace
} // namespace hm::game
