/*
 * Runs the debug window as one kept component; the chosen page and the log lines are static, the
 * pages' own data belongs to the instance. WakeUp() creates the object, awake() claims the single
 * slot, starts the log capture and hooks the on-device console, and onDestroy() undoes this. Log
 * messages are stamped and queued under a lock, and the Log page draws copies of them.
 * ShowConsole() and HideConsole() switch the event systems off and on again. While shown, onGUI()
 * draws the tabs and then the page named by CurrentMenu, whose buttons call the public methods.
 */
#include "game/devtools/TWConsole.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/Deeplink.h"
#include "platform/debugconsole/MobileDebugConsole.h"

namespace hm::game {

namespace {

Ref<TWConsole> g_instance;

// The log may be written from worker threads (web requests, back-end replies).
std::mutex g_logMutex;
// Both queues are touched only with g_logMutex held; keepNewest() takes no lock itself and relies
// on its caller for it.
std::deque<std::string> g_messages;
std::deque<std::string> g_exceptions;

void keepNewest(std::deque<std::string>& lines) {
    while (lines.size() > TWConsole::kMaxLines) lines.pop_front();
}

// The search resumes where the last match was cut out, so one pass over the text is enough. The
// searched string must not be empty, as an empty one is found at every position and the loop would
// not end.
void eraseAll(std::string& text, const std::string& what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

// Walks depth first, so a parent is listed before its children. The break lists an object once
// even when several of its components match, and inactive objects are visited like active ones.
void collect(GameObject* object, const std::string& typeName, std::vector<Ref<GameObject>>& out) {
    if (!object) return;
    for (const auto& component : object->components())
        if (component && typeName == component->typeName()) {
            out.emplace_back(object);
            break;
        }
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (Transform* child = t->getChild(i)) collect(child->gameObject(), typeName, out);
}

std::vector<GameObject*> allRoots() {
    std::vector<Scene> scenes = SceneManager::loadedScenes();
    const Scene kept = SceneManager::persistentScene();
    // The kept objects' scene is added only when the loaded scenes do not already include it;
    // otherwise its roots would be listed twice.
    if (kept.isValid() && std::find(scenes.begin(), scenes.end(), kept) == scenes.end()) scenes.push_back(kept);
    std::vector<GameObject*> roots;
    for (const Scene& scene : scenes)
        for (GameObject* root : scene.getRootGameObjects())
            if (root) roots.push_back(root);
    return roots;
}

// Takes the style by value, so the skin's own style keeps its font size. Callers derive the scale
// from a width of 1080: a screen 540 wide gives 0.5 and a font of 14.
GUIStyle scaled(GUIStyle style, float scale) {
    style.fontSize = static_cast<int>(28.0f * scale);
    return style;
}

} // namespace

// The order here is the order of the tabs. A new page needs its name in this list and a branch in
// onGUI(), or its tab shows the Tools page.
const std::vector<std::string>& TWConsole::menus() {
    static const std::vector<std::string> names = {kLogMenu,    kConsoleMenu, kProfileMenu,
                                                   kFinderMenu, kBrowserMenu, kToolsMenu};
    return names;
}

bool TWConsole::available() {
#if HM_DEV_TOOLS
    return true;
#else
    return false;
#endif
}

TWConsole* TWConsole::Instance() { return g_instance.get(); }

TWConsole* TWConsole::WakeUp() {
    if (!available()) return nullptr;
    if (TWConsole* existing = Instance()) return existing;
    GameObject* go = GameObject::create("TWConsole");
    return go->addComponent<TWConsole>();
}

void TWConsole::awake() {
    // A second window removes its whole object before isInstance_ is set, so its onDestroy()
    // returns early and leaves the first window's listener and show handler in place.
    if (Instance() && Instance() != this) {
        destroy(gameObject());
        return;
    }
    isInstance_ = true;
    g_instance = this;
    dontDestroyOnLoad(gameObject());
    logListener_ = Debug::addListener(
        [](const std::string& text, const std::string& stack, LogType type) { ApplicationOnLogMessageReceived(text, stack, type); });
    // The on-device console is drawn by this window.
    Ref<TWConsole> self(this);
    // The handler can be called long after this point, so it holds a reference it checks on each
    // call instead of a bare pointer. It sets the page first, because ShowConsole() picks one only
    // when none is set.
    platform::MobileDebugConsole::setShowHandler([self] {
        if (TWConsole* console = self.get()) {
            CurrentMenu = kToolsMenu;
            console->ShowConsole();
        }
    });
}

void TWConsole::onDestroy() {
    if (!isInstance_) return;
    if (logListener_ >= 0) Debug::removeListener(logListener_);
    logListener_ = -1;
    // Give the UI its input back even when the window goes while shown.
    if (showConsole) HideConsole();
    platform::MobileDebugConsole::setShowHandler(nullptr);
    if (g_instance.get() == this) g_instance = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Log capture

std::string TWConsole::timeStamp(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // Fills a struct on this thread's stack. Messages may arrive on several threads at once, and
    // stamps are made before the log lock is taken, so a shared result buffer would not do.
    localtime_r(&seconds, &local);
    const auto sinceEpoch = at.time_since_epoch();
    long long millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    // The remainder keeps the sign of the dividend, so a time before 1970 gives a negative value:
    // -250 becomes 750, which fits the three digits.
    if (millis < 0) millis += 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03lld", local.tm_hour, local.tm_min, local.tm_sec, millis);
    return text;
}

void TWConsole::ApplicationOnLogMessageReceived(const std::string& text, const std::string& stackTrace, LogType kind) {
    // The stamp and the line are built before the lock is taken, so other logging threads wait
    // only for the queue work.
    const std::string stamp = timeStamp(clock ? clock() : std::chrono::system_clock::now());
    std::string line = stamp + ": " + Debug::typeName(kind) + ":" + text;
    // Drops the kind from ordinary messages: "10:15:00.000: Log:ready" becomes "10:15:00.000:
    // ready", while warnings and errors keep theirs for the colours in drawLog().
    eraseAll(line, "Log:");
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_messages.push_back(std::move(line));
    keepNewest(g_messages);
    if (kind == LogType::Exception) {
        g_exceptions.push_back(stamp + ": " + text + "#@#" + stackTrace);
        keepNewest(g_exceptions);
    }
}

std::vector<std::string> TWConsole::messages() {
    // The copy lets callers go through the lines without the lock. The mutex is not recursive, so
    // logging from a loop that still held it would block the thread on itself.
    std::lock_guard<std::mutex> lock(g_logMutex);
    return {g_messages.begin(), g_messages.end()};
}

std::vector<std::string> TWConsole::exceptions() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    return {g_exceptions.begin(), g_exceptions.end()};
}

void TWConsole::clearCapturedLog() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_messages.clear();
    g_exceptions.clear();
}

std::string TWConsole::Trim(const std::string& text) { return text.size() > 50 ? text.substr(0, 50) : text; }

// ---------------------------------------------------------------------------------------------
// Showing and input

void TWConsole::ShowConsole() {
    // Comes before the shown check, so a caller can set CurrentMenu and then call this whether or
    // not the window is open; an open window simply draws the new page.
    if (CurrentMenu.empty()) CurrentMenu = kLogMenu;
    if (showConsole) return;
    showConsole = true;
    // The game's UI under the window must not take the taps meant for it.
    for (EventSystem* system : findObjectsOfType<EventSystem>()) {
        // Only systems that are on now are recorded, so one the game had switched off itself stays
        // off when the window closes.
        if (!system->isActiveAndEnabled()) continue;
        system->setEnabled(false);
        disabledEventSystems_.emplace_back(system);
    }
}

void TWConsole::HideConsole() {
    // With the page name cleared, the next ShowConsole() opens on the log unless its caller names
    // a page. Calling this on a hidden window changes no event system, since the list is then
    // empty.
    CurrentMenu = "";
    showConsole = false;
    for (const Ref<EventSystem>& system : disabledEventSystems_)
        if (EventSystem* s = system.get()) s->setEnabled(true);
    disabledEventSystems_.clear();
}

void TWConsole::runCommand(const std::string& line) {
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    // Removing the line before adding it moves a repeated command to the front instead of listing
    // it twice: running "a" with the history "b", "a" leaves "a", "b".
    history_.erase(std::remove(history_.begin(), history_.end(), line), history_.end());
    history_.push_front(line);
    while (history_.size() > kMaxHistory) history_.pop_back();
    ConsoleCommandManager::CallConsoleCommand(line);
}

// ---------------------------------------------------------------------------------------------
// Pages' data

std::string TWConsole::profileSizeLabel(std::size_t characters) {
    // Thousands separators and three decimals, rounded to the nearest thousandth.
    const long long thousandths = static_cast<long long>((static_cast<double>(characters) / 1024.0) * 1000.0 + 0.5);
    std::string whole = std::to_string(thousandths / 1000);
    // Works from the right, so an inserted comma does not shift the positions still to come.
    // 1500000 characters make 1464844 thousandths, whose whole part "1464" becomes "1,464" and
    // gives "1,464.844 kB".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, "%03lld", thousandths % 1000);
    return "Profile Size: " + whole + "." + fraction + " kB";
}

std::vector<std::string> TWConsole::ViewProfile() {
    GameData* data = GameData::Instance();
    if (!data) return {"Profile Timestamp: ", "Profile Size: 0.000 kB"};
    const std::string stored = data->getPlayerDataAsBase64();
    return {"Profile Timestamp: " + std::to_string(data->getProfileCreationTimestamp()), profileSizeLabel(stored.size())};
}

void TWConsole::search(const std::string& typeName) {
    // Cleared before the name is looked at, so an empty or unknown name also closes the detail,
    // though the list of found objects stays.
    detailObject = nullptr;
    if (typeName.empty()) return;
    std::vector<Ref<GameObject>> found;
    for (GameObject* root : allRoots()) collect(root, typeName, found);
    // An unknown name keeps the last result, as a typo should not wipe the list.
    if (found.empty()) return;
    foundObjs = std::move(found);
}

std::vector<GameObject*> TWConsole::browserRows() const {
    std::vector<GameObject*> rows;
    // When the reference yields nothing, as after browseUp() from a root, the level falls back to
    // the roots of the scenes.
    if (GameObject* browsed = browsingObject.get()) {
        Transform* t = browsed->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (Transform* child = t->getChild(i))
                if (GameObject* go = child->gameObject()) rows.push_back(go);
        return rows;
    }
    return allRoots();
}

void TWConsole::browseInto(GameObject* object) { browsingObject = object; }

void TWConsole::browseUp() {
    GameObject* browsed = browsingObject.get();
    browsingObject = browsed ? browsed->parent() : nullptr;
}

std::vector<std::string> TWConsole::describe(const GameObject& object) {
    std::vector<std::string> lines;
    lines.push_back(object.name() + (object.activeSelf() ? " (active)" : " (inactive)"));
    for (const auto& component : object.components()) {
        if (!component) continue;
        lines.emplace_back(component->typeName());
        // Only behaviours have an enabled flag; other components get just their type name. The
        // second line can be False while the first is True, when the object itself is inactive.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) {
            lines.push_back(std::string("  Enabled: ") + (behaviour->enabled() ? "True" : "False"));
            lines.push_back(std::string("  Active + Enabled: ") + (behaviour->isActiveAndEnabled() ? "True" : "False"));
        }
    }
    return lines;
}

