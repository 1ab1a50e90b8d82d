#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

TEST(AudioMixerDecibels, DecibelsToLinearTable) {
  struct Case {
    float db;
    float linear;
  };
  const Case cases[] = {
      {0.0f, 1.0f},       {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-40.0f, 0.01f}, {-60.0f, 0.001f},
      {-80.0f, 0.0f},     {-100.0f, 0.0f},  {6.0206f, 2.0f}, {20.0f, 10.0f},  {35.0f, 10.0f},
      {-std::numeric_limits<float>::infinity(), 0.0f},       {std::nanf(""), 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(AudioMixer::decibelsToLinear(c.db), c.linear, 1e-4f * std::max(1.0f, c.linear)) << c.db << " dB";
}

TEST(AudioMixerDecibels, LinearToDecibelsTableAndRoundTrip) {
  struct Case {
    float linear;
    float db;
  };
  const Case cases[] = {{1.0f, 0.0f},     {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.0001f, -80.0f}, {0.00001f, -80.0f},
                        {0.0f, -80.0f},   {-1.0f, -80.0f},  {2.0f, 6.0206f}, {100.0f, 20.0f},  {std::nanf(""), -80.0f}};
  for (const auto& c : cases) EXPECT_NEAR(AudioMixer::linearToDecibels(c.linear), c.db, 1e-3f) << c.linear;
  for (float db = -79.0f; db <= 20.0f; db += 3.5f)
    EXPECT_NEAR(AudioMixer::linearToDecibels(AudioMixer::decibelsToLinear(db)), db, 1e-3f) << db;
}

class AudioMixerGroups : public test::EngineFixture {};

TEST_F(AudioMixerGroups, DefaultMixerExposesTheGameParametersOnItsGroups) {
  auto mixer = AudioMixer::createDefault();
  AudioMixerGroup* music = mixer->findMatchingGroups("Music").at(0);
  AudioMixerGroup* sfx = mixer->findMatchingGroups("Master/SFX").at(0);
  EXPECT_EQ(sfx->path(), "Master/SFX");
  EXPECT_EQ(mixer->findMatchingGroups("").size(), 3u);
  EXPECT_TRUE(mixer->findMatchingGroups("FX").empty()) << "matches whole group names only";

  for (const char* name : {"GlobalVolume", "MsxVolume", "SfxVolume", "MuteMsx", "MuteSfx"}) {
    float v = -1;
    EXPECT_TRUE(mixer->getFloat(name, v)) << name;
    EXPECT_FLOAT_EQ(v, 0.0f) << name;
  }
  EXPECT_FLOAT_EQ(mixer->groupGain(music), 1.0f);

  ASSERT_TRUE(mixer->setFloat("MuteSfx", -80.0f));
  EXPECT_FLOAT_EQ(mixer->groupGain(sfx), 0.0f);
  EXPECT_FLOAT_EQ(mixer->groupGain(music), 1.0f);
  ASSERT_TRUE(mixer->setFloat("GlobalVolume", -6.0206f));
  ASSERT_TRUE(mixer->setFloat("MsxVolume", -6.0206f));
  EXPECT_NEAR(mixer->groupGain(music), 0.25f, 1e-4f) << "the master's gain carries down";
  EXPECT_TRUE(mixer->clearFloat("MuteSfx"));
  EXPECT_NEAR(mixer->groupGain(sfx), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(mixer->groupGain(nullptr), 1.0f);
}

TEST_F(AudioMixerGroups, ThePauseFadeStepsDownAndBackUpWithinTheRange) {
  auto mixer = AudioMixer::createDefault();
  float v = 0;
  for (int i = 0; i < 20; ++i) {
    mixer->getFloat("GlobalVolume", v);
    mixer->setFloat("GlobalVolume", std::max(v - 5.0f, -60.0f));
  }
  mixer->getFloat("GlobalVolume", v);
  EXPECT_FLOAT_EQ(v, -60.0f);
  for (int i = 0; i < 5; ++i) {
    mixer->getFloat("GlobalVolume", v);
    mixer->setFloat("GlobalVolume", v + 20.0f);
  }
  mixer->getFloat("GlobalVolume", v);
  EXPECT_FLOAT_EQ(v, 20.0f) << "clamped at the top of the range";
}

TEST_F(AudioMixerGroups, UnknownParametersAndBadValuesAreRefused) {
  auto mixer = AudioMixer::createDefault();
  float v = 7;
  EXPECT_FALSE(mixer->getFloat("MasterVolume", v));
  EXPECT_FLOAT_EQ(v, 7.0f);
  EXPECT_FALSE(mixer->setFloat("MasterVolume", 0.0f));
  EXPECT_TRUE(log->contains("no exposed parameter 'MasterVolume'", LogType::Warning));
  mixer->setFloat("SfxVolume", -10.0f);
  EXPECT_FALSE(mixer->setFloat("SfxVolume", std::nanf("")));
  mixer->getFloat("SfxVolume", v);
  EXPECT_FLOAT_EQ(v, -10.0f);
  mixer->setFloat("SfxVolume", -500.0f);
  mixer->getFloat("SfxVolume", v);
  EXPECT_FLOAT_EQ(v, -80.0f);
  EXPECT_EQ(mixer->addGroup("Music"), nullptr);
  EXPECT_FALSE(mixer->exposeParameter("SfxVolume", mixer->masterGroup()));
}

TEST_F(AudioMixerGroups, MixerReadsFromJson) {
  AudioMixer m("Main");
  ASSERT_TRUE(m.loadFromJson(R"({
    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "UI", "parent": "Nope"}],
    "exposed": [{"name": "MsxVolume", "group": "Music", "default": -3}, {"name": "Lost", "group": "Ghost"}]
  })"));
  float v = 0;
  ASSERT_TRUE(m.getFloat("MsxVolume", v));
  EXPECT_FLOAT_EQ(v, -3.0f);
  EXPECT_FALSE(m.getFloat("Lost", v));
  EXPECT_TRUE(log->containsError("unknown parent 'Nope'"));
  EXPECT_TRUE(log->containsError("unknown group 'Ghost'"));
  EXPECT_EQ(m.findMatchingGroups("UI").at(0)->parent(), m.masterGroup());
  EXPECT_FALSE(m.loadFromJson("nope"));
}

}  // namespace
}  // namespace hm
