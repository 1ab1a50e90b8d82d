/*
 * Supplies materials from authored resources, with a shader-made fallback for each.
 */
#include "game/progression/maps/MapMaterials.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"

namespace hm::game {

namespace {

std::shared_ptr<Material> loadOr(const std::string& path, const char* shader) {
    // The caller gets a copy, so changing it does not alter the loaded resource.
    if (Material* authored = Resources::load<Material>(path)) return Material::copy(*authored);
    auto made = Material::create(shader);
    // The fallback carries the resource's name, so both kinds can be identified alike.
    made->setName(path);
    return made;
}

} // namespace

std::shared_ptr<Material> MapMaterials::grayedOut() {
    return loadOr("SpritesGrayedOut", "UI/Grayscale");
}

std::shared_ptr<Material> MapMaterials::colored() {
    return loadOr("SpritesDefault", "UI/Default");
}

} // namespace hm::game
