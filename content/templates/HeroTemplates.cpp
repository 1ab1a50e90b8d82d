#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/ShootingHandler.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/core/GameLayers.h"
#include "game/enemies/AISoundSource.h"
#include "game/mission/AimIndicator.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TapToMove.h"
#include "game/mission/ThirdPersonCharacter.h"

namespace hm::content {

namespace {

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
    addShape(pivot, PrimitiveType::Capsule, color, scale, {0, -scale.y, 0}, Quaternion::identity(), name + "Shape");
    return pivot;
}

GameObject* buildHero() {
    GameObject* root = GameObject::create("Player");
    root->setTag("Player");

    // Main collider and the body the character mover drives.
    auto* collider = root->addComponent<CapsuleCollider>();
    collider->setRadius(0.4f);
    collider->setHeight(1.8f);
    collider->setCenter({0, 0.9f, 0});
    auto* body = root->addComponent<Rigidbody>();
    body->setMass(70.0f);
    body->setUseGravity(false);
    body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);

    // The procedural model. It is also the one ragdoll part: on death it drops free of the root.
    GameObject* model = GameObject::create("Model", root->transform());
    GameObject* torso = addShape(model, PrimitiveType::Capsule, kSuit, {0.55f, 0.4f, 0.4f}, {0, 1.15f, 0},
                                 Quaternion::identity(), "Body");
    (void)torso;
    GameObject* head = addShape(model, PrimitiveType::Sphere, kSkin, {0.4f, 0.4f, 0.4f}, {0, 1.65f, 0},
                                Quaternion::identity(), "Head");
    addShape(head, PrimitiveType::Cube, kVisor, {0.8f, 0.25f, 0.3f}, {0, 0.1f, 0.4f}, Quaternion::identity(), "Visor");
    addLimb(model, "LegL", {-0.14f, 0.8f, 0}, {0.2f, 0.4f, 0.2f}, kBoots);
    addLimb(model, "LegR", {0.14f, 0.8f, 0}, {0.2f, 0.4f, 0.2f}, kBoots);
    addLimb(model, "ArmL", {-0.36f, 1.4f, 0}, {0.15f, 0.3f, 0.15f}, kSuit);
    addLimb(model, "ArmR", {0.36f, 1.4f, 0}, {0.15f, 0.3f, 0.15f}, kSuit);

    // The gun, held forward at chest height; its muzzle is where the hero aims from.
    GameObject* gun = GameObject::create("Gun", model->transform());
    gun->transform()->setLocalPosition({0.3f, 1.2f, 0.3f});
    addShape(gun, PrimitiveType::Cube, kGunMetal, {0.13f, 0.16f, 0.8f}, {0, 0, 0.2f}, Quaternion::identity(), "GunBody");
    addShape(gun, PrimitiveType::Cube, kGunMetal, {0.08f, 0.18f, 0.1f}, {0, -0.12f, -0.05f}, Quaternion::identity(),
             "GunGrip");
    GameObject* muzzle = GameObject::create("AimPoint", gun->transform());
    muzzle->transform()->setLocalPosition({0, 0, 0.6f});
    // Where the shots leave the barrel (and where the muzzle flash shows).
    GameObject* bulletSpawn = GameObject::create("BulletSpawnPoint", gun->transform());
    bulletSpawn->transform()->setLocalPosition({0, 0, 0.65f});
    GameObject* back = GameObject::create("PlayerBack", model->transform());
    back->transform()->setLocalPosition({0, 1.2f, -0.3f});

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

    auto* health = root->addComponent<game::HealthHandler>();
    health->type = game::HealthType::TYPE_FRIENDLY;
    health->healthBase = 100.0f;
    health->BasicDeathSound = game::SoundIds::SOUND_NONE;

    // The gun: real projectiles from the weapon table's pool. The character turns the hero toward
    // the target, and the shots are aimed at it, so the gun has no turning node of its own.
    auto* attack = root->addComponent<game::ShootingHandler>();
    attack->weaponId = game::WeaponIds::ASSAULT_RIFLE;
    attack->damageBase = 1.0f;
    attack->attackSound = game::SoundIds::SOUND_PLAYER_WEAPON;
    attack->bulletSpawn = bulletSpawn->transform();
    attack->targetingIndicatorPrefab = Resources::load<GameObject>("Weapons/TargetMarker");
    root->addComponent<game::AISoundSource>();
    root->addComponent<game::AttackTarget>()->defaultPriority = 8;
    root->addComponent<game::StatusEffectHandler>();

    root->addComponent<game::ThirdPersonCharacter>();
    auto* mover = root->addComponent<game::TapToMove>();
    mover->doubleTapTimeThreshold = 0.3f;
    mover->doubleTapDeltaThreshold = 0.06f;
    mover->maxTrackedTouches = 5;
    mover->sprintDragDelay = 0.25f;
    mover->shootingMovementModifier = 0.6f;

    auto* controller = root->addComponent<game::PlayerController>();
    controller->_ragdollBodyParts.push_back(ragdoll);
    controller->PlayerBackTransform = back->transform();
    controller->backWeapon = gun;
    controller->PlayerBackWeaponTransforms = {
        {game::WeaponIds::ASSAULT_RIFLE, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::FLAMETHROWER, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::SHOTGUN, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::GRENADE_LAUNCHER, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::MACHINE_GUN, {0, 0, 0}, {0, 0, 45}},
        {game::WeaponIds::SCRAP_SWORD, {0, 0, 0}, {0, 0, -45}},
        {game::WeaponIds::BASEBALL_BAT, {0, 0, 0}, {0, 0, -45}},
    };

    mover->movementIndicatorPrefab = Resources::load<GameObject>(kMovementIndicatorPath);
    if (GameObject* skillIndicator = Resources::load<GameObject>(kSkillAimIndicatorPath)) {
        GameObject* copy = hm::instantiate(skillIndicator, root->transform());
        copy->setName("SkillAimIndicator");
        controller->AimIndicatorSkill = copy->getComponent<game::AimIndicator>();
    }

    root->setLayerRecursively(LayerMask::nameToLayer("Player"));
    return root;
}

} // namespace

void registerHeroTemplates() {
    game::GameLayers::registerNames();
    Resources::registerTemplate(kMovementIndicatorPath, [] {
        // A flat ring on the ground where a tap sent the hero.
        GameObject* marker = GameObject::create("MovementIndicator");
        addShape(marker, PrimitiveType::Cylinder, colorFromHex("#4FD1C5"), {0.6f, 0.01f, 0.6f});
        return marker;
    });
    Resources::registerTemplate(kHeroTemplatePath, [] { return buildHero(); });
}

} // namespace hm::content
