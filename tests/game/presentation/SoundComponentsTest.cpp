/*
 * Drives the sound components through object switching, stepped time and the sound options, then
 * reads the results from their audio sources. Most tests build an object switched off, add the
 * component, fill its fields and only then switch it on, because the components read those fields
 * as they wake. The fixture supplies the clips and, through mission(), a level with a hero for the
 * components that depend on one. Expected volumes follow from the fixed frame time, so changing
 * that changes the numbers. The sound options are passed as effects first, music second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"
#include "game/presentation/AnimationEventToSoundMapper.h"
#include "game/presentation/BurningTrashFXAndSoundHandler.h"
#include "game/presentation/ChangeAudioSourceVolumeOnPlayerDistance.h"
#include "game/presentation/InitAndLoopAudioHandler.h"
#include "game/presentation/PlayMusic.h"
#include "game/presentation/PlayRandomSoundOnEnable.h"
#include "game/presentation/TurnOffAudioSourceIfSfxAreOff.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

// Shared setup for the sound tests: a fixed frame length, three distinct clips and helpers that
// build a source record or a running level.
class SoundComponents : public test::SoundServiceFixture {
protected:
    // Thirty frames a second is part of the expected values: a one-second fade has 30 steps, and
    // its last volume depends on that count.
    float frameTime() const override { return 1.0f / 30.0f; }

    void SetUp() override {
        SoundServiceFixture::SetUp();
        // The loop handler keeps state shared between its instances. Without this reset, one
        // test's state would carry over into the next.
        InitAndLoopAudioHandler::resetSharedState();
        for (int i = 0; i < 3; ++i)
            clips.push_back(AudioSynth::tone("clip" + std::to_string(i), Waveform::Sine, 300.0f + 100 * i, 0.5f));
    }

    // Each call adds a new AudioSource to the object, so two calls on one object give two
    // independent sources. The clip count must be 0 to 3, since it indexes the fixture's clips
    // directly. Equal minimum and maximum volumes leave no random spread, so tests can expect an
    // exact volume.
    AudioSourceAndClips record(GameObject* on, int clipCount, float volume = 1.0f) {
        AudioSourceAndClips r;
        r.AudioSourceRef = on->addComponent<AudioSource>();
        for (int i = 0; i < clipCount; ++i) r.AudioClipsRef.emplace_back(clips[static_cast<std::size_t>(i)].get());
        r.MinVolumeRange = r.MaxVolumeRange = volume;
        return r;
    }

    // A running mission coordinator with a hero at the origin.
    GameObject* mission() {
        // The hero and the running flag are set directly on the controller, with no level loaded.
        // Tests that move the hero use the returned object.
        GameObject* hero = GameObject::create("Hero");
        auto* level = GameObject::create("LevelController")->addComponent<LevelController>();
        level->player = hero;
        level->gameRunning = true;
        return hero;
    }

    // The fixture owns the clips. Records and sources are handed raw pointers into this list, so
    // it must not be emptied during a test.
    std::vector<std::unique_ptr<AudioClip>> clips;
};

TEST_F(SoundComponents, ALoopFadingInForOneSecondAtThirtyFramesStopsJustShortOfItsVolume) {
    mission();
    GameObject* go = GameObject::create("Aura");
    go->setActive(false);
    auto* handler = go->addComponent<InitAndLoopAudioHandler>();
    handler->LoopAudioSourceAndClips = record(go, 2, 0.9f);
    handler->LoopFadeIn = true;
    handler->LoopFadeInTime = 1;
    // Switching on starts the loop at once: the checks that follow pass without a single frame
    // being stepped.
    go->setActive(true);
    AudioSource* loop = handler->LoopAudioSourceAndClips.AudioSourceRef.get();
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(loop->loop);
    EXPECT_FLOAT_EQ(loop->volume(), 0);
    // Half a second beyond the fade, so the volume has settled and the check reads its final
    // value.
    stepSeconds(1.5f);
    // The fade ends after 29 of 30 steps: 0.9 * 29 / 30 = 0.87. The tolerance of 0.01 is smaller
    // than one step of 0.03, so reaching the full 0.9 would fail here.
    EXPECT_NEAR(loop->volume(), 0.9f * 29.0f / 30.0f, 0.01f);
}

TEST_F(SoundComponents, ALoopFadingOutAfterItsDelayWhispersOnUntilSwitchedOff) {
    mission();
    GameObject* go = GameObject::create("Hum");
    go->setActive(false);
    auto* handler = go->addComponent<InitAndLoopAudioHandler>();
    handler->InitAudioSourceAndClips = record(go, 2);
    // The second record has its own source, so the fade of the loop can be read apart from the
    // opening sound.
    handler->LoopAudioSourceAndClips = record(go, 2);
    handler->LoopFadeOut = true;
    handler->LoopFadeOutDelay = 2;
    handler->LoopFadeOutTime = 1;
    go->setActive(true);
    AudioSource* loop = handler->LoopAudioSourceAndClips.AudioSourceRef.get();
    // Still inside the two-second delay, so the volume must not have moved.
    stepSeconds(1.9f);
    EXPECT_FLOAT_EQ(loop->volume(), 1.0f);
    // Now 3.1 s in, past the two-second delay and the one-second fade. One step of 1/30 is about
    // 0.033, so a fade that stops a step short of zero still passes below 0.05.
    stepSeconds(1.2f);
    EXPECT_LT(loop->volume(), 0.05f);
    EXPECT_TRUE(loop->isPlaying()) << "the loop is not stopped by the fade";
    go->setActive(false);
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(SoundComponents, SwitchingOffDuringTheFadeInStopsItAndSwitchingOnStartsAFreshOne) {
    mission();
    GameObject* go = GameObject::create("Aura");
    go->setActive(false);
    auto* handler = go->addComponent<InitAndLoopAudioHandler>();
    handler->LoopAudioSourceAndClips = record(go, 3);
    handler->LoopFadeIn = true;
    go->setActive(true);
    AudioSource* loop = handler->LoopAudioSourceAndClips.AudioSourceRef.get();
    // Kept to compare with the clip chosen at the second switch-on.
    AudioClip* first = loop->clip();
    stepSeconds(0.5f);
    go->setActive(false);
    EXPECT_FALSE(loop->isPlaying());
    // Taken after the switch-off. If the fade were still running, the volume would climb during
    // the next 0.3 s.
    const float stopped = loop->volume();
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(loop->volume(), stopped) << "the fade was cancelled";
    go->setActive(true);
    EXPECT_FLOAT_EQ(loop->volume(), 0);
    // The second choice must avoid the previous clip by rule. A free draw from three clips could
    // repeat it and fail this check now and then.
    EXPECT_NE(loop->clip(), first) << "a new loop clip";
}

TEST_F(SoundComponents, ManualEnableStartsOnlyAHandlerThatDoesNotStartOnItsOwn) {
    GameObject* go = GameObject::create("Aura");
    go->setActive(false);
    auto* handler = go->addComponent<InitAndLoopAudioHandler>();
    handler->LoopAudioSourceAndClips = record(go, 1);
    go->setActive(true);
    // The handler has already started by itself, so this call must leave it started.
    handler->ManualEnable();
    EXPECT_TRUE(handler->wasEnabled()) << "it started when switched on";
    GameObject* manualGo = GameObject::create("Manual");
    manualGo->setActive(false);
    auto* manual = manualGo->addComponent<InitAndLoopAudioHandler>();
    // With AutoEnable off, switching the object on does nothing, and ManualEnable is what starts
    // the loop.
    manual->AutoEnable = false;
    manual->LoopAudioSourceAndClips = record(manualGo, 1);
    manualGo->setActive(true);
    EXPECT_FALSE(manual->wasEnabled());
    manual->ManualEnable();
    EXPECT_TRUE(manual->wasEnabled());
    EXPECT_TRUE(manual->LoopAudioSourceAndClips.AudioSourceRef->isPlaying());
}

TEST_F(SoundComponents, AFireCracklesWithinTenUnitsOfTheHeroAndNeverInRain) {
    GameObject* hero = mission();
    GameObject* go = GameObject::create("Fire");
    go->setActive(false);
    auto* fire = go->addComponent<BurningTrashFXAndSoundHandler>();
    fire->FireAudioSourceAndClips = record(go, 2);
    go->setActive(true);
    // The fire woke at the origin and is moved afterwards, so the distance has to be measured
    // again in a later frame. 9.9 is just inside the ten units.
    go->transform()->setPosition(Vector3(9.9f, 0, 0));
    stepFrames(2);
    EXPECT_TRUE(fire->isCrackling());
    EXPECT_TRUE(fire->FireAudioSourceAndClips.AudioSourceRef->isPlaying());
    // The hero moves and the fire stays: 9.9 + 0.2 = 10.1 units apart, just outside. One frame is
    // enough to stop the crackle.
    hero->transform()->setPosition(Vector3(-0.2f, 0, 0));
    stepFrames(1);
    EXPECT_FALSE(fire->isCrackling());

    GameObject* rain = GameObject::create("Rain");
    // Set before the wet fire wakes. That fire stands at the origin, only 0.2 from the hero, so
    // distance cannot explain its silence and the rain must.
    LevelController::Instance()->rainObject = rain;
    GameObject* wet = GameObject::create("WetFire");
    wet->setActive(false);
    auto* flames = GameObject::create("Flames", wet->transform())->addComponent<ParticleSystem>();
    auto* wetFire = wet->addComponent<BurningTrashFXAndSoundHandler>();
    wetFire->FireParticleSystem = flames;
    wetFire->FireAudioSourceAndClips = record(wet, 1);
    wet->setActive(true);
    stepFrames(2);
    EXPECT_TRUE(wetFire->isRaining());
    EXPECT_FALSE(wetFire->isCrackling());
    // Rain also stops the flames from emitting, not just the sound.
    EXPECT_FALSE(flames->emission.enabled);
}

TEST_F(SoundComponents, ADistanceSourceGlidesTowardsItsTargetAndMutesAtOnceWithSoundOff) {
    GameObject* hero = mission();
    hero->transform()->setPosition(Vector3(2.5f, 0, 0));
    GameObject* go = GameObject::create("Machine");
    auto* source = go->addComponent<AudioSource>();
    source->setClip(clips[0].get());
    source->loop = true;
    source->play();
    // Starting from silence leaves a long way to the target, so a glide can be told from a jump.
    source->setVolume(0);
    auto* follow = go->addComponent<ChangeAudioSourceVolumeOnPlayerDistance>();
    follow->AudioSourceToAlterVolume = source;
    follow->ParentTransform = go->transform();
    stepFrames(2);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 0.2f) << "a glide, not a jump";
    stepSeconds(8);
    // The hero stands 2.5 units away, and 0.75 matches a linear fall over ten units: 1 - 2.5 / 10.
    // Eight seconds let the glide settle.
    EXPECT_NEAR(source->volume(), 0.75f, 0.01f);
    // Effects off, music on. Unlike a change of distance, this must silence the source within one
    // frame, with no glide.
    GameData::Instance()->setSoundOptions(false, true);
    stepFrames(1);
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(SoundComponents, AnSfxGuardedSourceFollowsTheSwitchWithinASecondOfRealTime) {
    GameData::Instance()->setSoundOptions(false, true);
    GameObject* go = GameObject::create("Guarded");
    go->setActive(false);
    auto* source = go->addComponent<AudioSource>();
    auto* guard = go->addComponent<TurnOffAudioSourceIfSfxAreOff>();
    guard->AudioSourceReference = source;
    guard->ConstantCheck = true;
    // Effects are already off, so the guard disables the source as it wakes, before a frame has
    // passed.
    go->setActive(true);
    EXPECT_FALSE(source->enabled());
    GameData::Instance()->setSoundOptions(true, true);
    // Game time is frozen, so the repeated check has to count real seconds. The 1.1 s step leaves
    // room for one check a second.
    Time::setTimeScale(0);
    stepSeconds(1.1f);
    EXPECT_TRUE(source->enabled());
}

TEST_F(SoundComponents, ARandomSoundOnEnableNeverStartsWithClipZeroNorRepeats) {
    GameObject* go = GameObject::create("Door");
    go->setActive(false);
    auto* player = go->addComponent<PlayRandomSoundOnEnable>();
    player->AudioSourceAndClipsToPlayOnEnable = record(go, 2);
    go->setActive(true);
    stepFrames(1);
    // With two clips and index 0 barred from the first pick, only index 1 is left, so the result
    // is certain despite the random choice.
    EXPECT_EQ(player->lastSoundId(), 1);
    int previous = player->lastSoundId();
    for (int i = 0; i < 6; ++i) {
        go->setActive(false);
        go->setActive(true);
        stepFrames(1);
        // Two clips without a repeat must alternate: 1, 0, 1, 0 and so on. Index 0 is therefore
        // allowed again after the first pick.
        EXPECT_NE(player->lastSoundId(), previous);
        previous = player->lastSoundId();
    }
}

TEST_F(SoundComponents, ARandomSoundWithoutClipsOrSourceIsSilentAndADelayWaitsGameTime) {
    GameObject* go = GameObject::create("Empty");
    go->setActive(false);
    auto* player = go->addComponent<PlayRandomSoundOnEnable>();
    // The source exists but its clip list is empty, so picking a clip must be skipped and not
    // index into nothing.
    player->AudioSourceAndClipsToPlayOnEnable = record(go, 0);
    go->setActive(true);
    stepFrames(2);
    EXPECT_FALSE(go->getComponent<AudioSource>()->isPlaying());

    GameObject* late = GameObject::create("Late");
    late->setActive(false);
    auto* delayed = late->addComponent<PlayRandomSoundOnEnable>();
    delayed->AudioSourceAndClipsToPlayOnEnable = record(late, 1);
    delayed->StartDelay = 0.5f;
    late->setActive(true);
    // The two steps of 0.3 s straddle the 0.5 s delay: silent at 0.3, playing by 0.6.
    stepSeconds(0.3f);
    EXPECT_FALSE(late->getComponent<AudioSource>()->isPlaying());
    stepSeconds(0.3f);
    EXPECT_TRUE(late->getComponent<AudioSource>()->isPlaying());
}

TEST_F(SoundComponents, AnAnimationEventActsOnEveryMatchingElementButMutedOnes) {
    GameObject* model = GameObject::create("Model");
    auto* mapper = model->addComponent<AnimationEventToSoundMapper>();
    auto* engineSound = model->addComponent<AudioSource>();
    engineSound->setClip(clips[0].get());
    engineSound->loop = true;
    auto* hum = model->addComponent<AudioSource>();
    hum->setClip(clips[1].get());
    hum->loop = true;
    hum->play();
    // The fields are, in order: muted, event name, sound id, source, and whether the source is
    // started or stopped.
    AnimationEventToSoundMappingElement start{false, "step", SoundIds::SOUND_NONE, engineSound, true};
    AnimationEventToSoundMappingElement stop{false, "step", SoundIds::SOUND_NONE, hum, false};
    AnimationEventToSoundMappingElement byId{false, "step", SoundIds::SOUND_ITEM_COLLECT, {}, false};
    AnimationEventToSoundMappingElement muted{true, "step", SoundIds::SOUND_EXPLOSION, {}, false};
    // Neither an id nor a source: it matches the event, yet must do nothing.
    AnimationEventToSoundMappingElement nothing{false, "step", SoundIds::SOUND_NONE, {}, false};
    mapper->SoundEvents = {start, stop, byId, muted, nothing};
    // The test compares the difference in this count, so sounds played earlier do not matter.
    const size_t before = playedSounds();
    mapper->SoundAnimationEvent("Step");
    EXPECT_FALSE(engineSound->isPlaying()) << "names match exactly";
    mapper->SoundAnimationEvent("step");
    EXPECT_TRUE(engineSound->isPlaying()) << "the flag set starts the source";
    EXPECT_FALSE(hum->isPlaying()) << "the flag clear stops it";
    // Three elements change something, but only byId goes through the counted sound service.
    // Starting engineSound directly does not raise the count.
    EXPECT_EQ(playedSounds() - before, 1u) << "only the unmuted id plays";
}

TEST_F(SoundComponents, PlayMusicWaitsItsDelayOnRealTimeAndFadesOutWhenSwitchedOff) {
    GameObject* go = GameObject::create("Screen");
    go->setActive(false);
    auto* music = go->addComponent<PlayMusic>();
    music->music = clips[2].get();
    music->delay = 2;
    music->playOnEnableInsteadOfStart = true;
    music->fadeOutOnDisable = true;
    Time::setTimeScale(0);
    go->setActive(true);
    // The source exists as soon as the object is on, although it stays silent until the delay has
    // passed.
    AudioSource* first = music->source();
    ASSERT_NE(first, nullptr);
    stepSeconds(1.9f);
    EXPECT_FALSE(first->isPlaying());
    stepSeconds(0.2f);
    EXPECT_TRUE(first->isPlaying()) << "the delay runs while the game is paused";
    EXPECT_EQ(audio->musics().back().get(), first);
    go->setActive(false);
    // Time for the fade-out to finish. It has to go on while the object that started the music is
    // switched off.
    stepSeconds(0.6f);
    go->setActive(true);
    // The old source is left to its fade and not reused, so a restart cannot pull its volume up
    // again.
    EXPECT_NE(music->source(), first) << "every start makes its own source";
    EXPECT_FLOAT_EQ(first->volume(), 0);
}

TEST_F(SoundComponents, MusicStartedWhileMusicIsOffPlaysMutedAndTheSwitchUnmutesIt) {
    GameData::Instance()->setSoundOptions(true, false);
    GameObject* go = GameObject::create("Jingle");
    auto* music = go->addComponent<PlayMusic>();
    // The object is already active, so the clip arrives after the component is enabled. That works
    // because the default start waits for the first frame.
    music->music = clips[2].get();
    stepFrames(1);
    ASSERT_NE(music->source(), nullptr);
    // With music off the source is still made and started, only muted. If it were skipped, there
    // would be nothing to unmute later.
    EXPECT_TRUE(music->source()->mute);
    GameData::Instance()->setSoundOptions(true, true);
    // No frame is stepped in between, so changing the option must reach the running source
    // directly.
    EXPECT_FALSE(music->source()->mute);
}

} // namespace
} // namespace hm::game