void TWConsole::AddCheatScore(int amount) {
    if (GameData* data = GameData::Instance()) data->addCoins(amount, "debug", true);
    else Debug::logWarning("coin cheat: there is no player profile");
}

void TWConsole::TestDeeplink(const std::string& deeplink) { startCoroutine(testDeeplinkRoutine(deeplink)); }

// The text is taken by value so that the coroutine owns it: the caller's string is the Tools
// page's text field, which may be edited during the wait.
Coroutine TWConsole::testDeeplinkRoutine(std::string deeplink) {
    co_await waitForSecondsRealtime(kDeeplinkDelaySeconds);
    // Looked up after the wait, so the executor is the one present when the link runs, not when
    // the button was tapped.
    if (Deeplink* executor = Deeplink::Instance()) executor->execute(deeplink, false);
    else Debug::logWarning("deep-link test: there is no deep-link executor outside the main menu");
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TWConsole::onGUI() {
    if (!showConsole) return;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const float tabHeight = height * static_cast<float>(tabsHeightPercentage) / 100.0f;
    // Rounds up: 6 names in 3 columns make (6 + 2) / 3 = 2 rows, and a seventh name would make 3.
    // Each row is half of tabHeight, so two rows fill exactly the set percentage of the screen.
    const int tabRows = (static_cast<int>(menus().size()) + tabsColumns - 1) / tabsColumns;

    GUI::setColor(Color(0, 0, 0, 0.92f));
    GUI::drawTexture(Rect(0, 0, width, height), Texture2D::whiteTexture());
    // The colour tints everything drawn after it, so it must go back to white once the dark
    // backdrop is down.
    GUI::setColor(Color::white());
    drawTabs(width, tabHeight * 0.5f);

    const float top = tabHeight * 0.5f * static_cast<float>(tabRows);
    GUILayout::beginArea(Rect(0, top, width, height - top));
    // The tabs were handled above, so a tab tapped in this pass already decides which page is
    // drawn.
    if (CurrentMenu == kLogMenu) drawLog();
    else if (CurrentMenu == kConsoleMenu) drawConsole();
    else if (CurrentMenu == kProfileMenu) drawProfile();
    else if (CurrentMenu == kFinderMenu) drawFinder();
    else if (CurrentMenu == kBrowserMenu) drawBrowser();
    else drawTools();
    GUILayout::endArea();
}

void TWConsole::drawTabs(float width, float tabHeight) {
    const float scale = width / 1080.0f;
    const GUIStyle style = scaled(GUI::skin().button, scale);
    const float closeWidth = width / 8.0f;
    // The tabs share what the close button leaves: at a width of 1080 it takes 135 and each of the
    // three columns gets 315.
    const float tabWidth = (width - closeWidth) / static_cast<float>(tabsColumns);
    const auto& names = menus();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Fills row by row: index 4 lands in column 1 of row 1, counted from zero.
        const Rect r(tabWidth * static_cast<float>(i % tabsColumns), tabHeight * static_cast<float>(i / tabsColumns),
                     tabWidth, tabHeight);
        const std::string caption = names[i] == CurrentMenu ? "[" + names[i] + "]" : names[i];
        if (GUI::button(r, caption, style)) {
            // Must be read before CurrentMenu is overwritten, or it would hold the new page
            // instead of the one being left.
            BackMenu = CurrentMenu;
            CurrentMenu = names[i];
        }
    }
    if (GUI::button(Rect(width - closeWidth, 0, closeWidth, tabHeight), "X", style)) HideConsole();
}

