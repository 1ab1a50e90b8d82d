#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"
#include "game/core/TransitionManager.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelController.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/maps/GalaxyMapPanel.h"
#include "game/progression/maps/PlanetDetailsPopup.h"
#include "platform/ads/AdMediationSDK.h"

namespace hm::game::scenario {

// Frames until the condition holds, for at most that many seconds of game time; whether it came to
// hold. The fixtures hand theirs to the shared steps below.
using RunUntil = std::function<bool(std::function<bool()>, float)>;

// The back-end manager's start-up as it goes once the social network is up: a client with its
// connection service, connected to the embedded back end, with profile sync switched on once it is
// connected. The scenarios run it when the manager has not started by itself a second after the
// social start-up.
inline void emulateBackEndStartUp() {
    QUORManager* manager = QUORManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto* sdk = GameObject::create("SocialSDK")->addComponent<SocialSDK>();
    sdk->Initialize(ESCLogLevel::None, true);
    auto service = sdk->AttachService<DefaultConnectionService>();
    Ref<QUORManager> managerRef(manager);
    sdk->OnConnectionStateChanged.add([managerRef](EConnectionState state) {
        if (state == EConnectionState::Connected && managerRef) managerRef->IsProfileSyncFeaturesEnabled = true;
    });
    manager->ConnectionService = service;
    QUORManager::IsInitialized = true;
    service->Connect(13, "embedded", 1);
}

// Resident and peak resident memory of this process, in kB (0 where /proc is missing), and the C
// heap's own view: bytes in live allocations, and bytes it holds from the system (live + free
// chunks it keeps). Resident memory growing while the live bytes stay put is the heap's
// fragmentation, not something the game keeps. The heap figures are 0 without glibc and say
// nothing under the sanitizers, whose allocator glibc does not see.
struct Memory {
    long rss = 0;
    long peak = 0;
    long heapLive = 0;
    long heapHeld = 0;
};
inline Memory memory() {
    Memory m;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 heap = mallinfo2();
    m.heapLive = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    m.heapHeld = static_cast<long>((heap.arena + heap.hblkhd) / 1024);
#endif
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream in(line);
        std::string key;
        long value = 0;
        in >> key >> value;
        if (key == "VmRSS:") m.rss = value;
        if (key == "VmHWM:") m.peak = value;
    }
    return m;
}

// Under the address sanitizer freed blocks wait in its quarantine and its shadow memory comes and
// goes: the resident size swings by tens of MB from one mission to the next (860-1,000 MB over a
// 66-mission soak), more than a leak shows, so the soaks judge it in the optimised builds only.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentSizeShowsLeaks = false;
#else
inline constexpr bool kResidentSizeShowsLeaks = true;
#endif

// The heap's live bytes hide no leak in a resident size's allowance. A soak repeating a round of
// `round` runs compares the same run of two rounds: the last run, and its counterpart about half
// way (a whole number of rounds before it). Between them the live heap may grow only by `noiseKb`
// (one run's spread from round to round) and `kbPerRun` a run: what the high-water marks of reused
// buffers still add dies away, while a leak adds a fixed amount every run. Judged only over four
// rounds or more, and where the heap reports its live bytes (heapLive holds 0 where not).
struct HeapCreep {
    int from = 0;
    int last = 0;
    long grown = 0;     // kB
    long allowance = 0; // kB
};
inline std::optional<HeapCreep> heapCreepOverSecondHalf(const std::vector<long>& heapLive, int round, long noiseKb,
                                                        long kbPerRun) {
    const int count = static_cast<int>(heapLive.size());
    if (round <= 0 || count < 4 * round || heapLive.back() <= 0) return std::nullopt;
    HeapCreep c;
    c.last = count - 1;
    c.from = c.last - (c.last / 2 / round) * round;
    c.grown = heapLive[static_cast<std::size_t>(c.last)] - heapLive[static_cast<std::size_t>(c.from)];
    c.allowance = noiseKb + kbPerRun * (c.last - c.from);
    return c;
}

inline bool inScene(const char* name) {
    TransitionManager* tm = TransitionManager::Instance();
    return SceneManager::getActiveScene().name() == name && !(tm && tm->isTransitioning());
}

