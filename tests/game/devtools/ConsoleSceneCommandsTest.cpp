/*
 * Types console lines and checks their effect on the running engine: camera offset, time scale,
 * frame rate, shadows, mesh merging, active objects, animations and memory checkers. The fixture
 * creates the core services first, then the ConsoleManager, and steps a frame before any line is
 * typed. Some tests call ConsoleManager's static functions directly, because the registry does not
 * hand back their return value. Engine settings that outlive a scene are put back in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/Profiler.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/time/Time.h"
#include "game/citymap/MeshCombine.h"
#include "game/core/CoreServices.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "game/devtools/MemoryChecker.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

void run(const std::string& line) { ConsoleCommandManager::CallConsoleCommand(line); }

class SceneCommands : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        createCoreServices();
        ConsoleManager::create();
        stepFrames(1);
    }
    // These values are static, so a scale of 2 or disabled shadows would otherwise carry over into
    // the next test. They are reset before the base class takes the engine down.
    void TearDown() override {
        Time::setTimeScale(1.0f);
        QualitySettings::resetForTests();
        Profiler::setTotalAllocatedMemoryOverride(-1);
        EngineFixture::TearDown();
    }
};

// The offset is the number times (-10, 12, -10): 2 gives (-20, 24, -20) and 0.5 gives (-5, 6, -5).
// A missing or unreadable number counts as 0 and puts the offset at zero.
TEST_F(SceneCommands, CamdistScalesTheFollowCamerasOffset) {
    auto* rig = GameObject::create("CameraFollowPlayer")->addComponent<VirtualCamera>();
    struct Case {
        const char* line;
        Vector3 offset;
    };
    for (Case c : {Case{"camdist 2", {-20, 24, -20}}, Case{"camdist", {0, 0, 0}}, Case{"camdist 0.5", {-5, 6, -5}},
                   Case{"camdist abc", {0, 0, 0}}}) {
        // Starting from ones shows that the command really wrote the offset; a line that did
        // nothing would leave them in place.
        rig->followOffset = Vector3(1, 1, 1);
        run(c.line);
        EXPECT_EQ(rig->followOffset, c.offset) << c.line;
    }
}

// Text that is no number counts as 0, so "timeScale abc" stops game time instead of being refused,
// and the next valid line starts it again.
TEST_F(SceneCommands, TimeScaleAndFpsTakeLenientNumbers) {
    struct Case {
        const char* line;
        float scale;
    };
    for (Case c : {Case{"timeScale 0.5", 0.5f}, Case{"timeScale abc", 0.0f}, Case{"timeScale 2", 2.0f}}) {
        run(c.line);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.scale) << c.line;
    }
    run("fps 45");
    EXPECT_EQ(Application::targetFrameRate(), 45);
    run("fps x");  // 0, which the engine reads as no target
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

TEST_F(SceneCommands, MergeTogglesOnABlankArgumentAndIsOnOnlyForOne) {
    // The flag is static and may start either way, so the toggle is checked against its starting
    // value.
    const bool start = MeshCombine::MergingEnabled;
    run("merge");
    EXPECT_EQ(MeshCombine::MergingEnabled, !start);
    run("merge");
    EXPECT_EQ(MeshCombine::MergingEnabled, start);
    run("merge 1");
    EXPECT_TRUE(MeshCombine::MergingEnabled);
    run("merge yes");
    EXPECT_FALSE(MeshCombine::MergingEnabled);
    // Put back by hand, as TearDown does not touch this flag.
    MeshCombine::MergingEnabled = start;
}

TEST_F(SceneCommands, ShadowsAreOnOnlyForOne) {
    struct Case {
        const char* line;
        ShadowQuality quality;
    };
    // Unlike "merge", a bare "shadows" does not toggle but turns them off. The second "shadows 1"
    // makes that visible, since shadows would already be off after "shadows 2".
    for (Case c : {Case{"shadows 1", ShadowQuality::All}, Case{"shadows 2", ShadowQuality::Disable},
                   Case{"shadows 1", ShadowQuality::All}, Case{"shadows", ShadowQuality::Disable}}) {
        run(c.line);
        EXPECT_EQ(QualitySettings::shadows(), c.quality) << c.line;
    }
}

// Cameras are chosen by number. The second command uses another number than the first, yet
// UICamera comes back, because the camera last turned off is tried before the numbered one.
// IngameUICamera was never turned off and stays active.
TEST_F(SceneCommands, TurningOnACameraPrefersTheOneLastTurnedOff) {
    GameObject* ui = GameObject::create("UICamera");
    ui->addComponent<Camera>();
    GameObject* ingame = GameObject::create("IngameUICamera");
    ingame->addComponent<Camera>();
    stepFrames(1);
    run("turnOffCamera 2");
    EXPECT_FALSE(ui->activeSelf());
    run("turnOnCamera 3");
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_TRUE(ingame->activeSelf());
    // A missing camera is reported, never thrown to the caller.
    log->clear();
    run("turnOffCamera 4");
    EXPECT_TRUE(log->containsError("Console Command ERROR - no camera on scene: "));
}

// Turning animations off remembers the components, and one of them is gone by the time they are
// turned on again. Each remembered entry therefore has to be checked for being alive before it is
// used.
TEST_F(SceneCommands, TurnOnAnimationsSkipsObjectsDestroyedSinceTheyWereTurnedOff) {
    auto* kept = GameObject::create("Kept")->addComponent<Animation>();
    GameObject* doomed = GameObject::create("Doomed");
    doomed->addComponent<Animation>();
    stepFrames(1);
    run("turnOffAnimations");
    EXPECT_FALSE(kept->enabled());
    destroy(doomed);
    // Gives the destruction a frame to take effect before the list is walked.
    stepFrames(1);
    run("turnOnAnimations");
    EXPECT_TRUE(kept->enabled());
    // The list is neither cleared nor pruned by turning animations on: the entry of the destroyed
    // object still counts.
    EXPECT_EQ(ConsoleManager::Instance()->animationsOfAllObjects.size(), 2u);
}

// The lookup by name sees only active objects, so "enable" cannot bring back what "disable" has
// just switched off. An unknown name has no effect on the crate and throws nothing.
TEST_F(SceneCommands, DisableAndEnableActOnTheFirstActiveObjectOfThatName) {
    GameObject* crate = GameObject::create("Crate");
    stepFrames(1);
    run("disable Crate");
    EXPECT_FALSE(crate->activeSelf());
    run("disable NoSuchThing");
    run("enable Crate");  // an inactive object is not found
    EXPECT_FALSE(crate->activeSelf());
}

// The path is judged by where it ends up, not by its text: "saves/old/.." stays inside the data
// folder and is listed, while "saves/../.." climbs above it and is refused. An empty path means
// the data folder itself.
TEST_F(SceneCommands, DirListsOnlyFoldersInsideTheDataFolder) {
    const std::string data = Application::dataFolderPath();
    ASSERT_TRUE(Files::createDirs(Files::join(data, "saves/old")));
    ASSERT_TRUE(Files::writeText(Files::join(data, "saves/b.json"), "{}"));
    ASSERT_TRUE(Files::writeText(Files::join(data, "saves/a.json"), "{}"));

    const auto listed = ConsoleManager::dir("saves");
    ASSERT_TRUE(listed.has_value());
    // Entries come sorted by name, although b.json was written first, and folders carry a trailing
    // slash.
    EXPECT_EQ(*listed, (std::vector<std::string>{"a.json", "b.json", "old/"}));
    EXPECT_TRUE(ConsoleManager::dir("").has_value());
    EXPECT_TRUE(ConsoleManager::dir("saves/old/..").has_value());

    // Covers climbing out, absolute paths, a folder that does not exist and a plain file. Each
    // gives an empty result and exactly one error line.
    for (const char* outside : {"..", "../", "saves/../..", "/etc", "/", "no-such-folder", "saves/a.json"}) {
        log->clear();
        EXPECT_FALSE(ConsoleManager::dir(outside).has_value()) << outside;
        EXPECT_EQ(log->count(LogType::Error), 1u) << outside;
    }
    // Through the registry a refused path is only logged.
    run("dir ../..");
}

// 3 * 1048576 + 524288 bytes are three and a half times 1048576, hence 3.5. The figure is both
// returned and logged, and it is logged as an error.
TEST_F(SceneCommands, MemorycheckLogsTheMemoryInMebibytes) {
    Profiler::setTotalAllocatedMemoryOverride(3 * 1048576 + 524288);
    log->clear();
    EXPECT_FLOAT_EQ(ConsoleManager::memorycheck(), 3.5f);
    EXPECT_TRUE(log->containsError("3.5"));
}

// The command does not look for an existing checker, so typing it twice leaves two.
TEST_F(SceneCommands, EachMemchkSpawnsAnotherChecker) {
    run("memchk");
    run("memchk");
    stepFrames(1);
    EXPECT_EQ(findObjectsOfType<MemoryChecker>().size(), 2u);
}

} // namespace
} // namespace hm::game