void TWConsole::drawLog() {
    const float scale = static_cast<float>(Screen::width()) / 1080.0f;
    const GUIStyle style = scaled(GUI::skin().label, scale * 0.8f);
    GUILayout::beginHorizontal();
    GUILayout::label("Filter:", style, {GUILayout::width(120 * scale)});
    logFilter = GUILayout::textField(logFilter);
    if (GUILayout::button("Clear", scaled(GUI::skin().button, scale), {GUILayout::width(160 * scale)})) clearCapturedLog();
    GUILayout::endHorizontal();
    // The log has its own scroll position; the Console, Finder, Browser and Tools pages share
    // pageScroll_, so theirs carries over from one to another.
    lScroll = GUILayout::beginScrollView(lScroll);
    for (const std::string& line : messages()) {
        // A case-sensitive match over the whole line, so the filter can also pick out a kind or a
        // part of the time stamp.
        if (!logFilter.empty() && line.find(logFilter) == std::string::npos) continue;
        // A fresh copy for each line, so that one line's colour does not carry over to the next.
        GUIStyle lineStyle = style;
        if (line.find(": Error:") != std::string::npos || line.find(": Exception:") != std::string::npos)
            lineStyle.normal.textColor = Color(1.0f, 0.4f, 0.4f, 1);
        else if (line.find(": Warning:") != std::string::npos)
            lineStyle.normal.textColor = Color(1.0f, 0.9f, 0.3f, 1);
        GUILayout::label(line, lineStyle);
    }
    GUILayout::endScrollView();
}

