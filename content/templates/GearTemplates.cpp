/*
 * Builds the gear objects in code and registers each builder under the resource path it is loaded
 * by. registerGearTemplates is the one entry point; the build functions create a root, add shapes,
 * physics and particles, then set the fields of the game components that give it behaviour. The
 * grenade, turret, mine, orbital strike and decoy carry a PlayerSpawned component, while the
 * health pack, stimpack, weapon swap, melee attack and airstrike set the activation fields on
 * their own skill component. No state is kept between calls, so each call yields a separate tree
 * of objects.
 */
#include <string>

#include "content/templates/EffectTemplates.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Airstrike.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/Decoy.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/HomingNeedleAI.h"
#include "game/combat/OrbitalStriker.h"
#include "game/combat/ProximityExploder.h"
#include "game/combat/SpawnItems.h"
#include "game/combat/PhysicsLauncher.h"
#include "game/combat/PlayerSpawned.h"
#include "game/combat/SelfExploder.h"
#include "game/combat/SkillHealthPack.h"
#include "game/combat/AirstrikeBombExplosion.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/ItemBeacon.h"
#include "game/combat/MaleeSkill.h"
#include "game/combat/SwordHit.h"
#include "game/combat/MissileLauncher.h"
#include "game/combat/StimpackSkill.h"
#include "game/core/WaitAndDestroy.h"
#include "game/enemies/AISoundSource.h"
#include "game/mission/RandomMovement.h"
#include "game/mission/TargetChaseHandler.h"

