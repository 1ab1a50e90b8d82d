/*
 * Assembles in code the objects for the delivery-style objectives and the items they hand out.
 * Each objective builder makes a root, adds the objective component, fills in its data and wires
 * in the scene parts it refers to, such as rings, beacons, models and spawn points. Items are not
 * built by the objectives: they are named by template path, so the paths in the builders must
 * match those in registerDeliveryObjectiveTemplates at the end. Shapes are plain primitives placed
 * by hand, with y as height above the ground.
 */
#include <string>

#include "content/templates/EffectTemplates.h"
#include "content/templates/ObjectiveTemplateParts.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "content/templates/FaceMainCamera.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/objectives/BringItemsToHeliArea.h"
#include "game/objectives/CollectHandler.h"
#include "game/objectives/EscapingFoodTruck.h"
#include "game/objectives/Escort.h"
#include "game/objectives/GenerateHamburgersAreaObjective.h"
#include "game/objectives/MultipleAreaObjective.h"
#include "game/objectives/PickupItemsFromEnemies.h"
#include "game/objectives/PickupObjectiveEffect.h"
#include "game/objectives/ToiToi.h"
#include "game/presentation/HealthBarAssigner.h"

namespace hm::content {

namespace {

namespace parts = objective_parts;

// ---------------------------------------------------------------------------------------------
// The items

// A pick-up: a small model that rises, hovers and spins until the hero walks into it.
GameObject* item(const char* name) {
    // The shared base of the six item builders below: they add their shapes straight to the
    // returned root, so the collecting component and the visible model share one object.
    GameObject* root = GameObject::create(name);
    auto* collect = root->addComponent<game::CollectHandler>();
    collect->CollectedSound = game::SoundIds::SOUND_ITEM_COLLECT;
    return root;
}

// A red jerrycan of fuel for the helicopter.
GameObject* buildFuelCan() {
    GameObject* root = item("FuelCan");
    addShape(root, PrimitiveType::Cube, colorFromHex("#C62828"), {0.45f, 0.55f, 0.22f}, {0, 0.28f, 0},
             Quaternion::identity(), "Can");
    addShape(root, PrimitiveType::Cube, colorFromHex("#2B2B2B"), {0.3f, 0.08f, 0.08f}, {0, 0.6f, 0}, Quaternion::identity(),
             "Handle");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#FFC94D"), {0.08f, 0.08f, 0.08f}, {0.15f, 0.62f, 0},
             Quaternion::identity(), "Cap");
    return root;
}

// A car battery: the helicopter's radio needs it.
GameObject* buildBattery() {
    GameObject* root = item("Battery");
    addShape(root, PrimitiveType::Cube, colorFromHex("#263238"), {0.5f, 0.35f, 0.3f}, {0, 0.18f, 0},
             Quaternion::identity(), "Case");
    // Slightly wider than the case (0.52 against 0.5, 0.32 against 0.3), so the lid's sides stand
    // 0.01 proud and do not coincide with the case's faces.
    addShape(root, PrimitiveType::Cube, colorFromHex("#FFC94D"), {0.52f, 0.06f, 0.32f}, {0, 0.38f, 0},
             Quaternion::identity(), "Top");
    return root;
}

// The layers are stacked by their centre heights: bottom bun 0.12, patty 0.2, salad 0.25, top bun
// 0.32. The salad is the widest at 0.54, which leaves a green rim showing round the 0.5 bun.
GameObject* buildBurger() {
    GameObject* root = item("Burger");
    addShape(root, PrimitiveType::Sphere, colorFromHex("#D9A24A"), {0.5f, 0.18f, 0.5f}, {0, 0.32f, 0},
             Quaternion::identity(), "BunTop");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#5D3A1E"), {0.5f, 0.05f, 0.5f}, {0, 0.2f, 0},
             Quaternion::identity(), "Patty");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#7CB342"), {0.54f, 0.015f, 0.54f}, {0, 0.25f, 0},
             Quaternion::identity(), "Salad");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#D9A24A"), {0.48f, 0.06f, 0.48f}, {0, 0.12f, 0},
             Quaternion::identity(), "BunBottom");
    return root;
}

