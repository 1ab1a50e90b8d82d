/*
 * Holds the application-wide settings and services: version, platform, data folder, language, quit
 * requests, opening URLs and a few host flags. All of it lives in one lazily created state object
 * behind a single mutex, which each accessor locks for a short copy or assignment. Language,
 * culture and data folder use an explicit override if there is one and otherwise fall back to the
 * environment. User callbacks are copied out under the lock and run after it is released, so they
 * may call back into this class.
 */
#include "engine/app/Application.h"

#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/text/Strings.h"

#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Handed to the spawned opener so that it inherits this process's environment, including the
// display and session variables it relies on.
extern char** environ;

namespace hm {
namespace {

#ifdef NDEBUG
// This is only the starting value: setDevelopmentBuild can change it at run time and resetForTests
// restores it.
constexpr bool kBuiltForDevelopment = false;
#else
constexpr bool kBuiltForDevelopment = true;
#endif

// The mutex guards every other field. An empty dataFolder or culture and an unset language mean no
// override. The initial values are repeated in resetForTests, so change both together.
struct AppState {
    std::mutex mutex;
    std::string version = "0.1.0";
    std::string identifier = "com.hollowmarch.game";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string dataFolder; // empty: default
    unsigned generation = 0;
    std::optional<SystemLanguage> language;
    std::string culture;
    bool quitRequested = false;
    std::function<void()> quitHandler;
    std::string lastURL;
    bool openURLEnabled = false;
    std::function<void(const std::string&)> openURLHandler;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    bool focused = true;
    bool runInBackground = false;
    bool developmentBuild = kBuiltForDevelopment;
};

// The object is allocated once and never destroyed, so code running in static destructors at exit
// can still use it. Initialization of the local static is thread-safe.
AppState& state() {
    static AppState* s = new AppState();
    return *s;
}

// An unset variable and an empty one both come back as an empty string, so callers test only for
// emptiness.
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string defaultDataFolder() {
    std::string xdg = envOr("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask; it would make the folder depend
    // on the working directory. With /data the result is /data/hollowmarch, and with only
    // HOME=/home/u it is /home/u/.local/share/hollowmarch.
    if (!xdg.empty() && xdg[0] == '/') return xdg + "/hollowmarch";
    std::string home = envOr("HOME");
    if (home.empty()) home = "/tmp";
    return home + "/.local/share/hollowmarch";
}

std::string localeFromEnvironment() {
    // The order is the POSIX precedence: LC_ALL overrides the category variable, and LANG is the
    // fallback. An empty variable counts as unset and the search moves on.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = envOr(name);
        if (!v.empty()) return v;
    }
    return {};
}

bool isDesktop(RuntimePlatform p) {
    return p == RuntimePlatform::LinuxPlayer || p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsPlayer ||
           p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXPlayer;
}

// Starts xdg-open with the URL as a single argument. No shell is involved here, so characters such
// as & or ; in a query string need no quoting.
void spawnOpener(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard streams go to /dev/null, so it neither reads the game's terminal input
    // nor mixes its output into the game's.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string prog = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp looks the program up in PATH and returns the error number directly instead of
    // setting errno, so rc is what gets logged. A failure inside xdg-open after it has started is
    // not reported, because its exit status is discarded.
    int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    // Released before rc is examined, so the success and failure paths both free it.
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Debug::logError("openURL: cannot start xdg-open (error " + std::to_string(rc) + ")");
        return;
    }
    // Reap it off the main thread so it does not linger as a zombie.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so EINTR retries; any other error ends the loop.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

// Returns a copy, as the other string getters do: a reference would outlive the lock and could be
// read while a setter changes the string.
std::string Application::version() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.version;
}

void Application::setVersion(const std::string& v) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.version = v;
}

std::string Application::identifier() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.identifier;
}

void Application::setIdentifier(const std::string& id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.identifier = id;
}

std::string Application::engineName() { return "Hollow March Engine " + engineVersion(); }
std::string Application::engineVersion() { return "0.1"; }

RuntimePlatform Application::platform() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.platform;
}

void Application::setPlatform(RuntimePlatform p) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.platform = p;
}

bool Application::isMobilePlatform() {
    auto p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

const char* Application::platformName(RuntimePlatform p) {
    switch (p) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    // Reached only by a value that matches no case above.
    return "LinuxPlayer";
}

// The default is worked out again on each call, so it follows the environment until setDataFolder
// gives a folder. Nothing is created on disk here.
std::string Application::dataFolderPath() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.dataFolder.empty() ? defaultDataFolder() : s.dataFolder;
}

