#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "content/scenes/Scenes.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "game/backend/QUORManager.h"
#include "game/backend/internal/NativeLibrary.h"
#include "engine/core/SceneManager.h"
#include "game/core/TransitionManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/services/FBManager.h"
#include "platform/store/InAppStore.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/scenarios/ScenarioSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::scenario {

// The game's own start-up on a fixed frame clock, from the loading scene on: a touch device with
// enough memory, primitives made as the game makes them, the embedded back end started a second
// after the social start-up when the manager has not started by itself.
class ScenarioFixture : public test::EngineFixture {
protected:
    static constexpr float kFrame = 0.02f;
    float frameTime() const override { return kFrame; }

    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        cleanLibrary();
        startProcess();
    }
    // The player quits and starts again: a new process on the same device (the same data folder),
    // with nothing loaded yet.
    void restartGame() {
        ScriptedInput::clear();
        engine.reset();
        cleanLibrary();
        test::flow::resetProcessState();
        platform::InAppStore::resetForTests();
        Engine::Options opts;
        opts.fixedFrameTime = true;
        opts.frameTime = frameTime();
        opts.headless = true;
        engine = std::make_unique<Engine>(opts);
        fbRaisedAt.reset();
        emulatedStart = false;
        startProcess();
    }
    void TearDown() override {
        ScriptedInput::clear();
        engine.reset();
        cleanLibrary();
        EngineFixture::TearDown();
    }
    void startProcess() {
        SystemInfo::setSystemMemorySize(4096);
        ScriptedInput::setTouchSupported(true);
        engine->service<RenderSystem>();
        Physics::installPrimitiveColliders();
        content::registerScenes();
        FBManager::OnFBSDKInitialized.add([this] { fbRaisedAt = Time::timeAsDouble(); });
    }
    static void cleanLibrary() {
        if (internal::NativeLibrary::isLoaded()) QUOR_NATIVE(CleanUp)();
    }

    void frame() {
        stepFrames(1);
        if (!emulatedStart && fbRaisedAt && !QUORManager::IsInitialized && Time::timeAsDouble() - *fbRaisedAt > 1.0) {
            emulatedStart = true;
            emulateBackEndStartUp();
        }
    }
    // Frames until `done` holds, for at most `seconds` of game time; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameTime()) + 1; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // A fresh install's start: the loading scene, its consent popup accepted, straight into the
    // first mission, until the mission scene stands with no transition running.
    void startFreshIntoFirstMission() {
        SceneManager::loadScene(content::kLoadingScene);
        ASSERT_TRUE(runUntil([] { return findObjectOfType<PopupHandlerGDPR>(true) &&
                                         findObjectOfType<PopupHandlerGDPR>(true)->PopupHandler->IsOpened(); },
                             10));
        findObjectOfType<PopupHandlerGDPR>(true)->PopupHandler->OkButton->click();
        ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kGameScene && !transitioning(); },
                             5));
    }
    static bool transitioning() {
        TransitionManager* tm = TransitionManager::Instance();
        return tm && tm->isTransitioning();
    }

    std::optional<double> fbRaisedAt;
    bool emulatedStart = false;
};

} // namespace hm::game::scenario
