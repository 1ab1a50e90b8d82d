/*
 * Shows the stored console lines as a scrollable grid of buttons and runs the pressed one.
 * Switching the object on blocks the game's UI and starts periodic requests for the list;
 * switching it off stops them and gives the UI back. Replies replace the sorted list that onGUI
 * draws, using rectangles computed once in start().
 */
#include "game/devtools/DebugRedisCommandsPanel.h"

#if HM_DEV_TOOLS

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/DebugRedisCommandsManager.h"

namespace hm::game {

namespace {

// Set in awake() and read through get(), which gives null when there is no panel, so toggle() then
// creates one.
Ref<DebugRedisCommandsPanel> g_panel;

} // namespace

DebugRedisCommandsPanel* DebugRedisCommandsPanel::Instance() { return g_panel.get(); }

void DebugRedisCommandsPanel::toggle() {
    if (DebugRedisCommandsPanel* panel = Instance()) {
        // An existing panel is only hidden or shown again, so it keeps its list and scroll
        // position. The change of state also runs onEnable or onDisable.
        panel->gameObject()->setActive(!panel->gameObject()->activeSelf());
        return;
    }
    GameObject::create("RedisCommandsPanel")->addComponent<DebugRedisCommandsPanel>();
}

void DebugRedisCommandsPanel::awake() {
    g_panel = this;
    dontDestroyOnLoad(gameObject());
}

void DebugRedisCommandsPanel::onEnable() {
    // Touches must not reach the game's UI under the panel.
    for (GraphicRaycaster* raycaster : findObjectsOfType<GraphicRaycaster>()) {
        // Only raycasters that were active are switched off and remembered. Recording the others
        // too would make onDisable switch on UI that was off before the panel opened.
        if (!raycaster->isActiveAndEnabled()) continue;
        raycaster->setEnabled(false);
        graphicRaycasters.emplace_back(raycaster);
    }
    // Asks at once, because refreshRoutine waits a full interval before its first request.
    requestMembers();
    _refresh = startCoroutine(refreshRoutine());
}

void DebugRedisCommandsPanel::onDisable() {
    stopCoroutine(_refresh);
    // A raycaster may have been destroyed while the panel was open, for example by a scene change,
    // so each reference is checked.
    for (const Ref<GraphicRaycaster>& raycaster : graphicRaycasters)
        if (GraphicRaycaster* r = raycaster.get()) r->setEnabled(true);
    graphicRaycasters.clear();
}

void DebugRedisCommandsPanel::start() {
    computeLayout(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void DebugRedisCommandsPanel::requestMembers() {
    // The reply can arrive after the panel is gone. The callback therefore holds a Ref and checks
    // it instead of capturing `this`.
    Ref<DebugRedisCommandsPanel> self(this);
    DebugRedisCommandsManager::GetAllRedisConsoleCommands([self](const std::vector<std::string>& members) {
        if (DebugRedisCommandsPanel* panel = self.get()) panel->getAllRedisCommandsSuccess(members);
    });
}

Coroutine DebugRedisCommandsPanel::refreshRoutine() {
    while (true) {
        co_await waitForSeconds(kRefreshSeconds);
        requestMembers();
    }
}

void DebugRedisCommandsPanel::getAllRedisCommandsSuccess(std::vector<std::string> members) {
    // SMEMBERS promises no order, so without sorting the buttons could change places at any
    // refresh.
    std::sort(members.begin(), members.end());
    commandStrings = std::move(members);
}

void DebugRedisCommandsPanel::computeLayout(float W, float H) {
    // Sizes scale with the screen width, based on 2048. At that width the factor is 1, the border
    // is 60, the background is 2048 - 120 = 1928 wide and a button is 307.2 by 153.6.
    screenScale = W / 2048.0f;
    const float s = screenScale;
    buttonSize = Vector2(0.15f * W, 0.075f * W);
    screenPadding = Vector2(60 * s, 60 * s);
    backgroundRect = Rect(screenPadding, Vector2(W, H) - screenPadding * 2.0f);
    buttonPadding = Vector2(20 * s, 20 * s);
    scrollRect = Rect(screenPadding + buttonPadding,
                      Vector2(2 * buttonPadding.x + kColumns * buttonSize.x, backgroundRect.height - 2 * buttonPadding.y));
    scrollWithBarsRect = Rect(scrollRect.x, scrollRect.y, scrollRect.width + 100 * s, scrollRect.height);
    closeButtonSize = Vector2(80 * s, 80 * s);
    closeButtonRect = Rect(backgroundRect.xMax() - closeButtonSize.x - buttonPadding.x,
                           backgroundRect.y + buttonPadding.y, closeButtonSize.x, closeButtonSize.y);
    const Vector2 helpSize(backgroundRect.width - scrollWithBarsRect.width - 100 * s, 0.7f * backgroundRect.height);
    helpTextRect = Rect(backgroundRect.max() - buttonPadding - helpSize, helpSize);
}

int DebugRedisCommandsPanel::rows() const {
    const int count = static_cast<int>(commandStrings.size());
    // Rounds up, so a partly filled last row still counts. If kColumns were 3, seven lines would
    // give (7 + 2) / 3 = 3 rows, and an empty list gives 0.
    return (count + kColumns - 1) / kColumns;
}

// Fills row by row and returns screen coordinates. With three columns, index 4 would be row 1,
// column 1, one button and one gap from the corner each way.
Rect DebugRedisCommandsPanel::commandButtonRect(int index) const {
    const int row = index / kColumns;
    const int column = index % kColumns;
    return Rect(scrollRect.position() + Vector2((buttonSize.x + buttonPadding.x) * static_cast<float>(column),
                                                (buttonSize.y + buttonPadding.y) * static_cast<float>(row)),
                buttonSize);
}

void DebugRedisCommandsPanel::onGUI() {
    textStyle = GUI::skin().button;
    textStyle.fontSize = static_cast<int>(std::lround(30.0f * screenScale));
    textStyle.alignment = TextAnchor::MiddleCenter;
    textStyle.fontStyle = FontStyle::Bold;
    textStyle.wordWrap = true;

    const auto white = Texture2D::whiteTexture();
    GUI::setColor(Color(0, 0, 0, 0.75f));
    GUI::drawTexture(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), white);
    GUI::setColor(Color(0.5f, 0.5f, 0.5f, 1));
    GUI::drawTexture(backgroundRect, white);
    GUI::setColor(Color::white());

    // The grid is laid out from scrollRect's corner; inside the scroll view rects are relative to
    // the content, which starts there.
    const Rect content(0, 0, scrollRect.width, (buttonSize.y + buttonPadding.y) * static_cast<float>(rows()));
    // The returned position has to be stored and passed in again on the next call, or the view
    // would not stay scrolled.
    scrollPosition = GUI::beginScrollView(scrollWithBarsRect, scrollPosition, content);
    // A pressed line may change the list (memrem): run it after the grid is drawn.
    std::string pressed;
    for (int i = 0; i < static_cast<int>(commandStrings.size()); ++i) {
        Rect button = commandButtonRect(i);
        // Moves the button from screen to content coordinates, which puts the first one at (0, 0).
        button.setPosition(button.position() - scrollRect.position());
        if (GUI::button(button, commandStrings[static_cast<std::size_t>(i)], textStyle))
            pressed = commandStrings[static_cast<std::size_t>(i)];
    }
    GUI::endScrollView();

    // Drawn after the scroll view has ended, so the close button and the help text stay in place
    // while the grid scrolls.
    const bool close = GUI::button(closeButtonRect, "X", textStyle);
    GUI::label(helpTextRect, kHelpText, textStyle);

    if (!pressed.empty()) ConsoleCommandManager::CallConsoleCommand(pressed);
    // Closing comes last, after any pressed line has run, and the resulting onDisable gives the
    // raycasters back.
    if (close) gameObject()->setActive(false);
}

} // namespace hm::game

#endif