// Creates the folder on demand, with the state lock already released. If that fails the error is
// logged and the path is still returned, so a caller must expect later file operations to fail.
std::string Application::persistentDataPath() {
    std::string dir = dataFolderPath();
    std::error_code ec;
    if (!Files::createDirs(dir, &ec)) Debug::logError("Cannot create the data folder \"" + dir + "\": " + ec.message());
    return dir;
}

void Application::setDataFolder(const std::string& dir) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Trailing slashes are removed so that paths can be joined with one: "/saves//" becomes
    // "/saves". The size test keeps the root "/" intact, and an empty string goes back to the
    // default folder.
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    s.dataFolder = d;
    // Counts every call, even one that sets the same folder, so a caller can compare numbers to
    // notice that the folder was set again.
    ++s.generation;
}

unsigned Application::dataFolderGeneration() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.generation;
}

SystemLanguage Application::languageFromLocale(const std::string& locale) {
    // "language[_TERRITORY][.codeset][@modifier]"; also accept "zh-Hant" forms.
    std::string l = Strings::toLower(locale);
    // The C and POSIX locales name no language and are treated as English. The prefix test catches
    // forms with a codeset, such as "C.UTF-8".
    if (l.empty() || l == "c" || l == "posix" || Strings::startsWith(l, "c.")) return SystemLanguage::English;
    // Codeset and modifier are cut first, leaving language and territory: "pt_BR.UTF-8" becomes
    // "pt_br", then lang "pt" and rest "br". Without a separator lang is the whole string and rest
    // is empty.
    auto cut = l.find_first_of(".@");
    if (cut != std::string::npos) l = l.substr(0, cut);
    std::string lang = l.substr(0, l.find_first_of("_-"));
    std::string rest = l.size() > lang.size() ? l.substr(lang.size() + 1) : std::string();
    // Only Chinese looks at the territory or script. "zh" alone stays generic, "zh_TW" and
    // "zh-Hant-HK" give Traditional, and any other suffix, such as "zh_CN" or "zh_SG", gives
    // Simplified.
    if (lang == "zh") {
        if (rest.empty()) return SystemLanguage::Chinese;
        if (rest == "tw" || rest == "hk" || rest == "mo" || Strings::startsWith(rest, "hant"))
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    struct Code {
        const char* code;
        SystemLanguage lang;
    };
    // Several codes may share one language: "iw" and "in" are the older codes for Hebrew and
    // Indonesian, and "sr", "hr" and "bs" all map to SerboCroatian.
    static const Code codes[] = {
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
        {"hi", SystemLanguage::Hindi},      {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
        {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
        {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    };
    // The whole language part must match, so a three-letter code such as "fil" is not taken for
    // "fi" and ends as Unknown.
    for (const auto& c : codes)
        if (lang == c.code) return c.lang;
    return SystemLanguage::Unknown;
}

const char* Application::languageName(SystemLanguage l) {
    // Indexed by the enum's numeric value, so the order here must follow the enum's.
    static const char* names[] = {
        "Afrikaans", "Arabic",   "Basque",    "Belarusian", "Bulgarian",  "Catalan",    "Chinese", "ChineseSimplified",
        "ChineseTraditional", "Czech", "Danish", "Dutch",   "English",    "Estonian",   "Faroese", "Finnish",
        "French",    "German",   "Greek",     "Hebrew",     "Hindi",      "Hungarian",  "Icelandic", "Indonesian",
        "Italian",   "Japanese", "Korean",    "Latvian",    "Lithuanian", "Norwegian",  "Polish",  "Portuguese",
        "Romanian",  "Russian",  "SerboCroatian", "Slovak", "Slovenian",  "Spanish",    "Swedish", "Thai",
        "Turkish",   "Ukrainian", "Vietnamese", "Unknown",
    };
    // Catches a missing or extra name, provided Unknown stays the last enumerator, but not two
    // names swapped.
    static_assert(sizeof(names) / sizeof(names[0]) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);
    // A negative value turns into a huge unsigned one, so the single upper bound check covers both
    // ends.
    auto i = static_cast<std::size_t>(l);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Unknown";
}

// An explicitly set language wins. Otherwise the environment is read on each call, outside the
// lock, and the result is not stored.
SystemLanguage Application::systemLanguage() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.language) return *s.language;
    }
    return languageFromLocale(localeFromEnvironment());
}

void Application::setSystemLanguage(SystemLanguage l) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.language = l;
}

