// The main menu's budgets, on the game's own start-up headless with the null renderer:
//  - a later start (a profile saved after the third mission) from the loading scene to the main
//    menu's first frame, in real time with the stand-ins' artificial delays at 0, each loading step's
//    moment and the game thread's CPU (aim: below 0.5 s of wall time);
//  - a switch to every panel of the menu from the navigation bar, including what the shown panel
//    builds in its first frames (the shop strip, a galaxy-map chapter, the live-events pages), the
//    first and the later switches (aim: below 16 ms of CPU).
// Each benchmark runs its starts itself (Iterations(1)) and prints a table of every run with the
// minimum and the median; the reported time is the worst figure.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "content/templates/Templates.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/core/GameData.h"
#include "game/core/LoadSceneChange.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/objectives/Mission.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/FBManager.h"
#include "game/services/InternetConnectionManager.h"
#include "game/shop/ShopManager.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "platform/social/SocialNetworkSDK.h"
#include "platform/store/InAppStore.h"
#include "tests/support/ProcessState.h"

namespace {

using namespace hm;
using namespace hm::game;
using Clock = std::chrono::steady_clock;

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}
double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// One game process on a data folder: the engine headless, the game's templates and scenes, as the
// executable starts. The back end runs embedded, as in the game.
class GameProcess {
public:
    GameProcess(const std::string& dataFolder, bool realClock) {
        test::resetProcessState();
        platform::InAppStore::resetForTests();
        platform::SocialNetworkSDK::resetForTests();
        cleanLibrary();
        Application::resetForTests();
        Screen::resetForTests();
        SystemInfo::clearOverrides();
        Application::setDataFolder(dataFolder);
        hm::Debug::setEchoToStderr(false);
        hm::Debug::setLogFile(dataFolder + "/log.txt");
        _listener = hm::Debug::addListener([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error || type == LogType::Exception) {
                ++errors;
                if (firstError.empty()) firstError = text;
            }
        });
        Engine::Options o;
        o.headless = true;
        o.fixedFrameTime = !realClock;
        o.frameTime = 1.0f / 60.0f;
        engine = std::make_unique<Engine>(o);
        SystemInfo::setSystemMemorySize(4096);
        ScriptedInput::setTouchSupported(true);
        engine->service<RenderSystem>();
        Physics::installPrimitiveColliders();
        content::registerTemplates();
        content::registerScenes();
    }
    ~GameProcess() {
        ScriptedInput::clear();
        engine.reset();
        cleanLibrary();
        hm::Debug::removeListener(_listener);
        hm::Debug::setLogFile("");
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    static void cleanLibrary() {
        if (internal::NativeLibrary::isLoaded()) QUOR_NATIVE(CleanUp)();
    }
    void frame() { engine->step(); }
    // Frames until `done`, for at most `frames` frames.
    bool runUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    static bool transitioning() {
        TransitionManager* tm = TransitionManager::Instance();
        return tm && tm->isTransitioning();
    }
    static bool inScene(const char* name) { return SceneManager::getActiveScene().name() == name && !transitioning(); }

    std::unique_ptr<Engine> engine;
    std::atomic<int> errors{0};
    std::string firstError;

private:
    int _listener = 0;
};

