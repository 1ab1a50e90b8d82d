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

} // namespace

void registerOfferTemplates() {
    Resources::registerTemplate("Prefabs/Offers/StarterChest", [] { return buildStarterChest(); });
}

} // namespace hm::content