// An override is returned exactly as it was set. Otherwise the locale is reshaped: "de_DE.UTF-8"
// loses its codeset and becomes "de-DE", while "C.UTF-8" is cut to "C" and gives "en-US".
std::string Application::cultureName() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (!s.culture.empty()) return s.culture;
    }
    std::string l = localeFromEnvironment();
    auto cut = l.find_first_of(".@");
    if (cut != std::string::npos) l = l.substr(0, cut);
    if (l.empty() || l == "C" || l == "POSIX") return "en-US";
    for (char& c : l)
        if (c == '_') c = '-';
    return l;
}

void Application::setCultureName(const std::string& name) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.culture = name;
}

// Records the request before running the handler, so isQuitRequested is already true inside it.
// The handler is called outside the lock because the mutex is not recursive, and a handler that
// called Application would deadlock. Each call runs it again.
void Application::quit() {
    std::function<void()> handler;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        s.quitRequested = true;
        handler = s.quitHandler;
    }
    if (handler) handler();
}

bool Application::isQuitRequested() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.quitRequested;
}

void Application::clearQuitRequest() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.quitRequested = false;
}

void Application::setQuitHandler(std::function<void()> handler) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.quitHandler = std::move(handler);
}

bool Application::isOpenableURL(const std::string& url) {
    // Rejects control characters, DEL and spaces. The loop variable is unsigned so that UTF-8
    // bytes from 0x80 up are not read as negative and caught by the first test.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F || c == ' ') return false;
    std::string l = Strings::toLower(url);
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (Strings::startsWith(l, scheme) && l.size() > std::string_view(scheme).size()) return true;
    return false;
}

void Application::openURL(const std::string& url) {
    std::function<void(const std::string&)> handler;
    bool enabled;
    RuntimePlatform p;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        // Recorded before any decision, so lastOpenedURL also reports URLs that were refused or
        // ignored.
        s.lastURL = url;
        handler = s.openURLHandler;
        enabled = s.openURLEnabled;
        p = s.platform;
    }
    // A handler replaces the built-in opening entirely: it receives the URL whatever the enabled
    // flag, platform or scheme.
    if (handler) {
        handler(url);
        return;
    }
    // Being disabled or off the desktop is an expected state, so this returns without logging,
    // unlike a refused URL.
    if (!enabled || !isDesktop(p)) return;
    if (!isOpenableURL(url)) {
        Debug::logError("openURL: refusing to open \"" + url + "\" (only http, https and mailto URLs are opened)");
        return;
    }
    spawnOpener(url);
}

std::string Application::lastOpenedURL() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lastURL;
}

void Application::setOpenURLEnabled(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.openURLEnabled = enabled;
}

bool Application::openURLEnabled() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.openURLEnabled;
}

void Application::setOpenURLHandler(std::function<void(const std::string&)> handler) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.openURLHandler = std::move(handler);
}

// Reports the value last set, initially the local area network; nothing here probes the network.
NetworkReachability Application::internetReachability() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.reachability;
}

void Application::setInternetReachability(NetworkReachability r) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.reachability = r;
}

int Application::targetFrameRate() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.targetFrameRate;
}

void Application::setTargetFrameRate(int fps) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Every zero or negative rate is stored as -1, so readers see one value for no target: 0 and
    // -5 both become -1, while 60 stays 60.
    s.targetFrameRate = fps <= 0 ? -1 : fps;
}

bool Application::isFocused() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.focused;
}

void Application::setFocused(bool focused) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.focused = focused;
}

bool Application::runInBackground() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.runInBackground;
}

void Application::setRunInBackground(bool run) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.runInBackground = run;
}

bool Application::isDevelopmentBuild() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.developmentBuild;
}

void Application::setDevelopmentBuild(bool development) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.developmentBuild = development;
}

// Puts the fields back to their initial values under one lock, so no other thread sees a
// half-reset state. The data folder generation is kept along with the folder, so numbers already
// handed out stay comparable.
void Application::resetForTests() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.version = "0.1.0";
    s.identifier = "com.hollowmarch.game";
    s.platform = RuntimePlatform::LinuxPlayer;
    s.language.reset();
    s.culture.clear();
    s.quitRequested = false;
    s.quitHandler = nullptr;
    s.lastURL.clear();
    s.openURLEnabled = false;
    s.openURLHandler = nullptr;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.targetFrameRate = -1;
    s.focused = true;
    s.runInBackground = false;
    s.developmentBuild = kBuiltForDevelopment;
    // The data folder stays: the test fixture owns it.
}

} // namespace hm
