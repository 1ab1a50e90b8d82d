/*
 * Gives an enemy its voice: idle moans while the player is out of range, growls while in range or
 * attacking, and sounds for spawning, hits, swings and throws. Range and attack events arrive from
 * the parent's AI components and hits from its health, while update decides when moans and chase
 * growls are due. Each enemy keeps its own plan of when to sound next, but the last clips and last
 * play times lie in one state shared by the whole crowd, so one enemy's sound can hold back
 * another's.
 */
#include "game/presentation/ZombieAudioHandler.h"

#include <deque>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/WanderingAIAction.h"

namespace hm::game {

namespace {

// Shared by every enemy of the kind, so that a crowd neither repeats a clip nor shouts at once.
struct SharedVoice {
    // An index of -1 matches no clip, so the first draw of each kind is free.
    int LastIdleSoundClipIndex = -1;
    int LastAttackSoundClipIndex = -1;
    int LastSpawnSoundClipIndex = -1;
    int LastBulletHitSoundClipIndex = -1;
    int LastMeleeHitSoundClipIndex = -1;
    int LastBulletHitAddonSoundClipIndex = -1;
    int LastKnifeThrowSoundClipIndex = -1;
    int LastBrickThrowSoundClipIndex = -1;
    int LastMeleeSwingClipIndex = -1;
    float LastTimeIdleAudioHasBeenPlayed = 0;
    float LastTimeAttackAudioHasBeenPlayed = 0;
    float LastTimeChaseAudioHasBeenPlayed = 0;
    float LastTimeSpawnAudioHasBeenPlayed = 0;
    // Game times of the spawn cries accepted in the last window. Kept as times rather than a
    // counter lowered by a delayed call, which would stay raised for good whenever the enemy is
    // switched off (dies, goes back to its pool) before the call runs.
    std::deque<float> spawnCryTimes;
};

SharedVoice& shared() {
    static SharedVoice s;
    return s;
}

// Draws again until the clip differs from the last one used by the crowd. With fewer than two
// clips that loop could never end, so index 0 is taken directly; for an empty list playOneShot
// then rejects it by its range check.
void chooseNext(const std::vector<Ref<AudioClip>>& clips, int& index, int& last) {
    const int count = static_cast<int>(clips.size());
    if (count < 2) {
        index = 0;
    } else {
        do index = Random::range(0, count);
        while (index == last);
    }
    last = index;
}

void playOneShot(AudioSource* source, const std::vector<Ref<AudioClip>>& clips, int index) {
    if (!source || index < 0 || static_cast<std::size_t>(index) >= clips.size()) return;
    if (AudioClip* clip = clips[static_cast<std::size_t>(index)].get()) source->playOneShot(clip);
}

void randomizeLevels(AudioSource* source, float minVolume, float maxVolume, float minPitch, float maxPitch) {
    if (!source) return;
    source->setVolume(Random::range(minVolume, maxVolume));
    source->setPitch(Random::range(minPitch, maxPitch));
}

} // namespace

// The shared times outlive the enemies. If the game clock started again at 0 while a time of 300
// was still stored, the sounds limited by a gap would stay silent until the clock had passed it.
void ZombieAudioHandler::resetSharedState() { shared() = SharedVoice{}; }

int ZombieAudioHandler::lastAttackClipIndex() { return shared().LastAttackSoundClipIndex; }

// The subscriptions last from awake to onDestroy, so switching the enemy off and on does not add
// them again. Each parent component is optional.
void ZombieAudioHandler::awake() {
    _chase = getComponentInParent<ChaseAIAction>();
    _attack = getComponentInParent<AIAttackHandler>();
    _wander = getComponentInParent<WanderingAIAction>();
    if (ChaseAIAction* c = _chase.get()) c->PlayerInRangeSetAction.add(this, &ZombieAudioHandler::OnPlayerInRangeSetAction);
    if (AIAttackHandler* a = _attack.get()) {
        a->PlayerInRangeSetAction.add(this, &ZombieAudioHandler::OnPlayerInRangeSetAction);
        a->AttackAction.add(this, &ZombieAudioHandler::OnAttackAction);
    }
    if (WanderingAIAction* w = _wander.get())
        w->PlayerInRangeSetAction.add(this, &ZombieAudioHandler::OnPlayerInRangeSetAction);
    // Without this setting _health stays empty, so neither awake nor onDestroy touches the hit
    // events.
    if (impactsFromHealth) _health = getComponentInParent<HealthHandler>();
    if (HealthHandler* h = _health.get()) {
        h->BulletHitSoundMethodToCall.add(this, &ZombieAudioHandler::PlayBulletHitSound);
        h->MeleeHitSoundMethodToCall.add(this, &ZombieAudioHandler::PlayMeleeHitSound);
    }
}

void ZombieAudioHandler::onEnable() {
    // The spawn sound checks its own source and clips, so it does not depend on the flags that
    // start sets.
    if (spawnCryOnEnable) PlaySpawnSound();
}

void ZombieAudioHandler::onDestroy() {
    if (ChaseAIAction* c = _chase.get()) c->PlayerInRangeSetAction.remove(this, &ZombieAudioHandler::OnPlayerInRangeSetAction);
    if (AIAttackHandler* a = _attack.get()) {
        a->PlayerInRangeSetAction.remove(this, &ZombieAudioHandler::OnPlayerInRangeSetAction);
        a->AttackAction.remove(this, &ZombieAudioHandler::OnAttackAction);
    }
    if (WanderingAIAction* w = _wander.get())
        w->PlayerInRangeSetAction.remove(this, &ZombieAudioHandler::OnPlayerInRangeSetAction);
    if (HealthHandler* h = _health.get()) {
        h->BulletHitSoundMethodToCall.remove(this, &ZombieAudioHandler::PlayBulletHitSound);
        h->MeleeHitSoundMethodToCall.remove(this, &ZombieAudioHandler::PlayMeleeHitSound);
    }
}

void ZombieAudioHandler::start() {
    // The flags are worked out once here, so a source or clips added later do not switch on the
    // sounds that update plays.
    idleStateReady = IdleAudioSource && !IdleAudioClips.empty();
    if (!idleStateReady)
        Debug::logWarning("ZombieAudioHandler: IdleState Audio not prepared. AudioSource not connected or no sounds added.");
    attackStateReady = AttackAudioSource && !AttackAudioClips.empty();
    if (!attackStateReady)
        Debug::logWarning(
            "ZombieAudioHandler: AttackState Audio not prepared. AudioSource not connected or no sounds added.");
    if (idleStateReady) randomizeNextIdleSound();
}

void ZombieAudioHandler::randomizeNextIdleSound() {
    // The next moan is planned whatever the number of clips: an enemy with a single moan would
    // otherwise stay due for ever and moan at every free 0.5 s slot of the whole crowd.
    if (nextIdleSoundPlayTime == 0) nextIdleSoundPlayTime = 0.1f;
    else nextIdleSoundPlayTime = Time::time() + Random::range(MinNextIdleSoundTimeGap, MaxNextIdleSoundTimeGap);
    chooseNext(IdleAudioClips, idleSoundIndexToPlay, shared().LastIdleSoundClipIndex);
}

void ZombieAudioHandler::OnPlayerInRangeSetAction(bool newPlayerInRange) {
    playerInRange = newPlayerInRange;
    // Several AI components report to this one handler, so repeated reports of the same state are
    // dropped and only a change acts. On entering, the enemy growls; on leaving, a new moan is
    // planned, since the old time may have passed during the chase.
    if (newPlayerInRange == lastPlayerInRange) return;
    if (newPlayerInRange) PlayAttackSound();
    else randomizeNextIdleSound();
    lastPlayerInRange = newPlayerInRange;
}

void ZombieAudioHandler::OnAttackAction() { PlayAttackSound(); }

void ZombieAudioHandler::update() {
    const float now = Time::time();
    if (playerInRange) {
        if (attackStateReady) PlayChaseSound();
    } else if (idleStateReady && now >= nextIdleSoundPlayTime) {
        // When another enemy has moaned within the gap, this one plans a new time instead of
        // waiting for the gap to end. Otherwise all the enemies held back would be due together at
        // that moment.
        if (now > shared().LastTimeIdleAudioHasBeenPlayed + kIdleGap) PlayIdleSound();
        else randomizeNextIdleSound();
    }
}

void ZombieAudioHandler::PlayIdleSound() {
    AudioSource* source = IdleAudioSource.get();
    // Volume and pitch are set first so that the clip starts with them.
    randomizeLevels(source, MinVolumeRange, MaxVolumeRange, MinPitchRange, MaxPitchRange);
    playOneShot(source, IdleAudioClips, idleSoundIndexToPlay);
    randomizeNextIdleSound();
    shared().LastTimeIdleAudioHasBeenPlayed = Time::time();
}

void ZombieAudioHandler::PlayAttackSound() {
    SharedVoice& s = shared();
    const float now = Time::time();
    // The last time is shared, so one growl quiets the whole crowd for the gap: with a gap of 2 s
    // and a growl at 10 s, the next can come only after 12 s. The time is stored at the end, so an
    // enemy without a source or clips does not use up the turn.
    if (!(now > s.LastTimeAttackAudioHasBeenPlayed + MinimumAttackSoundGap)) return;
    AudioSource* source = AttackAudioSource.get();
    if (!source || AttackAudioClips.empty()) return;
    chooseNext(AttackAudioClips, attackSoundIndexToPlay, s.LastAttackSoundClipIndex);
    source->setPitch(Random::range(MinAttackPitchRange, MaxAttackPitchRange));
    playOneShot(source, AttackAudioClips, attackSoundIndexToPlay);
    s.LastTimeAttackAudioHasBeenPlayed = now;
}

void ZombieAudioHandler::PlayChaseSound() {
    SharedVoice& s = shared();
    const float t = Time::time();
    // The first test lets one enemy through per frame, as the game time does not move within a
    // frame. The second is this enemy's own plan.
    if (!(t > s.LastTimeChaseAudioHasBeenPlayed) || t < nextAttackSoundPlayTime) return;
    // With a gap of 2 s the next try falls 4 to 8 s ahead. It is planned before the growl is
    // tried, so an enemy turned down by the shared gap waits for its next turn instead of trying
    // every frame.
    nextAttackSoundPlayTime = t + Random::range(2 * MinimumAttackSoundGap, 4 * MinimumAttackSoundGap);
    // The growl is chosen once, by PlayAttackSound: choosing here as well would flip the shared
    // last clip twice and repeat the previous growl of the crowd.
    PlayAttackSound();
    s.LastTimeChaseAudioHasBeenPlayed = t;
}

void ZombieAudioHandler::PlaySpawnSound() {
    // The times are added in rising order, so the oldest is at the front and the loop can stop at
    // the first one still inside the window.
    std::deque<float>& times = shared().spawnCryTimes;
    const float now = Time::time();
    while (!times.empty() && now - times.front() >= kSpawnWindow) times.pop_front();
    if (static_cast<int>(times.size()) >= kMaxSpawnCriesInWindow) return;
    // The place in the window is taken before PlaySpawnSoundClip applies its own gap, so a cry
    // turned down there still counts towards the limit.
    times.push_back(now);
    PlaySpawnSoundClip();
}

void ZombieAudioHandler::PlaySpawnSoundClip() {
    SharedVoice& s = shared();
    const float now = Time::time();
    // This second limit spaces out the cries that the window lets through, across the whole crowd.
    if (!(now > s.LastTimeSpawnAudioHasBeenPlayed + MinimumSpawnSoundGap)) return;
    AudioSource* source = SpawnAudioSource.get();
    if (!source || SpawnAudioClips.empty()) return;
    chooseNext(SpawnAudioClips, spawnSoundIndexToPlay, s.LastSpawnSoundClipIndex);
    randomizeLevels(source, MinSpawnVolumeRange, MaxSpawnVolumeRange, MinSpawnPitchRange, MaxSpawnPitchRange);
    playOneShot(source, SpawnAudioClips, spawnSoundIndexToPlay);
    s.LastTimeSpawnAudioHasBeenPlayed = now;
}

// Hits have no time gap, so each call can sound.
void ZombieAudioHandler::PlayBulletHitSound() {
    SharedVoice& s = shared();
    if (!BulletHitAudioClips.empty()) {
        chooseNext(BulletHitAudioClips, bulletHitSoundIndexToPlay, s.LastBulletHitSoundClipIndex);
        AudioSource* source = BulletHitAudioSource.get();
        randomizeLevels(source, MinBulletHitVolumeRange, MaxBulletHitVolumeRange, MinBulletHitPitchRange,
                        MaxBulletHitPitchRange);
        playOneShot(source, BulletHitAudioClips, bulletHitSoundIndexToPlay);
    }
    // The extra layer is drawn separately from the main hit and can play even when there are no
    // main hit clips. A probability of 0.25 adds it to about one hit in four.
    if (!BulletHitAddonAudioClips.empty() && Random::range(0.0f, 1.0f) <= BulletHitAddonProbability) {
        chooseNext(BulletHitAddonAudioClips, bulletHitAddOnSoundIndexToPlay, s.LastBulletHitAddonSoundClipIndex);
        AudioSource* source = BulletHitAddonAudioSource.get();
        randomizeLevels(source, MinBulletHitAddonVolumeRange, MaxBulletHitAddonVolumeRange, MinBulletHitAddonPitchRange,
                        MaxBulletHitAddonPitchRange);
        playOneShot(source, BulletHitAddonAudioClips, bulletHitAddOnSoundIndexToPlay);
    }
}

void ZombieAudioHandler::PlayMeleeHitSound() {
    if (MeleeHitAudioClips.empty()) return;
    chooseNext(MeleeHitAudioClips, meleeHitSoundIndexToPlay, shared().LastMeleeHitSoundClipIndex);
    AudioSource* source = MeleeHitAudioSource.get();
    randomizeLevels(source, MinMeleeHitVolumeRange, MaxMeleeHitVolumeRange, MinMeleeHitPitchRange, MaxMeleeHitPitchRange);
    playOneShot(source, MeleeHitAudioClips, meleeHitSoundIndexToPlay);
}

void ZombieAudioHandler::PlayMeleeSwingSound() {
    // Without clips the swing is silent and the shared last index stays as it was.
    if (MeleeSwingAudioSourceAndClips.hasClips())
        AudioSourceAndClips::PlaySound(MeleeSwingAudioSourceAndClips, meleeSwingSoundIndexToPlay,
                                       shared().LastMeleeSwingClipIndex);
}

void ZombieAudioHandler::PlayBrickThrowSound() {
    if (BrickThrowAudioSourceAndClips.hasClips())
        AudioSourceAndClips::PlaySound(BrickThrowAudioSourceAndClips, brickThrowSoundIndexToPlay,
                                       shared().LastBrickThrowSoundClipIndex);
}

void ZombieAudioHandler::PlayKnifeThrowSound() {
    if (KnifeThrowAudioSourceAndClips.hasClips())
        AudioSourceAndClips::PlaySound(KnifeThrowAudioSourceAndClips, knifeThrowSoundIndexToPlay,
                                       shared().LastKnifeThrowSoundClipIndex);
}

void ZombieAudioHandler::reset() {
    // Zero marks the moan as unplanned again, which makes it due at the next update with the
    // player out of range.
    nextIdleSoundPlayTime = 0;
    idleSoundIndexToPlay = 0;
    playerInRange = false;
}

} // namespace hm::game