namespace hm::content {

namespace {

// One row of data for gear that needs no builder of its own. The registering lambda keeps a
// reference to the row, so rows must live as long as the templates do, as those in the
// namespace-scope kGear array do; a local table would leave the reference dangling.
struct GearLook {
    // The key the template is registered under, so a load has to use exactly this text.
    const char* path;
    // Names the created object and also selects extra setup, since the lambda in
    // registerGearTemplates compares it with "Stimpack".
    const char* name;
    PrimitiveType shape;
    const char* color;
    Vector3 scale;
    // Shifts the shape relative to the root, so the look can stand above the ground while the
    // root's origin stays on it.
    Vector3 offset;
};

// The objects a skill slot places that are still only their look (each gear row's resourcePath).
const GearLook kGear[] = {
    {"Gear/Stimpack", "Stimpack", PrimitiveType::Capsule, "#4CFF6A", {0.12f, 0.2f, 0.12f}, {0, 0.2f, 0}},
};

// The grenade: thrown from the hero's gun in an arc to the aimed point (or the nearest hostile
// in range), it bursts on its first contact or 1.5 s after the throw, whichever comes first.
GameObject* buildGrenade() {
    GameObject* root = GameObject::create("Grenade");
    addShape(root, PrimitiveType::Sphere, colorFromHex("#3F4F2F"), {0.3f, 0.3f, 0.3f});
    addShape(root, PrimitiveType::Cube, colorFromHex("#9E9E5A"), {0.08f, 0.1f, 0.08f}, {0, 0.17f, 0}, Quaternion::identity(), "Pin");
    // For a sphere one unit wide, a scale of 0.3 means a radius of 0.15, so the collider fits the
    // visible body and leaves the pin out. Change the two together. Frozen rotation keeps a
    // contact from setting the body spinning.
    root->addComponent<SphereCollider>()->setRadius(0.15f);
    root->addComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeRotation);
    auto* arc = root->addComponent<game::PhysicsLauncher>();
    arc->maxDistance = 12.0f;
    arc->maxArcHeight = 3.0f;
    arc->minArcHeight = 1.0f;
    auto* blast = root->addComponent<game::SelfExploder>();
    blast->explodeOnCollision = true;
    blast->lifeTime = 1.5f;
    blast->damageBase = 60.0f;
    blast->dmgRadius = 4.0f;
    // Damage and radius point at the same skill asset, so one Grenade entry covers both. Changing
    // only one of the paths would split them.
    blast->damageSkill.setPath("Config/Skills/Gear/Grenade");
    blast->radiusSkill.setPath("Config/Skills/Gear/Grenade");
    blast->isDamageFromGear = true;
    // TYPE_FRIENDLY is left out, which also keeps the hero's own decoy off the list, as that is
    // built with the friendly type.
    blast->targetTypes = {game::HealthType::TYPE_HOSTILE, game::HealthType::TYPE_NEUTRAL};
    blast->friendlyFireReduction = 100.0f;
    blast->explodeEffect = game::PoolIds::POOLED_GROUND_EXPLOSION;
    blast->scaleExplodeEffect = true;
    blast->cameraShakeStrength = 0.6f;
    blast->soundEffect = game::SoundIds::SOUND_EXPLOSION;
    auto* item = root->addComponent<game::PlayerSpawned>();
    item->manualTargeting = true;
    item->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    item->activatedSound = game::SoundIds::SOUND_MINE_THROW;
    return root;
}

// A flat ring of line points on the ground, drawn by its owner each frame.
LineRenderer* groundRing(GameObject* parent, const std::string& name, Color color, float width) {
    // The line works in world space, so its owner must supply world positions, not offsets from
    // the parent. TransformZ alignment makes the ribbon face along the object's own Z axis, and
    // the 90 degree turn about X points that axis vertically, so the ring lies flat instead of
    // turning to the camera. It is returned disabled and without points: the owner has to fill it
    // and enable it before anything shows.
    auto* line = GameObject::create(name, parent->transform())->addComponent<LineRenderer>();
    line->useWorldSpace = true;
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = color;
    line->alignment = LineAlignment::TransformZ;
    line->transform()->setLocalEulerAngles({90, 0, 0});
    line->setEnabled(false);
    return line;
}

// The turret: the deployable gun set down beside the hero; it shoots the hostiles around it for
// the gear's duration and, when its time is up or it is shot down, bursts into homing needles.
GameObject* buildTurret() {
    // The turret extends an existing template instead of building its own gun. If the load yields
    // null, a bare object takes its place, so the components below still have a root. Setting the
    // name afterwards gives both paths the same result.
    GameObject* base = Resources::load<GameObject>("Gear/DeployableTurret");
    GameObject* root = base ? instantiate(base) : GameObject::create("Turret");
    root->setName("Turret");
    // The root stays off while components are added and is switched on after the last field is
    // set, so enabling happens with the final values and not the defaults. Keep new settings
    // between the two setActive calls.
    root->setActive(false);
    auto* needles = root->addComponent<game::SpawnItems>();
    needles->spawnIds = {game::PoolIds::POOLED_HOMING_NEEDLE};
    needles->count = 3;
    needles->chance = 1.0f;
    needles->onDeath = true;
    // The release is meant to come from onDeath; a timer value of a million lies far beyond a
    // turret's stay, so it does not compete with it.
    needles->onTimer = 1.0e6f;
    auto* item = root->addComponent<game::PlayerSpawned>();
    item->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    item->activatedSound = game::SoundIds::SOUND_TURRET_ACTIVATE;
    root->setActive(true);
    return root;
}

// A homing needle: a thin glowing sliver that skims the street and stings what it passes.
GameObject* buildHomingNeedle() {
    GameObject* root = GameObject::create("HomingNeedle");
    root->setActive(false);
    // A capsule's long axis is Y, so the 90 degree turn about X lays it along Z, the direction of
    // travel. The turn is on the shape alone and leaves the root's rotation free for steering.
    addShape(root, PrimitiveType::Capsule, colorFromHex("#9FE3FF"), {0.08f, 0.3f, 0.08f}, {}, Quaternion::euler(90, 0, 0), "Body");
    addBurstParticles(root, "Trail", colorFromHex("#66CCFF"), 0, 30.0f, true, 0.25f, 0.2f, 0.0f, true);
    // The trigger is much wider than the sliver, 0.35 in radius against a body scaled to 0.08, so
    // a near pass counts as a touch. Being a trigger it reports overlaps without pushing, and the
    // kinematic body is moved by code and not by forces or gravity.
    auto* trigger = root->addComponent<SphereCollider>();
    trigger->setRadius(0.35f);
    trigger->setIsTrigger(true);
    root->addComponent<Rigidbody>()->setIsKinematic(true);
    root->setLayer(2);
    auto* needle = root->addComponent<game::HomingNeedleAI>();
    // The needles take their upgrade from the Turret skill, as they are part of that gear and have
    // no skill entry of their own here.
    needle->DamageUpgrade.setPath("Config/Skills/Gear/Turret");
    needle->lifeTime = 8.0f;
    root->setActive(true);
    return root;
}

// The mine: thrown to its spot, it arms a second after it lands and bursts when a hostile comes
// within three units, its yellow ring showing how near is too near.
GameObject* buildMine() {
    GameObject* root = GameObject::create("Minefield");
    root->setActive(false);
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#4A4A2A"), {0.5f, 0.06f, 0.5f}, {0, 0.06f, 0});
    addShape(root, PrimitiveType::Sphere, colorFromHex("#FF3B1F"), {0.12f, 0.12f, 0.12f}, {0, 0.12f, 0}, Quaternion::identity(), "Light");
    root->addComponent<SphereCollider>()->setRadius(0.25f);
    root->addComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeRotation);
    auto* arc = root->addComponent<game::PhysicsLauncher>();
    arc->maxDistance = 10.0f;
    arc->maxArcHeight = 2.5f;
    arc->minArcHeight = 0.8f;
    auto* mine = root->addComponent<game::ProximityExploder>();
    mine->lifeTime = -1.0f;
    // Detection range and dmgRadius below are both 3, so a hostile that sets the mine off at the
    // very edge is still at the rim of the blast. Raising only the detection range would let it go
    // off with the intruder out of reach.
    mine->detectionRange = 3.0f;
    // Only hostiles are looked for, yet targetTypes below also lists neutrals: a neutral walking
    // past is not what the mine waits for, but it can be hurt once the mine bursts.
    mine->detectionType = game::HealthType::TYPE_HOSTILE;
    // The ring is a child of the mine, so it belongs to the same tree, and it starts disabled
    // until the exploder draws it.
    mine->detectionLineRenderer = groundRing(root, "DetectionRing", Color(1.0f, 0.85f, 0.2f, 0.7f), 0.06f);
    mine->damageBase = 50.0f;
    mine->dmgRadius = 3.0f;
    mine->damageSkill.setPath("Config/Skills/Gear/Minefield");
    mine->radiusSkill.setPath("Config/Skills/Gear/Minefield");
    mine->isDamageFromGear = true;
    mine->targetTypes = {game::HealthType::TYPE_HOSTILE, game::HealthType::TYPE_NEUTRAL};
    mine->friendlyFireReduction = 100.0f;
    mine->explodeEffect = game::PoolIds::POOLED_GROUND_EXPLOSION;
    mine->scaleExplodeEffect = true;
    mine->cameraShakeStrength = 0.5f;
    mine->soundEffect = game::SoundIds::SOUND_EXPLOSION;
    auto* item = root->addComponent<game::PlayerSpawned>();
    item->manualTargeting = true;
    item->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    item->activatedSound = game::SoundIds::SOUND_MINE_THROW;
    root->setActive(true);
    return root;
}

