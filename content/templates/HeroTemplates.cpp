/*
 * Builds the hero and the small objects that go with him in code, from primitive shapes, and
 * registers a builder for them under resource paths. registerHeroTemplates hands over the
 * builders; buildHero assembles the Player object, wires its components to one another and fetches
 * the aura, the decorations and the indicators back through Resources::load. Those templates
 * therefore have to be registered before a hero is built. The gameplay components sit on the root,
 * while the body shapes hang under a Model child that can come loose on death. Several components
 * hold pointers to the same nodes, so the order of creation matters.
 */
#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/StatusEffectSlots.h"
#include "content/templates/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/FaceMainCamera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/objectives/CarriedItemsHandler.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/combat/PlayerMeleeHandler.h"
#include "game/combat/PlayerShootingHandler.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/core/GameLayers.h"
#include "game/enemies/AISoundSource.h"
#include "game/mission/AimIndicator.h"
#include "engine/render/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/PlayerEnemySpawner.h"
#include "game/mission/CharacterLoader.h"
#include "game/mission/DecoHandler.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TapToMove.h"
#include "game/mission/ThirdPersonCharacter.h"

namespace hm::content {

namespace {

// The indicator path is a constant because two places use it: the registration and the load in
// buildHero. The aura and decoration paths are written out as literals in both places, so a change
// to one has to be repeated in the other.
constexpr const char* kHeroTemplatePath = "Characters/Hero";
constexpr const char* kMovementIndicatorPath = "Characters/HeroMovementIndicator";

const Color kSuit = colorFromHex("#2F5D8A");
const Color kSkin = colorFromHex("#E0B08A");
const Color kBoots = colorFromHex("#2B2B2B");
const Color kGunMetal = colorFromHex("#3A3A3F");
const Color kVisor = colorFromHex("#F2C94C");

// A limb turns about its pivot at the joint; the visible part hangs below it.
GameObject* addLimb(GameObject* parent, const std::string& name, Vector3 joint, Vector3 scale, Color color) {
    GameObject* pivot = GameObject::create(name, parent->transform());
    pivot->transform()->setLocalPosition(joint);
    // The shape's centre is moved down by scale.y, which is half the height of a capsule primitive
    // two units tall, so its top end meets the joint. For a leg with its joint at 0.8 and scale.y
    // of 0.4, the centre lies at 0.4 and the foot reaches 0, the ground.
    addShape(pivot, PrimitiveType::Capsule, color, scale, {0, -scale.y, 0}, Quaternion::identity(), name + "Shape");
    return pivot;
}

// A sound source of the hero's own (reload clicks, the flamethrower and gattling loops).
AudioSource* soundSource(GameObject* root, const std::string& name) {
    // Each call makes a new child with its own source, so the hero's sounds can overlap and a loop
    // can be stopped without cutting off another sound.
    GameObject* go = GameObject::create(name, root->transform());
    auto* source = go->addComponent<AudioSource>();
    // Without this the source could sound as soon as the hero is created; the component that holds
    // the pointer decides when to play it.
    source->playOnAwake = false;
    // A blend of 0 is plain 2D sound, so distance from the listener does not change the volume.
    source->setSpatialBlend(0.0f);
    return source;
}

// A red glow ring at the hero's feet while the low-health damage bonus is on (copied under the
// hero by the gun).
GameObject* buildBerserkAura() {
    // The ring is a child raised 0.03 above an empty root. A copy can be placed exactly at the
    // hero's feet and the thin disc still stays clear of the ground plane.
    GameObject* aura = GameObject::create("BerserkAura");
    addShape(aura, PrimitiveType::Cylinder, Color(0.95f, 0.15f, 0.1f, 0.55f), {1.6f, 0.01f, 1.6f}, {0, 0.03f, 0},
             Quaternion::identity(), "Ring");
    return aura;
}

// Assembles the whole hero and returns its root. The nodes come first, then the components that
// point at them: the health handler needs the ragdoll collider, the ammo handler needs the health
// handler and the animator, and the controller needs the ragdoll body, the gun and the back node.
// Keep that order when adding parts, since the pointers are passed on as soon as they exist.
GameObject* buildHero() {
    GameObject* root = GameObject::create("Player");
    root->setTag("Player");

    // Main collider and the body the character mover drives.
    auto* collider = root->addComponent<CapsuleCollider>();
    collider->setRadius(0.4f);
    collider->setHeight(1.8f);
    // A centre at half the height makes the capsule span 0 to 1.8, so the root's origin is at the
    // feet. The other heights in this function are measured from there.
    collider->setCenter({0, 0.9f, 0});
    auto* body = root->addComponent<Rigidbody>();
    body->setMass(70.0f);
    body->setUseGravity(false);
    // With gravity off, Y frozen and rotation frozen, physics can only shift the hero in x and z.
    // It cannot drop him, lift him or tip him over in a collision.
    body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);