void TWConsole::drawConsole() {
    const float scale = static_cast<float>(Screen::width()) / 1080.0f;
    const GUIStyle button = scaled(GUI::skin().button, scale);
    GUILayout::beginHorizontal();
    consoleCommand = GUILayout::textField(consoleCommand);
    // The button stands left of the || so that it is drawn in every pass; on the right, a pressed
    // Return key would skip the call.
    const bool run = GUILayout::button("Run", button, {GUILayout::width(160 * scale), GUILayout::height(70 * scale)}) ||
                     Input::getKeyDown(KeyCode::Return);
    GUILayout::endHorizontal();
    if (run && !consoleCommand.empty()) {
        // Copied out before the field is cleared, since runCommand() takes a reference and would
        // otherwise see an empty line.
        const std::string line = consoleCommand;
        consoleCommand.clear();
        runCommand(line);
    }
    // The arrow keys walk the history on a desktop.
    if (Input::getKeyDown(KeyCode::UpArrow) && !history_.empty()) consoleCommand = history_.front();
    GUILayout::label("History", scaled(GUI::skin().label, scale));
    pageScroll_ = GUILayout::beginScrollView(pageScroll_);
    // The tapped line is copied and run after the loop: runCommand() erases from and adds to
    // history_, which would break the iteration and the reference to the line.
    std::string again;
    for (const std::string& line : history_)
        if (GUILayout::button(line, button, {GUILayout::height(70 * scale)})) again = line;
    GUILayout::endScrollView();
    if (!again.empty()) runCommand(again);
}