// The orbital strike: dropped from the sky onto a free spot, a pylon marks it while a ring grows
// to the strike's size; then a beam comes down on the nearest hostile every three seconds.
GameObject* buildOrbitalStrike() {
    GameObject* root = GameObject::create("OrbitalStrike");
    root->setActive(false);
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#FFD27F"), {0.35f, 0.5f, 0.35f}, {0, 0.5f, 0});
    addShape(root, PrimitiveType::Sphere, colorFromHex("#FFF3C4"), {0.3f, 0.3f, 0.3f}, {0, 1.1f, 0}, Quaternion::identity(), "Lamp");
    auto* striker = root->addComponent<game::OrbitalStriker>();
    striker->count = 3;
    striker->explosionDmg = 120.0f;
    striker->explosionRadius = 3.5f;
    striker->interval = 3.0f;
    striker->strikeDelay = 1.0f;
    striker->startCooldown = 1.0f;
    striker->movementSpeed = 2.5f;
    striker->explosionEffect = game::PoolIds::POOLED_ORBITAL_EFFECT;
    // Two separate rings are needed because the area marker and the strike warning can differ in
    // place and size at the same moment. Their colours, amber and red, tell them apart.
    striker->dmgAreaLine = groundRing(root, "DamageArea", Color(1.0f, 0.8f, 0.35f, 0.55f), 0.08f);
    striker->strikeLine = groundRing(root, "StrikeWarning", Color(1.0f, 0.3f, 0.15f, 0.85f), 0.1f);
    striker->targetType = game::HealthType::TYPE_HOSTILE;
    striker->damagesTypes = {game::HealthType::TYPE_HOSTILE, game::HealthType::TYPE_NEUTRAL};
    striker->IncomingStrikeSound = game::SoundIds::SOUND_ORBITAL_STRIKE_INCOMING;
    // Damage and number of strikes share one skill asset, as damage and radius do for the grenade
    // and the mine.
    striker->damageIncreaseSkill.setPath("Config/Skills/Gear/OrbitalStrike");
    striker->strikesIncreaseSkill.setPath("Config/Skills/Gear/OrbitalStrike");
    auto* item = root->addComponent<game::PlayerSpawned>();
    // Of the gear built here this is the one that sets dropFromOrbit; the grenade and the mine set
    // manualTargeting instead.
    item->dropFromOrbit = true;
    item->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    item->activatedSound = game::SoundIds::SOUND_NONE;
    root->setActive(true);
    return root;
}