    // The procedural model. It is also the one ragdoll part: on death it drops free of the root.
    GameObject* model = GameObject::create("Model", root->transform());
    GameObject* torso = addShape(model, PrimitiveType::Capsule, kSuit, {0.55f, 0.4f, 0.4f}, {0, 1.15f, 0},
                                 Quaternion::identity(), "Body");
    GameObject* head = addShape(model, PrimitiveType::Sphere, kSkin, {0.4f, 0.4f, 0.4f}, {0, 1.65f, 0},
                                Quaternion::identity(), "Head");
    // The visor is a child of the head, so its size and offset are in the head's scaled space: a
    // width of 0.8 on a head scaled by 0.4 comes out as 0.32.
    addShape(head, PrimitiveType::Cube, kVisor, {0.8f, 0.25f, 0.3f}, {0, 0.1f, 0.4f}, Quaternion::identity(), "Visor");
    addLimb(model, "LegL", {-0.14f, 0.8f, 0}, {0.2f, 0.4f, 0.2f}, kBoots);
    addLimb(model, "LegR", {0.14f, 0.8f, 0}, {0.2f, 0.4f, 0.2f}, kBoots);
    addLimb(model, "ArmL", {-0.36f, 1.4f, 0}, {0.15f, 0.3f, 0.15f}, kSuit);
    addLimb(model, "ArmR", {0.36f, 1.4f, 0}, {0.15f, 0.3f, 0.15f}, kSuit);

    // The hand the gun model is put in (the gun of the selected character, loaded by the gun
    // component); the same hand takes the melee weapon. Its muzzle is where the hero aims from.
    GameObject* gun = GameObject::create("Gun", model->transform());
    gun->transform()->setLocalPosition({0.3f, 1.2f, 0.3f});
    // A child of the gun node, so it follows the gun wherever that is moved or turned. At rest it
    // lies at (0.3, 1.2, 0.9) in the model's space, since the two z offsets of 0.3 and 0.6 add up.
    GameObject* muzzle = GameObject::create("AimPoint", gun->transform());
    muzzle->transform()->setLocalPosition({0, 0, 0.6f});
    // The melee handler is given this node as its spawn transform and the shooting handler is
    // given Gun, so the two weapons are posed independently of each other.
    GameObject* meleeHand = GameObject::create("MeleeHand", model->transform());
    meleeHand->transform()->setLocalPosition({0.36f, 1.05f, 0.2f});
    meleeHand->transform()->setLocalRotation(Quaternion::euler(-20, 0, 0));
    // Where a character's backpack and vest hang.
    GameObject* spine = GameObject::create("Spine", model->transform());
    spine->transform()->setLocalPosition({0, 1.15f, 0});
    GameObject* back = GameObject::create("PlayerBack", model->transform());
    back->transform()->setLocalPosition({0, 1.2f, -0.3f});

    // The ragdoll starts inert: collider off, body kinematic, collisions undetected. While the
    // hero lives it must not push against the root's own capsule, which fills almost the same
    // space. The collider goes to the health handler and the body to the controller's ragdoll list
    // further down; to bring the ragdoll to life, all three settings have to be reversed.
    auto* ragdollCollider = model->addComponent<CapsuleCollider>();
    ragdollCollider->setRadius(0.35f);
    ragdollCollider->setHeight(1.8f);
    ragdollCollider->setCenter({0, 0.9f, 0});
    ragdollCollider->setEnabled(false);
    auto* ragdoll = model->addComponent<Rigidbody>();
    ragdoll->setMass(60.0f);
    ragdoll->setIsKinematic(true);
    ragdoll->setDetectCollisions(false);

