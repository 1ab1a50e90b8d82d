/*
 * Checks the static Application, SystemInfo and Screen services: their defaults, what they read
 * from the environment and the system, and how setters and handlers override that. The state is
 * shared by the whole process, so the fixture resets it after each test, and environment changes
 * are confined to scopes. Data paths lie in the per-test folder, which lets tests inspect the
 * files behind an API call. Parsers are fed text directly, so their results do not depend on the
 * machine.
 */
#include "engine/app/Application.h"

#include "engine/app/Files.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "tests/engine/app/AppTestFolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <chrono>

namespace hm {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public test::AppFolderTest {
protected:
    // The services are reset before the base class removes the data folder. The base call must
    // stay, since this override replaces it.
    void TearDown() override {
        Application::resetForTests();
        SystemInfo::clearOverrides();
        Screen::resetForTests();
        AppFolderTest::TearDown();
    }
};

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The name is kept as a pointer, so it must
    // outlive the object; string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, because the pointer from getenv may no longer be valid after
        // setenv changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again instead of
    // being left as an empty string.
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(ApplicationTest, Defaults) {
    // SetUp has already given Application a data folder, so the reset comes first to look at the
    // defaults.
    Application::resetForTests();
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::identifier(), "com.hollowmarch.game");
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Application::engineName().empty());
    Application::setVersion("1.2.3");
    Application::setPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Application::version(), "1.2.3");
    EXPECT_TRUE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, DefaultDataFolderFollowsXdgThenHome) {
    Application::setDataFolder("");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(Application::dataFolderPath(), "/xdg/data/hollowmarch");
    }
    {
        // Removing the variable forces the fallback to HOME even on a machine that defines
        // XDG_DATA_HOME.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Application::dataFolderPath(), "/home/player/.local/share/hollowmarch");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored"); // not absolute: ignored as the XDG rules say
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Application::dataFolderPath(), "/home/player/.local/share/hollowmarch");
    }
}

TEST_F(ApplicationTest, DataFolderIsCreatedOnDemand) {
    const std::string nested = path("a/b/c/");
    // Setting the folder just records it; persistentDataPath() then creates the whole chain of
    // directories and returns the path without its trailing slash.
    Application::setDataFolder(nested);
    EXPECT_FALSE(Files::dirExists(path("a")));
    EXPECT_EQ(Application::persistentDataPath(), path("a/b/c"));
    EXPECT_TRUE(Files::dirExists(path("a/b/c")));
}

TEST_F(ApplicationTest, LanguageFromLocaleTable) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // For Chinese the region or script picks the variant, and a bare code gives the general value.
    // Both separators work, and an encoding or @ suffix is ignored. The C and POSIX locales count
    // as English, while an unlisted language code gives Unknown.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"fr_FR@euro", SystemLanguage::French},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"en_GB", SystemLanguage::English},
        {"ru", SystemLanguage::Russian},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Application::languageFromLocale(c.locale), c.expected) << c.locale;
}

TEST_F(ApplicationTest, SystemLanguageReadsLcAllFirstAndCanBeSet) {
    // Both variables are set to different languages, so Japanese can come just from LC_ALL. The
    // culture name swaps the underscore for a hyphen and drops the encoding.
    ScopedEnv all("LC_ALL", "ja_JP.UTF-8");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    EXPECT_EQ(Application::cultureName(), "ja-JP");
    Application::setSystemLanguage(SystemLanguage::Korean);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    EXPECT_STREQ(Application::languageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
}

TEST_F(ApplicationTest, QuitSetsTheFlagAndRunsTheHandler) {
    int calls = 0;
    Application::setQuitHandler([&] { ++calls; });
    EXPECT_FALSE(Application::isQuitRequested());
    // quit() returns to its caller after running the handler and raising the flag; ending the
    // process is left to whoever reads them.
    Application::quit();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(calls, 1);
    Application::clearQuitRequest();
    EXPECT_FALSE(Application::isQuitRequested());
}

TEST_F(ApplicationTest, OpenURLIsRecordedAndHandedToTheHandler) {
    std::string seen;
    Application::openURL("https://example.org/a");
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/a");
    Application::setOpenURLHandler([&](const std::string& u) { seen = u; });
    // The escape %20 must reach the handler as written, neither decoded nor escaped a second time.
    Application::openURL("mailto:support@example.org?subject=id%201");
    EXPECT_EQ(seen, "mailto:support@example.org?subject=id%201");
}

TEST_F(ApplicationTest, OnlyWebAndMailURLsAreOpenable) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme is matched without regard to case and needs something after it. Spaces and line
    // breaks are refused, and so is text starting with dashes, which a command-line opener would
    // take for an option.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://EXAMPLE.ORG", true},
        {"mailto:a@b.c", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Application::isOpenableURL(c.url), c.ok) << c.url;
}

TEST_F(ApplicationTest, RefusedURLIsLoggedWhenOpeningIsEnabled) {
    Application::setOpenURLEnabled(true);
    test::LogCapture log;
    Application::openURL("file:///etc/passwd");
    EXPECT_TRUE(log.containsError("refusing"));
}

