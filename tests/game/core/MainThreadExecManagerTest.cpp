/*
 * Checks a queue that lets code on other threads hand work to the main thread. Exec is static and
 * only stores the action; a manager component drains the queue when stepFrames runs an update, so
 * the tests queue first, step frames and then look at what ran. The queue is shared state outside
 * the manager object: it fills before a manager exists, but it is emptied when the manager is
 * destroyed. Order, a throwing action and a second manager are covered as well.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/MainThreadExecManager.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class MainThreadExec : public test::EngineFixture {
protected:
    MainThreadExecManager* makeManager() {
        return GameObject::create("MainThreadExecManager")->addComponent<MainThreadExecManager>();
    }
};

TEST_F(MainThreadExec, QueuedActionsRunInTheNextUpdateOldestFirstAndNestedOnesInTheSameFrame) {
    makeManager();
    std::vector<std::string> ran;
    MainThreadExecManager::Exec([&] { ran.push_back("a"); });
    MainThreadExecManager::Exec([&] {
        ran.push_back("b");
        // Queued while the drain is under way, so it lands behind c; the one stepped frame must
        // still run it.
        MainThreadExecManager::Exec([&] { ran.push_back("nested"); });
    });
    MainThreadExecManager::Exec([&] { ran.push_back("c"); });
    EXPECT_TRUE(ran.empty()) << "nothing runs at the call";
    stepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "nested"}));
    EXPECT_EQ(MainThreadExecManager::pendingCount(), 0u);
}

TEST_F(MainThreadExec, ActionsFromOtherThreadsAllRunOnTheMainThread) {
    makeManager();
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> produced{0};
    // Plain ints will do because the actions are expected to run on the main thread, which also
    // reads them; produced is atomic because four producers raise it.
    int offMain = 0;
    int ran = 0;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                MainThreadExecManager::Exec([&] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    ++ran;
                });
                ++produced;
            }
        });
    // The queue is drained frame by frame while the producers are still filling it.
    while (produced.load() < 1000) stepFrames(1);
    for (auto& p : producers) p.join();
    // Exec returns before produced is raised, so at 1000 (4 times 250) all actions are queued, but
    // some may have arrived after the last drain; one more frame runs those.
    stepFrames(1);
    EXPECT_EQ(ran, 1000);
    EXPECT_EQ(offMain, 0);
}

TEST_F(MainThreadExec, AThrowingActionIsLoggedAndTheQueueGoesOn) {
    makeManager();
    bool after = false;
    MainThreadExecManager::Exec([] { throw std::runtime_error("boom"); });
    MainThreadExecManager::Exec([&] { after = true; });
    stepFrames(1);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log->containsError("boom"));
}

TEST_F(MainThreadExec, TheFirstManagerStaysAcrossScenesAndLaterCopiesGo) {
    MainThreadExecManager* first = makeManager();
    SceneManager::registerScene("ExecOther", [](Scene) {
        GameObject::create("MainThreadExecManager")->addComponent<MainThreadExecManager>();
    });
    SceneManager::loadScene("ExecOther");
    stepFrames(1);
    EXPECT_EQ(MainThreadExecManager::Instance(), first);
    int ran = 0;
    MainThreadExecManager::Exec([&] { ++ran; });
    stepFrames(1);
    EXPECT_EQ(ran, 1) << "the action runs once, on the one manager";
}

TEST_F(MainThreadExec, ActionsQueuedBeforeAManagerExistsWaitForIt) {
    int ran = 0;
    MainThreadExecManager::Exec([&] { ++ran; });
    stepFrames(2);
    EXPECT_EQ(ran, 0);
    makeManager();
    stepFrames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadExec, ActionsLeftWhenTheManagerGoesAreDropped) {
    MainThreadExecManager* manager = makeManager();
    int ran = 0;
    MainThreadExecManager::Exec([&] { ++ran; });
    // The pending action goes with its manager, so the one made below starts with nothing to run.
    destroyImmediate(manager->gameObject());
    EXPECT_EQ(MainThreadExecManager::pendingCount(), 0u);
    EXPECT_TRUE(log->contains("dropped", LogType::Warning));
    makeManager();
    stepFrames(1);
    EXPECT_EQ(ran, 0);
}

} // namespace
} // namespace hm::game
