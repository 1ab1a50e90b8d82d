#pragma once

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SoundIds.h"
#include "game/core/SoundSpecs.h"

namespace hm::game {

// The process-wide sound service. What exists so far: the decibel conversion the profile and the
// options use, the mixer values pushed at start, the music sources it was handed and the sound
// switches muting what it tracks. Playing by sound id arrives with the sound table.
class AudioManager : public Behaviour {
    HM_COMPONENT(AudioManager)

public:
    // The game's mixer; the one the profile drives unless set before the service wakes.
    Ref<AudioMixer> AudioMixerRef;

    // None before the service object exists.
    static AudioManager* Instance();

    // Decibels for a 0..1 volume: r x value - r with r = maxDbRange when value > 0.01 (a stored
    // 0.01 does not count as greater), else 80. 1 gives 0 dB, 0 gives -80 dB.
    static float FloatToDb(float value, float maxDbRange);

    // Plays a random clip of the sound's row on its next pooled source, placed at a world position
    // and heard fully within maxVolumeDistance, fading out to minVolumeDistance. SOUND_NONE, a
    // missing sound table or a row without clips plays nothing.
    void playSoundAtPosition(SoundIds id, Vector3 position, float maxVolumeDistance, float minVolumeDistance);
    // The same without a position (heard alike everywhere), once.
    void playSound(SoundIds id);
    // A random clip of the row on its next pooled source, without position, at `volume`; looped
    // when asked. Nothing without a row.
    void playSound(SoundSpecs* specs, bool isLoop, float volume);

    // Starts a music source: muted while the music switch is off, and kept in the music list.
    void playMusic(AudioSource* music);
    // Keeps a started sound-effect source in the tracked list, muted while the sound switch is off.
    void trackSound(AudioSource* sound);

    // Mutes every tracked effect source exactly when the sound switch is off and every music
    // source exactly when the music switch is off; sources that are gone are skipped.
    void settingsChanged();

    const std::vector<Ref<AudioSource>>& sounds() const { return _sounds; }
    const std::vector<Ref<AudioSource>>& musics() const { return _musics; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    std::vector<Ref<AudioSource>> _sounds;
    std::vector<Ref<AudioSource>> _musics;
    bool _isInstance = false;
};

} // namespace hm::game
