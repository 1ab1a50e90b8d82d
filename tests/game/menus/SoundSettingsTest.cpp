/*
 * Drives the options panel's volume sliders and the settings screen's on/off switches against
 * GameData and its audio mixer, and compares the widgets, the stored settings and the mixer's
 * parameters. A slider's change event goes to the handler, which stores the value and writes its
 * decibels to MsxVolume or SfxVolume. Mutes use parameters of their own, MuteMsx and MuteSfx, so a
 * volume outlives a mute. Stored volumes must be set before the panel is built, because the
 * handler moves its sliders to them when it starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameData.h"
#include "game/menus/options/OptionsPanelAudioSlidersHandler.h"
#include "game/menus/options/SettingsScreenHandler.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

// Holds borrowed pointers to the game data and its mixer, fetched again for each test. If the
// mixer is missing, the fatal assertion in SetUp makes gtest skip the test body, so db() does not
// run on a null pointer.
class SoundSettings : public test::SoundServiceFixture {
protected:
    void SetUp() override {
        SoundServiceFixture::SetUp();
        gd = GameData::Instance();
        mixer = gd->AudioMixerRef.get();
        ASSERT_NE(mixer, nullptr);
        // Real time well past the preview interval, as in a game that has been running a while.
        stepSeconds(0.5f);
    }

    // The options panel's sound part as the menu builds it: sliders bound to the handler.
    OptionsPanelAudioSlidersHandler* buildSliders() {
        GameObject* panel = GameObject::create("OptionsPanel");
        // The panel stays inactive until its fields and listeners are in place, since a component
        // on an active object could start with null sliders. Activating it and stepping one frame
        // then runs the start-up with everything connected.
        panel->setActive(false);
        auto* h = panel->addComponent<OptionsPanelAudioSlidersHandler>();
        auto slider = [&](const char* name) {
            GameObject* go = GameObject::create(name, panel->transform());
            go->addComponent<RectTransform>();
            return go->addComponent<Slider>();
        };
        auto image = [&](const char* name) {
            GameObject* go = GameObject::create(name, panel->transform());
            go->addComponent<RectTransform>();
            return go->addComponent<Image>();
        };
        h->MsxSlider = slider("Music");
        h->SfxSlider = slider("Effects");
        h->MsxMuteImage = image("MusicMuted");
        h->SfxMuteImage = image("EffectsMuted");
        // Bound before the panel starts, so moving a slider to its stored value at start-up
        // already reaches the handler. The preview tests depend on that first event.
        h->MsxSlider->onValueChanged.addListener(h, &OptionsPanelAudioSlidersHandler::MsxSliderValueChanged);
        h->SfxSlider->onValueChanged.addListener(h, &OptionsPanelAudioSlidersHandler::SfxSliderValueChanged);
        panel->setActive(true);
        stepFrames(1);
        return h;
    }
    float db(const std::string& parameter) const {
        // A start value far from any level expected here, so that a parameter the mixer does not
        // know cannot pass for 0 or -80 dB.
        float value = 1234;
        EXPECT_TRUE(mixer->getFloat(parameter, value)) << parameter;
        return value;
    }

    GameData* gd = nullptr;
    AudioMixer* mixer = nullptr;
};

TEST_F(SoundSettings, TheSlidersSetTheMixerInDecibelsAndTheStoredVolume) {
    OptionsPanelAudioSlidersHandler* h = buildSliders();
    struct Case {
        bool music;
        float value;
        float decibels;
    };
    // 0.01 and below use the 80 dB range; just above it the normal one (music 30, effects 20).
    for (const Case& c : {Case{true, 0.0f, -80.0f}, Case{true, 0.01f, -79.2f}, Case{true, 0.011f, -29.67f},
                          Case{true, 1.0f, 0.0f}, Case{false, 0.0f, -80.0f}, Case{false, 0.01f, -79.2f},
                          Case{false, 0.5f, -10.0f}}) {
        SCOPED_TRACE(std::string(c.music ? "music " : "effects ") + std::to_string(c.value));
        (c.music ? h->MsxSlider : h->SfxSlider)->setValue(c.value);
        EXPECT_NEAR(db(c.music ? "MsxVolume" : "SfxVolume"), c.decibels, 0.001f);
        EXPECT_FLOAT_EQ(c.music ? gd->GetMsxVolume() : gd->GetSfxVolume(), c.value);
    }
}

TEST_F(SoundSettings, StartingShowsTheStoredVolumesAndDrivesTheMixer) {
    // The volumes go straight into the game data before the panel exists. Music at 0.4 then gives
    // 30 * -0.6 = -18 dB and effects at 0.25 give 20 * -0.75 = -15 dB.
    gd->SetMsxVolume(0.4f);
    gd->SetSfxVolume(0.25f);
    OptionsPanelAudioSlidersHandler* h = buildSliders();
    EXPECT_FLOAT_EQ(h->MsxSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(h->SfxSlider->value(), 0.25f);
    EXPECT_NEAR(db("MsxVolume"), -18.0f, 0.001f);
    EXPECT_NEAR(db("SfxVolume"), -15.0f, 0.001f);
}

TEST_F(SoundSettings, TheEffectsPreviewPlaysAtMostEveryFifthOfASecondAndNotForTheStoredValue) {
    gd->SetSfxVolume(0.8f);  // the slider moves to it when the panel starts: no preview for that
    OptionsPanelAudioSlidersHandler* h = buildSliders();
    // The flag turns true with the first change event of the effects slider. Here that event is
    // the move to 0.8 at start-up, so it uses up the silent turn and the player's first move is
    // heard.
    EXPECT_TRUE(h->StartSettingUpdated);
    EXPECT_EQ(playedSounds(), 0u);
    h->SfxSlider->setValue(0.7f);
    EXPECT_EQ(playedSounds(), 1u) << "the player's first move";
    stepSeconds(0.1f);
    h->SfxSlider->setValue(0.6f);
    EXPECT_EQ(playedSounds(), 1u) << "0.1 s later";
    // The interval runs from the last preview that played, not from the last move. This move comes
    // 0.12 s after the silent one but 0.22 s after the audible one, so it plays.
    stepSeconds(0.12f);
    h->SfxSlider->setValue(0.5f);
    EXPECT_EQ(playedSounds(), 2u) << "0.22 s after the first";
}

// The other side of the start-up rule: setting a slider to the value it already has raises no
// event, so the flag is still false when the player first drags. That drag is then taken for the
// start-up event and stays silent; the next one, 0.3 s later, plays.
TEST_F(SoundSettings, WithAStoredValueTheSliderAlreadyShowsTheFirstMovePlaysNothing) {
    gd->SetSfxVolume(0.0f);  // the slider's own start value: no change event when the panel starts
    OptionsPanelAudioSlidersHandler* h = buildSliders();
    EXPECT_FALSE(h->StartSettingUpdated);
    h->SfxSlider->setValue(0.3f);
    EXPECT_EQ(playedSounds(), 0u);
    stepSeconds(0.3f);
    h->SfxSlider->setValue(0.4f);
    EXPECT_EQ(playedSounds(), 1u);
}

TEST_F(SoundSettings, MutingKeepsTheStoredVolumeAndUnmutingRestoresIt) {
    OptionsPanelAudioSlidersHandler* h = buildSliders();
    h->MsxSlider->setValue(1.0f);
    // The mute is laid over the volume: MuteMsx drops to -80 dB while MsxVolume stays at the 0 dB
    // of a full slider. Unmuting therefore only has to bring MuteMsx back to 0 dB, and neither the
    // slider nor the stored volume needs restoring.
    h->ToggleMsxMute();
    EXPECT_FALSE(gd->isMusicEnabled());
    EXPECT_TRUE(gd->isSoundEnabled());
    EXPECT_FLOAT_EQ(gd->GetMsxVolume(), 1.0f);
    EXPECT_FLOAT_EQ(db("MuteMsx"), -80.0f);
    EXPECT_FLOAT_EQ(db("MsxVolume"), 0.0f);
    EXPECT_TRUE(h->MsxMuteImage->gameObject()->activeSelf());
    EXPECT_FALSE(h->SfxMuteImage->gameObject()->activeSelf());
    EXPECT_TRUE(gd->isSavePending()) << "a mute is saved at once";
    h->ToggleMsxMute();
    EXPECT_TRUE(gd->isMusicEnabled());
    EXPECT_FLOAT_EQ(db("MuteMsx"), 0.0f);
    EXPECT_FLOAT_EQ(h->MsxSlider->value(), 1.0f);
    EXPECT_FALSE(h->MsxMuteImage->gameObject()->activeSelf());

    // Repeated for the effects with music on again, to show that each switch changes its own flag,
    // parameter and image.
    h->ToggleSfxMute();
    EXPECT_FALSE(gd->isSoundEnabled());
    EXPECT_TRUE(gd->isMusicEnabled());
    EXPECT_FLOAT_EQ(db("MuteSfx"), -80.0f);
    EXPECT_TRUE(h->SfxMuteImage->gameObject()->activeSelf());
}

TEST_F(SoundSettings, VolumeChangesReachTheDiskWhenThePanelIsLeft) {
    OptionsPanelAudioSlidersHandler* h = buildSliders();
    stepFrames(2);  // the save of the start-up values
    h->MsxSlider->setValue(0.3f);
    EXPECT_FALSE(gd->isSavePending()) << "a drag does not save on every step";
    // Deactivating the object is how leaving the panel looks to the handler, and that is when it
    // asks for the save. A mute, in contrast, asks for one immediately.
    h->gameObject()->setActive(false);
    EXPECT_TRUE(gd->isSavePending());
}

// Adds the settings screen to the sound fixture, so its switches are checked on the same mute
// flags in GameData that the options panel uses.
class SettingsScreen : public SoundSettings {
protected:
    // This object is active from the beginning, so the fields have to be filled before the first
    // stepped frame. The colours belong to that preparation, because the tests expect the handler
    // to return to them later. The two button backgrounds differ so that a mix-up between them
    // would show.
    SettingsScreenHandler* buildScreen() {
        GameObject* screen = GameObject::create("SettingsScreen");
        screen->addComponent<RectTransform>();
        auto* s = screen->addComponent<SettingsScreenHandler>();
        auto image = [&](const char* name, Color color) {
            GameObject* go = GameObject::create(name, screen->transform());
            go->addComponent<RectTransform>();
            auto* i = go->addComponent<Image>();
            i->setColor(color);
            return i;
        };
        s->soundButtonBg = image("SoundBg", Color(0.1f, 0.2f, 0.3f, 1));
        s->musicButtonBg = image("MusicBg", Color(0.3f, 0.2f, 0.1f, 1));
        s->soundDisabledImage = image("SoundOff", Color(1, 0, 0, 1));
        s->musicDisabledImage = image("MusicOff", Color(1, 0, 0, 1));
        s->dimmerImage = image("Dimmer", Color(0, 0, 0, 0.5f));
        s->disabledColor = Color(0.5f, 0.5f, 0.5f, 1);
        stepFrames(1);
        return s;
    }
};

TEST_F(SettingsScreen, ItStartsHiddenOpensOnceAndOpensAgainAfterClosing) {
    SettingsScreenHandler* s = buildScreen();
    EXPECT_FALSE(s->gameObject()->activeSelf());
    s->openSettings();
    EXPECT_TRUE(s->isOpen());
    EXPECT_TRUE(s->gameObject()->activeSelf());
    // Clearing the dimmer serves as a marker. If the second open ran the opening again, the alpha
    // of 0.5 would return; after a real close and open it must.
    s->dimmerImage->setColor(Color(0, 0, 0, 0));
    s->openSettings();
    EXPECT_EQ(s->dimmerImage->color(), Color(0, 0, 0, 0)) << "a second open while open does nothing";
    s->closeSettings();
    EXPECT_FALSE(s->isOpen());
    EXPECT_FALSE(s->gameObject()->activeSelf());
    s->openSettings();
    EXPECT_TRUE(s->gameObject()->activeSelf()) << "closed screens open again";
    EXPECT_EQ(s->dimmerImage->color(), Color(0, 0, 0, 0.5f)) << "the dimmer gets its own colour back";
}

TEST_F(SettingsScreen, TheSwitchesFlipOneFlagAndMarkTheButtonThatIsOff) {
    SettingsScreenHandler* s = buildScreen();
    s->openSettings();
    EXPECT_FALSE(s->soundDisabledImage->gameObject()->activeSelf());
    s->toggleMusic();
    EXPECT_FALSE(gd->isMusicEnabled());
    EXPECT_TRUE(gd->isSoundEnabled());
    EXPECT_TRUE(s->musicDisabledImage->gameObject()->activeSelf());
    EXPECT_EQ(s->musicButtonBg->color(), s->disabledColor);
    EXPECT_EQ(s->soundButtonBg->color(), Color(0.1f, 0.2f, 0.3f, 1));
    s->toggleSounds();
    EXPECT_FALSE(gd->isSoundEnabled());
    EXPECT_TRUE(s->soundDisabledImage->gameObject()->activeSelf());
    // Music comes back on while sound is still off, so the button has to regain its own colour
    // from its own flag and not from the state of both.
    s->toggleMusic();
    EXPECT_TRUE(gd->isMusicEnabled());
    EXPECT_EQ(s->musicButtonBg->color(), Color(0.3f, 0.2f, 0.1f, 1));
    EXPECT_FALSE(s->musicDisabledImage->gameObject()->activeSelf());
}

} // namespace
} // namespace hm::game
