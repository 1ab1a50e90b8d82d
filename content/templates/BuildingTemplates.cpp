/*
 * Assembles apartment blocks out of primitive shapes and gives buildings the trigger that fades
 * them. A block is laid out in local space from its size, with the ground at zero and the front,
 * where the door is, facing negative z. Its solid collider is made first, because the fade trigger
 * needs it at the end. The see-through materials are registered separately and share one shader,
 * created on first use.
 */
#include "content/templates/BuildingTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/templates/ProceduralShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/mission/AlphaFadeTrigger.h"

namespace hm::content {

namespace {

// Lit and see-through, but writing depth: only a building's nearest faces blend over what stands
// behind it, instead of its roof, ledges and back walls stacking up into a milky block.
Shader* seeThroughShader() {
    // Kept after the first success. A failed lookup leaves it null, so the next call tries again.
    // The description is a copy, so the depth change does not touch the stock shader.
    static Shader* shader = nullptr;
    if (shader) return shader;
    Shader* base = Shader::find("Transparent/Diffuse");
    if (!base) return nullptr;
    ShaderDesc d = base->desc();
    d.name = "Custom/BuildingSeeThrough";
    d.zWrite = true;
    shader = Shader::registerShader(d);
    return shader;
}

std::unique_ptr<Object> seeThroughMaterial(const char* name) {
    auto m = std::make_unique<Material>(seeThroughShader());
    m->setName(name);
    // Starts fully opaque, so swapping the material in does not by itself make the building jump
    // to transparent.
    m->setFloat("_Alpha", 1.0f);
    return m;
}

} // namespace

void registerBuildingMaterials() {
    Resources::registerAsset("GlobalMatAlpha", [] { return seeThroughMaterial("GlobalMatAlpha"); });
    Resources::registerAsset("ColorizableMatAlpha", [] { return seeThroughMaterial("ColorizableMatAlpha"); });
}

void addBuildingFade(GameObject* building, BoxCollider* box, float fadeOverSize) {
    // With either argument null the building simply gets no fade trigger.
    if (!building || !box) return;
    GameObject* fade = GameObject::create("FadeTrigger", building->transform());
    fade->setLayer(2);  // "Ignore Raycast": shots and aim rays pass through the trigger
    auto* trigger = fade->addComponent<BoxCollider>();
    trigger->setIsTrigger(true);
    // No size is set on the trigger here: the fade component gets the solid collider and the
    // modifier to work from. The trigger has its own child object so that its layer does not
    // replace the building's.
    auto* alpha = fade->addComponent<game::AlphaFadeTrigger>();
    alpha->Renderers = building;
    alpha->ParentCollider = box;
    alpha->overSizeModificator = fadeOverSize;
}

GameObject* buildApartmentBlock(Transform* parent, Vector3 position, Vector3 size, Color wall, Color roof, int layer,
                                float fadeOverSize) {
    GameObject* root = GameObject::create("ApartmentBlock", parent);
    root->transform()->setPosition(position);
    root->setLayer(layer);
    auto* box = root->addComponent<BoxCollider>();
    box->setSize(size);
    // Raised by half the height, so the box stands on the ground: a height of 10 puts its centre
    // at 5.
    box->setCenter(Vector3(0, size.y / 2.0f, 0));

    GameObject* art = GameObject::create("Art", root->transform());
    // With a footprint of 10 by 8 the two boxes measure 10 by 7.3 and 9.3 by 8, leaving a notch of
    // 0.35 at each corner. Both sides must be longer than 0.7 for this to work.
    const float bevel = 0.35f;
    // The body with chamfered vertical edges: a cross of two boxes reads as a bevel from above.
    addShape(art, PrimitiveType::Cube, wall, {size.x, size.y, size.z - 2 * bevel}, {0, size.y / 2, 0},
             Quaternion::identity(), "Body");
    addShape(art, PrimitiveType::Cube, wall, {size.x - 2 * bevel, size.y, size.z}, {0, size.y / 2, 0},
             Quaternion::identity(), "BodyBevel");
    const Color ledge = Color::lerp(wall, Color::white(), 0.35f);
    addShape(art, PrimitiveType::Cube, ledge, {size.x + 0.2f, 0.25f, size.z + 0.2f}, {0, size.y * 0.34f, 0},
             Quaternion::identity(), "Ledge");
    // The slab's underside is at height + 0.17 - 0.175, just inside the body, so no gap shows; the
    // hut above sinks slightly into the slab in the same way.
    addShape(art, PrimitiveType::Cube, roof, {size.x + 0.3f, 0.35f, size.z + 0.3f}, {0, size.y + 0.17f, 0},
             Quaternion::identity(), "Roof");
    addShape(art, PrimitiveType::Cube, Color::lerp(roof, Color::black(), 0.25f),
             {size.x * 0.3f, 0.8f, size.z * 0.25f}, {size.x * 0.15f, size.y + 0.7f, -size.z * 0.15f},
             Quaternion::identity(), "RoofHut");
    const Color door = Color(0.28f, 0.2f, 0.16f, 1);
    addShape(art, PrimitiveType::Cube, door, {1.2f, 2.0f, 0.1f}, {0, 1.0f, -size.z / 2 - 0.05f},
             Quaternion::identity(), "Door");
    // Window rows on the two faces the play camera sees.
    const Color glass = Color(0.55f, 0.75f, 0.9f, 1);
    // The division rounds down: a height of 10 gives 3 floors with windows centred at 1.7, 4.3 and
    // 6.9. There is at least one floor, and the check below drops its windows if the wall is lower
    // than 2.3.
    const int floors = std::max(1, static_cast<int>(size.y / 2.6f));
    for (int f = 0; f < floors; ++f) {
        const float y = 2.6f * static_cast<float>(f) + 1.7f;
        if (y + 0.6f > size.y) break;
        const int acrossX = std::max(1, static_cast<int>(size.x / 2.2f));
        for (int i = 0; i < acrossX; ++i) {
            // Centres each window in an equal share of the wall: a width of 11 gives 5 windows at
            // -4.4, -2.2, 0, 2.2 and 4.4. On the ground floor the one at 0 is skipped to leave
            // room for the door.
            const float x = -size.x / 2 + (static_cast<float>(i) + 0.5f) * size.x / static_cast<float>(acrossX);
            if (f == 0 && std::fabs(x) < 1.0f) continue;
            addShape(art, PrimitiveType::Cube, glass, {1.1f, 1.2f, 0.08f}, {x, y, -size.z / 2 - 0.04f},
                     Quaternion::identity(), "Glass");
        }
        const int acrossZ = std::max(1, static_cast<int>(size.z / 2.2f));
        for (int i = 0; i < acrossZ; ++i) {
            const float z = -size.z / 2 + (static_cast<float>(i) + 0.5f) * size.z / static_cast<float>(acrossZ);
            addShape(art, PrimitiveType::Cube, glass, {0.08f, 1.2f, 1.1f}, {-size.x / 2 - 0.04f, y, z},
                     Quaternion::identity(), "Glass");
        }
    }

    addBuildingFade(root, box, fadeOverSize);
    return root;
}

} // namespace hm::content
