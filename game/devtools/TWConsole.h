#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"

namespace hm::game {

// The in-game debug window of development builds, drawn with the debug GUI: the captured log,
// a command line through the console registry (with history), the profile's size, an object
// finder and a scene browser over the object model (names, active flags, children, component
// types and enabled states), a deep-link tester, the coin cheat and the on-device console's
// variables. "explorer", the desktop key and the four-finger gesture open it; while it is shown
// the game's UI takes no input.
//
// Player builds have no window: WakeUp() answers none and the log is not captured.
class TWConsole : public Behaviour {
    HM_COMPONENT(TWConsole)

public:
    // ---- the pages ----
    static constexpr const char* kLogMenu = "Log";
    static constexpr const char* kConsoleMenu = "Console";
    static constexpr const char* kProfileMenu = "Profile";
    static constexpr const char* kFinderMenu = "Finder";
    static constexpr const char* kBrowserMenu = "Browser";
    static constexpr const char* kToolsMenu = "Tools";
    static const std::vector<std::string>& menus();

    static constexpr int tabsHeightPercentage = 10;
    static constexpr int tabsColumns = 3;
    static constexpr std::size_t kMaxLines = 500;
    static constexpr std::size_t kMaxHistory = 20;
    static constexpr float kDeeplinkDelaySeconds = 3.0f;

    // The window, or none before the first WakeUp (and always in player builds).
    static TWConsole* Instance();
    // Development builds: the kept window, created hidden on first use (which also starts the log
    // capture); player builds: none.
    static TWConsole* WakeUp();
    // Whether this build has the window at all.
    static bool available();

    static inline std::string CurrentMenu;
    static inline std::string BackMenu;
    static inline std::string currentMessage;
    static inline int scoreCheatLevel = 0;

    // The newest captured lines, oldest first (copies: the log may be written from any thread).
    static std::vector<std::string> messages();
    static std::vector<std::string> exceptions();
    static void clearCapturedLog();

    // One log message: "HH:mm:ss.fff: Kind:text" into the lines (ordinary lines carry no kind),
    // exceptions also as "HH:mm:ss.fff: text#@#stack"; each list keeps the newest 500.
    static void ApplicationOnLogMessageReceived(const std::string& text, const std::string& stackTrace, LogType kind);
    // The device's local time as "HH:mm:ss.fff".
    static std::string timeStamp(std::chrono::system_clock::time_point at);
    // The clock the stamps read (tests pose a fixed one); none: the system clock.
    static inline std::function<std::chrono::system_clock::time_point()> clock;

    // The first 50 characters of a longer text.
    static std::string Trim(const std::string& text);

    bool showConsole = false;
    Vector2 lScroll;
    std::string adsStatus;
    std::string logFilter;
    std::string consoleCommand;
    std::string currentDeeplink;
    Ref<GameObject> browsingObject;
    Ref<GameObject> detailObject;
    std::string objToSearch;
    std::vector<Ref<GameObject>> foundObjs;
    std::string resw = "1080";
    std::string resh = "1920";

    void ShowConsole();
    void HideConsole();
    bool isShown() const { return showConsole; }

    // The command line: runs it through the registry and keeps it at the top of the history
    // (an empty line runs nothing).
    void runCommand(const std::string& line);
    const std::deque<std::string>& history() const { return history_; }

    // "Profile Timestamp: ..." and "Profile Size: N.NNN kB" (asks the profile for a save).
    std::vector<std::string> ViewProfile();
    // The profile size label for a stored profile text of this many characters.
    static std::string profileSizeLabel(std::size_t characters);

    // The finder: every live object carrying a component whose type is named so (case-sensitive);
    // clears the object shown in detail. Nothing for an empty or unknown name.
    void search(const std::string& typeName);
    // The browser: the rows of the current level (the roots of every loaded scene and of the
    // kept objects' scene, or the browsed object's children).
    std::vector<GameObject*> browserRows() const;
    void browseInto(GameObject* object);
    // Goes to the browsed object's parent, or back to the roots from a root.
    void browseUp();
    GameObject* browsing() const { return browsingObject.get(); }
    // What the browser and the finder show of one object: its name and active state, then one line
    // per component (type name, and for switchable ones "Enabled: " and "Active + Enabled: ").
    static std::vector<std::string> describe(const GameObject& object);

    // Coins for the cheat buttons: source "debug", the analytics event on.
    static void AddCheatScore(int amount);
    // Runs the deep link 3 s of real time from now (the tester's hands are off the phone by then).
    void TestDeeplink(const std::string& deeplink);

protected:
    void awake() override;
    void onDestroy() override;
    void onGUI() override;

private:
    Coroutine testDeeplinkRoutine(std::string deeplink);
    void drawTabs(float width, float tabHeight);
    void drawLog();
    void drawConsole();
    void drawProfile();
    void drawFinder();
    void drawBrowser();
    void drawTools();
    void drawDetail(GameObject* object);

    std::deque<std::string> history_;
    std::vector<Ref<EventSystem>> disabledEventSystems_;
    int logListener_ = -1;
    bool isInstance_ = false;
    Ref<GameObject> selectedBrowserObject_;
    Vector2 pageScroll_;
    std::map<std::string, std::string> variableEdits_;
};

} // namespace hm::game
