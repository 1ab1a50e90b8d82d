#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace hm::game {

// The music and effects sliders of the options panel with a mute switch for each. Changes reach
// the mixer and the profile in memory at once; the disk only on SaveMsxAndSfxSliders, which runs
// when the panel is left, so a drag does not write the profile on every step.
class OptionsPanelAudioSlidersHandler : public Behaviour {
    HM_COMPONENT(OptionsPanelAudioSlidersHandler)

public:
    // The effects preview plays at most this often (real seconds), so a drag does not rattle.
    static constexpr float kPreviewInterval = 0.2f;

    Ref<Slider> MsxSlider;
    Ref<Slider> SfxSlider;
    // The game's mixer when unset.
    Ref<::hm::AudioMixer> AudioMixer;
    Ref<Image> MsxMuteImage;
    Ref<Image> SfxMuteImage;
    float LastSfxSliderSoundPlayedTime = 0.0f;
    // The first effects change is the slider taking the stored value, not the player: no preview.
    bool StartSettingUpdated = false;

    void MsxSliderValueChanged(float value);
    void SfxSliderValueChanged(float value);
    void SaveMsxAndSfxSliders();
    void ToggleMsxMute();
    void ToggleSfxMute();
    void UpdateMuteImages();

    bool usesFrameUpdates() const override { return false; }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    ::hm::AudioMixer* mixer() const;
    bool _volumeChanged = false;
};

} // namespace hm::game