// Both capsules are turned 90 degrees about z to lie along x. The sausage has the larger length
// scale, 0.36 against 0.3, so its ends stick out of the bun.
GameObject* buildHotDog() {
    GameObject* root = item("HotDog");
    addShape(root, PrimitiveType::Capsule, colorFromHex("#E0B060"), {0.22f, 0.3f, 0.22f}, {0, 0.15f, 0},
             Quaternion::euler(0, 0, 90), "Bun");
    addShape(root, PrimitiveType::Capsule, colorFromHex("#B5462E"), {0.12f, 0.36f, 0.12f}, {0, 0.24f, 0},
             Quaternion::euler(0, 0, 90), "Sausage");
    return root;
}

GameObject* buildSupplies() {
    GameObject* root = item("Supplies");
    addShape(root, PrimitiveType::Cube, colorFromHex("#8D6E4A"), {0.45f, 0.35f, 0.45f}, {0, 0.18f, 0},
             Quaternion::identity(), "Box");
    // Wider than the box by 0.01 on each side, so the strip shows on the side faces too.
    addShape(root, PrimitiveType::Cube, colorFromHex("#ECEFF1"), {0.47f, 0.1f, 0.1f}, {0, 0.3f, 0}, Quaternion::identity(),
             "Tape");
    return root;
}

GameObject* buildBandage() {
    GameObject* root = item("Bandage");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#F5F5F5"), {0.3f, 0.12f, 0.3f}, {0, 0.15f, 0},
             Quaternion::euler(90, 0, 0), "Roll");
    // Two crossed bars at the same depth make the red cross. Each is 0.04 deep around z = -0.13,
    // so they span -0.15 to -0.11 on the roll's negative z side.
    addShape(root, PrimitiveType::Cube, colorFromHex("#E53935"), {0.12f, 0.04f, 0.04f}, {0, 0.15f, -0.13f},
             Quaternion::identity(), "CrossA");
    addShape(root, PrimitiveType::Cube, colorFromHex("#E53935"), {0.04f, 0.12f, 0.04f}, {0, 0.15f, -0.13f},
             Quaternion::identity(), "CrossB");
    return root;
}

// ---------------------------------------------------------------------------------------------
// Bring items to the helicopter

// A helicopter standing on the ground with its rotor turning; "HelicopterFlyOff" lifts it away.
GameObject* parkedHelicopter(GameObject* root) {
    // The animator and the collider both go on this object and not on Model, because
    // buildBringItems fetches them from the returned object with getComponent.
    GameObject* heli = GameObject::create("Helicopter", root->transform());
    GameObject* model = GameObject::create("Model", heli->transform());
    const Color hull = colorFromHex("#4B5A3C");
    const Color dark = colorFromHex("#2C3324");
    addShape(model, PrimitiveType::Capsule, hull, {1.7f, 2.4f, 1.7f}, {0, 1.55f, 0}, Quaternion::euler(90, 0, 0), "Body");
    addShape(model, PrimitiveType::Sphere, colorFromHex("#9FC6D8"), {1.3f, 1.0f, 1.2f}, {0, 1.8f, 1.7f},
             Quaternion::identity(), "Cockpit");
    addShape(model, PrimitiveType::Cube, hull, {0.35f, 0.35f, 3.4f}, {0, 1.85f, -3.3f}, Quaternion::identity(), "TailBoom");
    addShape(model, PrimitiveType::Cube, hull, {0.12f, 1.1f, 0.7f}, {0, 2.35f, -4.9f}, Quaternion::identity(), "TailFin");
    for (const float side : {-0.95f, 0.95f})
        addShape(model, PrimitiveType::Cube, dark, {0.12f, 0.12f, 3.4f}, {side, 0.1f, 0.1f}, Quaternion::identity(), "Skid");
    // The blades hang under a pivot of their own at the hub, so turning Rotor spins both about
    // their shared centre without moving the hull.
    GameObject* rotor = GameObject::create("Rotor", model->transform());
    rotor->transform()->setLocalPosition({0, 2.8f, 0});
    addShape(rotor, PrimitiveType::Cube, dark, {9.5f, 0.06f, 0.35f}, {}, Quaternion::identity(), "BladeA");
    addShape(rotor, PrimitiveType::Cube, dark, {0.35f, 0.06f, 9.5f}, {}, Quaternion::identity(), "BladeB");
    auto* body = heli->addComponent<BoxCollider>();
    // With its centre at z = -0.8 the box runs from -3.3 to 1.7 and from the ground to 2.6. It
    // covers the cabin; the rear of the tail, which reaches past z = -5, and the rotor at 2.8 lie
    // outside it.
    body->setSize({2.0f, 2.6f, 5.0f});
    body->setCenter({0, 1.3f, -0.8f});
    heli->addComponent<Animator>()->controllerPath = "Animators/ParkedHelicopter";
    return heli;
}

