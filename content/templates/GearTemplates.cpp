#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "game/mission/RandomMovement.h"
#include "game/mission/TargetChaseHandler.h"

namespace hm::content {

namespace {

struct GearLook {
    const char* path;
    const char* name;
    PrimitiveType shape;
    const char* color;
    Vector3 scale;
    Vector3 offset;
};

// The objects a skill slot places (each gear row's resourcePath).
const GearLook kGear[] = {
    {"Gear/Grenade", "Grenade", PrimitiveType::Sphere, "#3F4F2F", {0.3f, 0.3f, 0.3f}, {0, 0.15f, 0}},
    {"Gear/Turret", "Turret", PrimitiveType::Cylinder, "#5C6B73", {0.8f, 0.4f, 0.8f}, {0, 0.4f, 0}},
    {"Gear/HealthPack", "HealthPack", PrimitiveType::Cube, "#E8F5E9", {0.5f, 0.3f, 0.4f}, {0, 0.15f, 0}},
    {"Gear/Minefield", "Minefield", PrimitiveType::Cylinder, "#4A4A2A", {0.5f, 0.06f, 0.5f}, {0, 0.06f, 0}},
    {"Gear/OrbitalStrike", "OrbitalStrike", PrimitiveType::Cylinder, "#FFD27F", {0.6f, 6, 0.6f}, {0, 6, 0}},
    {"Gear/Stimpack", "Stimpack", PrimitiveType::Capsule, "#4CFF6A", {0.12f, 0.2f, 0.12f}, {0, 0.2f, 0}},
    {"Gear/Decoy", "Decoy", PrimitiveType::Capsule, "#D1C15A", {0.6f, 0.9f, 0.6f}, {0, 0.9f, 0}},
};

} // namespace

void registerGearTemplates() {
    for (const GearLook& g : kGear)
        Resources::registerTemplate(g.path, [&g] {
            GameObject* root = GameObject::create(g.name);
            addShape(root, g.shape, colorFromHex(g.color), g.scale, g.offset);
            // The turret's gun sits on its base.
            if (g.shape == PrimitiveType::Cylinder && std::string(g.name) == "Turret")
                addShape(root, PrimitiveType::Cube, colorFromHex("#2B2B2B"), {0.15f, 0.15f, 0.7f}, {0, 0.9f, 0.3f},
                         Quaternion::identity(), "Gun");
            // The decoy shuffles about where it was thrown, so it reads as someone there rather
            // than a prop.
            if (std::string(g.name) == "Decoy") {
                auto* legs = root->addComponent<game::TargetChaseHandler>();
                legs->speed = 1.5f;
                legs->maxAngleDelta = 270.0f;
                root->addComponent<game::RandomMovement>();
            }
            return root;
        });
}

} // namespace hm::content