void TWConsole::drawProfile() {
    const float scale = static_cast<float>(Screen::width()) / 1080.0f;
    const GUIStyle style = scaled(GUI::skin().label, scale);
    for (const std::string& line : ViewProfile()) GUILayout::label(line, style);
}

void TWConsole::drawDetail(GameObject* object) {
    if (!object) return;
    const float scale = static_cast<float>(Screen::width()) / 1080.0f;
    const GUIStyle style = scaled(GUI::skin().label, scale * 0.8f);
    for (const std::string& line : describe(*object)) GUILayout::label(line, style);
}

void TWConsole::drawFinder() {
    const float scale = static_cast<float>(Screen::width()) / 1080.0f;
    const GUIStyle button = scaled(GUI::skin().button, scale);
    const float at = static_cast<float>(Screen::width()) / 10.0f;
    GUILayout::beginHorizontal();
    objToSearch = GUILayout::textField(objToSearch);
    // Runs before the list is drawn, so new results appear in the same pass.
    if (GUILayout::button("Search", button, {GUILayout::width(200 * scale)})) search(objToSearch);
    GUILayout::endHorizontal();
    pageScroll_ = GUILayout::beginScrollView(pageScroll_);
    for (const Ref<GameObject>& ref : foundObjs) {
        GameObject* object = ref.get();
        // Objects may have gone since the search; their entries are skipped here and stay in the
        // list until a search finds something.
        if (!object) continue;
        GUILayout::beginHorizontal();
        // Sets the level of the Browser page without leaving this one; the object's children are
        // listed once that tab is opened.
        if (GUILayout::button(object->name(), button)) browsingObject = object;
        if (GUILayout::button("@", button, {GUILayout::width(at)})) detailObject = object;
        GUILayout::endHorizontal();
    }
    drawDetail(detailObject.get());
    GUILayout::endScrollView();
}