// The view shown when the helicopter leaves without the hero: a camera high over the landing place.
GameObject* failureView(GameObject* root, Transform* watched) {
    GameObject* view = GameObject::create("FailedView", root->transform());
    auto* camera = view->addComponent<VirtualCamera>();
    camera->priority = 40;
    camera->follow = watched;
    // An offset of 9 back on x and z and 14 up puts the camera about 19 units from the target,
    // looking down at a steep slant. Following and looking at the same transform keeps that
    // framing if the target moves.
    camera->followOffset = Vector3(-9, 14, -9);
    camera->lookAt = watched;
    // Starts inactive so that this camera stays out of play until the view is switched on.
    view->setActive(false);
    return view;
}

// The hand-over bar over the helicopter: it fills while the hero stands in the ring with an item.
Image* handOverBar(GameObject* root) {
    RectTransform* panel = RectTransform::create("HandOverBar", root->transform());
    panel->setSizeDelta(Vector2(260, 30));
    panel->setLocalPosition(Vector3(0, 4.2f, 0));
    // Sizes are given in canvas units and shrunk a hundredfold: 260 by 30 becomes 2.6 by 0.3 in
    // the world. The height of 4.2 clears the rotor at 2.8.
    panel->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    panel->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
    panel->gameObject()->addComponent<FaceMainCamera>();
    auto* background = panel->gameObject()->addComponent<Image>();
    background->setColor(Color(0, 0, 0, 0.55f));
    // Neither image takes part in pointer raycasts, so the bar cannot swallow a click or touch
    // meant for something else.
    background->raycastTarget = false;
    RectTransform* fillRect = RectTransform::create("Fill", panel);
    // Eight units smaller than the panel both ways, which leaves a dark border of 4 units round
    // the fill.
    fillRect->setSizeDelta(Vector2(252, 22));
    auto* fill = fillRect->gameObject()->addComponent<Image>();
    fill->setColor(colorFromHex("#FFC94D"));
    // The fill amount has an effect only on an image of type Filled, so this must stay for the bar
    // to show progress. It begins at zero, and the caller keeps the returned image to drive it.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    fill->raycastTarget = false;
    return fill;
}

