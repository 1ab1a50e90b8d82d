#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/HealthHandler.h"
#include "game/presentation/HealthBarAssigner.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameData.h"
#include "game/core/PoolIds.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/ZombieAudioHandler.h"

namespace hm::content {

using game::PoolIds;

namespace {

struct EnemyLook {
    const char* path;
    const char* color;
    float scale;
    PoolIds explosion;
    // The tougher second kind of each enemy carries a marking band.
    bool marked;
};

// One entry per enemy row of Config/Tables/EnemyConfig.json.
constexpr EnemyLook kEnemies[] = {
    {"Enemies/ZombiePlain", "#6F8F5A", 1.0f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieAnarchist", "#3B3B3B", 1.0f, PoolIds::POOLED_ANARCHIST_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieHousewife", "#C77DA8", 0.95f, PoolIds::POOLED_HOUSEWIFE_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieToxic", "#8FE03B", 1.05f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieFirefighter", "#C0392B", 1.1f, PoolIds::POOLED_FIREFIGHTER_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieBomber", "#D9A441", 1.0f, PoolIds::POOLED_BOMBER_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombiePunk", "#E04AC8", 1.0f, PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieFootballer", "#2A6FD1", 1.2f, PoolIds::POOLED_FOOTBALLER_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieRunner", "#9A9A5A", 0.9f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombiePlain2", "#6F8F5A", 1.1f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieAnarchist2", "#3B3B3B", 1.1f, PoolIds::POOLED_ANARCHIST_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieHousewife2", "#C77DA8", 1.045f, PoolIds::POOLED_HOUSEWIFE_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieToxic2", "#8FE03B", 1.155f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieFirefighter2", "#C0392B", 1.21f, PoolIds::POOLED_FIREFIGHTER_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieBomber2", "#D9A441", 1.1f, PoolIds::POOLED_BOMBER_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombiePunk2", "#E04AC8", 1.1f, PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieFootballer2", "#2A6FD1", 1.32f, PoolIds::POOLED_FOOTBALLER_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieRunner2", "#9A9A5A", 0.99f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, true},
};

void addVoice(GameObject* root, const std::string& path);

GameObject* buildEnemy(const EnemyLook& look) {
    const std::string path = look.path;
    GameObject* root = GameObject::create(path.substr(path.find('/') + 1));
    const float s = look.scale;
    // The collider the enemy table records and restores between uses.
    auto* box = root->addComponent<BoxCollider>();
    box->setSize({0.8f * s, 1.9f * s, 0.8f * s});
    box->setCenter({0, 0.95f * s, 0});
    root->addComponent<game::HealthHandler>()->PooledZombieExplosion = look.explosion;
    // Its health bar follows it on screen, taken from the mission's template when it first wakes.
    root->addComponent<game::HealthBarAssigner>();
    const Color body = colorFromHex(look.color);
    addShape(root, PrimitiveType::Capsule, body, {0.7f * s, 0.7f * s, 0.7f * s}, {0, 0.7f * s, 0}, Quaternion::identity(),
             "Body");
    addShape(root, PrimitiveType::Sphere, Color::lerp(body, Color::white(), 0.25f), {0.45f * s, 0.45f * s, 0.45f * s},
             {0, 1.6f * s, 0}, Quaternion::identity(), "Head");
    if (look.marked)
        addShape(root, PrimitiveType::Cylinder, Color{0.85f, 0.1f, 0.1f, 1}, {0.75f * s, 0.05f * s, 0.75f * s},
                 {0, 1.1f * s, 0}, Quaternion::identity(), "Band");
    addVoice(root, path);
    return root;
}

// An enemy source heard like the sound service's placed sounds: full near, silent from 40 units.
AudioSource* voiceSource(GameObject* holder, AudioMixerGroup* group) {
    auto* source = holder->addComponent<AudioSource>();
    source->playOnAwake = false;
    source->setOutputAudioMixerGroup(group);
    source->setSpatialBlend(1.0f);
    source->rolloffMode = AudioRolloffMode::Custom;
    source->curvesInWorldUnits = true;
    source->minDistance = game::AudioManager::kDefaultMaxVolumeDistance;
    source->maxDistance = game::AudioManager::kDefaultMinVolumeDistance;
    source->setCustomCurve(AudioSourceCurveType::SpatialBlend,
                           game::AudioManager::buildSpatialCurve(game::AudioManager::kDefaultMinVolumeDistance));
    source->setCustomCurve(AudioSourceCurveType::CustomRolloff,
                           game::AudioManager::buildVolumeRollOffCurve(game::AudioManager::kDefaultMaxVolumeDistance,
                                                                       game::AudioManager::kDefaultMinVolumeDistance));
    return source;
}

std::vector<Ref<AudioClip>> clips(const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<Ref<AudioClip>> out;
    for (const char* n : names)
        if (AudioClip* clip = AudioClip::load(prefix + n)) out.emplace_back(clip);
    return out;
}

// The kind's voice: "Enemies/ZombieHousewife2" speaks with the "Housewife" set.
void addVoice(GameObject* root, const std::string& path) {
    std::string kind = path.substr(path.find("Zombie") + 6);
    if (!kind.empty() && kind.back() == '2') kind.pop_back();
    const std::string own = std::string(kEnemyVoicesPath) + kind + "/";
    const std::string shared = kEnemyVoicesPath;
    AudioMixer* mixer = game::GameData::LoadAudioMixer();
    auto groups = mixer ? mixer->findMatchingGroups("SFX") : std::vector<AudioMixerGroup*>{};
    AudioMixerGroup* sfx = groups.empty() ? nullptr : groups.front();

    GameObject* voice = GameObject::create("Voice", root->transform());
    auto* handler = voice->addComponent<game::ZombieAudioHandler>();
    handler->spawnCryOnEnable = true;
    handler->impactsFromHealth = true;
    handler->IdleAudioSource = voiceSource(voice, sfx);
    handler->IdleAudioClips = clips(own, {"Idle1", "Idle2", "Idle3"});
    handler->MinNextIdleSoundTimeGap = 4.0f;
    handler->MaxNextIdleSoundTimeGap = 9.0f;
    handler->MinVolumeRange = 0.55f;
    handler->MaxVolumeRange = 0.8f;
    handler->MinPitchRange = 0.9f;
    handler->MaxPitchRange = 1.1f;
    handler->AttackAudioSource = voiceSource(voice, sfx);
    handler->AttackAudioClips = clips(own, {"Growl1", "Growl2"});
    handler->MinimumAttackSoundGap = 0.6f;
    handler->MinAttackPitchRange = 0.9f;
    handler->MaxAttackPitchRange = 1.1f;
    handler->SpawnAudioSource = voiceSource(voice, sfx);
    handler->SpawnAudioClips = clips(own, {"Spawn1", "Spawn2"});
    handler->MinimumSpawnSoundGap = 0.05f;
    handler->MinSpawnVolumeRange = 0.6f;
    handler->MaxSpawnVolumeRange = 0.8f;
    handler->MinSpawnPitchRange = 0.92f;
    handler->MaxSpawnPitchRange = 1.08f;
    handler->BulletHitAudioSource = voiceSource(voice, sfx);
    handler->BulletHitAudioClips = clips(shared, {"BulletHit1", "BulletHit2", "BulletHit3"});
    handler->MinBulletHitVolumeRange = 0.5f;
    handler->MaxBulletHitVolumeRange = 0.7f;
    handler->MinBulletHitPitchRange = 0.9f;
    handler->MaxBulletHitPitchRange = 1.15f;
    handler->BulletHitAddonAudioSource = voiceSource(voice, sfx);
    handler->BulletHitAddonAudioClips = clips(shared, {"BulletHitAddon1", "BulletHitAddon2"});
    handler->MeleeHitAudioSource = voiceSource(voice, sfx);
    handler->MeleeHitAudioClips = clips(shared, {"MeleeHit1", "MeleeHit2"});
    handler->MeleeSwingAudioSourceAndClips.AudioSourceRef = voiceSource(voice, sfx);
    handler->MeleeSwingAudioSourceAndClips.AudioClipsRef = clips(shared, {"Swing1", "Swing2"});
    handler->MeleeSwingAudioSourceAndClips.MinPitchRange = 0.9f;
    handler->MeleeSwingAudioSourceAndClips.MaxPitchRange = 1.1f;
}

} // namespace

void registerEnemyTemplates() {
    for (const EnemyLook& look : kEnemies) Resources::registerTemplate(look.path, [&look] { return buildEnemy(look); });
}

} // namespace hm::content