// The health pack: a white case with a red cross above the hero's head while it heals him.
GameObject* buildHealthPack() {
    GameObject* root = GameObject::create("HealthPack");
    addShape(root, PrimitiveType::Cube, colorFromHex("#E8F5E9"), {0.4f, 0.25f, 0.3f});
    // The two bars swap their X and Z sizes and share a centre, which makes the cross. With unit
    // cubes the case ends at a height of 0.125 and the bars reach 0.16, so they stand out of the
    // lid and do not flicker against it.
    addShape(root, PrimitiveType::Cube, colorFromHex("#E53935"), {0.26f, 0.06f, 0.08f}, {0, 0.13f, 0}, Quaternion::identity(), "CrossA");
    addShape(root, PrimitiveType::Cube, colorFromHex("#E53935"), {0.08f, 0.06f, 0.26f}, {0, 0.13f, 0}, Quaternion::identity(), "CrossB");
    ParticleSystem* glow = addBurstParticles(root, "HealGlow", colorFromHex("#7CFF8A"), 0, 18.0f, true, 0.6f, 0.8f, -0.4f, true);
    // The pack hangs above the hero, so the emitter is moved 0.6 down to put the glow nearer to
    // him than to the case.
    glow->transform()->setLocalPosition({0, -0.6f, 0});
    auto* pack = root->addComponent<game::SkillHealthPack>();
    pack->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    pack->activatedSound = game::SoundIds::SOUND_STIMPACK_USE;
    return root;
}

// The decoy: a yellow dummy that shuffles about where it was put and calls the enemies in
// earshot to it every second; they attack it instead of the hero.
GameObject* buildDecoy() {
    GameObject* root = GameObject::create("Decoy");
    root->setActive(false);
    addShape(root, PrimitiveType::Capsule, colorFromHex("#D1C15A"), {0.6f, 0.9f, 0.6f}, {0, 0.9f, 0});
    addShape(root, PrimitiveType::Sphere, colorFromHex("#F2E27A"), {0.35f, 0.35f, 0.35f}, {0, 1.95f, 0}, Quaternion::identity(), "Head");
    // A height of 1.8 centred at 0.9 runs from 0 to 1.8, which puts the root's origin at the feet.
    // The head shape, centred at 1.95, is above the collider's top.
    auto* body = root->addComponent<CapsuleCollider>();
    body->setRadius(0.3f);
    body->setHeight(1.8f);
    body->setCenter({0, 0.9f, 0});
    auto* health = root->addComponent<game::HealthHandler>();
    // The friendly type keeps the decoy out of the target lists of the grenade, the mine and the
    // orbital strike, which name only hostiles and neutrals.
    health->type = game::HealthType::TYPE_FRIENDLY;
    health->healthBase = 150.0f;
    health->useGenericDeath = true;
    root->addComponent<game::AttackTarget>()->defaultPriority = 5;
    root->addComponent<game::AISoundSource>()->soundDistance = 15.0f;
    auto* legs = root->addComponent<game::TargetChaseHandler>();
    legs->speed = 1.5f;
    legs->maxAngleDelta = 270.0f;
    root->addComponent<game::RandomMovement>();
    // The source is created before the Decoy component so that its pointer can be handed over. It
    // does not play on awake, and activatedSound below is SOUND_NONE, so the start sound has a
    // single origin.
    auto* start = root->addComponent<AudioSource>();
    start->playOnAwake = false;
    start->setClip(Resources::load<AudioClip>("Audio/Sounds/SOUND_TURRET_ACTIVATE"));
    auto* decoy = root->addComponent<game::Decoy>();
    decoy->StartAudioSourceRef = start;
    decoy->LoopStartDelay = 1.0f;
    auto* item = root->addComponent<game::PlayerSpawned>();
    item->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    item->activatedSound = game::SoundIds::SOUND_NONE;
    root->setActive(true);
    return root;
}