// A data folder holding the profile of a player who has won the first three missions with the
// tutorial done, at level 7 with his ranks claimed and the welcome offer seen (the menu opens no
// popup over the panels): made once per benchmark process by the game's own first start.
const std::string& preparedProfile() {
    static std::string folder;
    if (!folder.empty()) return folder;
    folder = (std::filesystem::temp_directory_path() / ("hm-menu-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameProcess game(folder, false);
    SceneManager::loadScene(content::kLoadingScene);
    const bool consent = game.runUntil([] {
        auto* popup = findObjectOfType<PopupHandlerGDPR>(true);
        return popup && popup->PopupHandler && popup->PopupHandler->IsOpened();
    }, 60 * 20);
    if (!consent) {
        std::fprintf(stderr, "menu bench: no consent popup on the first start (%s)\n", game.firstError.c_str());
        std::abort();
    }
    findObjectOfType<PopupHandlerGDPR>(true)->PopupHandler->OkButton->click();
    if (!game.runUntil([] { return GameProcess::inScene(content::kGameScene); }, 60 * 20)) {
        std::fprintf(stderr, "menu bench: the first start never reached the first mission\n");
        std::abort();
    }
    GameData* gd = GameData::Instance();
    gd->completeTutorialWithoutUltraBossAnimation();
    const std::vector<Mission*>& planets = gd->getCampaign()->planetList();
    for (std::size_t i = 0; i < 3 && i < planets.size(); ++i) gd->SetLevelAsCompleted(planets[i]);
    gd->getPlayerData()->highestCompletedLevelIndex = 2;
    gd->setPlayerLevelDebug(7);
    gd->setPlayerProgressionClaimedLevelNumber(7);
    gd->AddSeenSpecialOfferId("welcome_offer");
    // The menu walks such a player has met: none starts over the panels.
    gd->tutorialChestOpeningCompleted(true);
    gd->tutorialRankAchievedCompleted(true);
    gd->tutorialMinefieldEquipCompleted(true);
    gd->tutorialLiveEventsPart1Completed(true);
    gd->savePlayerData();
    TransitionManager::Instance()->transitionTo(content::kMainMenuScene);
    if (!game.runUntil([] { return GameProcess::inScene(content::kMainMenuScene); }, 60 * 20)) {
        std::fprintf(stderr, "menu bench: the first start never reached the main menu\n");
        std::abort();
    }
    game.runUntil([] { return false; }, 60);
    // Left in place: a copy of it starts the executable on the same player.
    std::printf("menu bench: the profile after the third mission is in %s\n", folder.c_str());
    return folder;
}

// ---------------------------------------------------------------------------------------------
// A later start

struct StartSteps {
    std::vector<std::pair<const char*, double>> at;  // step, wall ms from the engine's creation
    double cpuMs = 0;                                 // the game thread's CPU up to the menu's first frame
    double wallMs = 0;
    int frames = 0;
    int errors = 0;
};

StartSteps laterStart(const std::string& folder) {
    StartSteps steps;
    const Clock::time_point t0 = Clock::now();
    const double cpu0 = threadCpuMs();
    GameProcess game(folder, true);
    // The stand-ins' artificial delays (remote configuration, the social network's start-up).
    platform::AnalyticsSDK::setDefaultRemoteDelay(0);
    platform::SocialNetworkSDK::setInitDelay(0);
    steps.at.push_back({"engine and content registered", msSince(t0)});
    SceneManager::loadScene(content::kLoadingScene);

    struct Marker {
        const char* name;
        std::function<bool()> reached;
        bool done = false;
    };
    std::vector<Marker> markers = {
        {"loading scene's first frame", [] { return SceneManager::getActiveScene().name() == content::kLoadingScene; }},
        {"online (the connection check's wait)", [] {
             auto* flow = findObjectOfType<LoadSceneChange>();
             InternetConnectionManager* monitor = InternetConnectionManager::Instance();
             return flow && flow->connectionCheckDelayComplete && monitor && monitor->isConnected();
         }},
        {"remote configuration", [] { return Utils::isSwrveInitializedAndDownloadedResources(); }},
        {"social network started", [] { return FBManager::fbSDKInitializedEventRaised; }},
        {"back end ready", [] { return LoadSceneChange::isBackendReady(); }},
        {"transition started", [] { return GameProcess::transitioning(); }},
        {"main menu's first frame", [] { return SceneManager::getActiveScene().name() == content::kMainMenuScene; }},
    };
    const Clock::time_point deadline = t0 + std::chrono::seconds(20);
    while (!markers.back().done && Clock::now() < deadline) {
        game.frame();
        ++steps.frames;
        for (Marker& m : markers)
            if (!m.done && m.reached()) {
                m.done = true;
                steps.at.push_back({m.name, msSince(t0)});
            }
    }
    steps.wallMs = msSince(t0);
    steps.cpuMs = threadCpuMs() - cpu0;
    if (!markers.back().done) std::fprintf(stderr, "menu bench: a later start never reached the main menu\n");
    game.runUntil([] { return GameProcess::inScene(content::kMainMenuScene); }, 600);
    steps.at.push_back({"main menu settled (the fade ended)", msSince(t0)});
    steps.errors = game.errors;
    if (game.errors) std::fprintf(stderr, "menu bench: error lines in the start, first: %s\n", game.firstError.c_str());
    return steps;
}

void BM_LaterStartToMainMenuFirstFrame(benchmark::State& state) {
    const std::string& folder = preparedProfile();
    constexpr int kRuns = 7;
    std::vector<StartSteps> runs;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) runs.push_back(laterStart(folder));
        std::vector<double> walls;
        for (const StartSteps& r : runs) walls.push_back(r.wallMs);
        state.SetIterationTime(median(walls) / 1e3);
    }
    std::map<std::string, std::vector<double>> byStep;
    std::vector<std::string> order;
    std::vector<double> walls, cpus, frames;
    int errors = 0;
    for (const StartSteps& r : runs) {
        for (const auto& [name, ms] : r.at) {
            if (!byStep.count(name)) order.push_back(name);
            byStep[name].push_back(ms);
        }
        walls.push_back(r.wallMs);
        cpus.push_back(r.cpuMs);
        frames.push_back(r.frames);
        errors += r.errors;
    }
    std::printf("\nLater start to the main menu, %d runs (ms of wall time from the engine's creation):\n", kRuns);
    std::printf("  %-44s %9s %9s\n", "step", "min", "median");
    for (const std::string& name : order)
        std::printf("  %-44s %9.1f %9.1f\n", name.c_str(), minimum(byStep[name]), median(byStep[name]));
    std::printf("  %-44s %9.1f %9.1f\n", "wall to the menu's first frame", minimum(walls), median(walls));
    std::printf("  %-44s %9.1f %9.1f\n", "game thread CPU to it", minimum(cpus), median(cpus));
    std::printf("  %-44s %9.0f %9.0f\n", "frames to it", minimum(frames), median(frames));
    state.counters["wall_min_ms"] = minimum(walls);
    state.counters["wall_median_ms"] = median(walls);
    state.counters["cpu_median_ms"] = median(cpus);
    state.counters["error_lines"] = errors;
}
BENCHMARK(BM_LaterStartToMainMenuFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Panel switches

struct PanelTarget {
    const char* panel;
    const char* button;
};
const std::vector<PanelTarget> kPanels = {
    {"CampaignPanel", "NavCampaign"}, {"CharactersPanel", "NavCharacters"}, {"GearPanel", "NavGear"},
    {"SkillsPanel", "NavSkills"},     {"ShopPanel", "NavShop"},             {"LiveEventsPanel", "NavLiveEvents"},
    {"OptionsPanel", "NavOptions"},   {"HomePanel", "NavHome"},
};

// What a switch cost: the press and the frames up to the one after the panel came up (it builds
// there and lays out), and the dearest single frame of the second after the press.
struct Switch {
    double cpuMs = 0;
    double worstFrameMs = 0;
};

Switch switchTo(GameProcess& game, const PanelTarget& target) {
    Switch s;
    // Found below their parents: a panel that is not shown is switched off, and find() sees only
    // active objects.
    const auto below = [](const char* root, const std::string& path) -> GameObject* {
        GameObject* parent = GameObject::find(root);
        Transform* t = parent ? parent->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    GameObject* button = below("NavigationBar", target.button);
    GameObject* panel = below("MainMenuCanvas", std::string("Panels/") + target.panel);
    if (!button || !panel) {
        std::fprintf(stderr, "menu bench: no %s or %s in the menu\n", target.button, target.panel);
        return s;
    }
    double frameStart = threadCpuMs();
    const double start = frameStart;
    button->getComponent<Button>()->click();
    bool shown = false;
    int afterShown = 0;
    for (int i = 0; i < 60; ++i) {
        game.frame();
        const double now = threadCpuMs();
        s.worstFrameMs = std::max(s.worstFrameMs, now - frameStart);
        frameStart = now;
        if (!shown && panel->activeInHierarchy()) shown = true;
        if (shown && afterShown++ == 1) s.cpuMs = now - start;
    }
    if (!shown) std::fprintf(stderr, "menu bench: %s never came up\n", target.panel);
    return s;
}

void BM_MainMenuPanelSwitches(benchmark::State& state) {
    const std::string& folder = preparedProfile();
    constexpr int kStarts = 5;
    constexpr int kLaterRounds = 4;
    std::map<std::string, std::vector<double>> first, later, worstFrame;
    std::vector<double> idleFrames;
    int errors = 0;
    for (auto _ : state) {
        double worst = 0;
        for (int run = 0; run < kStarts; ++run) {
            GameProcess game(folder, false);
            SceneManager::loadScene(content::kLoadingScene);
            const bool ready = game.runUntil([] {
                LiveEventsController* live = LiveEventsController::Instance();
                return GameProcess::inScene(content::kMainMenuScene) && ShopManager::Instance() &&
                       ShopManager::Instance()->IsInitialized() && live && !live->GetTournaments(true).empty();
            }, 60 * 30);
            if (!ready) {
                state.SkipWithError("the menu with the shop and the live events never came up");
                return;
            }
            game.runUntil([] { return false; }, 120);
            {
                const double t = threadCpuMs();
                game.runUntil([] { return false; }, 60);
                idleFrames.push_back((threadCpuMs() - t) / 60);
            }
            for (int round = 0; round <= kLaterRounds; ++round)
                for (const PanelTarget& target : kPanels) {
                    const Switch s = switchTo(game, target);
                    (round == 0 ? first : later)[target.panel].push_back(s.cpuMs);
                    worstFrame[target.panel].push_back(s.worstFrameMs);
                    worst = std::max(worst, s.cpuMs);
                }
            errors += game.errors;
        }
        state.SetIterationTime(worst / 1e3);
    }
    std::printf("\nMain menu panel switches, %d starts, %d later rounds each (ms of game-thread CPU: the press and the\n"
                "frames to the one after the panel came up; the dearest frame of the second after the press):\n",
                kStarts, kLaterRounds);
    std::printf("  %-16s %10s %10s %10s %10s %10s %10s\n", "panel", "first min", "first med", "first max", "later med",
                "later max", "frame max");
    double worstFirst = 0, worstLater = 0;
    for (const PanelTarget& target : kPanels) {
        const auto& f = first[target.panel];
        const auto& l = later[target.panel];
        const auto& w = worstFrame[target.panel];
        const double fmax = f.empty() ? 0 : *std::max_element(f.begin(), f.end());
        const double lmax = l.empty() ? 0 : *std::max_element(l.begin(), l.end());
        const double wmax = w.empty() ? 0 : *std::max_element(w.begin(), w.end());
        worstFirst = std::max(worstFirst, fmax);
        worstLater = std::max(worstLater, lmax);
        std::printf("  %-16s %10.2f %10.2f %10.2f %10.2f %10.2f %10.2f\n", target.panel, minimum(f), median(f), fmax,
                    median(l), lmax, wmax);
    }
    std::printf("  an idle menu frame: %.3f ms (median)\n", median(idleFrames));
    state.counters["worst_first_ms"] = worstFirst;
    state.counters["worst_later_ms"] = worstLater;
    state.counters["idle_frame_ms"] = median(idleFrames);
    state.counters["error_lines"] = errors;
}
BENCHMARK(BM_MainMenuPanelSwitches)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
