/*
 * Provides what tells the playable characters apart: backpacks, vests, head pieces and body
 * meshes. The wearable pieces are registered as templates built from coloured primitives, and the
 * bodies as mesh assets. Each piece is built around its own origin, so whoever attaches it decides
 * where it sits. The registered builders refer back to tables and string literals, which must
 * outlive the registration call.
 */
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"

namespace hm::content {

namespace {

// The path is the key the piece is requested by, the name goes on the built object, and the colour
// is a hex string parsed while building.
struct AttachmentLook {
    const char* path;
    const char* name;
    const char* color;
};

// One backpack per character, in the character's colour (the rows' CharacterAttachments).
const AttachmentLook kAttachments[] = {
    {"Characters/Attachments/AssaultRifleBackpack", "AssaultRifleBackpack", "#4A6B3A"},
    {"Characters/Attachments/FlamethrowerBackpack", "FlamethrowerBackpack", "#B8401C"},
    {"Characters/Attachments/ShotgunBackpack", "ShotgunBackpack", "#6B4A2A"},
    {"Characters/Attachments/GrenadeLauncherBackpack", "GrenadeLauncherBackpack", "#3C4A5A"},
    {"Characters/Attachments/MachineGunBackpack", "MachineGunBackpack", "#2B2B2B"},
};

// A vest over the torso (the character's colours, seen from above) at the spine.
GameObject* vest(const char* name, const char* color, Vector3 size, const char* trim) {
    GameObject* root = GameObject::create(name);
    addShape(root, PrimitiveType::Cube, colorFromHex(color), size, {0, 0, 0.02f}, Quaternion::identity(), "Vest");
    // The collar is 2% wider and deeper than the vest, so its sides stand out instead of
    // flickering in the same plane. Its centre is half its thickness below the vest's top edge:
    // for a height of 0.5 that is 0.25 - 0.03 = 0.22, which makes the tops level.
    addShape(root, PrimitiveType::Cube, colorFromHex(trim), {size.x * 1.02f, 0.06f, size.z * 1.02f},
             {0, size.y * 0.5f - 0.03f, 0.02f}, Quaternion::identity(), "Collar");
    return root;
}

// Head pieces sit on the head sphere (radius 0.2 in the hero's scale, the head's own scale 0.4).
GameObject* headPiece(const char* name) {
    // Sizes here are multiplied by the head's scale of 0.4, so the beret's 1.05 becomes 0.42, just
    // wider than the head's 0.4. A piece authored in world units would come out far too small.
    GameObject* root = GameObject::create(name);
    // Made a string so that the comparisons below test the text; == on two char pointers would
    // compare addresses.
    const std::string n = name;
    if (n == "Beret") {
        addShape(root, PrimitiveType::Cylinder, colorFromHex("#3F6B2E"), {1.05f, 0.12f, 1.05f}, {0.08f, 0.45f, 0},
                 Quaternion::euler(0, 0, -12), "Cap");
    } else if (n == "GasMask") {
        addShape(root, PrimitiveType::Cube, colorFromHex("#2B2B2B"), {0.7f, 0.45f, 0.3f}, {0, -0.15f, 0.42f},
                 Quaternion::identity(), "Mask");
        // Turned a quarter about x so the cylinder points forwards. The mask's front face is at
        // 0.42 + 0.15 = 0.57, and the centre at 0.6 makes the filter stick out of it.
        addShape(root, PrimitiveType::Cylinder, colorFromHex("#E8892B"), {0.28f, 0.12f, 0.28f}, {0, -0.22f, 0.6f},
                 Quaternion::euler(90, 0, 0), "Filter");
    } else if (n == "WideHat") {
        addShape(root, PrimitiveType::Cylinder, colorFromHex("#6B4A2A"), {1.7f, 0.04f, 1.7f}, {0, 0.35f, 0},
                 Quaternion::identity(), "Brim");
        addShape(root, PrimitiveType::Cylinder, colorFromHex("#5A3C20"), {0.95f, 0.3f, 0.95f}, {0, 0.55f, 0},
                 Quaternion::identity(), "Crown");
    } else if (n == "Helmet") {
        addShape(root, PrimitiveType::Sphere, colorFromHex("#4A5A6A"), {1.12f, 0.8f, 1.12f}, {0, 0.2f, -0.02f},
                 Quaternion::identity(), "Shell");
    } else {
        // Builds the headband, and also serves any name not matched above, so a misspelt name
        // gives a red band and no error.
        addShape(root, PrimitiveType::Cylinder, colorFromHex("#C0392B"), {1.04f, 0.08f, 1.04f}, {0, 0.22f, 0},
                 Quaternion::identity(), "Band");
    }
    return root;
}

} // namespace

void registerCharacterTemplates() {
    for (const AttachmentLook& a : kAttachments)
        Resources::registerTemplate(a.path, [&a] {
            GameObject* root = GameObject::create(a.name);
            // Shifted along negative z, so the pack sits behind the point it is attached to.
            addShape(root, PrimitiveType::Cube, colorFromHex(a.color), {0.45f, 0.55f, 0.25f}, {0, 0, -0.3f});
            return root;
        });
    Resources::registerTemplate("Characters/Attachments/TrooperVest",
                                [] { return vest("TrooperVest", "#5B7A48", {0.6f, 0.5f, 0.46f}, "#2E3B24"); });
    Resources::registerTemplate("Characters/Attachments/FireproofVest",
                                [] { return vest("FireproofVest", "#C9A227", {0.66f, 0.52f, 0.5f}, "#B8401C"); });
    Resources::registerTemplate("Characters/Attachments/Duster",
                                [] { return vest("Duster", "#8A6A45", {0.62f, 0.7f, 0.46f}, "#5A3C20"); });
    Resources::registerTemplate("Characters/Attachments/SapperVest",
                                [] { return vest("SapperVest", "#55657A", {0.62f, 0.5f, 0.48f}, "#E0C341"); });
    Resources::registerTemplate("Characters/Attachments/HeavyArmour",
                                [] { return vest("HeavyArmour", "#3A3A3F", {0.74f, 0.56f, 0.56f}, "#C0392B"); });
    // The name serves twice, as the end of the path and as the choice of branch in headPiece, so a
    // new piece needs an entry here and a branch there. Capturing the pointer by value is enough,
    // as it points to a literal.
    for (const char* name : {"Beret", "GasMask", "WideHat", "Helmet", "Headband"})
        Resources::registerTemplate(std::string("Characters/Attachments/") + name, [name] { return headPiece(name); });

    // The body meshes of the five characters, on the torso's unit scale: from the lean ranger to
    // the heavy gunner.
    struct BodyLook {
        const char* path;
        float radius;
        float height;
        bool boxy;
    };
    // Static because the builders below keep references to its rows and may run after this
    // function has returned.
    static const BodyLook kBodies[] = {
        {"Characters/Meshes/Trooper", 0.5f, 2.0f, false}, {"Characters/Meshes/Stocky", 0.56f, 1.9f, false},
        {"Characters/Meshes/Ranger", 0.46f, 2.1f, false}, {"Characters/Meshes/Sapper", 0.5f, 2.0f, true},
        {"Characters/Meshes/Heavy", 0.62f, 2.1f, false},
    };
    for (const BodyLook& b : kBodies)
        Resources::registerAsset(b.path, [&b] {
            // The boxy body is derived from the same two numbers: radius 0.5 and height 2.0 give a
            // box 1.0 wide, 1.6 high and 0.9 deep. The others are capsules that take the radius
            // and height as they are.
            std::shared_ptr<Mesh> mesh = b.boxy ? PrimitiveMeshes::box({b.radius * 2.0f, b.height * 0.8f, b.radius * 1.8f})
                                                : PrimitiveMeshes::capsule(b.radius, b.height);
            // The table keeps the mesh alive for the process; the resource cache takes a copy.
            return std::unique_ptr<Object>(new Mesh(*mesh));
        });
}

} // namespace hm::content