void TWConsole::drawBrowser() {
    const float scale = static_cast<float>(Screen::width()) / 1080.0f;
    const GUIStyle button = scaled(GUI::skin().button, scale);
    const float at = static_cast<float>(Screen::width()) / 10.0f;
    pageScroll_ = GUILayout::beginScrollView(pageScroll_);
    bool up = false;
    // Both taps are only noted while the rows are drawn.
    GameObject* into = nullptr;
    if (GameObject* browsed = browsingObject.get())
        if (GUILayout::button(".. (" + browsed->name() + ")", button)) up = true;
    for (GameObject* row : browserRows()) {
        GUIStyle rowStyle = button;
        // Grey follows the object's own flag, so an active object under an inactive parent still
        // shows white.
        rowStyle.normal.textColor = row->activeSelf() ? Color::white() : Color(0.5f, 0.5f, 0.5f, 1);
        GUILayout::beginHorizontal();
        const std::string caption = row->name() + " [" + std::to_string(row->transform()->childCount()) + "]";
        if (GUILayout::button(caption, rowStyle)) into = row;
        // Picks the object for the detail below the rows without changing the level. It is kept
        // apart from the finder's detailObject, so each page remembers its own choice.
        if (GUILayout::button("@", button, {GUILayout::width(at)})) selectedBrowserObject_ = row;
        GUILayout::endHorizontal();
    }
    drawDetail(selectedBrowserObject_.get());
    GUILayout::endScrollView();
    // The rows were drawn from the old level; move only once they are done.
    if (up) browseUp();
    else if (into) browseInto(into);
}

void TWConsole::drawTools() {
    const float scale = static_cast<float>(Screen::width()) / 1080.0f;
    const GUIStyle button = scaled(GUI::skin().button, scale);
    const GUIStyle label = scaled(GUI::skin().label, scale);
    pageScroll_ = GUILayout::beginScrollView(pageScroll_);
    GUILayout::label("Deep link (runs 3 s after the tap)", label);
    GUILayout::beginHorizontal();
    currentDeeplink = GUILayout::textField(currentDeeplink);
    // The button comes first in the condition, so it is drawn even while the field is empty; only
    // then is the text checked.
    if (GUILayout::button("Test", button, {GUILayout::width(160 * scale)}) && !currentDeeplink.empty())
        TestDeeplink(currentDeeplink);
    GUILayout::endHorizontal();

    GUILayout::label("Coins", label);
    GUILayout::beginHorizontal();
    for (int amount : {100, 1000, 10000})
        if (GUILayout::button("+" + std::to_string(amount), button, {GUILayout::height(80 * scale)})) AddCheatScore(amount);
    GUILayout::endHorizontal();

    GUILayout::label("Console variables", label);
    for (platform::MobileDebugConsole::Variable* variable : platform::MobileDebugConsole::variables()) {
        GUILayout::beginHorizontal();
        GUILayout::label(variable->name(), label, {GUILayout::width(300 * scale)});
        // The first lookup adds an empty text, so a field starts blank and does not show the
        // variable's current value. Edits are kept by name, so variables of the same name would
        // share one field.
        std::string& edited = variableEdits_[variable->name()];
        edited = GUILayout::textField(edited);
        // A tester types the whole line, then sets it: every keystroke must not run a command.
        if (GUILayout::button("Set", button, {GUILayout::width(160 * scale)})) variable->setValue(edited);
        GUILayout::endHorizontal();
    }
    GUILayout::endScrollView();
}

} // namespace hm::game