    auto* animator = root->addComponent<Animator>();
    animator->controllerPath = "Animators/Hero";

    auto* health = root->addComponent<game::PlayerHealthHandler>();
    health->type = game::HealthType::TYPE_FRIENDLY;
    health->healthBase = 100.0f;
    health->BasicDeathSound = game::SoundIds::SOUND_NONE;
    health->autoHealTickRate = 3;
    health->bodyPosition = ragdollCollider;
    const Color blood = colorFromHex("#8E1B14");
    // This effect is parented to the model, so it stays with the body. The two death effects below
    // are parented to the root and do not follow the model when it drops free.
    health->hitBloodEffect = addBurstParticles(model, "HitBlood", blood, 0, 40.0f, true, 0.12f, 2.0f, 1.0f, true);
    health->hitBloodEffect->transform()->setLocalPosition({0, 1.2f, 0});
    health->deathBloodEffect = addBurstParticles(root, "DeathBlood", blood, 30, 0.0f, false, 0.2f, 2.5f, 1.2f, false);
    health->deathBloodPuddle = addBurstParticles(root, "DeathBloodPuddle", colorFromHex("#5E0F0B"), 1, 0.0f, false,
                                                 1.6f, 0.0f, 0.0f, false);
    // Set on the finished system, replacing the lifetime the helper gave it, so the puddle stays
    // on the ground for a full minute.
    health->deathBloodPuddle->main.startLifetime = 60.0f;

    // The gun: real projectiles from the weapon table's pool. The character turns the hero toward
    // the target, and the shots are aimed at it, so the gun has no turning node of its own.
    auto* attack = root->addComponent<game::PlayerShootingHandler>();
    attack->weaponId = game::WeaponIds::ASSAULT_RIFLE;
    attack->damageBase = 1.0f;
    attack->attackSound = game::SoundIds::SOUND_PLAYER_WEAPON;
    // The same Gun node is also handed to the controller as backWeapon, so a change to its place
    // in the hierarchy affects both components.
    attack->weaponSpawnTransform = gun->transform();
    attack->isPlayerAmmoSystemAvailable = true;
    attack->lowHealthLimit = 0.3f;
    // The marker and the aura are handed over as templates, not as children of the hero. They are
    // not part of the tree that gets its layer at the end of this function.
    attack->targetingIndicatorPrefab = Resources::load<GameObject>("Weapons/TargetMarker");
    attack->berserkAuraPrefab = Resources::load<GameObject>("Characters/BerserkAura");
    attack->LoopedWeaponStartEndAudioSource = soundSource(root, "GunStartEndSound");
    attack->LoopedWeaponLoopAudioSource = soundSource(root, "GunLoopSound");
    attack->MachineGunGattlingAudioSource = soundSource(root, "GattlingSound");
    attack->MachineGunGattlingLoopAudioSource = soundSource(root, "GattlingLoopSound");
    attack->MachineGunGattlingLoopAudioClip = AudioClip::load("Audio/Sounds/SOUND_EXP_LOOP");
    attack->MachineGunGattlingStopAudioClip = AudioClip::load("Audio/Sounds/SOUND_EXP_LOOP_END");

    // The melee weapon: in the hand only when the weapon switch takes it (it starts switched off).
    auto* melee = root->addComponent<game::PlayerMeleeHandler>();
    melee->weaponId = game::WeaponIds::SCRAP_SWORD;
    melee->damageBase = 1.0f;
    melee->attackSound = game::SoundIds::SOUND_NONE;
    melee->weaponSpawnTransform = meleeHand->transform();
    melee->targetingIndicatorPrefab = Resources::load<GameObject>("Weapons/TargetMarker");
    melee->MeleeWeaponSwingAudioSource = soundSource(root, "MeleeSwingSound");
    melee->setEnabled(false);