// Green sparks streaming up round the hero while the stimpack runs.
void makeStimpack(GameObject* root) {
    // Unlike the build functions, this adds to a root the caller has already made and shaped. The
    // particles come first because the skill needs a pointer to them, and they sit at 0.8 to
    // surround the body and not the feet.
    ParticleSystem* fx = addBurstParticles(root, "StimpackFx", colorFromHex("#4CFF6A"), 0, 30.0f, true, 0.25f, 1.6f, -0.6f, true);
    fx->transform()->setLocalPosition({0, 0.8f, 0});
    auto* stim = root->addComponent<game::StimpackSkill>();
    stim->stimpackFx = fx;
    stim->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    stim->activatedSound = game::SoundIds::SOUND_STIMPACK_USE;
}

// The swap hands the hero the heavy machine gun for the slot's duration.
GameObject* buildWeaponSwap() {
    GameObject* root = GameObject::create("WeaponSwap");
    addShape(root, PrimitiveType::Cube, colorFromHex("#3A4A5A"), {0.6f, 0.25f, 0.3f}, {0, 0.15f, 0});
    // EquipWeapon carries the activation fields itself, so no PlayerSpawned is added. The weapon
    // is named by id here, while the time it lasts is not set in this builder.
    auto* swap = root->addComponent<game::EquipWeapon>();
    swap->weaponId = game::WeaponIds::MACHINE_GUN;
    swap->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    swap->activatedSound = game::SoundIds::SOUND_ITEM_COLLECT;
    return root;
}

// The sweep of the melee super-attack: made in front of the hero at the swing's end, it cuts the
// hostiles ahead, pushes back those around and flashes a wide arc.
GameObject* buildMeleeBlow() {
    GameObject* root = GameObject::create("MeleeSuperAttackBlow");
    // A ring of short bright strokes: the blow is made facing the world, not the hero, so its look
    // has no front.
    constexpr int kStrokes = 12;
    // Twelve strokes stand 30 degrees apart on a circle of radius 1.4 at height 0.6. The same turn
    // places and rotates a stroke, so its long side follows the circle: i = 6 gives 180 degrees
    // and the position (0, 0.6, -1.4). The circle is about 8.8 round, or 0.73 per stroke, so
    // strokes 0.6 long leave small gaps.
    for (int i = 0; i < kStrokes; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(kStrokes);
        const Quaternion turn = Quaternion::euler(0, yaw, 0);
        addShape(root, PrimitiveType::Cube, colorFromHex("#BFEFFF"), {0.6f, 0.05f, 0.1f}, turn * Vector3(0, 0.6f, 1.4f),
                 turn, "Stroke" + std::to_string(i));
    }
    addBurstParticles(root, "Sparks", colorFromHex("#BFEFFF"), 40, 0.0f, false, 0.3f, 7.0f, 0.5f, true);
    auto* hit = root->addComponent<game::SwordHit>();
    hit->SwordSkillReference.setPath("Config/Skills/Melee/SpaceSword");
    hit->RadiusBase = 0.2f;
    hit->AngleDegrees = 140.0f;
    // The blow is a one-off object and needs its own end; 0.6 seconds is enough for the short
    // sparks to be seen.
    root->addComponent<game::WaitAndDestroy>()->WaitTime = 0.6f;
    return root;
}

// The melee super-attack: a glowing blade in the hero's sword hand for a two-second swing; the
// blow lands at one second.
GameObject* buildMeleeSuperAttack() {
    GameObject* root = GameObject::create("MeleeSuperAttack");
    // The origin is where the hand holds the weapon. With unit cubes the blade, 1.3 long and
    // centred at 0.75, runs from 0.1 to 1.4 along Z, so it starts just ahead of the grip and
    // points forward.
    addShape(root, PrimitiveType::Cube, colorFromHex("#9FE3FF"), {0.08f, 0.05f, 1.3f}, {0, 0, 0.75f},
             Quaternion::identity(), "Blade");
    addShape(root, PrimitiveType::Cube, colorFromHex("#3A3A3A"), {0.3f, 0.06f, 0.08f}, {0, 0, 0.08f},
             Quaternion::identity(), "Guard");
    auto* melee = root->addComponent<game::MaleeSkill>();
    melee->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    melee->activatedSound = game::SoundIds::SOUND_NONE;
    // The hand is given by name, so this text must match the pivot on the hero's model, and
    // AttackFrom must name the same side.
    melee->DrovanRightHandPivotName = "MeleeHand";
    melee->AttackFrom = game::MaleeHand::Right;
    melee->AttackAnimationTriggerName = "Equip";
    melee->AnimationLengthSeconds = 2.0f;
    // This has to stay below AnimationLengthSeconds for the blow to land within the swing; at 1 of
    // 2 seconds it falls halfway.
    melee->SpawnEndPrefabAfterSeconds = 1.0f;
    melee->WeaponScale = 1.0f;
    // The blow is loaded when this builder runs, so its template must be registered by then under
    // exactly this path; registerGearTemplates registers it just before this one.
    melee->PrefabSpawnedOnEnd = Resources::load<GameObject>("Gear/MeleeSuperAttackBlow");
    melee->PrefabSpawnedOnEndFrontOffset = 1.2f;
    return root;
}

