/*
 * Checks the sound service against a real audio system, mixer and sound table: pooled sources,
 * distance curves, pitch draws, periodic clean-up, music across scene loads, muting and logging. A
 * play call takes the next source from the row of its id, and the service appends that source to
 * sounds(), so tests find the latest play at the back of the list. The lists keep finished sources
 * until a clean-up pass, which runs on scaled game time. A second, smaller group tests the static
 * helpers that choose a clip and play it with random volume and pitch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "content/templates/Templates.h"
#include "engine/app/Files.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/SoundConfig.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/AudioSourceAndClips.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The authored sound table, the profile hub and the service, as the loading scene makes them.
class SoundService : public test::EngineFixture {
protected:
    // The order matters: templates and config tables come before GameData, and GameData before the
    // service, which reads the stored volumes. One frame then lets the service start. If the
    // instance is still null, the fatal assertion keeps the test body from running.
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the pitch draws the same on each run.
        Random::initState(7);
        content::registerTemplates();
        content::createConfigTables();
        GameObject::create("GameData")->addComponent<GameData>();
        content::createSoundService();
        stepFrames(1);
        audio = AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override {
        // Time scale is global; a test that left it at 0 would freeze the game time of the next
        // one.
        Time::setTimeScale(1);
        EngineFixture::TearDown();
    }

    // Measures how loud a source is at the listener, taking the louder of the two channels so that
    // left or right panning does not count as a loss. Dividing by the group gain leaves only the
    // effect of distance and source settings.
    float gainOf(AudioSource* source) {
        // Relative to the mixer group's gain, which follows the stored effects volume.
        const VoiceSettings v = engine->service<AudioSystem>().settingsFor(*source, 1.0f, false);
        const AudioMixerGroup* group = source->outputAudioMixerGroup();
        // A source without a group or mixer counts as unscaled.
        const float groupGain = group && group->audioMixer() ? group->audioMixer()->groupGain(group) : 1.0f;
        return std::max(v.gainLeft, v.gainRight) / groupGain;
    }

    AudioManager* audio = nullptr;
};

TEST_F(SoundService, PooledSourcesRotateSoAThirdPlayTakesTheFirstPlaysSource) {
    SoundSpecs* row = SoundConfig::getSpecs(SoundIds::SOUND_BUTTONS);
    ASSERT_NE(row, nullptr);
    // The rotation check below depends on this row having exactly two sources: plays one, two and
    // three use the first, the second and the first again.
    ASSERT_EQ(row->sources.size(), 2u);
    audio->playSound(SoundIds::SOUND_BUTTONS);
    audio->playSound(SoundIds::SOUND_BUTTONS);
    audio->playSound(SoundIds::SOUND_BUTTONS);
    // The list has one entry per play, not per source, so the reused source appears twice.
    ASSERT_EQ(audio->sounds().size(), 3u);
    EXPECT_NE(audio->sounds()[0].get(), audio->sounds()[1].get());
    EXPECT_EQ(audio->sounds()[0].get(), audio->sounds()[2].get());
    EXPECT_TRUE(audio->sounds()[2]->isPlaying());
}

TEST_F(SoundService, NoneAndUnknownIdsPlayNothing) {
    audio->playSound(SoundIds::SOUND_NONE);
    audio->playSoundAtPosition(SoundIds::SOUND_NONE, Vector3(1, 0, 1));
    // An id without a row in the table must be ignored by each of these calls, not only the
    // explicit SOUND_NONE.
    audio->playSound(static_cast<SoundIds>(999));
    audio->playMusic(static_cast<SoundIds>(999));
    audio->stopSound(static_cast<SoundIds>(999));
    EXPECT_TRUE(audio->sounds().empty());
    EXPECT_TRUE(audio->musics().empty());
}

TEST_F(SoundService, CleanUpRunsEveryFiveGameSecondsAndFreezesAtTimeScaleZero) {
    audio->playSound(SoundIds::SOUND_BUTTONS);  // a clip far shorter than 5 s
    ASSERT_EQ(audio->sounds().size(), 1u);
    Time::setTimeScale(0);
    // Twelve seconds of frames would cover two clean-up intervals if they counted, but at scale 0
    // no game time passes.
    stepSeconds(12);
    EXPECT_EQ(audio->sounds().size(), 1u) << "no clean-up while game time stands still";
    Time::setTimeScale(1);
    // Just over one interval of 5 s, so one pass has run and dropped the finished clip.
    stepSeconds(5.5f);
    EXPECT_TRUE(audio->sounds().empty());
}

TEST_F(SoundService, CleanUpKeepsSourcesThatStillPlay) {
    audio->playSoundLoop(SoundIds::SOUND_EXP_LOOP);
    // Long enough for a clean-up pass, which must spare the looping source.
    stepSeconds(5.5f);
    ASSERT_EQ(audio->sounds().size(), 1u);
    EXPECT_TRUE(audio->sounds()[0]->isPlaying());
    audio->stopSoundLoop(SoundIds::SOUND_EXP_LOOP);
    // Stopping does not remove the entry; it stays listed until a later pass, so index 0 is still
    // valid here. The loop flag is cleared along with the playback.
    EXPECT_FALSE(audio->sounds()[0]->isPlaying());
    EXPECT_FALSE(audio->sounds()[0]->loop);
}

TEST_F(SoundService, PositionalSoundsAreFullWithinSevenAndAHalfAndSilentBeyondForty) {
    GameObject* ears = GameObject::create("Ears");
    ears->addComponent<AudioListener>();
    struct Case {
        float distance;
        float low, high;
    };
    // Up to 7.5 units the gain is full and from 40 on it is practically zero. At 20 only a wide
    // band is checked, so the exact shape of the falloff may change without breaking the test.
    const Case cases[] = {{0, 0.999f, 1.0f}, {5, 0.999f, 1.0f}, {7.5f, 0.999f, 1.0f}, {20, 0.1f, 0.9f},
                          {40, 0.0f, 0.001f}, {60, 0.0f, 0.001f}};
    for (const Case& c : cases) {
        audio->playSoundAtPosition(SoundIds::SOUND_EXPLOSION, Vector3(c.distance, 0, 0));
        AudioSource* source = audio->sounds().back().get();
        ASSERT_NE(source, nullptr);
        const float gain = gainOf(source);
        EXPECT_GE(gain, c.low) << "at " << c.distance;
        EXPECT_LE(gain, c.high) << "at " << c.distance;
        EXPECT_FALSE(source->loop);
    }
}

TEST_F(SoundService, DefaultDistancesUseThePrebuiltCurvesOthersBuildTheirOwn) {
    // Passing 7.5 and 40 explicitly counts as the default pair and gets the shared curves.
    audio->playSoundAtPosition(SoundIds::SOUND_EXPLOSION, Vector3(3, 0, 0), 7.5f, 40);
    AudioSource* source = audio->sounds().back().get();
    EXPECT_EQ(source->getCustomCurve(AudioSourceCurveType::SpatialBlend).keys().size(),
              audio->spatialCurve().keys().size());
    EXPECT_FLOAT_EQ(source->getCustomCurve(AudioSourceCurveType::SpatialBlend)[1].time, 10);
    EXPECT_FLOAT_EQ(source->getCustomCurve(AudioSourceCurveType::CustomRolloff)[0].time, 7.5f);
    EXPECT_FLOAT_EQ(source->minDistance, 7.5f);
    EXPECT_FLOAT_EQ(source->maxDistance, 40);
    EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Custom);

    // Any other pair gets curves built for it, here for a minimum of 5 and a maximum of 20.
    audio->playSoundAtPosition(SoundIds::SOUND_EXPLOSION, Vector3(3, 0, 0), 5, 20);
    source = audio->sounds().back().get();
    const AnimationCurve& blend = source->getCustomCurve(AudioSourceCurveType::SpatialBlend);
    // The blend goes from 0, flat, at the listener to 0.8 at the minimum distance of 5 and is
    // fully positional from the maximum of 20 onwards.
    const float times[] = {0, 5, 10, 20, 40};
    const float values[] = {0, 0.8f, 0.9f, 1, 1};
    ASSERT_EQ(blend.length(), 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(blend[k].time, times[k]);
        EXPECT_FLOAT_EQ(blend[k].value, values[k]);
    }
    const AnimationCurve& rolloff = source->getCustomCurve(AudioSourceCurveType::CustomRolloff);
    // Two keys are enough for the rolloff: full volume at the minimum distance, silence at the
    // maximum.
    ASSERT_EQ(rolloff.length(), 2);
    EXPECT_FLOAT_EQ(rolloff[0].time, 5);
    EXPECT_FLOAT_EQ(rolloff[0].value, 1);
    EXPECT_FLOAT_EQ(rolloff[1].time, 20);
    EXPECT_FLOAT_EQ(rolloff[1].value, 0);
}

TEST_F(SoundService, AFlatPlayOnASourceUsedInTheWorldIsHeardEverywhere) {
    GameObject* ears = GameObject::create("Ears");
    ears->addComponent<AudioListener>();
    // A hundred units away is past the silent distance of 40, so a source that kept its world
    // settings would not be heard.
    ears->transform()->setPosition(Vector3(100, 0, 0));
    // Both sources of the row have been placed in the world, far from the listener.
    audio->playSoundAtPosition(SoundIds::SOUND_BUTTONS, Vector3(0, 0, 0));
    audio->playSoundAtPosition(SoundIds::SOUND_BUTTONS, Vector3(0, 0, 0));
    // With both sources of the row already used in the world, this third play must reuse one of
    // them and undo its positional settings.
    audio->playSound(SoundIds::SOUND_BUTTONS);
    EXPECT_GT(gainOf(audio->sounds().back().get()), 0.999f);
}

TEST_F(SoundService, PitchShiftRangesDrawAPitchAndAnEvenRangeLeavesItAlone) {
    SoundSpecs* row = SoundConfig::getSpecs(SoundIds::SOUND_BUTTONS);
    row->PitchShiftRangeFrom = 0.9f;
    row->PitchShiftRangeTo = 1.1f;
    // Twenty draws that all gave one value would leave a single element in the set.
    std::set<float> pitches;
    for (int i = 0; i < 20; ++i) {
        audio->playSound(SoundIds::SOUND_BUTTONS);
        const float pitch = audio->sounds().back()->pitch();
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
        pitches.insert(pitch);
    }
    EXPECT_GT(pitches.size(), 1u);

    row->PitchShiftRangeFrom = 1;
    row->PitchShiftRangeTo = 1;
    // The rotation decides which source plays next, so both get the marker pitch. A value of 0.5
    // differs from the range's 1, so overwriting it would show.
    for (const auto& source : row->sources) source->setPitch(0.5f);
    audio->playSound(SoundIds::SOUND_BUTTONS);
    EXPECT_FLOAT_EQ(audio->sounds().back()->pitch(), 0.5f);
}

TEST_F(SoundService, ASceneLoadStopsEffectsButNotMusic) {
    audio->playSoundLoop(SoundIds::SOUND_EXP_LOOP);
    // Kept as a pointer because the load empties the list. The pooled source itself outlives the
    // load and can still be asked whether it plays.
    AudioSource* effect = audio->sounds().back().get();
    GameObject* musicGo = GameObject::create("Music");
    // Without this the music object would go away with the old scene, and the test could not tell
    // a stopped track from a destroyed one.
    dontDestroyOnLoad(musicGo);
    auto* music = musicGo->addComponent<AudioSource>();
    music->setClip(AudioClip::load("Audio/Sounds/SOUND_EXP_LOOP"));
    music->loop = true;
    audio->playMusic(music);
    stepFrames(1);

    // An empty builder is enough; only the change of scene matters.
    SceneManager::registerScene("SoundServiceNext", [](Scene) {});
    SceneManager::loadScene("SoundServiceNext");
    stepFrames(1);
    EXPECT_TRUE(audio->sounds().empty());
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(audio->musics().size(), 1u);
}

TEST_F(SoundService, AMusicGoneWithItsSceneLeavesTheListOfMusics) {
    SceneManager::registerScene("SoundServiceLevel", [](Scene) {});
    // Each load destroys the previous level's music. If dead entries stayed, the list would grow
    // to 2 and then 3.
    for (int level = 0; level < 3; ++level) {
        SceneManager::loadScene("SoundServiceLevel");
        stepFrames(1);
        auto* music = GameObject::create("LevelMusic")->addComponent<AudioSource>();
        music->setClip(AudioClip::load("Audio/Sounds/SOUND_EXP_LOOP"));
        audio->playMusic(music);
        ASSERT_EQ(audio->musics().size(), 1u) << "level " << level;
        EXPECT_EQ(audio->musics().back().get(), music);
    }
}

TEST_F(SoundService, EffectsStartMutedWhileTheSoundSwitchIsOff) {
    GameData::Instance()->setSoundOptions(false, true);
    // The play is still recorded while effects are off, only muted. Switching them back on unmutes
    // the same source without a new play.
    audio->playSound(SoundIds::SOUND_BUTTONS);
    EXPECT_TRUE(audio->sounds().back()->mute);
    GameData::Instance()->setSoundOptions(true, true);
    EXPECT_FALSE(audio->sounds().back()->mute);
}

TEST_F(SoundService, ASecondServiceDestroysItselfAndTheFirstKeepsItsLists) {
    audio->playSound(SoundIds::SOUND_BUTTONS);
    GameObject* second = GameObject::create("AudioManager2");
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    const Ref<GameObject> secondRef(second);
    second->addComponent<AudioManager>();
    stepFrames(1);
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(audio->sounds().size(), 1u);
    EXPECT_FALSE(static_cast<bool>(secondRef)) << "the copy is gone";
}

TEST_F(SoundService, StartPushesTheStoredVolumesAndSwitchesIntoTheMixer) {
    AudioMixer* mixer = audio->AudioMixerRef.get();
    ASSERT_NE(mixer, nullptr);
    // Starts at a value other than the expected 0, so the check proves that the mixer really wrote
    // it.
    float db = 1;
    ASSERT_TRUE(mixer->getFloat("MuteSfx", db));
    EXPECT_FLOAT_EQ(db, 0);
    ASSERT_TRUE(mixer->getFloat("MsxVolume", db));
    // The expected value goes through the service's own conversion, so this checks that the stored
    // volume reached the mixer, not the formula.
    EXPECT_FLOAT_EQ(db, AudioManager::FloatToDb(GameData::Instance()->GetMsxVolume(), 30));
}

TEST_F(SoundService, LoggingRecordsEachPlayedIdOnceInBothFiles) {
    audio->SoundLogging = true;
    audio->playSound(SoundIds::SOUND_BUTTONS);
    audio->playSound(SoundIds::SOUND_BUTTONS);
    audio->playSoundAtPosition(SoundIds::SOUND_EXPLOSION, Vector3(0, 0, 0));
    // Three plays but two ids: a repeat is not added again, and the order is that of first use.
    ASSERT_EQ(audio->UsedSoundIds.size(), 2u);
    EXPECT_EQ(audio->UsedSoundIds[0], "SOUND_BUTTONS");
    EXPECT_EQ(audio->UsedSoundIds[1], "SOUND_EXPLOSION");
    const auto list = Files::readText((dataDir / "SoundsUsedList.txt").string());
    // Reading may yield nothing, so this must hold before the text is dereferenced below.
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, "SOUND_BUTTONS\nSOUND_EXPLOSION\n");
}

// ---------------------------------------------------------------------------------------------

class SourceAndClips : public test::EngineFixture {};

// RandomizeNextSound changes both indices through its parameters. With a single clip a repeat is
// unavoidable and the index must be 0; with two, never repeating the last one forces strict
// alternation.
TEST_F(SourceAndClips, OneClipAlwaysGivesZeroAndTwoClipsAlternate) {
    std::unique_ptr<AudioClip> a = AudioSynth::tone("a", Waveform::Sine, 440, 0.05f);
    std::unique_ptr<AudioClip> b = AudioSynth::tone("b", Waveform::Sine, 660, 0.05f);
    AudioSourceAndClips record;
    record.AudioClipsRef = {Ref<AudioClip>(a.get())};
    // Index 5 is out of range for one clip, so the check shows it is replaced and not reused.
    int next = 5, last = -1;
    for (int i = 0; i < 4; ++i) {
        AudioSourceAndClips::RandomizeNextSound(record, next, last);
        EXPECT_EQ(next, 0);
        EXPECT_EQ(last, 0);
    }
    record.AudioClipsRef.emplace_back(b.get());
    // Minus one means no clip has been played yet, so the next draw may be either clip. Only the
    // draws after it are predictable: 1 - previous turns 0 into 1 and 1 into 0.
    last = -1;
    AudioSourceAndClips::RandomizeNextSound(record, next, last);
    for (int i = 0; i < 10; ++i) {
        const int previous = next;
        AudioSourceAndClips::RandomizeNextSound(record, next, last);
        EXPECT_EQ(next, 1 - previous);
    }
}

TEST_F(SourceAndClips, PlaySoundDrawsVolumeAndPitchInTheirRanges) {
    // The clip is owned here and must outlive the record, which holds only a reference. At half a
    // second it is still playing when checked, as no frame passes.
    std::unique_ptr<AudioClip> a = AudioSynth::tone("a", Waveform::Sine, 440, 0.5f);
    auto* source = GameObject::create("S")->addComponent<AudioSource>();
    AudioSourceAndClips record;
    record.AudioSourceRef = source;
    record.AudioClipsRef = {Ref<AudioClip>(a.get())};
    record.MinVolumeRange = 0.2f;
    record.MaxVolumeRange = 0.4f;
    record.MinPitchRange = 0.8f;
    record.MaxPitchRange = 0.9f;
    int next = 0, last = -1;
    AudioSourceAndClips::PlaySound(record, next, last);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GE(source->volume(), 0.2f);
    EXPECT_LE(source->volume(), 0.4f);
    EXPECT_GE(source->pitch(), 0.8f);
    EXPECT_LE(source->pitch(), 0.9f);
    EXPECT_FALSE(source->loop) << "a one-shot";

    // The same source switches from one-shot to looping. With a single clip in the record, the
    // clip it holds is known.
    AudioSourceAndClips::PlaySoundLoop(record, next, last);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->clip(), a.get());
}

} // namespace
} // namespace hm::game