    // The segmented magazine; its bar is put on the HUD by the mission's scene builder.
    auto* ammo = root->addComponent<game::AmmoHandler>();
    // The health handler and the animator are passed in directly, so both must already have been
    // added to the root.
    ammo->healthHandler = health;
    ammo->playerAnimator = animator;
    ammo->reloadSoundAudioSource = soundSource(root, "ReloadSound");
    ammo->clipInSoundAudioSource = soundSource(root, "ClipInSound");
    ammo->reloadBlinkColor = Color(1.0f, 1.0f, 0.85f, 1.0f);
    // Only the guns get an end-of-reload clip; the two melee weapons that appear in the back table
    // below have no entry here. A new gun that reloads needs its id added to this list.
    for (game::WeaponIds id : {game::WeaponIds::ASSAULT_RIFLE, game::WeaponIds::FLAMETHROWER, game::WeaponIds::SHOTGUN,
                               game::WeaponIds::GRENADE_LAUNCHER, game::WeaponIds::MACHINE_GUN}) {
        // A separate clip is made on each pass, so changing the length for one weapon leaves the
        // others alone. Only a length of half a second is set here, with no curves.
        auto clip = std::make_shared<AnimationClip>("EndReload");
        clip->setLength(0.5f);
        ammo->endReloadAnimation[id] = clip;
    }
    root->addComponent<game::AISoundSource>();
    root->addComponent<game::AttackTarget>()->defaultPriority = 8;
    // The height passed matches the top of the main collider, 1.8 above the feet. Change the two
    // together if the hero's size changes.
    addStatusEffectSlots(root, 1.8f);

    root->addComponent<game::ThirdPersonCharacter>();
    auto* mover = root->addComponent<game::TapToMove>();
    mover->doubleTapTimeThreshold = 0.3f;
    mover->doubleTapDeltaThreshold = 0.06f;
    mover->maxTrackedTouches = 5;
    mover->sprintDragDelay = 0.25f;
    mover->shootingMovementModifier = 0.6f;

    // Seasonal head pieces, chosen by remote configuration or the "deco" command.
    auto* deco = root->addComponent<game::DecoHandler>();
    // This is the scaled head sphere, not an unscaled bone. A piece parented to it shrinks by the
    // head's 0.4, so the 1.3 wide pumpkin would come out 0.52 wide, a little larger than the head
    // itself.
    deco->HeadBone = head->transform();
    {
        game::DecoHandler::Decoration halloween;
        halloween.Type = game::DecoHandler::DecoType::DecoHaloween;
        halloween.HeadPiece = Resources::load<GameObject>("Characters/Decorations/Pumpkin");
        halloween.ParticleEffect = Resources::load<GameObject>("Characters/Decorations/Embers");
        halloween.HeadPivotOffset = {0, 0.35f, 0};
        // push_back stores a copy, so every field has to be set before this call; later changes to
        // the local variable would not reach the list.
        deco->Decorations.push_back(halloween);
        game::DecoHandler::Decoration christmas;
        christmas.Type = game::DecoHandler::DecoType::DecoChristmas;
        christmas.HeadPiece = Resources::load<GameObject>("Characters/Decorations/SantaHat");
        christmas.ParticleEffect = Resources::load<GameObject>("Characters/Decorations/Snow");
        christmas.HeadPivotOffset = {0, 0.45f, 0};
        // The hat is tilted by 10 degrees about z. The pumpkin sets no extra rotation and keeps
        // the field's default.
        christmas.HeadAdditionalRotation = {0, 0, -10};
        deco->Decorations.push_back(christmas);
    }

