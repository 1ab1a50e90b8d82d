/*
 * Generates the game's sounds in code and registers them with Resources by path. Table rows for
 * effects, enemy voices and equip sounds are captured by factories that synthesise a clip when
 * called. Single sounds come straight from AudioSynth; music, voices and other layered sounds are
 * summed into a sample buffer by mixInto and then cut, limited and wrapped as a clip by fromTrack.
 * registerSoundResources sets all of this up, while createSoundService makes the AudioManager
 * object if there is none yet.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/presentation/AudioManager.h"

namespace hm::content {

namespace {

// Picks the branch in synthesise. A new value needs a case there, or its sounds come out as a
// short silence.
enum class Recipe { Blip, Shot, Explosion, Jingle, Voice, Loop, Alarm, Chime, Tick, Sparkle };

// The recipe gives the kind of sound and the id varies it, so two rows with the same recipe still
// differ.
struct SoundRecipe {
    // Forms the resource path, and synthesise also tests it: a few guns, the bullet hit and the
    // victory jingle are recognised by name, so renaming such a row changes how it sounds.
    const char* name;
    // Changing an id changes the sound, as pitch, length or noise seed are computed from it.
    int id;
    Recipe recipe;
};

// One clip per row of Config/Tables/SoundConfig.json, at "Audio/Sounds/<sound id name>".
constexpr SoundRecipe kSounds[] = {
    {"SOUND_BUTTONS", 0, Recipe::Blip},
    {"SOUND_PLAYER_WEAPON", 1, Recipe::Shot},
    {"SOUND_PLAYER_SHELL_DROP", 2, Recipe::Shot},
    {"SOUND_ZOMBIE_BODY_BLOWUP", 3, Recipe::Explosion},
    {"SOUND_TOXICZOMBIE_ADDITIONAL_BODY_BLOWUP", 4, Recipe::Explosion},
    {"SOUND_TURRET_WEAPON", 5, Recipe::Shot},
    {"SOUND_EXPLOSION", 6, Recipe::Explosion},
    {"SOUND_PLAYER_BULLET_HIT", 7, Recipe::Shot},
    {"MUSIC_VICTORY_JINGLE", 12, Recipe::Jingle},
    {"MUSIC_FAIL_JINGLE", 13, Recipe::Jingle},
    {"SOUND_TURRET_ACTIVATE", 41, Recipe::Blip},
    {"SOUND_MINE_THROW", 43, Recipe::Blip},
    {"SOUND_STIMPACK_USE", 44, Recipe::Blip},
    {"SOUND_TOURNAMENT_CHEST_OPEN", 45, Recipe::Chime},
    {"SOUND_KEY_CHEST_OPEN", 46, Recipe::Chime},
    {"SOUND_ITEM_COLLECT", 47, Recipe::Blip},
    {"SOUND_PLAYER_DEATH", 50, Recipe::Blip},
    {"SOUND_VOICE_DEPLOYING", 55, Recipe::Voice},
    {"SOUND_VOICE_LOW_HP", 58, Recipe::Voice},
    {"SOUND_PLAYER_FLAMETHROWER_START", 59, Recipe::Shot},
    {"SOUND_LEVEL_UP", 74, Recipe::Chime},
    {"SOUND_EXP_LOOP", 75, Recipe::Loop},
    {"SOUND_EXP_LOOP_END", 76, Recipe::Loop},
    {"SOUND_COLLECT_COIN", 77, Recipe::Blip},
    {"SOUND_PLAYER_FLAMETHROWER", 78, Recipe::Shot},
    {"SOUND_PLAYER_FLAMETHROWER_END", 79, Recipe::Shot},
    {"SOUND_PLAYER_OVERHEAT", 80, Recipe::Alarm},
    {"SOUND_ORBITAL_STRIKE_EXPLOSION", 81, Recipe::Explosion},
    {"SOUND_PLAYER_SHOTGUN", 82, Recipe::Shot},
    {"SOUND_PLAYER_HAND_CANNON", 83, Recipe::Shot},
    {"SOUND_NOT_ENOUGH_CURRENCY", 86, Recipe::Blip},
    {"SOUND_BOSS_CHEST_OPEN", 88, Recipe::Chime},
    {"SOUND_OBJECTIVE_COMPLETED", 91, Recipe::Chime},
    {"SOUND_VICTORY_PANEL", 92, Recipe::Chime},
    {"SOUND_MECHANICAL_BLOWUP", 97, Recipe::Explosion},
    {"SOUND_ORGANIC_BLOWUP", 98, Recipe::Explosion},
    {"SOUND_ULTRA_BOSS_INTRO_TYPER", 99, Recipe::Tick},
    {"SOUND_ALARM", 103, Recipe::Alarm},
    {"SOUND_RESULTS_PANEL_SHOW", 109, Recipe::Blip},
    {"SOUND_RESULTS_PANEL_STAR_1", 110, Recipe::Chime},
    {"SOUND_RESULTS_PANEL_STAR_2", 111, Recipe::Chime},
    {"SOUND_RESULTS_PANEL_STAR_3", 112, Recipe::Chime},
    {"SOUND_CHEST_SHOW", 113, Recipe::Chime},
    {"SOUND_FREE_CHEST_OPEN", 114, Recipe::Chime},
    {"SOUND_HORDE_COUNTER", 115, Recipe::Tick},
    {"SOUND_PLAYER_MACHINEGUN", 116, Recipe::Shot},
    {"SOUND_TYPEWRITER", 117, Recipe::Tick},
    {"SOUND_EPIC_CHEST_OPEN", 118, Recipe::Chime},
    {"SOUND_GALACTIC_CHEST_OPEN", 119, Recipe::Chime},
    {"SOUND_UI_SKILL_OR_WEAPON_UPG", 120, Recipe::Shot},
    {"SOUND_SHOW_TOKEN_COMMON", 121, Recipe::Chime},
    {"SOUND_SHOW_TOKEN_GOLD", 122, Recipe::Chime},
    {"SOUND_SHOW_TOKEN_EPIC", 123, Recipe::Chime},
    {"SOUND_ORBITAL_STRIKE_INCOMING", 125, Recipe::Alarm},
    {"SOUND_POPUP_ENABLE", 126, Recipe::Blip},
    {"SOUND_POPUP_DISABLE", 127, Recipe::Blip},
    {"SOUND_HORDE_COUNT_3", 128, Recipe::Tick},
    {"SOUND_HORDE_COUNT_2", 129, Recipe::Tick},
    {"SOUND_HORDE_COUNT_1", 130, Recipe::Tick},
    {"SOUND_HORDE_CAPSULE_DROP", 131, Recipe::Blip},
    {"SOUND_HORDE_CAPSULE_TAKEOFF", 132, Recipe::Blip},
    {"SOUND_TROPHY_SHOW_NOTIFICATION", 144, Recipe::Chime},
    {"SOUND_GALAXY_MISSION_CHEST_OPEN", 165, Recipe::Chime},
    {"SOUND_TUTORIAL_XELDAR_PRE_POPUP", 178, Recipe::Voice},
    {"SOUND_TUTORIAL_XELDAR_POPUP", 179, Recipe::Voice},
    {"SOUND_GALAXYMAP_CHEST_STARS", 184, Recipe::Sparkle},
};

// Synthesised until recorded sounds exist; each id gets its own pitch, and the noisy ones their own
// colour and length, so sounds stay apart. Kept soft: a player hears them for hours.
std::unique_ptr<AudioClip> synthesise(const SoundRecipe& s) {
    const std::string name = s.name;
    // Spreads the ids over 300 to 899 Hz. Id 0 gives 300; id 47 gives 1739 % 600 = 539, so 839.
    // Since 37 and 600 share no factor, two ids meet on one pitch only when they are a multiple of
    // 600 apart, and the largest here is 184.
    const float base = 300.0f + static_cast<float>((s.id * 37) % 600);
    switch (s.recipe) {
    case Recipe::Blip: return AudioSynth::tone(name, Waveform::Sine, base * 1.5f, 0.08f, 0.4f);
    case Recipe::Tick: return AudioSynth::tone(name, Waveform::Triangle, base * 2.0f, 0.035f, 0.22f);
    case Recipe::Shot: {
        // The guns must sound apart: the shotgun booms, the machine gun snaps, the turret zaps,
        // and a bullet's impact is a short dull thud.
        if (name == "SOUND_PLAYER_SHOTGUN") return AudioSynth::noiseBurst(name, 0.3f, 0.65f, 11.0f, 0.45f, s.id + 1);
        // Much shorter and faster to fade than the shotgun: 0.08 s against 0.3 s, so that rapid
        // fire doesn't blur into one roar.
        if (name == "SOUND_PLAYER_MACHINEGUN") return AudioSynth::noiseBurst(name, 0.08f, 0.45f, 40.0f, 1.0f, s.id + 1);
        if (name == "SOUND_TURRET_WEAPON")
            return AudioSynth::sweep(name, Waveform::Square, 1400.0f, 300.0f, 0.09f, 0.3f);
        if (name == "SOUND_PLAYER_BULLET_HIT") return AudioSynth::noiseBurst(name, 0.06f, 0.35f, 60.0f, 0.3f, s.id + 1);
        // The other shots take their shape from the id's remainders. Id 1 gives 0.12 s, decay 21
        // and colour 0.51; id 78 gives 0.14 s, 24 and 0.63. The pattern repeats every 20 ids, so
        // 59 and 79 share a shape and differ only in their noise seed.
        return AudioSynth::noiseBurst(name, 0.1f + 0.02f * static_cast<float>(s.id % 4), 0.42f,
                                      18.0f + 3.0f * static_cast<float>(s.id % 4),
                                      0.45f + 0.06f * static_cast<float>(s.id % 5), s.id + 1);
    }
    case Recipe::Explosion:
        // All explosions have the same length, level and decay; only the seed sets them apart.
        return AudioSynth::noiseBurst(name, 0.7f, 0.6f, 5.0f, 0.25f, s.id + 1);
    // Falls by 30 percent, like the end of a spoken phrase: id 55 glides from 535 Hz to about 375.
    case Recipe::Voice: return AudioSynth::sweep(name, Waveform::Saw, base, base * 0.7f, 0.45f, 0.3f);
    // The flat envelope has no fade at either end, which would be heard as a pulse on each repeat.
    // The base is a whole number of hertz and the clip lasts one second, so it holds complete
    // cycles (675 for id 75) and its end meets its start.
    case Recipe::Loop: return AudioSynth::tone(name, Waveform::Triangle, base, 1.0f, 0.3f, SynthEnvelope{0.0f, 0.0f, 1.0f, 0.0f});
    case Recipe::Alarm: return AudioSynth::sweep(name, Waveform::Triangle, base, base * 1.6f, 0.6f, 0.26f);
    case Recipe::Chime: {
        // Note numbers follow MIDI, where 60 is middle C, and the offsets 0, 4 and 7 form a major
        // chord. The three result stars, ids 110 to 112, get the roots 62, 63 and 64, so each star
        // chimes a semitone above the last.
        const int root = 60 + s.id % 12;
        return AudioSynth::sequence(name, Waveform::Triangle,
                                    {AudioSynth::noteFrequency(root), AudioSynth::noteFrequency(root + 4),
                                     AudioSynth::noteFrequency(root + 7)},
                                    0.12f, 0.35f);
    }
    case Recipe::Sparkle: {
        // Stars landing in a chest: a quick, bright run up two octaves, one sound however many
        // stars fell.
        std::vector<float> notes;
        for (int step : {0, 7, 12, 16, 19, 24}) notes.push_back(AudioSynth::noteFrequency(72 + step));
        return AudioSynth::sequence(name, Waveform::Sine, notes, 0.06f, 0.3f);
    }
    case Recipe::Jingle: {
        // Victory rises, failure falls.
        const bool rising = name.find("VICTORY") != std::string::npos;
        std::vector<float> notes;
        // Rising gives 60, 64, 67, 72; falling counts down from the top and gives 72, 68, 65, 60.
        for (int step : {0, 4, 7, 12}) notes.push_back(AudioSynth::noteFrequency(rising ? 60 + step : 72 - step));
        return AudioSynth::sequence(name, Waveform::Square, notes, 0.2f, 0.3f);
    }
    }
    // Reached only for a recipe value no case handles, as every case returns. The caller then gets
    // a silent clip, not a null pointer.
    return AudioSynth::silence(name, 0.1f);
}

// ---- music and voices: layered synthesis ----

std::vector<float> samplesOf(const std::unique_ptr<AudioClip>& clip) {
    // A null clip yields an empty buffer, so mixing it adds nothing. The sample count is per
    // channel, hence the multiplication.
    std::vector<float> out(static_cast<std::size_t>(clip ? clip->samples() * clip->channels() : 0));
    if (!out.empty()) clip->getData(out, 0);
    return out;
}

// Adds `clip` into `track` from `atSeconds` on (mono, the synthesiser's rate).
void mixInto(std::vector<float>& track, const std::unique_ptr<AudioClip>& clip, float atSeconds, float gain = 1.0f) {
    const std::vector<float> part = samplesOf(clip);
    // The start is cut down to a whole sample. It must not be negative, since it becomes an
    // unsigned index.
    const auto start = static_cast<std::size_t>(atSeconds * AudioSynth::kSampleRate);
    // The track grows to fit whatever is mixed in and never shrinks; gaps between clips are filled
    // with silence. Callers can therefore start empty and add layers in any order.
    if (track.size() < start + part.size()) track.resize(start + part.size(), 0.0f);
    // Layers are summed without a limit, so the track may pass 1 for a while; fromTrack deals with
    // that once everything is in.
    for (std::size_t i = 0; i < part.size(); ++i) track[start + i] += part[i] * gain;
}

std::unique_ptr<AudioClip> fromTrack(const std::string& name, std::vector<float> track, float seconds) {
    // Gives the clip its exact length: a short track is padded with silence, and whatever rings on
    // past the end is cut off. Callers have to allow time for their tails.
    track.resize(static_cast<std::size_t>(seconds * AudioSynth::kSampleRate), 0.0f);
    // Limiting comes after the mixing, because clamping each layer earlier would distort sums that
    // later layers bring back into range.
    for (float& v : track) v = std::clamp(v, -1.0f, 1.0f);
    return AudioClip::fromSamples(name, std::move(track), 1, AudioSynth::kSampleRate);
}

// A - F - C - G at 80 beats a minute, one bar (3 s) each: both mission loops share it, so the
// combat layer can swell over the calm one without clashing.
constexpr int kChordRoots[] = {57, 53, 48, 55};
// Semitones from root to third: 3 makes the chord on A minor, 4 makes the other three major. Has
// to stay in step with kChordRoots, as both are indexed by bar.
constexpr int kChordThirds[] = {3, 4, 4, 4};
// 60 seconds / 80 beats.
constexpr float kBeat = 0.75f;
constexpr float kBar = 4 * kBeat;
// Four bars of 3 s, so 12 s. The loops over bars count to 4 on their own, so another chord means
// changing them and this value together.
constexpr float kLoopSeconds = 4 * kBar;

// Each bar mixes three sustained pad notes and eight arpeggio notes. The pad's slow fades, 0.8 s
// in and 0.9 s out, fit inside the bar, so chords change without a click, also where the loop
// starts over.
std::unique_ptr<AudioClip> calmMusic() {
    std::vector<float> track;
    for (int bar = 0; bar < 4; ++bar) {
        const int root = kChordRoots[bar];
        const float at = bar * kBar;
        // A soft pad under a slow arpeggio.
        for (int step : {0, kChordThirds[bar], 7})
            mixInto(track,
                    AudioSynth::tone("pad", Waveform::Sine, AudioSynth::noteFrequency(root - 12 + step), kBar, 0.07f,
                                     SynthEnvelope{0.8f, 0.0f, 1.0f, 0.9f}),
                    at);
        // Offsets from the root: the minor first bar plays 57, 64, 69, 72, 64, 69, 60, 64. Reading
        // the third from the table keeps the pattern in tune with the pad.
        const int pattern[] = {0, 7, 12, kChordThirds[bar] + 12, 7, 12, kChordThirds[bar], 7};
        // Notes start every 0.375 s and last 0.34 s, so each ends before the next. The last one
        // ends at 2.965 s, inside the bar, and nothing is cut at the loop's end.
        for (int n = 0; n < 8; ++n)
            mixInto(track,
                    AudioSynth::tone("arp", Waveform::Triangle, AudioSynth::noteFrequency(root + pattern[n]), 0.34f, 0.11f,
                                     SynthEnvelope{0.02f, 0.15f, 0.5f, 0.12f}),
                    at + n * kBeat / 2);
    }
    return fromTrack("MUSIC_MISSION_CALM", std::move(track), kLoopSeconds);
}

std::unique_ptr<AudioClip> combatMusic() {
    std::vector<float> track;
    for (int bar = 0; bar < 4; ++bar) {
        const int root = kChordRoots[bar];
        const float at = bar * kBar;
        // Sixteen notes, 0.1875 s apart, fill the 3 s bar. They alternate between two and one
        // octaves below the root: 33 and 45 in the first bar.
        for (int n = 0; n < 16; ++n) {
            // Driving eighth-note bass, an octave jump on the off-beats.
            mixInto(track,
                    AudioSynth::tone("bass", Waveform::Triangle, AudioSynth::noteFrequency(root - 24 + (n % 2) * 12),
                                     0.17f, 0.22f, SynthEnvelope{0.005f, 0.08f, 0.4f, 0.05f}),
                    at + n * kBeat / 4);
        }
        // A kick on every beat, its pitch dropping from 140 to 45 Hz.
        for (int beat = 0; beat < 4; ++beat) {
            mixInto(track,
                    AudioSynth::sweep("kick", Waveform::Sine, 140.0f, 45.0f, 0.16f, 0.45f,
                                      SynthEnvelope{0.002f, 0.05f, 0.6f, 0.08f}),
                    at + beat * kBeat);
            // Counting from 0, beats 1 and 3 get the snare, which is the usual backbeat. The seed
            // changes with the bar, so the hits are not identical.
            if (beat % 2 == 1)
                mixInto(track, AudioSynth::noiseBurst("snare", 0.12f, 0.16f, 28.0f, 0.55f, 17 + bar), at + beat * kBeat);
        }
        // A short minor stab that answers each bar.
        mixInto(track,
                AudioSynth::sequence("stab", Waveform::Square,
                                     {AudioSynth::noteFrequency(root + 12), AudioSynth::noteFrequency(root + 12 + kChordThirds[bar])},
                                     0.18f, 0.05f, SynthEnvelope{0.01f, 0.05f, 0.6f, 0.06f}),
                at + 2.5f * kBeat);
    }
    // Cut to the same length as the calm loop; if the lengths differed, the two layers would drift
    // apart a little more with each repeat.
    return fromTrack("MUSIC_MISSION_COMBAT", std::move(track), kLoopSeconds);
}

// The voice of one enemy kind: a base pitch and a roughness between 0 (hollow) and 1 (raspy).
struct VoiceKind {
    // Becomes the folder of this kind's clips below kEnemyVoicesPath.
    const char* name;
    // Also the source of the noise seeds, so changing the pitch changes the breath noise as well.
    float baseHz;
    // Scales the noise layer only; the tones are the same at any value.
    float rasp;
};

// One more row is enough for a new kind: registerSoundResources gives each row its seven clips.
constexpr VoiceKind kVoices[] = {
    {"Plain", 110.0f, 0.4f},     {"Anarchist", 98.0f, 0.6f},   {"Housewife", 165.0f, 0.3f},
    {"Toxic", 92.0f, 0.8f},      {"Firefighter", 82.0f, 0.5f}, {"Bomber", 104.0f, 0.5f},
    {"Punk", 123.0f, 0.7f},      {"Footballer", 73.0f, 0.45f}, {"Runner", 131.0f, 0.65f},
};

// A moan or growl: a gliding hollow tone with a breath of noise over it.
std::unique_ptr<AudioClip> voiceClip(const std::string& name, const VoiceKind& v, float startFactor, float endFactor,
                                     float seconds, float volume, int seed) {
    std::vector<float> track;
    // Slow edges, since a voice that starts or stops abruptly would click.
    const SynthEnvelope soft{0.12f, 0.1f, 0.8f, 0.25f};
    // The factors multiply the kind's base pitch, so all kinds share the same gestures at their
    // own height. For Plain, Idle1 sinks from 110 to 88 Hz, while Spawn1 climbs from 99 to 209. A
    // second, quieter tone follows at 1.5 times the pitch, a fifth above.
    mixInto(track, AudioSynth::sweep("v", Waveform::Triangle, v.baseHz * startFactor, v.baseHz * endFactor, seconds, volume, soft), 0);
    mixInto(track,
            AudioSynth::sweep("v2", Waveform::Sine, v.baseHz * startFactor * 1.5f, v.baseHz * endFactor * 1.5f, seconds,
                              volume * 0.35f, soft),
            0);
    // Dividing by the length makes the breath fade over the same share of any clip. Rasp sets its
    // level: at volume 0.22, Toxic gets 0.088 and Plain 0.044.
    mixInto(track, AudioSynth::noiseBurst("n", seconds, volume * 0.5f * v.rasp, 1.5f / seconds, 0.2f, seed), 0);
    return fromTrack(name, std::move(track), seconds);
}

// The gun's reload: a metallic click per segment that goes in, and a two-part rack when the
// magazine is ready; and the whoosh of a melee swing.
void registerWeaponHandlingSounds() {
    // The factory hands over ownership as the base type Object. The fixed seed keeps the click the
    // same each time it is generated.
    Resources::registerAsset("Audio/Weapons/ClipIn", [] {
        return std::unique_ptr<Object>(AudioSynth::noiseBurst("Audio/Weapons/ClipIn", 0.045f, 0.5f, 70.0f, 1.6f, 311));
    });
    // The second stroke starts at 0.12 s and lasts 0.09 s, so it ends at 0.21, just inside the
    // clip's 0.22 s. Lengthening either value means raising the total.
    Resources::registerAsset("Audio/Weapons/Reloaded", [] {
        std::vector<float> track;
        mixInto(track, AudioSynth::noiseBurst("a", 0.06f, 0.5f, 50.0f, 1.2f, 312), 0);
        mixInto(track, AudioSynth::noiseBurst("b", 0.09f, 0.6f, 35.0f, 0.8f, 313), 0.12f);
        return std::unique_ptr<Object>(fromTrack("Audio/Weapons/Reloaded", std::move(track), 0.22f));
    });
    Resources::registerAsset("Audio/Weapons/MeleeSwing1", [] {
        return std::unique_ptr<Object>(
            AudioSynth::noiseBurst("Audio/Weapons/MeleeSwing1", 0.18f, 0.35f, 8.0f, 0.2f, 321));
    });
    Resources::registerAsset("Audio/Weapons/MeleeSwing2", [] {
        return std::unique_ptr<Object>(
            AudioSynth::noiseBurst("Audio/Weapons/MeleeSwing2", 0.22f, 0.32f, 6.5f, 0.25f, 322));
    });
}

// What the characters panel plays when a hero is equipped: his weapon being readied (each
// family its own handling noise) and then a short rising stinger over it.
struct EquipSound {
    // The path is built from it, and equipClip compares it to add the flamethrower's hiss and the
    // blade's swish.
    const char* name;
    float clickHz;   // the metal's ring under the handling noise
    float weight;    // 0 light .. 1 heavy: longer, duller handling
    // Also stretches the clip, whose length is computed from the number of clicks.
    int parts;       // handling clicks
    int seed;
};
constexpr EquipSound kEquipSounds[] = {
    {"EquipRifle", 1400.0f, 0.3f, 2, 401},       {"EquipFlamethrower", 500.0f, 0.6f, 1, 402},
    {"EquipShotgun", 900.0f, 0.5f, 2, 403},      {"EquipLauncher", 320.0f, 1.0f, 2, 404},
    {"EquipMachineGun", 1100.0f, 0.7f, 4, 405},  {"EquipBlade", 2200.0f, 0.1f, 1, 406},
    {"EquipBat", 260.0f, 0.4f, 1, 407},
};

std::unique_ptr<AudioClip> equipClip(const EquipSound& e) {
    const std::string name = std::string("Audio/Weapons/") + e.name;
    std::vector<float> track;
    // Heavier weapons are handled more slowly: 0.07 s between clicks at weight 0, 0.12 s at weight
    // 1.
    const float gap = 0.07f + 0.05f * e.weight;
    for (int i = 0; i < e.parts; ++i) {
        const float at = i * gap;
        // Weight lengthens the click, slows its decay and lowers its colour: the launcher at 1.0
        // gets 0.1 s, 30 and 0.5. Adding the index to the seed keeps repeated clicks from sounding
        // copied.
        mixInto(track, AudioSynth::noiseBurst("click", 0.05f + 0.05f * e.weight, 0.45f, 60.0f - 30.0f * e.weight,
                                              1.4f - 0.9f * e.weight, e.seed + i),
                at);
        // Earlier clicks ring at 0.8 of the pitch and the last at the full one, so the weapon
        // seems to lock into place: the rifle goes from 1120 to 1400 Hz. A weapon with one part
        // rings at full pitch at once.
        mixInto(track, AudioSynth::tone("ring", Waveform::Triangle, e.clickHz * (i + 1 == e.parts ? 1.0f : 0.8f), 0.12f, 0.18f,
                                        SynthEnvelope{0.001f, 0.05f, 0.2f, 0.05f}),
                at);
    }
    // The flamer's pilot light catching.
    if (std::string(e.name) == "EquipFlamethrower")
        mixInto(track, AudioSynth::noiseBurst("hiss", 0.35f, 0.3f, 5.0f, 0.5f, e.seed + 10), gap);
    // A blade's ring out, a bat's knock in the hand.
    if (std::string(e.name) == "EquipBlade")
        mixInto(track, AudioSynth::sweep("swish", Waveform::Sine, 2600.0f, 1800.0f, 0.35f, 0.16f, SynthEnvelope{0.002f, 0.1f, 0.4f, 0.2f}), 0.02f);
    // The 0.4 s of tail leave room for the longest layers. The flamer's hiss ends 0.35 s after one
    // gap, the blade's swish at 0.37 s. The machine gun's four gaps of 0.105 s give 0.82 s in all.
    const float seconds = e.parts * gap + 0.4f;
    return fromTrack(name, std::move(track), seconds);
}

// Each factory refers to its row in the static table, so no copy is needed. The path here has to
// stay the same as the clip name equipClip puts together.
void registerEquipSounds() {
    for (const EquipSound& e : kEquipSounds)
        Resources::registerAsset(std::string("Audio/Weapons/") + e.name, [&e] { return std::unique_ptr<Object>(equipClip(e)); });
    Resources::registerAsset("Audio/UI/EquipStinger", [] {
        std::vector<float> track;
        // A C major chord climbing to the octave.
        const int notes[] = {72, 76, 79, 84};
        // Notes start 0.07 s apart but last 0.12 s, so they run into each other. The last begins
        // at 0.21 s and is held for 0.45, ending at 0.66, before the clip's 0.8 s are over.
        for (int i = 0; i < 4; ++i)
            mixInto(track, AudioSynth::tone("n", Waveform::Triangle, AudioSynth::noteFrequency(notes[i]), i == 3 ? 0.45f : 0.12f, 0.22f,
                                            SynthEnvelope{0.004f, 0.06f, 0.5f, i == 3 ? 0.3f : 0.04f}),
                    i * 0.07f);
        // A quiet C an octave below the first note carries the stinger; its 0.7 s also fit the
        // clip.
        mixInto(track, AudioSynth::tone("pad", Waveform::Sine, AudioSynth::noteFrequency(60), 0.7f, 0.12f,
                                        SynthEnvelope{0.02f, 0.2f, 0.5f, 0.35f}),
                0.0f);
        return std::unique_ptr<Object>(fromTrack("Audio/UI/EquipStinger", std::move(track), 0.8f));
    });
}

} // namespace

// Registers factories only, so no clip is synthesised by this function itself.
void registerSoundResources() {
    registerWeaponHandlingSounds();
    registerEquipSounds();
    // Capturing the row by reference is fine because kSounds outlives every factory.
    for (const SoundRecipe& s : kSounds)
        Resources::registerAsset(std::string("Audio/Sounds/") + s.name,
                                 [&s] { return std::unique_ptr<Object>(synthesise(s)); });
    Resources::registerAsset(kCalmMusicPath, [] { return std::unique_ptr<Object>(calmMusic()); });
    Resources::registerAsset(kCombatMusicPath, [] { return std::unique_ptr<Object>(combatMusic()); });
    for (const VoiceKind& v : kVoices) {
        // The prefix is local to this pass of the loop, so the factories below copy it; only the
        // row, which is static, is held by reference.
        const std::string prefix = std::string(kEnemyVoicesPath) + v.name + "/";
        // Drops the fraction of the pitch. The seven clips add 0 to 6 to it, so one kind never
        // uses a noise seed twice.
        const int seed = static_cast<int>(v.baseHz);
        Resources::registerAsset(prefix + "Idle1", [&v, prefix, seed] {
            return std::unique_ptr<Object>(voiceClip(prefix + "Idle1", v, 1.0f, 0.8f, 1.0f, 0.22f, seed));
        });
        Resources::registerAsset(prefix + "Idle2", [&v, prefix, seed] {
            return std::unique_ptr<Object>(voiceClip(prefix + "Idle2", v, 0.85f, 1.0f, 0.8f, 0.2f, seed + 1));
        });
        Resources::registerAsset(prefix + "Idle3", [&v, prefix, seed] {
            return std::unique_ptr<Object>(voiceClip(prefix + "Idle3", v, 1.1f, 0.7f, 1.2f, 0.2f, seed + 2));
        });
        // Growls start well above the base pitch and last about half a second, which sets them
        // apart from the longer, lower idles.
        Resources::registerAsset(prefix + "Growl1", [&v, prefix, seed] {
            return std::unique_ptr<Object>(voiceClip(prefix + "Growl1", v, 1.6f, 1.0f, 0.45f, 0.3f, seed + 3));
        });
        Resources::registerAsset(prefix + "Growl2", [&v, prefix, seed] {
            return std::unique_ptr<Object>(voiceClip(prefix + "Growl2", v, 1.3f, 0.9f, 0.5f, 0.3f, seed + 4));
        });
        // Spawn calls rise where the growls fall.
        Resources::registerAsset(prefix + "Spawn1", [&v, prefix, seed] {
            return std::unique_ptr<Object>(voiceClip(prefix + "Spawn1", v, 0.9f, 1.9f, 0.6f, 0.26f, seed + 5));
        });
        Resources::registerAsset(prefix + "Spawn2", [&v, prefix, seed] {
            return std::unique_ptr<Object>(voiceClip(prefix + "Spawn2", v, 1.0f, 1.6f, 0.5f, 0.26f, seed + 6));
        });
    }
    // Impacts and swings every enemy shares.
    for (int i = 1; i <= 3; ++i)
        Resources::registerAsset(std::string(kEnemyVoicesPath) + "BulletHit" + std::to_string(i), [i] {
            // The index is copied into the factory, as the loop variable is gone when it runs. It
            // moves colour and seed: the three hits get 0.45, 0.55 and 0.65.
            return std::unique_ptr<Object>(AudioSynth::noiseBurst("BulletHit", 0.09f, 0.3f, 30.0f, 0.35f + 0.1f * i, 40 + i));
        });
    for (int i = 1; i <= 2; ++i)
        Resources::registerAsset(std::string(kEnemyVoicesPath) + "BulletHitAddon" + std::to_string(i), [i] {
            // Both variants drop to 60 Hz, from 220 and 260 Hz, and put a low thump next to the
            // noise of the hit.
            return std::unique_ptr<Object>(AudioSynth::sweep("BulletHitAddon", Waveform::Sine, 180.0f + 40 * i, 60.0f, 0.12f,
                                                             0.3f, SynthEnvelope{0.002f, 0.04f, 0.5f, 0.05f}));
        });
    for (int i = 1; i <= 2; ++i)
        Resources::registerAsset(std::string(kEnemyVoicesPath) + "MeleeHit" + std::to_string(i), [i] {
            return std::unique_ptr<Object>(AudioSynth::noiseBurst("MeleeHit", 0.16f, 0.35f, 18.0f, 0.2f + 0.05f * i, 50 + i));
        });
    for (int i = 1; i <= 2; ++i)
        Resources::registerAsset(std::string(kEnemyVoicesPath) + "Swing" + std::to_string(i), [i] {
            // Longer, softer and slower to fade than the melee hit, so it passes as moving air,
            // not as a blow.
            return std::unique_ptr<Object>(AudioSynth::noiseBurst("Swing", 0.22f, 0.18f, 9.0f, 0.12f + 0.04f * i, 60 + i));
        });
    // Every sound row pools copies of this source; the sound table routes each to its row's group.
    Resources::registerTemplate("Audio/SoundSource", [] {
        GameObject* root = GameObject::create("SoundSource");
        auto* source = root->addComponent<AudioSource>();
        // A copy has to stay silent until it is told to play.
        source->playOnAwake = false;
        return root;
    });
}

void createSoundService() {
    // An existing manager is left alone, so calling this again does not add a second one.
    if (!game::AudioManager::Instance()) GameObject::create("AudioManager")->addComponent<game::AudioManager>();
}

} // namespace hm::content
