/*
 * Builds the tappable key-chest box of the live events panel, with a turning 3D chest, three key
 * counts and the claim, info and loading marks. The chest is no sprite: a stage far from the UI
 * holds one model for each listed chest, and a camera there films it into a texture that the box
 * shows. The handler that switches the models is passed to the box's view, which also gets the
 * opening panel and the chest popup. The popup is looked up by name, so the dialogs must be built
 * first. The box stays off while it is wired and goes on as the last step.
 */
#include "content/scenes/LiveEventKeyChest.h"

#include <string>

#include "content/scenes/SceneUi.h"
#include "content/templates/ProceduralShapes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/liveevents/KeysChestRewardUIHandler.h"
#include "game/presentation/ClearTargetTextureOnLoad.h"
#include "game/progression/chests/Chests3DHandler.h"
#include "game/progression/chests/DrovanChests.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/LiveEventChestPopupHandler.h"

namespace hm::content {

namespace {
const Color kGold{1.0f, 0.84f, 0.31f, 1};
const Color kInset{0.07f, 0.08f, 0.10f, 0.92f};
// Where the key chest is filmed: in the menu's staging row, apart from the offer views.
const Vector3 kKeyChestStage{200, -500, 0};

// A key chest's wood, metal and the key emblem on its front, by the chest it stands for.
struct KeyChestLook {
    // The brace lists in keyChestLook fill these in order, so moving a field silently swaps
    // colours. The size scales the whole model, from 0.9 for the plainest chest to 1.15 for the
    // grandest.
    Color body, lid, trim, emblem;
    float size;
};

// The tests run from the grandest chest down and the first match wins, by exact name or by a part
// of it. A name holding both "EPIC" and "RARE" gets the epic look. Case counts: "rare" in small
// letters matches nothing and falls to the plain look at the end, as does an empty name.
KeyChestLook keyChestLook(const std::string& chest) {
    if (chest == "EventChestC" || chest.find("GALACTIC") != std::string::npos)
        return {colorFromHex("#33204F"), colorFromHex("#2A1A44"), colorFromHex("#F0C040"), colorFromHex("#FFE27A"), 1.15f};
    if (chest == "EventChestB" || chest.find("EPIC") != std::string::npos)
        return {colorFromHex("#4E5A6E"), colorFromHex("#435063"), colorFromHex("#D8DEE8"), colorFromHex("#F2F5FA"), 1.05f};
    if (chest == "EventChestA" || chest.find("RARE") != std::string::npos)
        return {colorFromHex("#6A4024"), colorFromHex("#5A3420"), colorFromHex("#C88A4A"), colorFromHex("#E8A868"), 0.95f};
    return {colorFromHex("#7A4A2A"), colorFromHex("#5A3420"), colorFromHex("#9AA0A8"), colorFromHex("#C8CCD2"), 0.9f};
}

// One chest model named after its chest (the view shows the model of the chest on offer): a
// banded body, a domed lid, a lock plate with a key standing in it, turning slowly on a spinner.
GameObject* keyChestModel(Transform* parent, const std::string& chest) {
    const KeyChestLook look = keyChestLook(chest);
    GameObject* root = GameObject::create(chest, parent);
    // The turning and the scale are put on a child, so the root keeps a neutral transform and
    // carries the animation. The clip finds this child by its name.
    GameObject* spinner = GameObject::create("Spinner", root->transform());
    spinner->transform()->setLocalScale(Vector3(look.size, look.size, look.size));
    GameObject* m = spinner;
    // The body is 0.62 high and centred at 0.31, so its underside lies at zero. Scaling happens
    // about that point, which keeps a chest of any size standing on the same level.
    addShape(m, PrimitiveType::Cube, look.body, {1.2f, 0.62f, 0.75f}, {0, 0.31f, 0}, Quaternion::identity(), "Body");
    // A cylinder laid on its side along the chest. Its axis is near the body's top edge, so the
    // lower half vanishes in the body and the upper half shows as the dome.
    addShape(m, PrimitiveType::Cylinder, look.lid, {0.74f, 0.6f, 0.74f}, {0, 0.64f, 0}, Quaternion::euler(0, 0, 90), "Lid");
    for (float x : {-0.42f, 0.42f}) {
        addShape(m, PrimitiveType::Cube, look.trim, {0.09f, 0.66f, 0.79f}, {x, 0.33f, 0}, Quaternion::identity(), "Band");
        // The trim is slightly larger than what it wraps, 0.78 against 0.74 for the lid and 0.79
        // against 0.75 for the body. It stands out by 0.02 a side; equal sizes would put two
        // surfaces in one place and make them flicker.
        addShape(m, PrimitiveType::Cylinder, look.trim, {0.78f, 0.05f, 0.78f}, {x, 0.64f, 0}, Quaternion::euler(0, 0, 90), "LidBand");
    }
    addShape(m, PrimitiveType::Cube, look.trim, {1.24f, 0.06f, 0.79f}, {0, 0.62f, 0}, Quaternion::identity(), "Rim");
    // Negative z is the side facing the camera. The plate reaches to -0.43, in front of the body's
    // face at -0.375.
    addShape(m, PrimitiveType::Cube, look.trim, {0.26f, 0.3f, 0.06f}, {0, 0.44f, -0.4f}, Quaternion::identity(), "LockPlate");
    // The key in the lock: its bow ring and shaft stand out of the plate towards the viewer.
    addShape(m, PrimitiveType::Cylinder, look.emblem, {0.2f, 0.03f, 0.2f}, {0, 0.46f, -0.62f}, Quaternion::euler(90, 0, 0), "KeyBow");
    addShape(m, PrimitiveType::Cube, look.emblem, {0.05f, 0.05f, 0.16f}, {0, 0.46f, -0.5f}, Quaternion::identity(), "KeyShaft");
    auto clip = std::make_shared<AnimationClip>("spin");
    clip->setLength(10);
    clip->wrapMode = WrapMode::Loop;
    // From -30 to 330 is exactly one full turn, so the end of the loop matches its start and there
    // is no jump. Over 10 seconds that makes 36 degrees a second. The path has to equal the
    // child's name, or the curve would move nothing.
    clip->setCurve("Spinner", AnimatedProperty::LocalEulerAnglesY, AnimationCurve::linear(0, -30, 10, 330));
    auto* animation = root->addComponent<Animation>();
    animation->addClip(clip);
    animation->setClip("spin");
    root->setActive(false);
    return root;
}

// The key chest filmed in the staging area into `image`: every listed chest as a model of its own
// on a pedestal, with the camera and light of the view. Returns the models' switch.
game::Chests3DHandler* keyChestStage(RawImage* image) {
    // The stage has no parent, so switching the panel or its box off does not switch off the stage
    // and its camera.
    GameObject* stage = GameObject::create("KeyChestStage");
    stage->transform()->setPosition(kKeyChestStage);
    addShape(stage, PrimitiveType::Cylinder, colorFromHex("#2A2F3C"), {1.9f, 0.06f, 1.9f}, {0, -0.04f, 0}, Quaternion::identity(),
             "Pedestal");
    GameObject* models = GameObject::create("Models", stage->transform());
    auto* handler = models->addComponent<game::Chests3DHandler>();
    // If the list cannot be loaded, or an entry in it is empty, no model is made for it and the
    // view films the bare pedestal. The asset's name both picks the look and becomes the model's
    // name.
    if (game::DrovanChests* list = Resources::load<game::DrovanChests>(game::DrovanChests::kResourcePath))
        for (const game::AssetRef<game::TokenCurrencyChest>& chest : list->Chests)
            if (game::TokenCurrencyChest* c = chest.get()) handler->chests.emplace_back(keyChestModel(models->transform(), c->name()));
    GameObject* camObject = GameObject::create("KeyChestCamera", stage->transform());
    camObject->transform()->setLocalPosition({0, 1.5f, -3.3f});
    // The camera aims at a world point, so the local target is converted first: (0, 0.5, 0) on the
    // stage becomes (200, -499.5, 0). The stage must already be in position by then.
    camObject->transform()->lookAt(stage->transform()->transformPoint({0, 0.5f, 0}));
    auto* camera = camObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    // The same colour as the box's frame but fully opaque, so the picture's square blends into the
    // panel around it.
    camera->backgroundColor = Color(kInset.r, kInset.g, kInset.b, 1);
    camera->fieldOfView = 34;
    camera->farClipPlane = 20;
    // Square like the 120 by 120 image that shows it, so the chest is not stretched. The camera
    // draws into this texture and the image reads the same one.
    auto texture = RenderTexture::create(200, 200, 16);
    camera->setTargetTexture(texture);
    camObject->addComponent<game::ClearTargetTextureOnLoad>();
    image->setTexture(texture);
    ui::pointLight(stage->transform(), "KeyLight", {-1.4f, 2.4f, -2.0f}, Color(1, 0.9f, 0.75f, 1), 8, 1.6f);
    ui::pointLight(stage->transform(), "RimLight", {1.6f, 1.6f, 1.4f}, Color(0.6f, 0.7f, 1.0f, 1), 6, 1.0f);
    return handler;
}
} // namespace

game::KeysChestRewardUIHandler* buildLiveEventKeyChest(Transform* liveEventsPanel, Transform* dialogs,
                                                       game::ChestOpeningPanelHandler* opening) {
    RectTransform* root = ui::place("KeyChest", liveEventsPanel, Vector2(1, 0), Vector2(-200, 120), Vector2(340, 150));
    Image* frame = ui::panel(root, kInset);
    auto* tap = root->gameObject()->addComponent<Button>();
    tap->setTargetGraphic(frame);
    // Switched off before the view is added, so that it cannot wake while its references are still
    // empty. The last step switches the box on again.
    root->gameObject()->setActive(false);
    auto* view = root->gameObject()->addComponent<game::KeysChestRewardUIHandler>();
    tap->onClick.addListener(view, &game::KeysChestRewardUIHandler::ClaimClicked);

    RectTransform* elements = ui::stretch("ChestElements", root);
    // The title, chest and key counts sit under this wrapper, while the claim, info and loading
    // marks hang from the root. Hiding the wrapper therefore leaves the loading line visible.
    view->ChestElementsWrapper = elements->gameObject();
    ui::label(ui::place("Title", elements, Vector2(0.5f, 1), Vector2(0, -18), Vector2(320, 28)), "LE_KEY_CHEST", 22,
              TextAnchor::MiddleCenter, true, kGold);
    // The chest on offer as a turning 3D model (the handler shows the row's chest).
    RectTransform* chestView = ui::place("Chest3D", elements, Vector2(0, 0.5f), Vector2(74, -12), Vector2(120, 120));
    auto* chestImage = chestView->gameObject()->addComponent<RawImage>();
    // Without this the picture would catch taps meant for the button on the frame behind it.
    chestImage->raycastTarget = false;
    view->Chests3DHandlerRef = keyChestStage(chestImage);
    const char* keys[] = {"KeyBronze", "KeySilver", "KeyGold"};
    // Matched by index with the sprites above: bronze goes with KeyA, silver with KeyB, gold with
    // KeyC. Pointers to the view's fields let one loop fill them.
    Ref<Text>* labels[] = {&view->KeyAValueTextRef, &view->KeyBValueTextRef, &view->KeyCValueTextRef};
    for (int i = 0; i < 3; ++i) {
        // The letter comes from the index, giving KeysA, KeysB and KeysC, and the rows hang at
        // -58, -90 and -122 from the top.
        RectTransform* row = ui::place("Keys" + std::string(1, static_cast<char>('A' + i)), elements, Vector2(0, 1),
                                       Vector2(220, -58 - 32.0f * static_cast<float>(i)), Vector2(170, 30));
        ui::picture(row, "Icon", keys[i], Vector2(0, 0.5f), Vector2(14, 0), Vector2(26, 26));
        Text* label = ui::label(ui::place("Value", row, Vector2(0, 0.5f), Vector2(96, 0), Vector2(120, 28)), "", 22,
                                TextAnchor::MiddleLeft, false);
        *labels[i] = label;
    }
    view->ClaimNotification = ui::label(ui::place("Claim", root, Vector2(1, 1), Vector2(-40, -18), Vector2(70, 26)),
                                        "LE_CLAIM", 20, TextAnchor::MiddleCenter, true, Color(0.4f, 0.9f, 0.45f, 1))
                                  ->gameObject();
    // This mark shares the top right corner with the claim label and overlaps it, so the two are
    // meant to take turns.
    view->InfoNotification = ui::label(ui::place("Info", root, Vector2(1, 1), Vector2(-24, -18), Vector2(30, 26)), "i",
                                       22, TextAnchor::MiddleCenter, false, kGold)
                                 ->gameObject();
    RectTransform* loading = ui::place("Loading", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 40));
    ui::label(loading, "LOADING", 22, TextAnchor::MiddleCenter, true);
    loading->gameObject()->setActive(false);
    view->LoadingCircle = loading->gameObject();
    view->ChestOpeningPanelHandlerRef = opening;
    // With no dialogs, or no popup of that name among them, the view's reference is simply left
    // unset.
    if (dialogs)
        if (Transform* popup = dialogs->find("LiveEventChestPopup"))
            view->LiveEventChestPopupHandlerRef = popup->gameObject()->getComponent<game::LiveEventChestPopupHandler>();
    root->gameObject()->setActive(true);
    return view;
}

} // namespace hm::content