// A step from off to on at `at` seconds, for the strike's clip.
AnimationCurve switchOnAt(float at, float length) {
    // Two keys one millisecond apart turn a blended curve into a near step. For at = 0.9 the value
    // is 0 up to 0.899 and 1 from 0.9 on. The keys are in time order only while `at` is above
    // 0.001 and below length.
    return AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(at - 0.001f, 0.0f), Keyframe(at, 1.0f), Keyframe(length, 1.0f)});
}

// The plane crosses the target from behind at 8 units; six bombs go off one after another along
// its path, 2 units apart, centred on the target.
GameObject* buildAirstrike() {
    // The row's start at -5 fits six bombs spaced 2 apart, giving -5, -3, -1, 1, 3 and 5. Another
    // count needs a new start value to keep the row centred. The clip's length sets a limit too: a
    // bomb's fireball needs 0.4 seconds after it goes off, so the ninth, at 2.18, would be the
    // last to fit in 2.6.
    constexpr int kBombs = 6;
    constexpr float kLength = 2.6f;
    GameObject* root = GameObject::create("Airstrike");
    auto* strike = root->addComponent<game::Airstrike>();
    strike->activationEffect = game::PoolIds::POOLED_UNNASSIGNED;
    strike->activatedSound = game::SoundIds::SOUND_NONE;
    strike->singleExplosionRadius = 3.5f;
    strike->singlExplosionDamge = 150.0f;
    root->addComponent<game::AISoundSource>()->soundDistance = 15.0f;

    GameObject* plane = GameObject::create("Plane", root->transform());
    // This is where the clip's Z curve begins as well, so the plane does not jump when the
    // animation starts. The curve drives Z alone; X and the height of 8 stay as set here.
    plane->transform()->setLocalPosition({0, 8, -40});
    const Color hull = colorFromHex("#56606B");
    addShape(plane, PrimitiveType::Capsule, hull, {0.9f, 2.6f, 0.9f}, {}, Quaternion::euler(90, 0, 0), "Fuselage");
    addShape(plane, PrimitiveType::Cube, hull, {7.0f, 0.12f, 1.3f}, {0, 0, 0.2f}, Quaternion::identity(), "Wings");
    addShape(plane, PrimitiveType::Cube, hull, {2.4f, 0.1f, 0.7f}, {0, 0.2f, -2.2f}, Quaternion::identity(), "Tail");
    addShape(plane, PrimitiveType::Cube, colorFromHex("#FF8A2A"), {0.1f, 0.9f, 0.7f}, {0, 0.6f, -2.3f},
             Quaternion::identity(), "Fin");
    auto* engine = plane->addComponent<AudioSource>();
    // Starting the sound is left to the holder of the reference, here the Airstrike component. The
    // activation sound above is SOUND_NONE, so the two do not overlap.
    engine->playOnAwake = false;
    engine->setClip(Resources::load<AudioClip>("Audio/Sounds/SOUND_ORBITAL_STRIKE_INCOMING"));
    strike->PlaneAudioSource = engine;
    strike->Plane = plane;

    // Clips that fail to load are skipped, so the list holds no null entries but may be shorter
    // than two, or empty.
    for (const char* clip : {"Audio/Sounds/SOUND_EXPLOSION", "Audio/Sounds/SOUND_ORBITAL_STRIKE_EXPLOSION"})
        if (AudioClip* c = Resources::load<AudioClip>(clip)) strike->BombExplosionSoundClips.push_back(c);

    AnimationClip run("Strike");
    run.wrapMode = WrapMode::Once;
    run.setLength(kLength);
    // The plane covers 80 units in 2.6 seconds, about 31 a second, and is over the target at 1.3.
    // That is also the middle of the bombing, which runs from 0.9 to 1.7.
    run.setCurve("Plane", AnimatedProperty::LocalPositionZ, AnimationCurve::linear(0.0f, -40.0f, kLength, 40.0f));
    GameObject* bombs = GameObject::create("Bombs", root->transform());
    for (int i = 0; i < kBombs; ++i) {
        // The slot name is used twice, for the object and in the curve paths below. Those paths
        // are resolved by object name from the root, so renaming Bombs, a slot, Bomb or Fireball
        // in one place only would leave its curve without a target.
        const std::string slotName = "BombSlot" + std::to_string(i);
        GameObject* slot = GameObject::create(slotName, bombs->transform());
        slot->transform()->setLocalPosition({0, 0, -5.0f + 2.0f * static_cast<float>(i)});
        GameObject* bomb = GameObject::create("Bomb", slot->transform());
        // The bomb starts off and the clip's Active curve switches it on, which starts its look at
        // the right moment. The slot above it stays on and holds the position.
        bomb->setActive(false);
        // The fireball is its own child because the clip scales it down to nothing; the scorch
        // mark, sparks and smoke hang on the bomb and keep their size.
        GameObject* fireball = GameObject::create("Fireball", bomb->transform());
        addShape(fireball, PrimitiveType::Sphere, Color(1.0f, 0.38f, 0.08f, 0.55f), {2.6f, 1.7f, 2.6f}, {0, 0.6f, 0},
                 Quaternion::identity(), "Outer");
        addShape(fireball, PrimitiveType::Sphere, Color(1.0f, 0.9f, 0.45f, 0.9f), {1.2f, 1.0f, 1.2f}, {0, 0.6f, 0},
                 Quaternion::identity(), "Core");
        addShape(bomb, PrimitiveType::Cylinder, Color(0.12f, 0.1f, 0.08f, 0.6f), {2.4f, 0.02f, 2.4f}, {0, 0.04f, 0},
                 Quaternion::identity(), "Scorch");
        addBurstParticles(bomb, "Sparks", colorFromHex("#FFB347"), 30, 0.0f, false, 0.35f, 6.0f, 1.5f, true);
        addBurstParticles(bomb, "Smoke", colorFromHex("#4A423C"), 14, 0.0f, false, 1.0f, 1.2f, -0.3f, true);
        auto* blast = bomb->addComponent<game::AirstrikeBombExplosion>();
        // One source per bomb lets blasts only 0.16 seconds apart ring over each other.
        auto* voice = bomb->addComponent<AudioSource>();
        voice->playOnAwake = false;
        blast->BombExplosionAudioSource = voice;
        strike->airStrikeBombExplosions.push_back(blast);
        // The first bomb goes off at 0.9 and the sixth at 1.7. The last fireball is gone at 2.1,
        // half a second before the clip ends, so the key times of the burst curve stay in order.
        const float at = 0.9f + 0.16f * static_cast<float>(i);
        run.setCurve("Bombs/" + slotName + "/Bomb", AnimatedProperty::Active, switchOnAt(at, kLength));
        // The fireball swells, then burns away; the scorch mark stays until the strike ends.
        const AnimationCurve burst({Keyframe(0.0f, 0.3f), Keyframe(at, 0.3f), Keyframe(at + 0.08f, 1.15f),
                                    Keyframe(at + 0.4f, 0.0f), Keyframe(kLength, 0.0f)});
        for (AnimatedProperty axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY, AnimatedProperty::LocalScaleZ})
            run.setCurve("Bombs/" + slotName + "/Bomb/Fireball", axis, burst);
    }
    auto* animation = root->addComponent<Animation>();
    // The clip is added once its curves are complete. It is then picked by name, so "Strike" must
    // match the name given to `run`.
    animation->addClip(run);
    animation->setClip("Strike");
    animation->playAutomatically = true;
    return root;
}

