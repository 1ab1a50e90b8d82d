#pragma once

namespace hm {
class Transform;
}

namespace hm::content {

// The living 3D scene behind the main menu's home panel: the hero walking a city block at dusk,
// a burning ruin whose flames and smoke follow the quality level, signs that face the camera, all
// filmed into a screen-sized texture the canvas shows as its background. `canvas` is the menu's
// canvas (the background goes first, under every panel), `home` the home panel.
void buildMainMenuScenery(Transform* canvas, Transform* home);

// The offer models previews show (the shop's tiles and popups); each carries its own camera.
void registerOfferModels();

} // namespace hm::content
