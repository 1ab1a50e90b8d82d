#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GraphicRaycaster.h"

namespace hm::game {

// The testers' favourite console lines as a grid of buttons over a veil, four to a row in sorted
// order; each button runs its line through the console. While shown, the game's UI gets no
// touches and the list is fetched again every 2 seconds, so a line another device added shows up.
// Exists only in development builds: the back end's set is shared by every client.
class DebugRedisCommandsPanel : public Behaviour {
    HM_COMPONENT(DebugRedisCommandsPanel)

public:
    static constexpr int kColumns = 4;
    static constexpr float kRefreshSeconds = 2.0f;
    static constexpr const char* kHelpText =
        "mem - toggles panel visibility\n\nmemadd [command with arguments] - adds new command\n\nmemrem [command "
        "with arguments] - removes command";

    // The panel once created (none before).
    static DebugRedisCommandsPanel* Instance();
    // "mem": creates the panel (shown) on its first use, then shows or hides it.
    static void toggle();

    float screenScale = 1.0f;
    Vector2 screenPadding;
    Rect backgroundRect;
    Rect scrollRect;
    Rect scrollWithBarsRect;
    Rect closeButtonRect;
    Rect helpTextRect;
    GUIStyle textStyle;
    Vector2 buttonSize;
    Vector2 buttonPadding;
    Vector2 scrollPosition;
    Vector2 closeButtonSize;
    std::vector<std::string> commandStrings;

    // Replaces the list by these lines, sorted.
    void getAllRedisCommandsSuccess(std::vector<std::string> members);
    // Layout for a screen of this size (done once when the panel starts).
    void computeLayout(float screenWidth, float screenHeight);
    int rows() const;
    // The button of command `index` (sorted order), relative to the scroll view's content.
    Rect commandButtonRect(int index) const;
    // The raycasters the panel switched off and will switch on again.
    std::size_t blockedRaycasterCount() const { return graphicRaycasters.size(); }

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onGUI() override;

private:
    Coroutine refreshRoutine();
    void requestMembers();

    std::vector<Ref<GraphicRaycaster>> graphicRaycasters;
    CoroutineHandle _refresh;
};

} // namespace hm::game
