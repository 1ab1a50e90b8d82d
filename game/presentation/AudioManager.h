#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/core/SoundIds.h"
#include "game/core/SoundSpecs.h"

namespace hm::game {

// The process-wide sound service. Every sound effect and jingle plays through it by sound id, on
// one of the row's pooled sources taken in rotation (nothing is created while playing), either
// two-dimensionally or at a world position. It keeps the sources it started so that the sound and
// music switches can mute them, forgets finished ones every 5 s of game time and stops every
// effect when a scene loads; music is left to its owners.
class AudioManager : public Behaviour {
    HM_COMPONENT(AudioManager)

public:
    // Distances every positional caller uses: full volume up to the first, silent from the second.
    static constexpr float kDefaultMaxVolumeDistance = 7.5f;
    static constexpr float kDefaultMinVolumeDistance = 40.0f;
    // Game seconds between two clean-ups of the tracked sources.
    static constexpr float kCleanUpInterval = 5.0f;
    // Debugging files of the sound-id log, in the data folder.
    static constexpr const char* kUsedSoundsFile = "/SoundsUsed.dat";
    static constexpr const char* kUsedSoundsListFile = "SoundsUsedList.txt";

    // The game's mixer; the one the profile drives unless set before the service wakes.
    Ref<AudioMixer> AudioMixerRef;
    // Records the names of the sound ids played (a debugging aid for trimming the sound table).
    bool SoundLogging = false;
    std::vector<std::string> UsedSoundIds;

    // None before the service object exists.
    static AudioManager* Instance();

    // Decibels for a 0..1 volume: r x value - r with r = maxDbRange when value > 0.01 (a stored
    // 0.01 does not count as greater), else 80. 1 gives 0 dB, 0 gives -80 dB.
    static float FloatToDb(float value, float maxDbRange);

    // Two-dimensional, not looped, volume 1. SOUND_NONE and ids without a row play nothing.
    void playSound(SoundIds id);
    // The row's next pooled source with a random clip of the row; IsLoop true sets the loop flag
    // (false leaves it as it is); Att is the volume.
    void playSound(SoundSpecs* specs, bool IsLoop, float Att);
    // The common start of every effect: mute by the sound switch, track, pitch, 2D or 3D, play.
    // `specs` is not used.
    void playSound(AudioSource* sound, float Pitch, float PitchShiftRangeFrom, float PitchShiftRangeTo,
                   SoundSpecs* specs, bool spatialized);
    // A sound placed in the world, heard fully within maxVolumeDistance and silent from
    // minVolumeDistance on.
    void playSoundAtPosition(SoundIds id, Vector3 position, float maxVolumeDistance = kDefaultMaxVolumeDistance,
                             float minVolumeDistance = kDefaultMinVolumeDistance);
    void playSoundLoop(SoundIds id);
    void stopSound(SoundIds id);
    void stopSoundLoop(SoundIds id);
    // Advances the row's rotation as a play would and stops the tracked sources named like that
    // source which belong to the row (for a row with one source: the one playing its loop).
    void stopSound(SoundSpecs* specs, bool IsLoop);
    // Stops every tracked source whose object name contains `sound`'s object name; with `specs`
    // only those among the row's sources.
    void stopSound(AudioSource* sound, SoundSpecs* specs);

    void playMusic(SoundIds id);
    // Starts a music source: muted while the music switch is off, and kept in the music list.
    void playMusic(AudioSource* music);

    // Mutes every tracked effect source exactly when the sound switch is off and every music
    // source exactly when the music switch is off; sources that are gone are skipped.
    void settingsChanged();

    const std::vector<Ref<AudioSource>>& sounds() const { return _sounds; }
    const std::vector<Ref<AudioSource>>& musics() const { return _musics; }
    const AnimationCurve& spatialCurve() const { return defaultSpatialCurve; }
    const AnimationCurve& volumeRollOffCurve() const { return defaultVolumeRollOffCurve; }

    // The curves for other distances (D = minVolumeDistance).
    static AnimationCurve buildSpatialCurve(float minVolumeDistance);
    static AnimationCurve buildVolumeRollOffCurve(float maxVolumeDistance, float minVolumeDistance);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void OnSceneLoaded(Scene scene, LoadSceneMode mode);
    void logSoundId(SoundIds id);
    void loadUsedSoundIds();
    static AudioSource* takeSource(SoundSpecs* specs);

    std::vector<Ref<AudioSource>> _sounds;
    std::vector<Ref<AudioSource>> _musics;
    float _cleanUpStamp = 0;
    AnimationCurve defaultSpatialCurve;
    AnimationCurve defaultVolumeRollOffCurve;
    bool _isInstance = false;
};

} // namespace hm::game