// One missile of a volley: a slim grey body with an orange tail flame.
GameObject* buildMissile() {
    GameObject* root = GameObject::create("Missile");
    // Turned like the needle's body, so the long axis lies along Z and the missile flies nose
    // first.
    addShape(root, PrimitiveType::Capsule, colorFromHex("#C9CED4"), {0.18f, 0.35f, 0.18f}, {}, Quaternion::euler(90, 0, 0), "Body");
    addBurstParticles(root, "Flame", colorFromHex("#FF8A2A"), 0, 40.0f, true, 0.2f, 0.5f, 0.0f, true);
    auto* mover = root->addComponent<game::MissileLauncher>();
    mover->maxDistance = 18.0f;
    mover->amplitude = 1.2f;
    mover->speed = 1.0f;
    return root;
}

// Marks where gear will drop from orbit: a filling ring on the ground and a rising blue beam.
GameObject* buildItemBeacon() {
    GameObject* root = GameObject::create("ItemBeacon");
    // The canvas is 100 units wide at a scale of 0.02, which makes a ring 2 world units across. It
    // is turned flat and raised 0.05 so that it does not flicker against the ground.
    RectTransform* canvas = RectTransform::create("RingCanvas", root->transform());
    canvas->setSizeDelta(Vector2(100, 100));
    canvas->setLocalPosition({0, 0.05f, 0});
    canvas->setLocalRotation(Quaternion::euler(90, 0, 0));
    canvas->setLocalScale(Vector3::one() * 0.02f);
    canvas->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
    RectTransform* fillRect = RectTransform::create("Fill", canvas);
    // Anchors at opposite corners with a zero size delta stretch the image over the whole canvas,
    // so the ring's size is set on the canvas alone.
    fillRect->setAnchors({0, 0}, {1, 1});
    fillRect->setSizeDelta({0, 0});
    auto* fill = fillRect->gameObject()->addComponent<Image>();
    fill->setSprite(SpriteAtlas::get("Ring"));
    fill->setColor(colorFromHex("#66CCFFE0"));
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Radial360);
    // The ring is only a marker and must not catch pointer input.
    fill->raycastTarget = false;
    GameObject* beam = GameObject::create("Beam", root->transform());
    auto* line = beam->addComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->setPositionCount(2);
    // Both points start at the origin, so the beam has no length as built. In local space, moving
    // the second point raises it from wherever the beacon stands.
    line->setPosition(0, Vector3::zero());
    line->setPosition(1, Vector3::zero());
    line->startColor = colorFromHex("#9FE3FFE0");
    line->endColor = colorFromHex("#66CCFF00");
    auto* beacon = root->addComponent<game::ItemBeacon>();
    beacon->fill = fill;
    beacon->destroyEffect = game::PoolIds::POOLED_GROUND_EXPLOSION;
    beacon->DestroyEffectScale = 0.6f;
    return root;
}

} // namespace