TEST_F(ApplicationTest, OpenURLPassesTheURLAsOneArgumentWithoutAShell) {
    // A stand-in xdg-open that records its arguments.
    const std::string bin = path("bin");
    fs::create_directories(bin);
    // The script writes the argument count and the first argument to a temporary file and then
    // renames it. The loop below waits for the final name, so it cannot read a half-written file.
    const std::string script = bin + "/xdg-open";
    ASSERT_TRUE(Files::writeText(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
                                         "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n"));
    fs::permissions(script, fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    ScopedEnv pathEnv("PATH", (bin + ":" + (oldPath ? oldPath : "/usr/bin:/bin")).c_str());

    // A shell would act on the $( ), backquotes, & and ; in this URL, and the recorded text would
    // then differ from it.
    const std::string url = "https://example.org/?q=$(touch%20pwned)&x=`id`;echo";
    Application::setOpenURLEnabled(true);
    Application::openURL(url);
    const std::string argsFile = bin + "/args";
    // The opener runs as a separate process, so the test polls for its result, for up to 500 x 10
    // ms = 5 s.
    for (int i = 0; i < 500 && !Files::exists(argsFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Files::exists(argsFile));
    EXPECT_EQ(Files::readText(argsFile), "1\n" + url + "\n");
    EXPECT_FALSE(Files::exists("pwned"));
    EXPECT_FALSE(Files::exists(bin + "/pwned"));
}

TEST_F(ApplicationTest, SystemInfoReadsTheOsAndCanBeOverridden) {
    SystemInfo::clearOverrides();
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    // Zero is accepted, the same value the cpuinfo parser gives for text without a clock line.
    EXPECT_GE(SystemInfo::processorFrequency(), 0);
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Null Device");
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    SystemInfo::setSystemMemorySize(1599);
    SystemInfo::setDeviceModel("Phone X");
    EXPECT_EQ(SystemInfo::systemMemorySize(), 1599);
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone X");
}

TEST_F(ApplicationTest, OsFileParsers) {
    // 16318480 kB / 1024 is just over 15936 MB. A text without the wanted line gives 0 instead of
    // an error.
    EXPECT_EQ(SystemInfo::memoryMBFromMeminfo("MemTotal:       16318480 kB\nMemFree: 1 kB\n"), 15936);
    EXPECT_EQ(SystemInfo::memoryMBFromMeminfo("MemFree: 1 kB\n"), 0);
    // The second, faster core decides the result, and 3400.512 becomes 3401, so the fraction is
    // not simply cut off.
    EXPECT_EQ(SystemInfo::frequencyMHzFromCpuinfo("cpu MHz\t\t: 1800.000\ncpu MHz\t\t: 3400.512\n"), 3401);
    EXPECT_EQ(SystemInfo::frequencyMHzFromCpuinfo("processor : 0\n"), 0);
}

TEST_F(ApplicationTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    SystemInfo::clearOverrides();
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    EXPECT_EQ(Files::readText(path("device-id")), id + "\n");

    // The id belongs to the data folder: another folder gets its own, and going back finds the
    // first one again. A value cached without regard to the folder would fail here.
    fs::create_directories(dir / "other");
    Application::setDataFolder(path("other"));
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
    Application::setDataFolder(dir.string());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(ApplicationTest, DamagedDeviceIdIsReplacedAndKept) {
    SystemInfo::clearOverrides();
    // The text is not 32 hex digits, so it cannot serve as an id. The call still returns a usable
    // new one, logs an error and keeps the old content under a .corrupt name.
    ASSERT_TRUE(Files::writeText(path("device-id"), "garbage"));
    test::LogCapture log;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(log.containsError("device-id"));
    EXPECT_EQ(Files::readText(path("device-id.corrupt")), std::string("garbage"));
}

TEST_F(ApplicationTest, ScreenResolutionRequests) {
    Screen::resetForTests();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::dpi(), 160.0f);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));

    Screen::setResolution(800, 600, false); // nothing listening: takes effect
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 800, 600));

    int w = 0, h = 0;
    bool full = false;
    Screen::resolutionRequested().add([&](int a, int b, bool f) {
        w = a;
        h = b;
        full = f;
    });
    // With a listener attached, the call passes on the request and updates requestedWidth(), while
    // width() keeps its old 800 until the size is confirmed.
    Screen::setResolution(1920, 1080, true);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    EXPECT_TRUE(full);
    EXPECT_EQ(Screen::width(), 800); // the back end answers with setSize
    EXPECT_EQ(Screen::requestedWidth(), 1920);

    test::LogCapture log;
    // A zero width is refused with an error before anything is stored, so the earlier request of
    // 1920 stands.
    Screen::setResolution(0, 600, false);
    EXPECT_TRUE(log.containsError("setResolution"));
    EXPECT_EQ(Screen::requestedWidth(), 1920);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
}

} // namespace
} // namespace hm