        // Over the hero's head: the carried-items icon with its count, shown by the objectives that
    // have him gather things.
    {
        RectTransform* panel = RectTransform::create("CarriedItemsDisplay", root->transform());
        panel->setSizeDelta(Vector2(220, 80));
        panel->setLocalPosition(Vector3(0, 2.9f, 0));
        // The canvas is laid out in large UI units and shrunk to world size: 220 by 80 at a scale
        // of 0.01 becomes 2.2 by 0.8. Font and rectangle sizes below are in the large units.
        panel->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        panel->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
        panel->gameObject()->addComponent<FaceMainCamera>();
        RectTransform* iconRect = RectTransform::create("Icon", panel);
        iconRect->setSizeDelta(Vector2(56, 56));
        iconRect->setAnchoredPosition(Vector2(-48, 0));
        auto* iconImage = iconRect->gameObject()->addComponent<Image>();
        iconImage->setSprite(SpriteAtlas::get("CarriedItem"));
        iconImage->raycastTarget = false;
        // The count is a child of the icon, so one call on the icon shows or hides both. With
        // centred anchors its left edge is at 100 - 70 = 30, just past the icon's right edge at
        // 28.
        RectTransform* countRect = RectTransform::create("Count", iconRect);
        countRect->setSizeDelta(Vector2(140, 56));
        countRect->setAnchoredPosition(Vector2(100, 0));
        auto* count = countRect->gameObject()->addComponent<Text>();
        count->setFontSize(40);
        count->setFontStyle(FontStyle::Bold);
        count->setAlignment(TextAnchor::MiddleLeft);
        count->setColor(Color(1, 1, 1, 1));
        count->raycastTarget = false;
        auto* carried = root->addComponent<game::CarriedItemsHandler>();
        carried->CarriedItemImageRef = iconImage;
        carried->CarriedItemTextRef = count;
        // The source hangs on the root and not on the icon, so the delivery sound can still play
        // once the icon has been hidden.
        carried->CarriedItemDeliveredAudioSource = soundSource(root, "CarriedItemDeliveredSound");
        carried->CarriedItemDeliveredAudioClip = AudioClip::load("Audio/Sounds/SOUND_BUTTONS");
        // Only the icon is switched off, and the count with it. The panel stays active, so its
        // canvas and camera-facing component are ready when the icon is shown.
        iconRect->gameObject()->setActive(false);
    }

    // Dressed as the selected character when the hero is made.
    auto* dresser = root->addComponent<game::CharacterLoader>();
    // Despite the field's name, it takes the MeshFilter of the torso shape. Attachments go under
    // the model, so they move with the body and fall with it.
    dresser->mainSkinnedMeshRenderer = torso->getComponent<MeshFilter>();
    dresser->transformForAttachments = model->transform();

    auto* controller = root->addComponent<game::PlayerController>();
    // The model's body is the only entry, because the whole model falls as one piece. If limbs get
    // bodies of their own, they have to be added here too.
    controller->_ragdollBodyParts.push_back(ragdoll);
    controller->PlayerBackTransform = back->transform();
    controller->backWeapon = gun;
    // One row for each weapon that can hang on the back, with its offset and its rotation relative
    // to the back node. Guns lean 45 degrees one way and melee weapons 45 the other, so one of
    // each would cross. A new weapon needs its own row.
    controller->PlayerBackWeaponTransforms = {
        {game::WeaponIds::ASSAULT_RIFLE, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::FLAMETHROWER, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::SHOTGUN, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::GRENADE_LAUNCHER, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::MACHINE_GUN, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::SCRAP_SWORD, {0, 0, 0}, {0, 0, -45}},
        {game::WeaponIds::BASEBALL_BAT, {0, 0, 0}, {0, 0, -45}},
    };

    // Waves of wanderers around the hero, off the screen's edge, once the player has finished a
    // mission; they give up and go when he leaves them behind.
    auto* waves = root->addComponent<game::PlayerEnemySpawner>();
    waves->spawnRadius = 22.0f;
    waves->spawnerSettings = game::EnemySpawnerSettings{6, 3, 25.0f};

    mover->movementIndicatorPrefab = Resources::load<GameObject>(kMovementIndicatorPath);
    // Unlike the movement indicator, this one is instantiated at once as a live child of the hero.
    // If the template cannot be loaded, the hero is still built and AimIndicatorSkill is left as
    // it was.
    if (GameObject* skillIndicator = Resources::load<GameObject>(kSkillAimIndicatorPath)) {
        GameObject* copy = hm::instantiate(skillIndicator, root->transform());
        copy->setName("SkillAimIndicator");
        controller->AimIndicatorSkill = copy->getComponent<game::AimIndicator>();
    }

