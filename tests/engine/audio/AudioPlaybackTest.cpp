/*
 * Drives audio playback from AudioSource::play() down to the mixed samples, mostly without a sound
 * device: tests step the engine in frames of 0.02 s and compare clip time, live voice counts and
 * left and right gains with values worked out by hand. The main fixture owns the clips and hands
 * raw pointers to the sources, while the voices live in the engine's AudioSystem, where tests look
 * them up by id. Some tests call settingsFor() or mix() directly instead of stepping. A second
 * fixture picks the SDL back end before the engine starts, so a device thread ends the voices.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Clips are held by the fixture object itself, and GoogleTest destroys that only after TearDown()
// has run, so the raw pointers given to sources stay valid through the engine's shutdown.
class AudioPlayback : public test::EngineFixture {
 protected:
  AudioSource* makeSource(AudioClip* clip, const std::string& name = "Speaker") {
    GameObject* go = GameObject::create(name);
    auto* s = go->addComponent<AudioSource>();
    // Sound must start only when a test calls play(); otherwise the voice counts and ids checked
    // below would include voices the test did not ask for.
    s->playOnAwake = false;
    s->setClip(clip);
    return s;
  }
  // Growing the vector moves the unique_ptrs, not the clips they point to, so pointers returned
  // earlier survive later calls.
  AudioClip* keep(std::unique_ptr<AudioClip> c) {
    clips.push_back(std::move(c));
    return clips.back().get();
  }
  AudioClip* tone(float seconds) { return keep(AudioSynth::tone("Beep", Waveform::Sine, 440, seconds)); }
  // Samples are interleaved, hence frames * channels values. At 22050 Hz, 22050 frames make one
  // second. A flat signal lets the mixing test read the gain straight off the output.
  AudioClip* constant(float value, int frames, int channels = 1) {
    return keep(AudioClip::fromSamples("Const", std::vector<float>(static_cast<size_t>(frames * channels), value),
                                       channels, 22050));
  }
  AudioSystem& audio() { return engine->service<AudioSystem>(); }
  std::vector<std::unique_ptr<AudioClip>> clips;
};

TEST_F(AudioPlayback, HeadlessEnginesUseTheNullBackEnd) { EXPECT_STREQ(audio().backendName(), "null"); }

TEST_F(AudioPlayback, IsPlayingEndsWhenTheClipHasRunOut) {
  AudioSource* s = makeSource(tone(0.5f));
  s->play();
  EXPECT_TRUE(s->isPlaying());
  stepFrames(24);
  EXPECT_TRUE(s->isPlaying());
  // 24 frames x 0.02 s = 0.48 s, one frame short of the 0.5 s clip.
  EXPECT_NEAR(s->time(), 0.48f, 1e-4f);
  stepFrames(1);  // 25 frames of 0.02 s: the clip is over
  EXPECT_FALSE(s->isPlaying());
  // The voice may outlast isPlaying() by a frame, so the count is checked one step later.
  stepFrames(1);
  EXPECT_EQ(audio().voices().voiceCount(), 0u) << "ended voices are let go";
}

TEST_F(AudioPlayback, PitchLoopAndStartTimeChangeWhenItEnds) {
  struct Case {
    float pitch;
    bool loop;
    float startAt;
    int framesPlaying;  // -1: never ends
  };
  // Frames needed = (0.5 - startAt) / pitch / 0.02, rounded up. Pitch 2 gives 0.25 s or 12.5
  // frames, so the 13th ends it; starting at 0.3 leaves 0.2 s, which is 10 frames.
  const Case cases[] = {{1.0f, false, 0.0f, 25}, {2.0f, false, 0.0f, 13}, {0.5f, false, 0.0f, 50},
                        {1.0f, false, 0.3f, 10}, {1.0f, true, 0.0f, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch) + " loop " + std::to_string(c.loop));
    AudioSource* s = makeSource(tone(0.5f));
    s->setPitch(c.pitch);
    s->loop = c.loop;
    s->setTime(c.startAt);
    s->play();
    int frames = 0;
    // The cap of 200 frames (4 s) keeps the looping case from running forever; reaching it is what
    // proves the loop.
    while (s->isPlaying() && frames < 200) {
      stepFrames(1);
      ++frames;
    }
    if (c.framesPlaying < 0) {
      EXPECT_EQ(frames, 200);
      EXPECT_LT(s->time(), 0.5f) << "a looping clip wraps its time";
    } else {
      EXPECT_EQ(frames, c.framesPlaying);
    }
    // Destroyed at once, so that no source from one case is still around in the next.
    destroyImmediate(s->gameObject());
  }
}

TEST_F(AudioPlayback, PauseHoldsTheClipWhereItIs) {
  AudioSource* s = makeSource(tone(0.5f));
  s->play();
  stepFrames(10);
  s->pause();
  EXPECT_FALSE(s->isPlaying());
  // 50 frames are 1 s, twice the clip's length: had time gone on while paused, the clip would be
  // over. It resumes at 0.2 s with 0.3 s left, which is the 15 frames stepped below.
  stepFrames(50);
  EXPECT_NEAR(s->time(), 0.2f, 1e-4f);
  s->unPause();
  EXPECT_TRUE(s->isPlaying());
  stepFrames(14);
  EXPECT_TRUE(s->isPlaying());
  stepFrames(1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioPlayback, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
  GameObject::create("Camera")->addComponent<AudioListener>();
  AudioSource* music = makeSource(tone(0.5f), "Music");
  AudioSource* ui = makeSource(tone(0.5f), "UI");
  ui->ignoreListenerPause = true;
  music->play();
  ui->play();
  AudioListener::setPause(true);
  EXPECT_TRUE(AudioListener::pause());
  // 30 frames (0.6 s) outlast the 0.5 s clips, so the source that ignores the pause finishes while
  // the other has not moved.
  stepFrames(30);
  // Unlike pause() on the source itself, a listener pause leaves isPlaying() true: the voice is
  // held, not stopped.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.0f, 1e-6f);
  EXPECT_FALSE(ui->isPlaying());
  AudioListener::setPause(false);
  stepFrames(25);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioPlayback, OneShotsPlayOverTheMainClipAndStopStopsAll) {
  AudioSource* s = makeSource(tone(2.0f));
  AudioClip* shot = tone(0.1f);
  s->loop = true;
  s->play();
  s->playOneShot(shot, 0.5f);
  s->playOneShot(shot);
  // One voice for the looping main clip and one for each one-shot; the second shot doesn't replace
  // the first.
  EXPECT_EQ(audio().voices().voiceCount(), 3u);
  // 6 frames are 0.12 s, just past the 0.1 s shots, so only the looping voice is left.
  stepFrames(6);
  EXPECT_EQ(audio().voices().voiceCount(), 1u);
  EXPECT_TRUE(s->isPlaying());
  s->playOneShot(shot);
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio().voices().voiceCount(), 0u);

  s->playOneShot(nullptr);
  EXPECT_TRUE(log->contains("PlayOneShot was called with a null audio clip", LogType::Warning));
  AudioSource* quiet = makeSource(shot);
  // Stopping a source that has never played must do no harm; the one-shot started on it afterwards
  // still sounds.
  quiet->stop();
  s->setClip(nullptr);
  quiet->playOneShot(shot);
  EXPECT_TRUE(quiet->isPlaying()) << "a one-shot alone counts as playing";
}

TEST_F(AudioPlayback, DisabledSourcesDoNotPlayAndDisablingStops) {
  AudioSource* s = makeSource(tone(1.0f));
  s->play();
  s->setEnabled(false);
  // No frame is stepped in between: disabling ends the voice at once, not at the next update.
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio().voices().voiceCount(), 0u);
  s->play();
  EXPECT_TRUE(log->contains("Can not play a disabled audio source", LogType::Warning));
  EXPECT_EQ(audio().voices().voiceCount(), 0u);

  s->setEnabled(true);
  s->play();
  // destroy() takes effect later than destroyImmediate(), so a frame is stepped before the voices
  // are counted.
  destroy(s->gameObject());
  stepFrames(1);
  EXPECT_EQ(audio().voices().voiceCount(), 0u) << "a destroyed source takes its voices with it";
}

// Only sounding sources are visited each frame: a source whose voices ended, that was switched off
// and on, or that sounds again through a one-shot is followed again from its next sound on.
TEST_F(AudioPlayback, ASourceThatFellSilentIsFollowedAgainWhenItSoundsAgain) {
  AudioClip* shortTone = tone(0.1f);
  AudioSource* s = makeSource(shortTone);
  // Reads the gain last sent to the voice, not the source's own volume. A voice that has ended has
  // no settings, so the lookup itself is an expectation.
  auto gainOf = [&](int id) {
    VoiceSettings v;
    EXPECT_TRUE(audio().voices().getSettings(id, v)) << "voice " << id;
    return v.gainLeft;
  };
  // Two different volumes in a row show that the source is visited each frame; a single match
  // could be left over from play(). This uses up 2 frames, 0.04 s of the 0.1 s clip.
  auto followsVolume = [&](int id) {
    for (float volume : {0.5f, 0.25f}) {
      s->setVolume(volume);
      stepFrames(1);
      EXPECT_NEAR(gainOf(id), volume, 1e-6f);
    }
  };
  int lastClip = 0;
  // The second round matters most: by then the source has gone silent once and must be picked up
  // again by play().
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    s->setVolume(1.0f);
    s->play();
    lastClip = s->mainVoiceId();
    followsVolume(s->mainVoiceId());
    stepFrames(10);
    EXPECT_FALSE(s->isPlaying()) << "the clip ran out";
    EXPECT_EQ(audio().voices().voiceCount(), 0u);
  }
  // A one-shot alone (voice ids are handed out in turn: it takes the one after the last clip's).
  s->setVolume(1.0f);
  s->playOneShot(shortTone);
  ASSERT_EQ(audio().voices().voiceCount(), 1u);
  // The source has no main clip running here, so its one-shot's id can't come from mainVoiceId()
  // and is worked out from the last one. Starting another voice in between would break this sum.
  followsVolume(lastClip + 1);
  stepFrames(10);
  EXPECT_EQ(audio().voices().voiceCount(), 0u);
  s->setEnabled(false);
  s->setEnabled(true);
  s->setVolume(1.0f);
  s->play();
  followsVolume(s->mainVoiceId());
  // Switched off while sounding and on again.
  s->setEnabled(false);
  s->setEnabled(true);
  s->setVolume(1.0f);
  s->play();
  followsVolume(s->mainVoiceId());
}

TEST_F(AudioPlayback, ACopyOfAPlayingSourceStartsSilentWithTheSameSettings) {
  AudioSource* s = makeSource(tone(1.0f));
  s->setVolume(0.3f);
  s->loop = true;
  s->play();
  GameObject* copy = instantiate(s->gameObject());
  auto* c = copy->getComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_EQ(c->clip(), s->clip());
  EXPECT_FLOAT_EQ(c->volume(), 0.3f);
  EXPECT_TRUE(c->loop);
  c->stop();
  EXPECT_TRUE(s->isPlaying()) << "stopping the copy leaves the original's voice alone";
}

TEST_F(AudioPlayback, PlayOnAwakePlaysWhenEnabled) {
  AudioClip* clip = tone(1.0f);
  GameObject* go = GameObject::create("Ambient");
  // The source is added while its object is inactive, so the clip can be set before anything is
  // enabled. Activating the object then starts playback, with playOnAwake left at its default.
  go->setActive(false);
  auto* s = go->addComponent<AudioSource>();
  s->setClip(clip);
  go->setActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioPlayback, ClipAtPointCleansUpAfterItself) {
  AudioClip* clip = tone(0.2f);
  AudioSource::playClipAtPoint(clip, {1, 2, 3});
  GameObject* tmp = GameObject::find("One shot audio");
  ASSERT_NE(tmp, nullptr);
  EXPECT_EQ(tmp->transform()->position(), Vector3(1, 2, 3));
  // The raw pointer dangles once the temporary object is destroyed; the Ref turns false instead,
  // so it can be tested after the 0.4 s step.
  Ref<GameObject> alive = tmp;
  EXPECT_TRUE(tmp->getComponent<AudioSource>()->isPlaying());
  stepFrames(20);
  EXPECT_FALSE(alive);
}

TEST_F(AudioPlayback, VolumeMuteListenerVolumeAndMixerGroupMakeTheGain) {
  auto mixer = AudioMixer::createDefault();
  AudioSource* s = makeSource(constant(0.5f, 22050));
  s->setVolume(0.8f);
  // Computes the gain on request, so no voice has to play and no frame has to pass between
  // changes.
  auto gain = [&] { return audio().settingsFor(*s, 1.0f, false).gainLeft; };
  EXPECT_NEAR(gain(), 0.8f, 1e-6f);
  s->setOutputAudioMixerGroup(mixer->findMatchingGroups("SFX").at(0));
  // -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5, so 0.8 becomes 0.4. The listener volume of
  // 0.5 below halves that again to 0.2.
  mixer->setFloat("SfxVolume", -6.0206f);
  EXPECT_NEAR(gain(), 0.4f, 1e-4f);
  mixer->setFloat("MuteSfx", -80.0f);
  EXPECT_FLOAT_EQ(gain(), 0.0f);
  mixer->clearFloat("MuteSfx");
  AudioListener::setVolume(0.5f);
  EXPECT_NEAR(gain(), 0.2f, 1e-4f);
  s->mute = true;
  EXPECT_FLOAT_EQ(gain(), 0.0f);
  s->mute = false;
  // Without the group its factor of 0.5 drops out: 0.8 x listener 0.5 = 0.4.
  mixer.reset();
  EXPECT_EQ(s->outputAudioMixerGroup(), nullptr) << "a group dies with its mixer";
  EXPECT_NEAR(gain(), 0.4f, 1e-4f);
  EXPECT_NEAR(audio().settingsFor(*s, 0.5f, false).gainLeft, 0.2f, 1e-4f) << "one-shot volume scale";
}

TEST_F(AudioPlayback, MixedOutputCarriesTheSamplesAtTheirGains) {
  AudioSource* s = makeSource(constant(0.5f, 1000));
  s->setVolume(0.5f);
  s->play();
  std::vector<float> out(2 * 64, 0.0f);
  // Called by hand in place of a device. The output rate equals the clip's, so samples come
  // through unresampled: 0.5 x volume 0.5 = 0.25. A mono clip lands on both sides of the
  // interleaved buffer, and out[126] is the left side of the last frame, 63.
  audio().voices().mix(out.data(), 64, 22050);
  EXPECT_NEAR(out[0], 0.25f, 1e-5f);
  EXPECT_NEAR(out[1], 0.25f, 1e-5f);
  EXPECT_NEAR(out[126], 0.25f, 1e-5f);

  // Stereo clips keep their sides; the voice stops at the clip's end inside a buffer.
  std::vector<float> lr;
  for (int i = 0; i < 10; ++i) {
    lr.push_back(0.1f);
    lr.push_back(-0.1f);
  }
  AudioSource* st = makeSource(keep(AudioClip::fromSamples("LR", lr, 2, 22050)), "Stereo");
  // The first source still has samples left and would be added to the stereo clip's output.
  s->stop();
  st->play();
  std::vector<float> buf(2 * 32, 0.0f);
  audio().voices().mix(buf.data(), 32, 22050);
  EXPECT_NEAR(buf[0], 0.1f, 1e-5f);
  EXPECT_NEAR(buf[1], -0.1f, 1e-5f);
  // The clip has 10 frames and the buffer 32, so frame 20 lies past the end. mix() alone ends the
  // voice; no engine frame is stepped before isPlaying() is read.
  EXPECT_FLOAT_EQ(buf[2 * 20], 0.0f) << "nothing after the last frame";
  EXPECT_FALSE(st->isPlaying());
}

TEST_F(AudioPlayback, DistanceRolloffAndPanTable) {
  GameObject* cam = GameObject::create("Camera");
  cam->addComponent<AudioListener>();
  AudioSource* s = makeSource(constant(0.5f, 100));
  s->setSpatialBlend(1.0f);
  // The custom curve runs over distance / maxDistance: at 2.5 of 10 it is read at 0.25 and gives
  // 0.75.
  AnimationCurve falloff = AnimationCurve::linear(0, 1, 1, 0);
  s->setCustomCurve(AudioSourceCurveType::CustomRolloff, falloff);
  struct Case {
    AudioRolloffMode mode;
    float minD, maxD;
    Vector3 at;
    float left, right;
  };
  // Logarithmic is minDistance / distance, held at 1 inside the minimum and frozen past the
  // maximum: 1 / 2 = 0.5, and both 10 and 40 give 0.1. Linear falls to zero: (11 - 6) / (11 - 1) =
  // 0.5. The last two rows sit at the minimum distance, so they show pan alone.
  const Case cases[] = {
      {AudioRolloffMode::Logarithmic, 1, 10, {0, 0, 0.5f}, 1.0f, 1.0f},
      {AudioRolloffMode::Logarithmic, 1, 10, {0, 0, 2}, 0.5f, 0.5f},
      {AudioRolloffMode::Logarithmic, 1, 10, {0, 0, 10}, 0.1f, 0.1f},
      {AudioRolloffMode::Logarithmic, 1, 10, {0, 0, 40}, 0.1f, 0.1f},
      {AudioRolloffMode::Linear, 1, 11, {0, 0, 6}, 0.5f, 0.5f},
      {AudioRolloffMode::Linear, 1, 11, {0, 0, 12}, 0.0f, 0.0f},
      {AudioRolloffMode::Custom, 1, 10, {0, 0, 2.5f}, 0.75f, 0.75f},
      {AudioRolloffMode::Logarithmic, 5, 10, {5, 0, 0}, 0.0f, 1.0f},
      {AudioRolloffMode::Logarithmic, 5, 10, {-5, 0, 0}, 1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    s->rolloffMode = c.mode;
    s->minDistance = c.minD;
    s->maxDistance = c.maxD;
    s->transform()->setPosition(c.at);
    VoiceSettings v = audio().settingsFor(*s, 1.0f, false);
    EXPECT_NEAR(v.gainLeft, c.left, 1e-4f) << "mode " << static_cast<int>(c.mode) << " at " << c.at.x << "," << c.at.z;
    EXPECT_NEAR(v.gainRight, c.right, 1e-4f) << "mode " << static_cast<int>(c.mode) << " at " << c.at.x << "," << c.at.z;
  }
  // Half 3D: half the distance loss and half the pan.
  s->setSpatialBlend(0.5f);
  s->rolloffMode = AudioRolloffMode::Logarithmic;
  s->minDistance = 1;
  s->transform()->setPosition({2, 0, 0});
  // Full 3D at distance 2 would give 0.5, so half blend gives (1 + 0.5) / 2 = 0.75. The far ear's
  // pan goes from 0 to 0.5, giving 0.375.
  VoiceSettings v = audio().settingsFor(*s, 1.0f, false);
  EXPECT_NEAR(v.gainRight, 0.75f, 1e-4f);
  EXPECT_NEAR(v.gainLeft, 0.375f, 1e-4f);
  // The listener turned round hears it on the other side.
  cam->transform()->setEulerAngles({0, 180, 0});
  v = audio().settingsFor(*s, 1.0f, false);
  EXPECT_NEAR(v.gainLeft, 0.75f, 1e-4f);
}

TEST_F(AudioPlayback, TooManyVoicesSilenceTheLeastImportant) {
  AudioClip* clip = tone(5.0f);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < AudioSystem::kMaxAudibleVoices + 8; ++i) {
    AudioSource* s = makeSource(clip, "S" + std::to_string(i));
    // A higher number means less important. The weak ones are created first, so the order of
    // joining can't explain why exactly those 8 are silenced.
    s->priority = i < 8 ? 250 : 128;
    s->play();
    sources.push_back(s);
  }
  stepFrames(1);
  for (size_t i = 0; i < sources.size(); ++i) {
    VoiceSettings v;
    ASSERT_TRUE(audio().voices().getSettings(sources[i]->mainVoiceId(), v));
    // Silenced means a gain of exactly zero on a voice that still exists.
    EXPECT_EQ(v.gainLeft == 0.0f, i < 8) << "source " << i;
    EXPECT_TRUE(sources[i]->isPlaying()) << "a silenced voice keeps its time";
  }
}

// Equally important and equally loud: the voices beyond the limit are the ones whose sources
// joined last, the same every frame (no flicker between equals).
TEST_F(AudioPlayback, AmongEqualVoicesTheLatestSourcesAreSilenced) {
  AudioClip* clip = tone(5.0f);
  std::vector<AudioSource*> sources;
  const int extra = 5;
  for (int i = 0; i < AudioSystem::kMaxAudibleVoices + extra; ++i) {
    AudioSource* s = makeSource(clip, "E" + std::to_string(i));
    // A louder one late in the list pushes out one more of the equals.
    s->setVolume(i == AudioSystem::kMaxAudibleVoices + 2 ? 1.0f : 0.5f);
    s->play();
    sources.push_back(s);
  }
  for (int frame = 0; frame < 3; ++frame) {
    stepFrames(1);
    for (size_t i = 0; i < sources.size(); ++i) {
      VoiceSettings v;
      ASSERT_TRUE(audio().voices().getSettings(sources[i]->mainVoiceId(), v));
      const bool loud = i == AudioSystem::kMaxAudibleVoices + 2;
      // The loud source takes one of the kMaxAudibleVoices places, leaving one fewer for the
      // equals. That silences 5 sources: every equal from index kMaxAudibleVoices - 1 on.
      const bool silenced = !loud && i >= static_cast<size_t>(AudioSystem::kMaxAudibleVoices - 1);
      EXPECT_EQ(v.gainLeft == 0.0f, silenced) << "frame " << frame << " source " << i;
    }
  }
}

TEST_F(AudioPlayback, ClipsLoadFromWavContentOnceAndMissingOnesAreReported) {
  auto root = dataDir / "content";
  std::filesystem::create_directories(root / "resources" / "Audio");
  {
    // 0.1 s of 8-bit mono at 8 kHz.
    std::string body = "WAVEfmt ";
    // Writes the n low bytes of v, lowest first, as WAV's little-endian fields need.
    auto put = [&](std::uint32_t v, int n) {
      for (int i = 0; i < n; ++i) body += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(8000, 4);
    put(1, 2);
    put(8, 2);
    body += "data";
    put(800, 4);
    // 8-bit WAV samples are unsigned with 0x80 as the midpoint, so this is silence. 800 samples at
    // 8000 Hz make the 0.1 s checked below.
    body += std::string(800, '\x80');
    std::ofstream f(root / "resources" / "Audio" / "Click.wav", std::ios::binary);
    f << "RIFF";
    // The RIFF size counts everything after itself, "WAVE" included.
    std::uint32_t n = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) f << static_cast<char>((n >> (8 * i)) & 0xFF);
    f << body;
  }
  std::string previous = Resources::contentRoot();
  Resources::setContentRoot(root.string());
  AudioClip* a = AudioClip::load("Audio/Click");
  AudioClip* b = AudioClip::load("Audio/Click");
  AudioClip* missing = AudioClip::load("Audio/Nope");
  // The content root is shared state, so it is put back before the first ASSERT, which would leave
  // the test early on failure.
  Resources::setContentRoot(previous);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->name(), "Click");
  EXPECT_FLOAT_EQ(a->length(), 0.1f);
  EXPECT_EQ(missing, nullptr);
  EXPECT_TRUE(log->containsError("Audio clip 'Audio/Nope' not found"));

  // A registered factory serves load() with no file behind the name; release() passes the clip's
  // ownership on to the Object pointer.
  Resources::registerAsset("Audio/Synth/Laser", [] {
    return std::unique_ptr<Object>(AudioSynth::sweep("Laser", Waveform::Saw, 1800, 300, 0.2f).release());
  });
  AudioClip* laser = AudioClip::load("Audio/Synth/Laser");
  ASSERT_NE(laser, nullptr);
  EXPECT_NEAR(laser->length(), 0.2f, 1e-4f);
}

TEST(AudioSynthesis, ClipsAreDeterministicAndBounded) {
  auto a = AudioSynth::noiseBurst("Boom", 0.3f, 0.8f, 6.0f, 0.3f, 7);
  auto b = AudioSynth::noiseBurst("Boom", 0.3f, 0.8f, 6.0f, 0.3f, 7);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->sampleData()->data, b->sampleData()->data);
  auto jingle = AudioSynth::sequence("Win", Waveform::Triangle,
                                     {AudioSynth::noteFrequency(72), 0, AudioSynth::noteFrequency(76)}, 0.1f);
  ASSERT_NE(jingle, nullptr);
  // Three steps of 0.1 s: the entry with frequency 0 takes up its time like a note.
  EXPECT_NEAR(jingle->length(), 0.3f, 1e-3f);
  for (const auto& clip : {a.get(), jingle.get()}) {
    float peak = 0;
    for (float v : clip->sampleData()->data) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
  }
  EXPECT_FLOAT_EQ(AudioSynth::noteFrequency(69), 440.0f);
  // Captures from here on, so the count of 2 covers just the two refused tones.
  test::LogCapture log;
  EXPECT_EQ(AudioSynth::tone("Bad", Waveform::Sine, 440, -1), nullptr);
  EXPECT_EQ(AudioSynth::tone("Bad", Waveform::Sine, 20000, 1), nullptr);
  EXPECT_EQ(log.count(LogType::Error), 2u);
}

// The device path, on SDL's dummy driver: a real callback thread with no sound card.
class SdlAudio : public test::EngineFixture {
 protected:
  // The driver variable and the back end choice must be set before the base SetUp(), which brings
  // up the engine that reads them. TearDown() undoes them once the engine is gone, so later tests
  // get the automatic choice again.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::setBackendChoice(AudioBackendKind::Sdl);
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    AudioSystem::setBackendChoice(AudioBackendKind::Automatic);
    ::unsetenv("SDL_AUDIODRIVER");
  }
};

TEST_F(SdlAudio, DeviceThreadMixesAndEndsVoices) {
  AudioSystem& audio = engine->service<AudioSystem>();
  if (std::string(audio.backendName()) != "sdl") GTEST_SKIP() << "SDL's dummy audio driver is not available here";
  auto clip = AudioSynth::tone("Beep", Waveform::Sine, 440, 0.1f);
  GameObject* go = GameObject::create("Speaker");
  auto* s = go->addComponent<AudioSource>();
  s->playOnAwake = false;
  s->setClip(clip.get());
  s->play();
  EXPECT_TRUE(s->isPlaying());
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The device thread runs in real time while stepFrames() advances engine time, hence the short
  // sleeps. The 5 s deadline turns a stuck device into a failed check instead of a hang.
  while (s->isPlaying() && std::chrono::steady_clock::now() < until) {
    stepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(s->isPlaying()) << "the device thread plays the clip to its end";
  // The cast holds because the test was skipped above unless the back end's name was "sdl".
  EXPECT_GT(static_cast<SdlAudioBackend&>(audio.backend()).framesMixed(), 0u);
}

}  // namespace
}  // namespace hm