GameObject* buildBringItems() {
    GameObject* root = GameObject::create("OBJECTIVE_BRING_ITEMS_NAME");
    auto* o = root->addComponent<game::BringItemsToHeliArea>();
    parts::general(*o, "OBJECTIVE_BRING_ITEMS_NAME", "OBJECTIVE_BRING_ITEMS_DONE", 45);
    // The callback is named by a string, so a rename of that method has to be repeated here and in
    // the other objective builders.
    o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
    o->areaSpecificData.AreaRadius = 5.0f;
    o->areaSpecificData.ActivationMode = game::ActivationMode::Multiple;
    // The ring is shown and hidden on its own object, never the objective's.
    o->lineRenderer = parts::ring(GameObject::create("Ring", root->transform()));
    o->linkedStateObjects.emplace_back(parts::beacon(root, colorFromHex("#FFC94D")));
    parts::areaPanel(*o, root);
    // Built before the assignments that follow, since the animator, the collider and the failure
    // camera's target all come from this one object.
    GameObject* heli = parkedHelicopter(root);
    o->HeliAnimatorRef = heli->getComponent<Animator>();
    o->HeliCollider = heli->getComponent<BoxCollider>();
    o->HeliDustParticlesRef = addBurstParticles(root, "RotorDust", colorFromHex("#BCAA88"), 0, 30.0f, true, 0.6f, 3.0f,
                                                -0.2f, true);
    // Stopped at once so that no dust blows while the helicopter is merely parked; the objective
    // holds the reference and can start it.
    o->HeliDustParticlesRef->stop();
    o->VirtualCameraFocusObjectiveFailedRef = failureView(root, heli->transform());
    o->ItemsCollectingProgressImageRef = handOverBar(root);
    auto* sound = parts::helicopterSound(root);
    // These settings apply to this objective's source only. A take-off clip is assigned below, so
    // the source is set not to repeat; buildEscortPerson leaves its own source as the helper made
    // it.
    sound->setVolume(1.0f);
    sound->loop = false;
    o->HeliAudioSource = sound;
    o->HeliFlyOffAudioClip = Resources::load<AudioClip>("Audio/Sounds/SOUND_HORDE_CAPSULE_TAKEOFF");
    // Six items at three seconds each need 18 seconds of hand-over in all, and with at most three
    // carried at once the hero has to make at least two trips within the 300 seconds.
    o->ItemsToCollectToCompleteObjective = 6;
    o->TimeToCollectSingleItem = 3.0f;
    o->ObjectiveTimeInSeconds = 300;
    o->NumberOfItemsPlayerCanCarryAtOnce = 3;
    // The city around a mission is small: the carriers are the enemies out in the streets.
    o->MinimumDistanceOfItemsSpawning = 25.0f;
    o->ItemIconTemplate.setPath("Objectives/CarriedItemIndicator");
    // A reference into the objective and not a copy, so the assignments below change the component
    // itself.
    game::PickupItemsFromEnemiesSpecificData& items = o->pickupItemsFromEnemiesSpecificData;
    // The same six as ItemsToCollectToCompleteObjective above. They are separate fields, so change
    // both together.
    items.ItemsToCollect = 6;
    items.ItemTemplates = {game::AssetRef<GameObject>("Objectives/Items/FuelCan"),
                           game::AssetRef<GameObject>("Objectives/Items/Battery")};
    // Listed in the same order as ItemTemplates, fuel can first and battery second. Keep the two
    // lists aligned and equally long when adding an item.
    items.ItemsIcon = {SpriteAtlas::get("ItemIcon_FuelCan"), SpriteAtlas::get("ItemIcon_Battery")};
    items.ItemDropChance = 0.45f;
    items.ShowItemsIcon = true;
    items.ItemsIconScale = 1.0f;
    return root;
}

