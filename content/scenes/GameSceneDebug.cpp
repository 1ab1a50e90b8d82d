// The in-mission debug panel of development builds, opened from the pause screen.
#include <functional>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/devtools/DebugCanvasHandler.h"
#include "game/presentation/PauseScreenHandler.h"

namespace hm::content::game_scene {

// Builds the debug panel as a full-screen dimmed layer on the canvas, with a window holding a grid
// of command buttons. Each button forwards to one call on the DebugCanvasHandler that sits on the
// layer itself, and the handler is given the pause screen it works with. The layer is left
// inactive and the handler returned, so the caller decides when to show it; Close merely
// deactivates it again.
game::DebugCanvasHandler* buildDebugCanvas(Transform* canvas, game::PauseScreenHandler* pause) {
    RectTransform* root = ui::stretch("DebugCanvas", canvas);
    ui::panel(root, Color(0.02f, 0.03f, 0.05f, 0.8f));
    auto* handler = root->gameObject()->addComponent<game::DebugCanvasHandler>();
    handler->pauseScreen = pause;

    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(720, 900));
    ui::panel(window, ui::kPanel);
    ui::label(ui::place("Title", window, Vector2(0.5f, 1), Vector2(0, -50), Vector2(640, 60)), "DEBUG", 40,
              TextAnchor::MiddleCenter, false, Color(0.75f, 0.55f, 1.0f, 1));
    RectTransform* gridRect = ui::place("Buttons", window, Vector2(0.5f, 0.5f), Vector2(0, -30), Vector2(660, 740));
    auto* grid = gridRect->gameObject()->addComponent<GridLayoutGroup>();
    // Two cells and one gap fill the 660 width exactly (320 + 20 + 320). The eleven buttons
    // therefore take six rows, 6 * 100 + 5 * 20 = 700 of the 740 height, which leaves no room for
    // a seventh row.
    grid->cellSize = Vector2(320, 100);
    grid->spacing = Vector2(20, 20);

    Ref<game::DebugCanvasHandler> self(handler);
    auto add = [&](const char* name, const char* caption, std::function<void(game::DebugCanvasHandler&)> action) {
        Button* b = ui::button(ui::place(name, gridRect, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(320, 100)), caption,
                               false, Color(0.3f, 0.2f, 0.45f, 1));
        // The listener outlives this function, so it copies both the reference and the action;
        // capturing the action by reference would leave it dangling once add returns. The handler
        // is looked up again at each click and the click ignored if it is gone.
        b->onClick.addListener([self, action] {
            if (game::DebugCanvasHandler* h = self.get()) action(*h);
        });
    };
    add("ResetProgress", "Reset progress", [](game::DebugCanvasHandler& h) { h.resetProgress(); });
    add("UnlockLevel", "Unlock 1 level", [](game::DebugCanvasHandler& h) { h.unlockLevels(1); });
    add("UnlockLevels", "Unlock 5 levels", [](game::DebugCanvasHandler& h) { h.unlockLevels(5); });
    add("AddCoins", "+1,000 coins", [](game::DebugCanvasHandler& h) { h.addCoins(1000); });
    add("AddManyCoins", "+10,000 coins", [](game::DebugCanvasHandler& h) { h.addCoins(10000); });
    add("LevelUp", "Level up", [](game::DebugCanvasHandler& h) { h.levelUp(); });
    add("WinMission", "Win mission", [](game::DebugCanvasHandler& h) { h.debugEndGame(true); });
    add("LoseMission", "Lose mission", [](game::DebugCanvasHandler& h) { h.debugEndGame(false); });
    add("CompleteMissions", "Complete objectives", [](game::DebugCanvasHandler& h) { h.completeMissions(); });
    add("Favourites", "Favourite commands", [](game::DebugCanvasHandler& h) { h.displayRedisDebugConsole(); });
    add("Close", "Close", [](game::DebugCanvasHandler& h) { h.gameObject()->setActive(false); });

    root->gameObject()->setActive(false);
    return handler;
}

} // namespace hm::content::game_scene
