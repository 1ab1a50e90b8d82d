#pragma once

#include <functional>
#include <string>

namespace hm {

enum class RuntimePlatform { Android, WindowsPlayer, LinuxPlayer, OSXPlayer, IPhonePlayer, WindowsEditor, LinuxEditor };

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Process-wide facts about the running game and the requests it makes of the
// system. Values the OS would give are read once and can be set, so tests and
// the headless runner can pose as any device.
class Application {
public:
    static std::string version(); // "0.1.0" unless set
    static void setVersion(const std::string& v);
    static std::string identifier(); // "com.hollowmarch.game"
    static void setIdentifier(const std::string& id);
    static std::string engineName();
    static std::string engineVersion();

    static RuntimePlatform platform(); // LinuxPlayer on desktop Linux
    static void setPlatform(RuntimePlatform p);
    static bool isMobilePlatform();
    static const char* platformName(RuntimePlatform p);

    // Where everything the player owns is kept: $XDG_DATA_HOME/hollowmarch, else
    // ~/.local/share/hollowmarch, unless set. Created (with its parents) when
    // asked for; a folder that cannot be created is logged and still returned,
    // so the writes that follow fail and report it.
    static std::string persistentDataPath();
    static std::string dataFolder() { return persistentDataPath(); }
    // Empty goes back to the default. Stored settings reload from the new folder.
    static void setDataFolder(const std::string& dir);
    // The folder without creating it.
    static std::string dataFolderPath();
    // Incremented on every setDataFolder, so caches kept per folder can tell.
    static unsigned dataFolderGeneration();

    // From LC_ALL, LC_MESSAGES or LANG ("zh_TW.UTF-8" -> ChineseTraditional);
    // English when none is set or it is "C"/"POSIX".
    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage l);
    static SystemLanguage languageFromLocale(const std::string& locale);
    static const char* languageName(SystemLanguage l);
    // Culture name like "en-US", from the same variables ("en-US" by default).
    static std::string cultureName();
    static void setCultureName(const std::string& name);

    // Asks the frame loop to stop after the current frame; the quit handler,
    // when set, runs at once.
    static void quit();
    static bool isQuitRequested();
    static void clearQuitRequest();
    static void setQuitHandler(std::function<void()> handler);

    // Records the URL; when a handler is set it gets the URL instead of the
    // system. Otherwise, when enabled on a desktop platform, the URL goes to
    // xdg-open as a single argument (no shell). Only http, https and mailto
    // URLs are opened; anything else is refused and logged.
    static void openURL(const std::string& url);
    static std::string lastOpenedURL();
    static void setOpenURLEnabled(bool enabled); // off by default (headless, tests)
    static bool openURLEnabled();
    static void setOpenURLHandler(std::function<void(const std::string&)> handler);
    static bool isOpenableURL(const std::string& url);

    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability r);

    static int targetFrameRate(); // -1: as fast as the platform allows
    static void setTargetFrameRate(int fps);

    static bool isFocused();
    static void setFocused(bool focused);
    static bool runInBackground();
    static void setRunInBackground(bool run);

    // A development build (Debug) shows developer shortcuts that the player build (Release) never
    // shows. Settable so either kind can be posed as in any build.
    static bool isDevelopmentBuild();
    static void setDevelopmentBuild(bool development);

    // Back to the start-up state (tests).
    static void resetForTests();
};

} // namespace hm