// A burger stall to hold; once held it throws a ring of burgers the helicopter's crew will take too.
GameObject* buildBurgerStand() {
    GameObject* root = GameObject::create("OBJECTIVE_BURGER_STAND");
    auto* o = root->addComponent<game::GenerateHamburgersAreaObjective>();
    parts::general(*o, "OBJECTIVE_BURGER_STAND", "OBJECTIVE_BURGER_STAND_DONE", 20);
    o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
    o->areaSpecificData.AreaRadius = 4.0f;
    o->areaSpecificData.ActivationMode = game::ActivationMode::Multiple;
    o->captureAreaSpecificData.CaptureTime = 4.0f;
    o->lineRenderer = parts::ring(root);
    parts::areaPanel(*o, root);
    // The stall's shapes share one parent so that the whole stall can be handed to the vanish
    // effect below as a single object.
    GameObject* stall = GameObject::create("Stall", root->transform());
    addShape(stall, PrimitiveType::Cube, colorFromHex("#F4F1E6"), {2.2f, 1.0f, 1.0f}, {0, 0.5f, 0}, Quaternion::identity(),
             "Counter");
    addShape(stall, PrimitiveType::Cube, colorFromHex("#E53935"), {2.4f, 0.1f, 1.4f}, {0, 2.1f, 0}, Quaternion::identity(),
             "Awning");
    // Placed at 1.1 to either side, inside the awning's half width of 1.2, so the roof overhangs
    // the poles.
    for (const float x : {-1.1f, 1.1f})
        addShape(stall, PrimitiveType::Cylinder, colorFromHex("#9E9E9E"), {0.06f, 1.05f, 0.06f}, {x, 1.05f, 0.5f},
                 Quaternion::identity(), "Pole");
    addShape(stall, PrimitiveType::Sphere, colorFromHex("#D9A24A"), {0.6f, 0.35f, 0.6f}, {0, 2.45f, 0}, Quaternion::identity(),
             "Sign");
    o->BurgerTemplate.setPath("Objectives/Items/Burger");
    o->NumberOfBurgersToSpawn = 6;
    auto* vanish = root->addComponent<game::PickupObjectiveEffect>();
    // Only the stall is listed. The ring and the area panel belong to the root and are left to the
    // objective.
    vanish->objectsThatShouldBeAffected = {Ref<GameObject>(stall)};
    vanish->objective = o;
    return root;
}

// ---------------------------------------------------------------------------------------------
// The escort

const Color kCoat = colorFromHex("#2E7D9A");
// Both colours are worked out during static initialisation, before any builder runs. The one above
// is used for the legs; the coat and the arms of the figure have their own white.
const Color kSkin = colorFromHex("#E0B08A");

// Makes a pivot at the joint and hangs the capsule below it by its own y scale, so a rotation of
// the pivot swings the limb from hip or shoulder instead of about its middle. For a leg with its
// joint at 0.8 and y scale 0.4 the capsule's centre lies at 0.4. The pivot gets the plain name and
// the capsule the suffixed one, so a lookup by "LegL" finds the pivot.
GameObject* limb(GameObject* parent, const std::string& name, Vector3 joint, Vector3 scale, Color color) {
    GameObject* pivot = GameObject::create(name, parent->transform());
    pivot->transform()->setLocalPosition(joint);
    addShape(pivot, PrimitiveType::Capsule, color, scale, {0, -scale.y, 0}, Quaternion::identity(), name + "Shape");
    return pivot;
}

