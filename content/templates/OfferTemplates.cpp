#include <memory>
#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "game/presentation/ClearTargetTextureOnLoad.h"
#include "game/shop/Shop3dOfferPrefabsInitializer.h"

namespace hm::content {

namespace {

const Color kWood = colorFromHex("#7A4A2A");
const Color kWoodDark = colorFromHex("#5A3420");
const Color kGold = colorFromHex("#E8B640");
const Color kBackdrop = colorFromHex("#1C2230");

// An offer model turns slowly by itself (its "Spinner") until the player takes hold of it; the
// player's own turn is on the model above, so letting go keeps it.
void addIdleSpin(GameObject* model, float seconds) {
    auto clip = std::make_shared<AnimationClip>("spin");
    clip->setLength(seconds);
    clip->wrapMode = WrapMode::Loop;
    clip->setCurve("Spinner", AnimatedProperty::LocalEulerAnglesY, AnimationCurve::linear(0, 0, seconds, 360));
    auto* animation = model->addComponent<Animation>();
    animation->addClip(clip);
    animation->setClip("spin");
}

// The camera every offer model brings: it films the model against the offer tiles' backdrop into
// its own texture and frees that texture's memory whenever the model is put away.
void addOfferCamera(GameObject* root, Vector3 position, Vector3 lookAt, int width, int height) {
    GameObject* camObject = GameObject::create("OfferCamera", root->transform());
    camObject->transform()->setLocalPosition(position);
    camObject->transform()->lookAt(root->transform()->transformPoint(lookAt));
    auto* camera = camObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackdrop;
    camera->fieldOfView = 32;
    camera->farClipPlane = 30;
    camera->setTargetTexture(RenderTexture::create(width, height, 16));
    camObject->addComponent<game::ClearTargetTextureOnLoad>();
    auto* rim = GameObject::create("RimLight", root->transform())->addComponent<Light>();
    rim->type = LightType::Point;
    rim->color = Color(1, 0.85f, 0.6f, 1);
    rim->range = 6;
    rim->intensity = 1.2f;
    rim->transform()->setLocalPosition({-1.5f, 2.2f, -1.2f});
}

// The weapon chest of the starter offer: banded wood, a gold lock, a lid a little open with the
// glow of what is inside.
GameObject* buildStarterChest() {
    GameObject* root = GameObject::create("StarterChest");
    GameObject* turned = GameObject::create("Model", root->transform());
    GameObject* model = GameObject::create("Spinner", turned->transform());
    addShape(model, PrimitiveType::Cube, kWood, {1.6f, 0.8f, 1.0f}, {0, 0.4f, 0}, Quaternion::identity(), "Body");
    GameObject* lid = addShape(model, PrimitiveType::Cube, kWoodDark, {1.64f, 0.32f, 1.04f}, {0, 0.98f, -0.12f},
                               Quaternion::euler(-14, 0, 0), "Lid");
    (void)lid;
    for (float x : {-0.55f, 0.55f}) {
        addShape(model, PrimitiveType::Cube, kGold, {0.12f, 0.84f, 1.04f}, {x, 0.42f, 0}, Quaternion::identity(), "Band");
        addShape(model, PrimitiveType::Cube, kGold, {0.12f, 0.36f, 1.08f}, {x, 0.98f, -0.12f},
                 Quaternion::euler(-14, 0, 0), "LidBand");
    }
    addShape(model, PrimitiveType::Cube, kGold, {0.26f, 0.3f, 0.1f}, {0, 0.62f, 0.52f}, Quaternion::identity(), "Lock");
    addShape(model, PrimitiveType::Cube, colorFromHex("#FFE9A0"), {1.4f, 0.06f, 0.8f}, {0, 0.83f, 0.02f},
             Quaternion::identity(), "Glow");
    addIdleSpin(turned, 9);
    addOfferCamera(root, {0, 1.6f, -3.6f}, {0, 0.55f, 0}, 320, 256);
    return root;
}

// ---- the item models an offer scene puts on its spawn points

// A heap of gold coins: flat discs stacked in three piles, a few tipped over in front.
GameObject* buildCoinHeap() {
    GameObject* root = GameObject::create("CoinHeap");
    const Color coin = colorFromHex("#F2C230");
    const Color rim = colorFromHex("#C8901C");
    const Vector3 piles[3] = {{-0.28f, 0, 0.05f}, {0.26f, 0, 0.1f}, {0, 0, -0.22f}};
    const int heights[3] = {5, 4, 7};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < heights[p]; ++i)
            addShape(root, PrimitiveType::Cylinder, i % 2 ? coin : rim, {0.34f, 0.03f, 0.34f},
                     piles[p] + Vector3(0.01f * static_cast<float>(i % 3), 0.03f + 0.065f * static_cast<float>(i), 0),
                     Quaternion::identity(), "Coin");
    for (float x : {-0.45f, 0.05f, 0.42f})
        addShape(root, PrimitiveType::Cylinder, coin, {0.3f, 0.03f, 0.3f}, {x, 0.12f, 0.36f}, Quaternion::euler(70, x * 40, 0),
                 "LooseCoin");
    return root;
}

// A pile of cut gems on a little mound.
GameObject* buildGemPile() {
    GameObject* root = GameObject::create("GemPile");
    const Color gem = colorFromHex("#47D6A8");
    const Color deep = colorFromHex("#2A9CCF");
    addShape(root, PrimitiveType::Sphere, colorFromHex("#1E6F7A"), {0.9f, 0.3f, 0.7f}, {0, 0.05f, 0}, Quaternion::identity(),
             "Mound");
    const Vector3 spots[5] = {{-0.25f, 0.22f, 0}, {0.22f, 0.24f, 0.05f}, {0, 0.42f, -0.05f}, {-0.05f, 0.2f, 0.25f},
                              {0.3f, 0.16f, -0.2f}};
    for (int i = 0; i < 5; ++i)
        addShape(root, PrimitiveType::Cube, i % 2 ? deep : gem, {0.24f, 0.24f, 0.24f}, spots[i],
                 Quaternion::euler(45, 35.0f * static_cast<float>(i), 45), "Gem");
    return root;
}

// A chest of the shop's colours: body, lid, metal bands and lock.
GameObject* buildOfferChest(const std::string& name, Color body, Color lidColor, Color trim) {
    GameObject* root = GameObject::create(name);
    addShape(root, PrimitiveType::Cube, body, {1.0f, 0.55f, 0.65f}, {0, 0.28f, 0}, Quaternion::identity(), "Body");
    addShape(root, PrimitiveType::Cube, lidColor, {1.04f, 0.24f, 0.69f}, {0, 0.66f, -0.04f}, Quaternion::euler(-10, 0, 0), "Lid");
    for (float x : {-0.34f, 0.34f})
        addShape(root, PrimitiveType::Cube, trim, {0.08f, 0.8f, 0.7f}, {x, 0.4f, 0}, Quaternion::identity(), "Band");
    addShape(root, PrimitiveType::Cube, trim, {0.18f, 0.2f, 0.08f}, {0, 0.46f, 0.34f}, Quaternion::identity(), "Lock");
    return root;
}

// A hunter: body, head and the gun he carries.
GameObject* buildOfferCharacter() {
    GameObject* root = GameObject::create("Character");
    addShape(root, PrimitiveType::Capsule, colorFromHex("#4A6A8A"), {0.42f, 0.5f, 0.42f}, {0, 0.55f, 0}, Quaternion::identity(),
             "Body");
    addShape(root, PrimitiveType::Sphere, colorFromHex("#E0B894"), {0.3f, 0.3f, 0.3f}, {0, 1.2f, 0}, Quaternion::identity(),
             "Head");
    addShape(root, PrimitiveType::Cube, colorFromHex("#2B2B30"), {0.12f, 0.12f, 0.6f}, {0.26f, 0.65f, 0.22f},
             Quaternion::identity(), "Gun");
    return root;
}

// An offer scene: a lit pedestal, one spawn point per item in a row, the camera, and which model
// stands for which item asset.
GameObject* buildOfferScene(const std::string& name, int slots, Color pedestal) {
    GameObject* root = GameObject::create(name);
    auto* placer = root->addComponent<game::Shop3dOfferPrefabsInitializer>();
    // The pedestal and what stands on it turn together under the player's drag; the camera and
    // lights stay on the root.
    GameObject* turned = GameObject::create("Model", root->transform());
    addShape(turned, PrimitiveType::Cylinder, pedestal, {3.6f, 0.08f, 1.6f}, {0, -0.08f, 0}, Quaternion::identity(), "Pedestal");
    const float spacing = slots > 3 ? 0.95f : 1.25f;
    for (int i = 0; i < slots; ++i) {
        GameObject* point = GameObject::create("SpawnPoint" + std::to_string(i), turned->transform());
        point->transform()->setLocalPosition({(static_cast<float>(i) - (static_cast<float>(slots) - 1) / 2) * spacing, 0, 0});
        point->transform()->setLocalRotation(Quaternion::euler(0, 20.0f - 10.0f * static_cast<float>(i), 0));
        placer->SpawnPoints.emplace_back(point->transform());
    }
    const float s = slots > 3 ? 0.8f : 1.0f;
    const char* chests[3][2] = {{"ChestRare", "Prefabs/Offers/Items/ChestRare"},
                                {"ChestEpic", "Prefabs/Offers/Items/ChestEpic"},
                                {"ChestGalactic", "Prefabs/Offers/Items/ChestGalactic"}};
    placer->Offer3DElements = {
        {"CoinsS", "Prefabs/Offers/Items/CoinHeap", 0.75f * s}, {"CoinsM", "Prefabs/Offers/Items/CoinHeap", 0.9f * s},
        {"CoinsL", "Prefabs/Offers/Items/CoinHeap", 1.05f * s}, {"GemsOfferS", "Prefabs/Offers/Items/GemPile", 0.8f * s},
        {"GemsOfferL", "Prefabs/Offers/Items/GemPile", 1.0f * s},
    };
    for (const auto& chest : chests) placer->Offer3DElements.push_back({chest[0], chest[1], 0.95f * s});
    for (const char* hunter : {"ItemCharacterShotgun", "ItemCharacterFlamethrower", "ItemCharacterGrenadeLauncher",
                               "ItemCharacterMachineGun"})
        placer->Offer3DElements.push_back({hunter, "Prefabs/Offers/Items/Character", 0.9f * s});
    addOfferCamera(root, {0, 1.7f, -5.0f}, {0, 0.4f, 0}, 320, 256);
    return root;
}

} // namespace

