/*
 * Builds three small dioramas from primitive shapes, one for each live event, and registers them
 * as templates. Each builder first gets a root with ground, camera and light already on it, then
 * places a hero, enemies and props in that root's local space. The camera draws into a texture of
 * its own, so a scene is seen through that texture. The figures face each other along the z axis,
 * the hero away from the camera and the enemies toward it.
 */
#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "game/presentation/ClearTargetTextureOnLoad.h"

namespace hm::content {

namespace {

// The figures' colours are shared, so the hero and the undead look the same in each scene that has
// them; the other scenes' grounds and props have their colours written where they are used.
const Color kStreet = colorFromHex("#3B4150");
const Color kHeroBody = colorFromHex("#4A6A8A");
const Color kSkin = colorFromHex("#E0B894");
const Color kGun = colorFromHex("#2B2B30");
const Color kZombie = colorFromHex("#6E8F4E");
const Color kElite = colorFromHex("#B2443A");

// The camera of a preview films the diorama into its own texture, which the popup shows.
void addPreviewCamera(GameObject* root, Color backdrop) {
    GameObject* camObject = GameObject::create("PreviewCamera", root->transform());
    camObject->transform()->setLocalPosition({0, 3.2f, -5.2f});
    // The aim is converted from the root's local space to a world point, so the view holds
    // wherever the root stands. The camera has to be in place before it is aimed; from here it
    // looks down at about 25 degrees.
    camObject->transform()->lookAt(root->transform()->transformPoint({0, 0.6f, 0.4f}));
    auto* camera = camObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = backdrop;
    camera->fieldOfView = 38;
    // The farthest figure stands about 8.5 units away, so nothing in the scenes comes near this
    // limit.
    camera->farClipPlane = 30;
    // Created anew for each scene, so two previews never draw over each other. The 4:3 shape sets
    // the camera's picture; an image showing it in another shape would stretch it.
    camera->setTargetTexture(RenderTexture::create(400, 300, 16));
    camObject->addComponent<game::ClearTargetTextureOnLoad>();
    auto* key = GameObject::create("KeyLight", root->transform())->addComponent<Light>();
    key->type = LightType::Point;
    key->color = Color(1, 0.9f, 0.75f, 1);
    key->range = 9;
    key->intensity = 1.4f;
    // Local to the root like the camera. From here the farthest figure is under six units away,
    // inside the range of 9.
    key->transform()->setLocalPosition({-1.8f, 3.0f, -1.6f});
}

// `at` is the point on the ground under the hero. He faces +z, with the gun reaching forward on
// his right.
void addHero(GameObject* root, Vector3 at) {
    GameObject* hero = GameObject::create("Hero", root->transform());
    hero->transform()->setLocalPosition(at);
    addShape(hero, PrimitiveType::Capsule, kHeroBody, {0.42f, 0.5f, 0.42f}, {0, 0.55f, 0}, Quaternion::identity(), "Body");
    addShape(hero, PrimitiveType::Sphere, kSkin, {0.3f, 0.3f, 0.3f}, {0, 1.2f, 0}, Quaternion::identity(), "Head");
    addShape(hero, PrimitiveType::Cube, kGun, {0.12f, 0.12f, 0.7f}, {0.26f, 0.7f, 0.3f}, Quaternion::identity(), "Gun");
}

// `size` scales the parts and their heights together, so a bigger enemy still stands on the
// ground: at 1.35 the head's centre is at about 1.49.
void addEnemy(GameObject* root, const std::string& name, Vector3 at, Color body, float size) {
    GameObject* enemy = GameObject::create(name, root->transform());
    enemy->transform()->setLocalPosition(at);
    // The half turn makes the enemy face -z, toward the hero and the camera.
    enemy->transform()->setLocalRotation(Quaternion::euler(0, 180, 0));
    addShape(enemy, PrimitiveType::Capsule, body, {0.4f * size, 0.5f * size, 0.4f * size}, {0, 0.5f * size, 0},
             Quaternion::identity(), "Body");
    addShape(enemy, PrimitiveType::Sphere, Color(body.r * 0.8f, body.g * 0.8f, body.b * 0.8f, 1), {0.28f * size, 0.28f * size, 0.28f * size}, {0, 1.1f * size, 0.05f},
             Quaternion::identity(), "Head");
}

// The common start of the scenes: builders add their figures to the root it returns.
GameObject* previewRoot(const std::string& name, Color ground, Color backdrop) {
    GameObject* root = GameObject::create(name);
    addShape(root, PrimitiveType::Cylinder, ground, {6.0f, 0.06f, 6.0f}, {0, -0.06f, 1.0f}, Quaternion::identity(), "Ground");
    addPreviewCamera(root, backdrop);
    return root;
}

// The horde: a ring of the undead closing in on the hero from every side.
GameObject* buildHordePreview() {
    GameObject* root = previewRoot("HordeLiveEvent3DScene", kStreet, colorFromHex("#2A1E22"));
    addHero(root, {0, 0, 0});
    for (int i = 0; i < 9; ++i) {
        const float angle = -70.0f + 17.5f * static_cast<float>(i);
        const Quaternion turn = Quaternion::euler(0, angle, 0);
        // Turns a forward vector to get a place on a fan from -70 to 70 degrees in front of the
        // hero, with the distance cycling through 1.9, 2.25 and 2.6 so the line looks ragged. For
        // i = 4 the angle is 0 and the place is (0, 0, 2.25).
        const Vector3 at = turn * Vector3(0, 0, 1.9f + 0.35f * static_cast<float>(i % 3));
        addEnemy(root, "Zombie" + std::to_string(i), at, kZombie, 0.9f);
    }
    return root;
}

// The killing feast: a crowd to mow down and an elite carrying the hourglass.
GameObject* buildKillingFeastPreview() {
    GameObject* root = previewRoot("KillingFeastLiveEvent3DScene", colorFromHex("#463B36"), colorFromHex("#2B2418"));
    addHero(root, {-0.6f, 0, -0.4f});
    // Six in a row from x = -1.4 to 1.6, with every second one 0.3 farther back.
    for (int i = 0; i < 6; ++i)
        addEnemy(root, "Zombie" + std::to_string(i),
                 {-1.4f + 0.6f * static_cast<float>(i), 0, 1.4f + 0.3f * static_cast<float>(i % 2)}, kZombie, 0.85f);
    addEnemy(root, "Elite", {0.9f, 0, 2.4f}, kElite, 1.35f);
    // Floats above the elite by repeating its x and z. It hangs on the root and not on the elite,
    // so the two must be moved together.
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#F2C230"), {0.22f, 0.3f, 0.22f}, {0.9f, 2.3f, 2.4f},
             Quaternion::identity(), "Hourglass");
    return root;
}

// The challenge rush: targets to reach, a crate to carry and an elite to take down.
GameObject* buildChallengeRushPreview() {
    GameObject* root = previewRoot("ChallengeRushLiveEvent3DScene", colorFromHex("#2F3F4A"), colorFromHex("#18242B"));
    addHero(root, {0, 0, -0.3f});
    // Flat discs at x = -1.6, 0 and 1.6, raised by 0.01 so that they do not flicker against the
    // ground.
    for (int i = 0; i < 3; ++i)
        addShape(root, PrimitiveType::Cylinder, colorFromHex("#3FC1C9"), {0.7f, 0.02f, 0.7f},
                 {-1.6f + 1.6f * static_cast<float>(i), 0.01f, 1.8f}, Quaternion::identity(), "Marker");
    // Half its height above the ground, so the crate rests on it.
    addShape(root, PrimitiveType::Cube, colorFromHex("#8A6A3A"), {0.5f, 0.5f, 0.5f}, {1.4f, 0.25f, 0.6f},
             Quaternion::euler(0, 25, 0), "Crate");
    addEnemy(root, "Elite", {-1.2f, 0, 2.6f}, kElite, 1.25f);
    return root;
}

} // namespace

// Each path ends in the name that its builder gives the root.
void registerLiveEventPreviewTemplates() {
    Resources::registerTemplate("Prefabs/LiveEvents/3DScenes/HordeLiveEvent3DScene", buildHordePreview);
    Resources::registerTemplate("Prefabs/LiveEvents/3DScenes/KillingFeastLiveEvent3DScene", buildKillingFeastPreview);
    Resources::registerTemplate("Prefabs/LiveEvents/3DScenes/ChallengeRushLiveEvent3DScene", buildChallengeRushPreview);
}

} // namespace hm::content