// The scientist to bring out: walks on the navigation surface as the objective's own object, with
// a body that enemies can hurt.
GameObject* buildEscortPerson() {
    GameObject* root = GameObject::create("OBJECTIVE_ESCORT_PERSON");
    auto* agent = root->addComponent<NavMeshAgent>();
    agent->setSpeed(3.2f);
    agent->setAngularSpeed(360.0f);
    agent->setAcceleration(12.0f);
    agent->setStoppingDistance(0.5f);
    // Set up but switched off: the person does not navigate until the agent is enabled.
    agent->setEnabled(false);
    auto* o = root->addComponent<game::Escort>();
    parts::general(*o, "OBJECTIVE_ESCORT_PERSON", "OBJECTIVE_ESCORT_DONE", 0);
    o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
    o->areaSpecificData.AreaRadius = 5.0f;
    o->areaSpecificData.ActivationMode = game::ActivationMode::Multiple;
    o->lineRenderer = parts::ring(root);
    parts::areaPanel(*o, root);
    o->helicopterAudioSource = parts::helicopterSound(root);

    GameObject* body = GameObject::create("Body", root->transform());
    // nameToLayer gives a negative number for a layer that does not exist; in that case the body
    // keeps its default layer. The collider, health and target components all sit on this same
    // object.
    if (const int layer = LayerMask::nameToLayer("Player"); layer >= 0) body->setLayer(layer);
    GameObject* model = GameObject::create("Model", body->transform());
    addShape(model, PrimitiveType::Capsule, colorFromHex("#F5F5F5"), {0.55f, 0.42f, 0.4f}, {0, 1.15f, 0},
             Quaternion::identity(), "Coat");
    addShape(model, PrimitiveType::Sphere, kSkin, {0.4f, 0.4f, 0.4f}, {0, 1.65f, 0}, Quaternion::identity(), "Head");
    // The head has a radius of 0.2 and the bar reaches to z = 0.205, so the glasses just break
    // through the front of the face.
    addShape(model, PrimitiveType::Cube, colorFromHex("#263238"), {0.3f, 0.08f, 0.05f}, {0, 1.7f, 0.18f},
             Quaternion::identity(), "Glasses");
    limb(model, "LegL", {-0.14f, 0.8f, 0}, {0.2f, 0.4f, 0.2f}, kCoat);
    limb(model, "LegR", {0.14f, 0.8f, 0}, {0.2f, 0.4f, 0.2f}, kCoat);
    limb(model, "ArmL", {-0.36f, 1.4f, 0}, {0.15f, 0.3f, 0.15f}, colorFromHex("#F5F5F5"));
    limb(model, "ArmR", {0.36f, 1.4f, 0}, {0.15f, 0.3f, 0.15f}, colorFromHex("#F5F5F5"));
    auto* collider = body->addComponent<CapsuleCollider>();
    collider->setRadius(0.4f);
    collider->setHeight(1.8f);
    // Centred at half its height, the capsule runs from the feet at 0 up to 1.8.
    collider->setCenter({0, 0.9f, 0});
    auto* rigid = body->addComponent<Rigidbody>();
    // Kinematic, so gravity and collisions do not push the body away from its parent; it goes
    // where the agent on the root takes it.
    rigid->setIsKinematic(true);
    body->addComponent<Animator>()->controllerPath = "Animators/Hero";
    auto* health = body->addComponent<game::HealthHandler>();
    // Marks the health as a friendly's, in contrast to the enemies who can hurt this body.
    health->type = game::HealthType::TYPE_FRIENDLY;
    health->healthBase = 160.0f;
    body->addComponent<game::AttackTarget>()->defaultPriority = -1;
    body->addComponent<game::HealthBarAssigner>();
    return root;
}

// The helicopter's landing place, with the person to bring there as its one step.
GameObject* buildEscort() {
    GameObject* root = GameObject::create("OBJECTIVE_ESCORT");
    auto* composite = root->addComponent<game::MultipleAreaObjective>();
    parts::general(*composite, "OBJECTIVE_ESCORT", "OBJECTIVE_ESCORT_DONE", 45);
    composite->areaSpecificData.AreaRadius = 5.0f;
    composite->areaSpecificData.ActivationMode = game::ActivationMode::Single;
    composite->objectiveCompletedCallback.addPersistentListener(composite, "StandardEndObjectiveCallback");
    composite->lineRenderer = parts::ring(root);
    composite->linkedStateObjects.emplace_back(parts::beacon(root, colorFromHex("#BA68C8")));
    parts::areaPanel(*composite, root);
    // The person is not created here but named through an objective data asset, which makes the
    // escort a step of this composite. Further steps would be added to this list.
    composite->objectivesDataAssets = {game::AssetRef<game::ObjectiveDataAsset>("Config/Objectives/EscortPerson")};
    return root;
}

// ---------------------------------------------------------------------------------------------
// The food truck