// The active object at a path: a name, or a path below one ("Popup/Window/OkButton"); null when
// it is not there or switched off.
inline GameObject* activeAt(const std::string& path) {
    const std::size_t slash = path.find('/');
    GameObject* root = GameObject::find(path.substr(0, slash));
    if (!root) return nullptr;
    Transform* t = slash == std::string::npos ? root->transform() : root->transform()->find(path.substr(slash + 1));
    return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}

// Whether neither the object nor anything above it is being tweened (popped in, scaled, slid): a
// player taps a control once it stands still, as a press and its release must land on it.
inline bool standsStill(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (tween::Tweens::isTweening(t) || tween::Tweens::isTweening(t->gameObject())) return false;
    return true;
}

// The path of an object from its scene root, for failure messages.
inline std::string pathOf(const GameObject* object) {
    if (!object) return "<nothing>";
    std::string path = object->name();
    for (const Transform* t = object->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

// What a tap at that point lands on, topmost first; null when nothing of the screen is there.
inline GameObject* topmostAt(Vector2 point) {
    EventSystem* events = EventSystem::current();
    if (!events) return nullptr;
    PointerEventData data(events);
    data.position = point;
    std::vector<RaycastResult> hits;
    events->raycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

// The middle of a control on the screen, where a finger lands on it.
inline Vector2 screenCentreOf(GameObject* control) {
    auto* rect = dynamic_cast<RectTransform*>(control->transform());
    const Canvas* canvas = control->getComponentInParent<Canvas>();
    const Canvas* top = canvas ? canvas->rootCanvas() : nullptr;
    const Camera* camera = top && top->renderMode() != RenderMode::ScreenSpaceOverlay ? top->eventCamera() : nullptr;
    const Rect r = RectTransformUtility::screenRect(rect, camera);
    return Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

// Whether what a tap landed on is the control or a part of it.
inline bool landsOn(const GameObject* hit, const GameObject* control) {
    return hit && control && hit->transform()->isChildOf(control->transform());
}

// Whether a tap on the middle of the control would land on it (nothing covers it, such as a fade
// still running over the screen).
inline bool uncovered(GameObject* control) {
    if (!control || !dynamic_cast<RectTransform*>(control->transform())) return false;
    return landsOn(topmostAt(screenCentreOf(control)), control);
}

// A finger on the middle of a control of the screen, as a player taps it: it lands on whatever is
// on top there, so a control under a popup or off the screen is not pressed. A tap that would land
// on something else outside the control says so on the output, which tells a covered control
// from one that did not answer.
inline void tapOn(GameObject* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_NE(dynamic_cast<RectTransform*>(control->transform()), nullptr) << control->name() << " is no control of the screen";
    const Vector2 point = screenCentreOf(control);
    GameObject* hit = topmostAt(point);
    if (!landsOn(hit, control))
        std::fprintf(stderr, "tapOn: %s lies under %s at (%.0f, %.0f)\n", pathOf(control).c_str(), pathOf(hit).c_str(),
                     point.x, point.y);
    if (Input::touchSupported()) ScriptedInput::tap(point, 7);
    else ScriptedInput::click(point);
}
inline void tapOn(const std::string& path) {
    GameObject* control = activeAt(path);
    ASSERT_NE(control, nullptr) << path << " is not on screen";
    tapOn(control);
}

// A full-screen ad of the stand-in, when one shows: its seconds waited, its close button tapped.
inline void closeAdIfShown(const RunUntil& runUntil) {
    using AdSDK = platform::AdMediationSDK;
    if (!AdSDK::isAdShowing()) return;
    ASSERT_TRUE(runUntil([] { return AdSDK::canClose(); }, 10)) << "the ad offers its close button";
    ASSERT_NO_FATAL_FAILURE(tapOn(AdSDK::kCloseButtonName));
    ASSERT_TRUE(runUntil([] { return !AdSDK::isAdShowing(); }, 2)) << "the ad closes";
}

// From the menu's home panel: play, the galaxy map's chapter, the planet's details, its play; until
// the mission runs.
inline void playPlanetFromTheMap(int chapter, int planetNumber, const RunUntil& runUntil) {
    ASSERT_TRUE(runUntil([] { return activeAt("PlayButton") != nullptr; }, 3)) << "home shows play";
    ASSERT_NO_FATAL_FAILURE(tapOn("PlayButton"));
    GalaxyMapPanel* map = nullptr;
    ASSERT_TRUE(runUntil([&] {
        map = findObjectOfType<GalaxyMapPanel>();
        return map && map->gameObject()->activeInHierarchy() && map->ChaptersScrollView &&
               map->ChaptersScrollView->map(chapter);
    }, 3)) << "the campaign panel shows the map";
    PlanetUIHandler* planet = nullptr;
    ASSERT_TRUE(runUntil([&] {
        planet = map->ChaptersScrollView->map(chapter)->GetPlanetHandler(planetNumber);
        return planet && planet->gameObject()->activeInHierarchy() && planet->isMissionAvailable();
    }, 3)) << "planet " << planetNumber << " is open";
    ASSERT_NO_FATAL_FAILURE(tapOn(planet->PlanetSelectButton->gameObject()));
    PlanetDetailsPopup* popup = map->PlanetDetailsPopup.get();
    ASSERT_TRUE(runUntil([&] { return popup->gameObject()->activeInHierarchy() && popup->startMissionButton &&
                                      popup->startMissionButton->gameObject()->activeInHierarchy(); }, 3))
        << "the planet's details";
    ASSERT_EQ(popup->currentMissionNumber(), planetNumber);
    ASSERT_NO_FATAL_FAILURE(tapOn(popup->startMissionButton->gameObject()));
    ASSERT_TRUE(runUntil([] {
        LevelController* level = LevelController::Instance();
        return inScene(content::kGameScene) && level && level->gameRunning;
    }, 15)) << "the mission runs";
}

// A running mission won at once by the developer's command; the results screen (its banner tapped
// away), then Continue; returns the screen.
inline void winAtOnceToTheResults(const RunUntil& runUntil, ResultsScreenHandler** out = nullptr) {
    LevelController* level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    ResultsScreenHandler* results = level->resultsScreen.get();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(runUntil([&] { return results->successScreen && results->successScreen->activeInHierarchy(); }, 10))
        << "the success screen";
    ASSERT_TRUE(runUntil([&] { return results->totalDisplayedCoins() > 0; }, 8)) << "the mission's coins";
    if (out) *out = results;
}

// From the results screen's Continue through the mission's chest (tapped open, its cards dealt) and
// its Continue, to the menu standing again.
inline void throughTheChestToTheMenu(ResultsScreenHandler* results, const RunUntil& runUntil) {
    // The victory banner first goes on a tap.
    if (results->victoryPanel && results->victoryPanel->activeInHierarchy()) {
        ASSERT_NO_FATAL_FAILURE(tapOn(results->victoryPanel.get()));
        ASSERT_TRUE(runUntil([&] { return !results->victoryPanel->activeInHierarchy(); }, 6)) << "the banner goes";
    }
    ASSERT_TRUE(runUntil([&] { return results->continueButton && results->continueButton->gameObject()->activeInHierarchy() &&
                                      results->continueButton->interactable() &&
                                      standsStill(results->continueButton->gameObject()); }, 8));
    ASSERT_NO_FATAL_FAILURE(tapOn(results->continueButton->gameObject()));
    ChestOpeningPanelHandler* chest = results->chestOpeningPanel.get();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(runUntil([&] { return chest->TapToOpen && chest->TapToOpen->activeInHierarchy(); }, 3))
        << "continue opens the mission's chest";
    ASSERT_NO_FATAL_FAILURE(tapOn(chest->TapToOpen.get()));
    ASSERT_TRUE(runUntil([&] { return chest->resultShown() && chest->ContinueButton->gameObject()->activeInHierarchy(); }, 15))
        << "the cards are dealt";
    ASSERT_NO_FATAL_FAILURE(tapOn(chest->ContinueButton->gameObject()));
    ASSERT_TRUE(runUntil([] { return platform::AdMediationSDK::isAdShowing() || inScene(content::kMainMenuScene); }, 15));
    ASSERT_NO_FATAL_FAILURE(closeAdIfShown(runUntil));
    ASSERT_TRUE(runUntil([] { return inScene(content::kMainMenuScene); }, 15)) << "back in the menu";
}

} // namespace hm::game::scenario
