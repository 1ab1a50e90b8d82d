/*
 * Builds a small test scene: console, camera and light, event system, then a canvas with a title
 * and three buttons. The buttons are handed to an ad test component that sits on the canvas object
 * itself. No click listener is attached here, so what a button does is up to that component.
 */
#include "content/scenes/SceneUi.h"
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "game/devtools/ConsoleManager.h"
#include "game/services/AdTestIronSource.h"

namespace hm::content {

// The developer scene of the ad chain: three buttons that go straight to the ad framework.
void buildAdsTestScene() {
    game::ConsoleManager::create();
    ui::cameraAndLight("AdsTest", Color(0.06f, 0.07f, 0.09f, 1));
    ui::eventSystem();
    Transform* canvas = ui::canvas("AdsTestCanvas", 0);
    ui::label(ui::place("Title", canvas, Vector2(0.5f, 1), Vector2(0, -80), Vector2(1000, 80)), "Ad chain test", 48,
              TextAnchor::MiddleCenter, false, ui::kAccent);
    auto* test = canvas->gameObject()->addComponent<game::AdTestIronSource>();
    // The three buttons are 300 wide and 340 apart, which leaves gaps of 40.
    test->interstitial = ui::button(ui::place("interstitial", canvas, Vector2(0.5f, 0.5f), Vector2(-340, 0), Vector2(300, 80)),
                                    "Show interstitial", false, ui::kAccent);
    test->rewarded = ui::button(ui::place("rewarded", canvas, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 80)),
                                "Show rewarded video", false, ui::kAccent);
    test->interLoaded = ui::button(ui::place("interLoaded", canvas, Vector2(0.5f, 0.5f), Vector2(340, 0), Vector2(300, 80)),
                                   "Load interstitial", false, ui::kButton);
}

} // namespace hm::content