GameObject* buildFoodTruck() {
    GameObject* root = GameObject::create("OBJECTIVE_FOOD_TRUCK");
    auto* body = root->addComponent<Rigidbody>();
    // Kinematic, so the truck is moved by code and is not thrown about by what it hits. The body,
    // the collider and the objective share the root, and the model and drop point travel with it
    // as children.
    body->setIsKinematic(true);
    auto* collider = root->addComponent<BoxCollider>();
    collider->setSize({2.2f, 2.4f, 4.6f});
    collider->setCenter({0, 1.2f, 0});
    auto* o = root->addComponent<game::EscapingFoodTruck>();
    parts::general(*o, "OBJECTIVE_FOOD_TRUCK", "OBJECTIVE_FOOD_TRUCK_DONE", 35);
    o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
    o->areaSpecificData.AreaRadius = 6.0f;
    o->areaSpecificData.ActivationMode = game::ActivationMode::Multiple;
    o->lineRenderer = parts::ring(root);
    parts::areaPanel(*o, root);

    GameObject* model = GameObject::create("Model", root->transform());
    addShape(model, PrimitiveType::Cube, colorFromHex("#FBC02D"), {2.1f, 1.9f, 3.2f}, {0, 1.45f, -0.6f},
             Quaternion::identity(), "Box");
    // Only 0.02 larger than the box in width and length, enough to lift the stripe 0.01 off the
    // faces it wraps.
    addShape(model, PrimitiveType::Cube, colorFromHex("#E53935"), {2.12f, 0.25f, 3.22f}, {0, 2.0f, -0.6f},
             Quaternion::identity(), "Stripe");
    addShape(model, PrimitiveType::Cube, colorFromHex("#ECEFF1"), {2.0f, 1.3f, 1.3f}, {0, 1.1f, 1.6f},
             Quaternion::identity(), "Cab");
    // The cab's front face is at 1.6 + 0.65 = 2.25. The pane is centred at 2.26, so it shows in
    // front of the cab while its back is sunk into it.
    addShape(model, PrimitiveType::Cube, colorFromHex("#90CAF9"), {1.8f, 0.5f, 0.05f}, {0, 1.45f, 2.26f},
             Quaternion::identity(), "Windscreen");
    // Four wheels from two values of x and two of z. The quarter turn about z lays each cylinder's
    // axis across the truck, and a centre height of 0.38 with a radius of 0.375 leaves the tyre
    // just touching the ground.
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.5f, 1.5f})
            addShape(model, PrimitiveType::Cylinder, colorFromHex("#212121"), {0.75f, 0.15f, 0.75f}, {x, 0.38f, z},
                     Quaternion::euler(0, 0, 90), "Wheel");
    addShape(model, PrimitiveType::Sphere, colorFromHex("#D9A24A"), {0.9f, 0.5f, 0.9f}, {0, 2.7f, -0.6f},
             Quaternion::identity(), "RoofBurger");
    GameObject* drop = GameObject::create("FoodDrop", root->transform());
    // The collider ends at z = -2.3, so this point lies 0.3 behind it and food appears clear of
    // the truck. As a child of the root it keeps that place while the truck drives.
    drop->transform()->setLocalPosition({0, 1.0f, -2.6f});

    game::EscapeFoodSpecificData& food = o->escapeFoodSpecificData;
    food.FoodTemplates = {game::AssetRef<GameObject>("Objectives/Items/Burger"),
                          game::AssetRef<GameObject>("Objectives/Items/HotDog")};
    food.FoodSpawnTransform = drop->transform();
    food.FoodToCollectCount = 6;
    // These values belong together: at 3.5 units a second with 3 seconds between drops, the truck
    // covers about 10.5 units from one piece of food to the next, which sets how far the hero has
    // to chase.
    food.MaxTruckSpeed = 3.5f;
    food.TruckAcceleration = 2.0f;
    food.FoodSpawnInterval = 3.0f;
    return root;
}

// ---------------------------------------------------------------------------------------------
// The pick-ups

GameObject* buildPickupItems() {
    // Unlike its neighbours this objective has no area, ring or panel, since its items come from
    // enemies and not from a place. It fills the same data struct as buildBringItems but leaves
    // the icon fields at their defaults.
    GameObject* root = GameObject::create("OBJECTIVE_PICKUP_ITEMS");
    auto* o = root->addComponent<game::PickupItemsFromEnemies>();
    parts::general(*o, "OBJECTIVE_PICKUP_ITEMS", "OBJECTIVE_PICKUP_ITEMS_DONE", 30);
    o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
    game::PickupItemsFromEnemiesSpecificData& items = o->pickupItemsFromEnemiesSpecificData;
    items.ItemsToCollect = 4;
    items.ItemTemplates = {game::AssetRef<GameObject>("Objectives/Items/Supplies")};
    items.ItemDropChance = 0.4f;
    return root;
}