    // This has to stay last, since it reaches only the children that exist at this moment.
    // Anything attached to the hero later is not covered and needs its layer set separately.
    root->setLayerRecursively(LayerMask::nameToLayer("Player"));
    return root;
}

} // namespace

// Registers the layer names, then the hero's templates. The names go in first because buildHero
// looks up the "Player" layer by name.
void registerHeroTemplates() {
    game::GameLayers::registerNames();
    Resources::registerTemplate(kMovementIndicatorPath, [] {
        // A flat ring on the ground where a tap sent the hero.
        GameObject* marker = GameObject::create("MovementIndicator");
        addShape(marker, PrimitiveType::Cylinder, colorFromHex("#4FD1C5"), {0.6f, 0.01f, 0.6f});
        return marker;
    });
    Resources::registerTemplate("Characters/BerserkAura", [] { return buildBerserkAura(); });
    Resources::registerTemplate("Characters/Decorations/Pumpkin", [] {
        GameObject* piece = GameObject::create("Pumpkin");
        addShape(piece, PrimitiveType::Sphere, colorFromHex("#E8792B"), {1.3f, 1.05f, 1.3f}, {}, Quaternion::identity(),
                 "Gourd");
        addShape(piece, PrimitiveType::Cylinder, colorFromHex("#3F6B2E"), {0.15f, 0.2f, 0.15f}, {0, 0.6f, 0},
                 Quaternion::identity(), "Stem");
        // The radius of 0.6 lies between the gourd's half width of 0.65 and its half height of
        // 0.525, so one sphere fits the flattened shape closely.
        piece->addComponent<SphereCollider>()->setRadius(0.6f);
        return piece;
    });
    Resources::registerTemplate("Characters/Decorations/SantaHat", [] {
        GameObject* piece = GameObject::create("SantaHat");
        addShape(piece, PrimitiveType::Cylinder, Color::white(), {1.1f, 0.12f, 1.1f}, {}, Quaternion::identity(), "Fur");
        addShape(piece, PrimitiveType::Capsule, colorFromHex("#C62828"), {0.7f, 0.45f, 0.7f}, {0, 0.4f, 0},
                 Quaternion::identity(), "Cap");
        // The bobble's centre is at 0.9 with a radius of 0.125, so its underside at 0.775 sinks
        // into the cap's tip at 0.85 and leaves no gap.
        addShape(piece, PrimitiveType::Sphere, Color::white(), {0.25f, 0.25f, 0.25f}, {0, 0.9f, 0},
                 Quaternion::identity(), "Bobble");
        piece->addComponent<BoxCollider>()->setSize({1.1f, 1.0f, 1.1f});
        return piece;
    });
    Resources::registerTemplate("Characters/Decorations/Embers", [] {
        GameObject* root = GameObject::create("Embers");
        ParticleSystem* ps = addBurstParticles(root, "Sparks", colorFromHex("#FF9A3C"), 0, 6.0f, true, 0.08f, 0.6f,
                                               -0.2f, true);
        // Playback is switched on here so that the sparks start with the object, with no call from
        // outside. The system sits on a child, so its height offset survives when the root is
        // repositioned.
        ps->main.playOnAwake = true;
        ps->transform()->setLocalPosition({0, 1.0f, 0});
        return root;
    });
    Resources::registerTemplate("Characters/Decorations/Snow", [] {
        GameObject* root = GameObject::create("Snow");
        ParticleSystem* ps = addBurstParticles(root, "Flakes", Color(1, 1, 1, 0.9f), 0, 8.0f, true, 0.07f, 0.3f, 0.1f,
                                               true);
        ps->main.playOnAwake = true;
        ps->transform()->setLocalPosition({0, 2.4f, 0});
        return root;
    });
    // The hero is registered after the templates above that its builder loads. Keep that order
    // when adding a new piece that buildHero asks for.
    Resources::registerTemplate(kHeroTemplatePath, [] { return buildHero(); });
}

} // namespace hm::content
