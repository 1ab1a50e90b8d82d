/*
 * Gives the game scene its allied ghosts: the tables of weapons, gear and armour they draw on, and
 * the falling beacons that call them in. buildGhostAllies registers the beacon template, then
 * returns one object holding the ghost controller and the component that starts the drops. A drop
 * comes either from a timed check of the current mission or from the console command, and both go
 * through dropBeacon. The template has to be registered before the first drop, because dropBeacon
 * looks it up by path.
 */
#include <sstream>
#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/templates/ProceduralShapes.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Coroutine.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/enemies/GhostBeacon.h"
#include "game/enemies/GhostController.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"

namespace hm::content {

namespace {

using game::EquipmentIds;
using game::WeaponIds;

// Registration and loading both use this key, so a change here keeps the two in step.
constexpr const char* kBeaconPath = "Prefabs/GhostBeacon";

// The missions in which an ally is called in at the start, and who comes.
struct MissionAlly {
    const char* mission;
    const char* name;
    int level;
};
// Each matching row drops its own beacon, so a mission listed twice would call two allies. C1_C3,
// for example, brings Vega at level 2.
constexpr MissionAlly kMissionAllies[] = {
    {"C1_P3", "Rook", 1},
    {"C1_C3", "Vega", 2},
    {"C1_P5", "Kira", 3},
};

// Drops a beacon beside the hero `height` units up; it calls its ghost in where it lands.
GameObject* dropBeacon(const std::string& name, int level, float height = 14.0f) {
    game::LevelController* lc = game::LevelController::Instance();
    GameObject* hero = lc ? lc->player.get() : nullptr;
    GameObject* tpl = Resources::load<GameObject>(kBeaconPath);
    // Null stands for no level, no hero or no template alike; the caller can't tell which.
    if (!hero || !tpl) return nullptr;
    Vector3 at = hero->transform()->position() + hero->transform()->right() * 3.0f;
    // The height replaces the hero's y and is not added to it: with the hero at y 2 and the
    // default 14, the beacon starts at 14, not 16.
    at.y = height;
    GameObject* beacon = instantiate(tpl, at, Quaternion::identity());
    if (!beacon) return nullptr;
    // Switched on explicitly, so the drop does not depend on the active state the template is kept
    // in.
    beacon->setActive(true);
    if (auto* b = beacon->getComponent<game::GhostBeacon>()) b->setGhostInfo(name, level);
    return beacon;
}

// Calls the mission's ally in once the hero has landed, and offers the same to the console.
class MissionGhostAllies : public Behaviour {
    HM_COMPONENT(MissionGhostAllies)

protected:
    void start() override {
        // The handler captures nothing and finds the hero through the level at the time of the
        // call, so it holds no pointer to this component.
        game::ConsoleCommandManager::RegisterConsoleCommand(
            "ghost",
            [](const std::string& args) {
                // Words left out keep their defaults: no arguments give Ally at level 1, and
                // "Rook" alone gives Rook at level 1. A second word that is not a number gives
                // level 0, because a failed number read stores zero.
                std::istringstream in(args);
                std::string name = "Ally";
                int level = 1;
                in >> name >> level;
                if (!dropBeacon(name, level)) Debug::logWarning("ghost: no hero to call an ally to");
            },
            "[name] [level] drops a beacon beside the hero that calls in an allied ghost");
        startCoroutine(callIn());
    }
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine callIn() {
        // After the hero's arrival from the sky.
        co_await waitForSeconds(4.0f);
        // Read after the wait, so the mission that is current at that moment decides. A drop that
        // fails here is neither reported nor tried again.
        const game::GameData* gd = game::GameData::Instance();
        const game::Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
        if (!mission) co_return;
        for (const MissionAlly& a : kMissionAllies)
            if (mission->id == a.mission) dropBeacon(a.name, a.level);
    }
};

// A violet marker with a beam of light trailing above it while it falls.
GameObject* ghostBeacon() {
    GameObject* root = GameObject::create("GhostBeacon");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#3A2B55"), {0.5f, 0.12f, 0.5f}, {0, 0.06f, 0},
             Quaternion::identity(), "Base");
    GameObject* core = addShape(root, PrimitiveType::Sphere, colorFromHex("#B58CFF"), {0.32f, 0.32f, 0.32f},
                                {0, 0.3f, 0}, Quaternion::identity(), "Core");
    if (auto* r = core->getComponent<MeshRenderer>()) {
        // The core gets a material of its own, which replaces the colour passed to addShape; being
        // unlit, it glows the same in dark scenes.
        auto glow = Material::create("Unlit/Color");
        glow->setColor(colorFromHex("#C9A6FF"));
        r->setSharedMaterial(glow);
    }
    GameObject* trail = addShape(root, PrimitiveType::Cylinder, colorFromHex("#9B5CFF"), {0.12f, 3.0f, 0.12f},
                                 {0, 3.2f, 0}, Quaternion::identity(), "Trail");
    if (auto* r = trail->getComponent<MeshRenderer>()) {
        auto beam = Material::create("Transparent/Diffuse");
        beam->setColor(Color(0.7f, 0.5f, 1.0f, 0.45f));
        r->setSharedMaterial(beam);
        // A see-through beam with a solid shadow would look like a pillar.
        r->shadowCastingMode = ShadowCastingMode::Off;
    }
    root->addComponent<game::GhostBeacon>()->trail = trail;
    return root;
}

// Outlives the scene, so building the scene again does not register the template twice. It is a
// plain flag without a lock and expects calls from one thread.
bool g_registered = false;

} // namespace

namespace game_scene {

GameObject* buildGhostAllies() {
    if (!g_registered) {
        g_registered = true;
        Resources::registerTemplate(kBeaconPath, [] { return ghostBeacon(); });
    }
    GameObject* root = GameObject::create("GhostController");
    auto* ghosts = root->addComponent<game::GhostController>();
    // Better ghosts carry heavier guns, more gear and thicker armour.
    ghosts->weapons = {{WeaponIds::ASSAULT_RIFLE, 1, 3.0f},
                       {WeaponIds::SHOTGUN, 1, 2.0f},
                       {WeaponIds::MACHINE_GUN, 2, 2.0f},
                       {WeaponIds::FLAMETHROWER, 3, 1.5f},
                       {WeaponIds::GRENADE_LAUNCHER, 4, 1.0f}};
    ghosts->skills = {{EquipmentIds::HEALTH_PACK, 1, 3.0f},
                      {EquipmentIds::GRENADE, 1, 2.0f},
                      {EquipmentIds::TURRET, 2, 1.5f},
                      {EquipmentIds::MINEFIELD, 3, 1.0f},
                      {EquipmentIds::ORBITAL_STRIKE, 4, 0.75f}};
    ghosts->armorTiers = {{0, 1, 3.0f}, {1, 2, 2.0f}, {2, 4, 1.0f}, {3, 6, 0.5f}};
    ghosts->warpEffect = Resources::load<GameObject>("Pooled/WarpIn");
    // Sits on the controller's object, so the two share one lifetime.
    root->addComponent<MissionGhostAllies>();
    return root;
}

} // namespace game_scene

} // namespace hm::content