// A field toilet with bandages inside: it rattles and throws them out one by one, then vanishes.
GameObject* buildToiToi() {
    GameObject* root = GameObject::create("OBJECTIVE_TOITOI");
    auto* o = root->addComponent<game::ToiToi>();
    parts::general(*o, "OBJECTIVE_TOITOI", "OBJECTIVE_TOITOI_DONE", 25);
    o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
    o->areaSpecificData.AreaRadius = 4.0f;
    o->areaSpecificData.ActivationMode = game::ActivationMode::Single;
    o->lineRenderer = parts::ring(root);
    o->linkedStateObjects.emplace_back(parts::beacon(root, colorFromHex("#4FC3F7")));
    parts::areaPanel(*o, root);
    // Holds every visible part, because this one object is both shaken and made to vanish below.
    GameObject* cabin = GameObject::create("Cabin", root->transform());
    addShape(cabin, PrimitiveType::Cube, colorFromHex("#1E88E5"), {1.1f, 2.2f, 1.1f}, {0, 1.1f, 0}, Quaternion::identity(),
             "Walls");
    addShape(cabin, PrimitiveType::Cube, colorFromHex("#0D47A1"), {1.2f, 0.1f, 1.2f}, {0, 2.25f, 0}, Quaternion::identity(),
             "Roof");
    addShape(cabin, PrimitiveType::Cube, colorFromHex("#E53935"), {0.3f, 0.1f, 0.02f}, {0, 1.6f, 0.56f},
             Quaternion::identity(), "CrossA");
    addShape(cabin, PrimitiveType::Cube, colorFromHex("#E53935"), {0.1f, 0.3f, 0.02f}, {0, 1.6f, 0.56f},
             Quaternion::identity(), "CrossB");
    GameObject* door = GameObject::create("Door", root->transform());
    // A bare marker without a shape, 1.0 out from the centre while the cabin wall ends at 0.55. It
    // hangs on the root and not on the cabin, so the shaking does not move the spawn point and it
    // stays when the cabin goes.
    door->transform()->setLocalPosition({0, 0.6f, 1.0f});
    game::ToiToiSpecificData& data = o->toiToiSpecificData;
    data.BandageTemplate.setPath("Objectives/Items/Bandage");
    data.SpawnTransform = door->transform();
    data.ShakeTransform = cabin->transform();
    data.BandagesToPick = 3;
    auto* vanish = root->addComponent<game::PickupObjectiveEffect>();
    vanish->objectsThatShouldBeAffected = {Ref<GameObject>(cabin)};
    vanish->objective = o;
    return root;
}

} // namespace

// The paths are the keys that the AssetRef and setPath uses above look up. They are plain strings,
// so a mismatch shows up only at run time; change a path here and in the builders together.
void registerDeliveryObjectiveTemplates() {
    Resources::registerTemplate("Objectives/Items/FuelCan", [] { return buildFuelCan(); });
    Resources::registerTemplate("Objectives/Items/Battery", [] { return buildBattery(); });
    Resources::registerTemplate("Objectives/Items/Burger", [] { return buildBurger(); });
    Resources::registerTemplate("Objectives/Items/HotDog", [] { return buildHotDog(); });
    Resources::registerTemplate("Objectives/Items/Supplies", [] { return buildSupplies(); });
    Resources::registerTemplate("Objectives/Items/Bandage", [] { return buildBandage(); });
    Resources::registerTemplate("Objectives/BringItems", [] { return buildBringItems(); });
    Resources::registerTemplate("Objectives/BurgerStand", [] { return buildBurgerStand(); });
    Resources::registerTemplate("Objectives/EscortPerson", [] { return buildEscortPerson(); });
    Resources::registerTemplate("Objectives/Escort", [] { return buildEscort(); });
    Resources::registerTemplate("Objectives/FoodTruck", [] { return buildFoodTruck(); });
    Resources::registerTemplate("Objectives/PickupItems", [] { return buildPickupItems(); });
    Resources::registerTemplate("Objectives/ToiToi", [] { return buildToiToi(); });
}

} // namespace hm::content
