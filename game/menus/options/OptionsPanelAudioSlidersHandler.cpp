/*
 * Connects two volume sliders and two mute switches to GameData and the audio mixer. start pushes
 * the stored levels into the sliders and the mixer; after that each slider handler writes its new
 * value to both GameData and the mixer. The handlers also set _volumeChanged, which makes
 * onDisable save the profile.
 */
#include "game/menus/options/OptionsPanelAudioSlidersHandler.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/SoundIds.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {
// start and the slider handlers must pass the same range to FloatToDb, or one slider position
// would give different mixer values.
constexpr float kMusicRange = 30.0f;
constexpr float kEffectsRange = 20.0f;

void showImage(Image* image, bool shown) {
    if (image) image->gameObject()->setActive(shown);
}
} // namespace

::hm::AudioMixer* OptionsPanelAudioSlidersHandler::mixer() const {
    if (AudioMixer) return AudioMixer.get();
    GameData* gd = GameData::Instance();
    return gd ? gd->AudioMixerRef.get() : nullptr;
}

void OptionsPanelAudioSlidersHandler::start() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // Both levels are read before either slider is set, since setting a slider can run its
    // handler, which writes to GameData.
    const float music = gd->GetMsxVolume();
    const float effects = gd->GetSfxVolume();
    if (Slider* slider = MsxSlider.get()) slider->setValue(music);
    if (Slider* slider = SfxSlider.get()) slider->setValue(effects);
    // Written directly, so the mixer gets the stored levels even when a slider is unset.
    if (::hm::AudioMixer* m = mixer()) {
        m->setFloat("MsxVolume", AudioManager::FloatToDb(music, kMusicRange));
        m->setFloat("SfxVolume", AudioManager::FloatToDb(effects, kEffectsRange));
    }
    UpdateMuteImages();
}

// The mute marks are right from the panel's first drawn frame, and after a change made elsewhere
// while the panel was closed.
void OptionsPanelAudioSlidersHandler::onEnable() { UpdateMuteImages(); }

void OptionsPanelAudioSlidersHandler::onDisable() {
    if (_volumeChanged) SaveMsxAndSfxSliders();
}

void OptionsPanelAudioSlidersHandler::MsxSliderValueChanged(float value) {
    _volumeChanged = true;
    if (GameData* gd = GameData::Instance()) gd->SetMsxVolume(value);
    if (::hm::AudioMixer* m = mixer()) m->setFloat("MsxVolume", AudioManager::FloatToDb(value, kMusicRange));
}

void OptionsPanelAudioSlidersHandler::SfxSliderValueChanged(float value) {
    _volumeChanged = true;
    if (GameData* gd = GameData::Instance()) gd->SetSfxVolume(value);
    if (::hm::AudioMixer* m = mixer()) m->setFloat("SfxVolume", AudioManager::FloatToDb(value, kEffectsRange));
    const float now = Time::realtimeSinceStartup();
    // After a preview at 10.0 s, a change at 10.1 s is silent and one at 10.25 s plays again.
    // Silent changes do not restart the wait, so a long drag keeps sounding at intervals.
    if (StartSettingUpdated && now - LastSfxSliderSoundPlayedTime >= kPreviewInterval) {
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_PLAYER_WEAPON);
        LastSfxSliderSoundPlayedTime = now;
    }
    StartSettingUpdated = true;
}

void OptionsPanelAudioSlidersHandler::SaveMsxAndSfxSliders() {
    _volumeChanged = false;
    if (GameData* gd = GameData::Instance()) gd->savePlayerData();
}

void OptionsPanelAudioSlidersHandler::ToggleMsxMute() {
    // The arguments are sound first, then music; the setting that is not being toggled is passed
    // back unchanged. A toggle does not set _volumeChanged.
    if (GameData* gd = GameData::Instance()) gd->setSoundOptions(gd->isSoundEnabled(), !gd->isMusicEnabled());
    UpdateMuteImages();
}

void OptionsPanelAudioSlidersHandler::ToggleSfxMute() {
    if (GameData* gd = GameData::Instance()) gd->setSoundOptions(!gd->isSoundEnabled(), gd->isMusicEnabled());
    UpdateMuteImages();
}

void OptionsPanelAudioSlidersHandler::UpdateMuteImages() {
    GameData* gd = GameData::Instance();
    // Without game data the marks keep their last state.
    if (!gd) return;
    showImage(MsxMuteImage.get(), !gd->isMusicEnabled());
    showImage(SfxMuteImage.get(), !gd->isSoundEnabled());
}

} // namespace hm::game
