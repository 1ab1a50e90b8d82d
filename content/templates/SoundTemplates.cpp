#include <memory>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Resources.h"

namespace hm::content {

namespace {

enum class Recipe { Blip, Shot, Explosion, Jingle, Voice, Loop, Alarm, Chime, Tick };

struct SoundRecipe {
    const char* name;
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
    {"SOUND_GALAXYMAP_CHEST_STARS", 184, Recipe::Chime},
};

// Synthesised until recorded sounds exist; each id gets its own pitch so sounds stay apart.
std::unique_ptr<AudioClip> synthesise(const SoundRecipe& s) {
    const std::string name = s.name;
    const float base = 300.0f + static_cast<float>((s.id * 37) % 600);
    switch (s.recipe) {
    case Recipe::Blip: return AudioSynth::tone(name, Waveform::Sine, base * 1.5f, 0.08f, 0.4f);
    case Recipe::Tick: return AudioSynth::tone(name, Waveform::Square, base * 2.0f, 0.03f, 0.25f);
    case Recipe::Shot: {
        // The guns must sound apart: the shotgun booms, the machine gun snaps, the turret zaps,
        // and a bullet's impact is a short dull thud.
        if (name == "SOUND_PLAYER_SHOTGUN") return AudioSynth::noiseBurst(name, 0.3f, 0.65f, 11.0f, 0.45f, s.id + 1);
        if (name == "SOUND_PLAYER_MACHINEGUN") return AudioSynth::noiseBurst(name, 0.08f, 0.45f, 40.0f, 1.0f, s.id + 1);
        if (name == "SOUND_TURRET_WEAPON")
            return AudioSynth::sweep(name, Waveform::Square, 1400.0f, 300.0f, 0.09f, 0.3f);
        if (name == "SOUND_PLAYER_BULLET_HIT") return AudioSynth::noiseBurst(name, 0.06f, 0.35f, 60.0f, 0.3f, s.id + 1);
        return AudioSynth::noiseBurst(name, 0.14f, 0.5f, 22.0f, 0.9f, s.id + 1);
    }
    case Recipe::Explosion:
        return AudioSynth::noiseBurst(name, 0.7f, 0.6f, 5.0f, 0.25f, s.id + 1);
    case Recipe::Voice: return AudioSynth::sweep(name, Waveform::Saw, base, base * 0.7f, 0.45f, 0.3f);
    case Recipe::Loop: return AudioSynth::tone(name, Waveform::Triangle, base, 1.0f, 0.3f, SynthEnvelope{0.0f, 0.0f, 1.0f, 0.0f});
    case Recipe::Alarm: return AudioSynth::sweep(name, Waveform::Square, base, base * 1.6f, 0.6f, 0.3f);
    case Recipe::Chime: {
        const int root = 60 + s.id % 12;
        return AudioSynth::sequence(name, Waveform::Triangle,
                                    {AudioSynth::noteFrequency(root), AudioSynth::noteFrequency(root + 4),
                                     AudioSynth::noteFrequency(root + 7)},
                                    0.12f, 0.35f);
    }
    case Recipe::Jingle: {
        // Victory rises, failure falls.
        const bool rising = name.find("VICTORY") != std::string::npos;
        std::vector<float> notes;
        for (int step : {0, 4, 7, 12}) notes.push_back(AudioSynth::noteFrequency(rising ? 60 + step : 72 - step));
        return AudioSynth::sequence(name, Waveform::Square, notes, 0.2f, 0.3f);
    }
    }
    return AudioSynth::silence(name, 0.1f);
}

} // namespace

void registerSoundResources() {
    for (const SoundRecipe& s : kSounds)
        Resources::registerAsset(std::string("Audio/Sounds/") + s.name,
                                 [&s] { return std::unique_ptr<Object>(synthesise(s)); });
    // Every sound row pools copies of this source; the sound table routes each to its row's group.
    Resources::registerTemplate("Audio/SoundSource", [] {
        GameObject* root = GameObject::create("SoundSource");
        auto* source = root->addComponent<AudioSource>();
        source->playOnAwake = false;
        return root;
    });
}

} // namespace hm::content