// The paths are the contract with whoever loads the gear, and they do not always follow the object
// names: the grenade and the mine are under Gear/, the needle and the beacon under Pooled/, the
// missile under Prefabs/. The lambdas capture nothing, except in the loop, so a builder's work is
// done when its template is invoked.
void registerGearTemplates() {
    Resources::registerTemplate("Gear/WeaponSwap", [] { return buildWeaponSwap(); });
    Resources::registerTemplate("Gear/MeleeSuperAttackBlow", [] { return buildMeleeBlow(); });
    Resources::registerTemplate("Gear/MeleeSuperAttack", [] { return buildMeleeSuperAttack(); });
    Resources::registerTemplate("Gear/Airstrike", [] { return buildAirstrike(); });
    Resources::registerTemplate("Prefabs/Missile", [] { return buildMissile(); });
    Resources::registerTemplate("Pooled/ItemBeacon", [] { return buildItemBeacon(); });
    Resources::registerTemplate("Gear/Grenade", [] { return buildGrenade(); });
    Resources::registerTemplate("Gear/Turret", [] { return buildTurret(); });
    Resources::registerTemplate("Gear/HealthPack", [] { return buildHealthPack(); });
    Resources::registerTemplate("Gear/Decoy", [] { return buildDecoy(); });
    Resources::registerTemplate("Gear/Minefield", [] { return buildMine(); });
    Resources::registerTemplate("Gear/OrbitalStrike", [] { return buildOrbitalStrike(); });
    Resources::registerTemplate("Pooled/HomingNeedle", [] { return buildHomingNeedle(); });
    for (const GearLook& g : kGear)
        Resources::registerTemplate(g.path, [&g] {
            // The captured reference names an element of kGear, not the loop variable, so it stays
            // valid after this function returns.
            GameObject* root = GameObject::create(g.name);
            addShape(root, g.shape, colorFromHex(g.color), g.scale, g.offset);
            // Wrapping the name in std::string compares the text; two bare char pointers would
            // compare addresses. A row with another name gets its shape and no skill component.
            if (std::string(g.name) == "Stimpack") makeStimpack(root);
            return root;
        });
}

} // namespace hm::content