void registerOfferTemplates() {
    Resources::registerTemplate("Prefabs/Offers/StarterChest", [] { return buildStarterChest(); });
    Resources::registerTemplate("Prefabs/Offers/3DGeneratedSpecialOffer",
                                [] { return buildOfferScene("3DGeneratedSpecialOffer", 3, colorFromHex("#3A3F52")); });
    Resources::registerTemplate("Prefabs/Offers/3DWelcomeOffer",
                                [] { return buildOfferScene("3DWelcomeOffer", 4, colorFromHex("#5A3A2A")); });
    Resources::registerTemplate("Prefabs/Offers/Items/CoinHeap", [] { return buildCoinHeap(); });
    Resources::registerTemplate("Prefabs/Offers/Items/GemPile", [] { return buildGemPile(); });
    Resources::registerTemplate("Prefabs/Offers/Items/ChestRare", [] {
        return buildOfferChest("ChestRare", colorFromHex("#2A4A78"), colorFromHex("#23406A"), colorFromHex("#9CC4F0"));
    });
    Resources::registerTemplate("Prefabs/Offers/Items/ChestEpic", [] {
        return buildOfferChest("ChestEpic", colorFromHex("#55286A"), colorFromHex("#4A2260"), colorFromHex("#C49CF0"));
    });
    Resources::registerTemplate("Prefabs/Offers/Items/ChestGalactic", [] {
        return buildOfferChest("ChestGalactic", colorFromHex("#33204F"), colorFromHex("#2A1A44"), colorFromHex("#F0C040"));
    });
    Resources::registerTemplate("Prefabs/Offers/Items/Character", [] { return buildOfferCharacter(); });
}

} // namespace hm::content
