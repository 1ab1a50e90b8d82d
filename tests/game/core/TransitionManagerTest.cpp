/*
 * Runs scene changes through the TransitionManager frame by frame and checks what the player would
 * see and hear. A boot scene creates the manager with its fade image, and the fixture records
 * scene loads and unloads as text so that their order can be compared. A full transition darkens
 * the image and lowers the volume, runs the faded actions, swaps scenes by way of an empty buffer
 * scene, then fades out and runs the after-load actions. isTransitioning() turns false when the
 * fade-out starts, not when it ends, so the tests watch the image and the progress time too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/TransitionManager.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// What a frame of a transition looked like from outside.
struct FrameView {
    int frame;
    bool transitioning;
    bool imageShown;
    // -1 stands for a missing image, a value no real colour has here.
    float alpha;
    float volume;
};

class Transitions : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        AudioListener::setVolume(1);
        // The name is copied into a std::string that the lambda captures by value, because the
        // builder runs later, when the scene is loaded, and the loop variable is gone by then.
        for (const char* name : {"MainMenu", "Game", "EmptyTransitionScene"}) {
            std::string scene = name;
            SceneManager::registerScene(scene, [scene](Scene) { GameObject::create(scene + "Marker"); });
        }
        SceneManager::registerScene("TransitionBoot", [](Scene) {
            test::flow::coreServices();
            GameObject::create("AndroidBackButtonManager")->addComponent<AndroidBackButtonManager>();
            GameObject* go = GameObject::create("TransitionManager");
            auto* manager = go->addComponent<TransitionManager>();
            Transform* canvas = content::ui::canvas("TransitionCanvas", 1000, go->transform());
            RectTransform* fade = content::ui::stretch("FadeImage", canvas);
            manager->fadeImage = content::ui::panel(fade, Color(0, 0, 0, 1));
            // The image starts hidden, so a test that sees it active knows that a transition or
            // the black screen switched it on.
            fade->gameObject()->setActive(false);
        });
        SceneManager::sceneLoaded().add([this](Scene s, LoadSceneMode mode) {
            events.push_back("load " + s.name() + (mode == LoadSceneMode::Additive ? " additive" : " single"));
        });
        SceneManager::sceneUnloaded().add([this](Scene s) { events.push_back("unload " + s.name()); });
        SceneManager::loadScene("TransitionBoot");
        // The boot scene's objects are looked up after one frame has passed since the load was
        // requested.
        stepFrames(1);
        tm = TransitionManager::Instance();
        ASSERT_NE(tm, nullptr);
        gd = GameData::Instance();
        ASSERT_NE(gd, nullptr);
    }

    // The player has finished the first mission: "MainMenu" is no longer replaced by "Game".
    void veteranPlayer() { gd->getPlayerData()->highestCompletedLevelIndex = 0; }

    // The scene the loading flow leaves into directly.
    void startIn(const std::string& scene) {
        SceneManager::loadScene(scene);
        stepFrames(1);
        // The scene was loaded without the manager, so its record of the current scene is set by
        // hand. Clearing the events then leaves just those of the transition under test.
        tm->activeScene = scene;
        events.clear();
    }

    FrameView view() const {
        Image* image = tm->fadeImage.get();
        return {Time::frameCount(), tm->isTransitioning(), image && image->gameObject()->activeInHierarchy(),
                image ? image->color().a : -1.0f, AudioListener::volume()};
    }

    // Steps until the transition and its fade-out are over; every frame's view is kept.
    std::vector<FrameView> runTransition(int maxFrames = 400) {
        std::vector<FrameView> frames;
        for (int i = 0; i < maxFrames; ++i) {
            stepFrames(1);
            frames.push_back(view());
            // The manager stops transitioning as soon as the fade-out begins, so the end also
            // needs the progress time to reach transitionTime and the image to be hidden. The test
            // on i keeps at least four frames, which stops the loop from ending before a
            // transition has got under way. If the conditions are not met, the loop gives up after
            // maxFrames, and the caller's checks have to notice.
            if (!tm->isTransitioning() && tm->getTransitionProgressTime() >= tm->transitionTime &&
                !frames.back().imageShown && i > 2)
                break;
        }
        return frames;
    }

    TransitionManager* tm = nullptr;
    GameData* gd = nullptr;
    std::vector<std::string> events;
};

TEST_F(Transitions, AFullTransitionFadesOverRealTimeAndPassesThroughTheBufferScene) {
    veteranPlayer();
    startIn("MainMenu");
    Time::setTimeScale(0);  // a paused game still changes scenes
    int fadedAt = -1;
    int afterLoadAt = -1;
    // Starts as true so that the check below also fails if the faded action does not run at all.
    bool bufferLoadedWhenFaded = true;
    tm->ActionsToPerformWhenSceneIsFaded.add([&] {
        fadedAt = Time::frameCount();
        bufferLoadedWhenFaded = SceneManager::getSceneByName("EmptyTransitionScene").isLoaded();
    });
    tm->ActionsToPerformAfterNextSceneLoad.add([&] { afterLoadAt = Time::frameCount(); });

    tm->transitionTo("Game");
    EXPECT_TRUE(tm->isTransitioning());
    std::vector<FrameView> frames = runTransition();

    // Both unloads come after an additive load, so at no point in this order is there no scene
    // loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"load EmptyTransitionScene additive", "unload MainMenu",
                                                 "load Game additive", "unload EmptyTransitionScene"}));
    EXPECT_EQ(SceneManager::getActiveScene().name(), "Game");
    EXPECT_EQ(tm->activeScene, "Game");
    EXPECT_FALSE(bufferLoadedWhenFaded) << "the faded actions run before the buffer scene loads";

    // Fade-in: the image shows and darkens while the volume falls, together.
    float lastAlpha = -1;
    bool reachedBlack = false;
    int finishedAt = -1;
    // The frames split into those before the fade-out, where alpha may rise or hold but not fall,
    // and the rest. Volume mirrors alpha: at alpha 0.25 it is 0.75. The first frame that is no
    // longer transitioning is kept as finishedAt.
    for (const FrameView& f : frames) {
        if (f.transitioning) {
            EXPECT_TRUE(f.imageShown);
            EXPECT_GE(f.alpha, lastAlpha);
            EXPECT_NEAR(f.volume, 1.0f - f.alpha, 1e-4f);
            lastAlpha = f.alpha;
            reachedBlack = reachedBlack || f.alpha >= 1.0f;
        } else if (finishedAt < 0) {
            finishedAt = f.frame;
        }
    }
    EXPECT_TRUE(reachedBlack);
    ASSERT_GT(fadedAt, 0);
    ASSERT_GT(finishedAt, fadedAt);
    EXPECT_EQ(afterLoadAt, finishedAt + 1) << "the after-load actions run one frame after the fade-out starts";
    // Fade-out: lighter every frame, the volume back up, the image hidden at the end.
    EXPECT_FALSE(frames.back().imageShown);
    EXPECT_FLOAT_EQ(frames.back().volume, 1.0f);
    EXPECT_FLOAT_EQ(frames.back().alpha, 0.0f);
    // The fades ran with time scale 0, and the transition leaves the scale as it found it.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(Transitions, ASecondRequestDuringATransitionIsIgnoredWithItsSideEffects) {
    veteranPlayer();
    startIn("Game");
    // An accepted request for "Game" sets this count to 0, while one for "MainMenu" leaves it. A 3
    // that survives both calls therefore proves that the second was dropped before its side
    // effects.
    SpawnerUtils::EnemiesSpawnedCount = 3;
    tm->transitionTo("MainMenu");
    stepFrames(2);
    BackFromGameplayInterstitial::RequestShow = false;
    tm->transitionTo("Game");
    EXPECT_EQ(tm->getNextScene(), "MainMenu");
    EXPECT_EQ(SpawnerUtils::EnemiesSpawnedCount, 3) << "the ignored request clears nothing";
    EXPECT_TRUE(log->contains("ignored", LogType::Warning));
    runTransition();
    EXPECT_EQ(SceneManager::getActiveScene().name(), "MainMenu");
}

TEST_F(Transitions, TheMenuOfAPlayerWithNothingDoneIsTheFirstMission) {
    startIn("Game");
    // veteranPlayer() was not called, so the requested menu is replaced when the request is made,
    // before any frame passes.
    tm->transitionTo("MainMenu");
    EXPECT_EQ(tm->getNextScene(), "Game");
    EXPECT_FALSE(BackFromGameplayInterstitial::RequestShow) << "the way back leads into the mission again";
    runTransition();
    EXPECT_EQ(SceneManager::getActiveScene().name(), "Game");
}

TEST_F(Transitions, CrossingBetweenMissionAndMenuRequestsTheInterstitialAndTheUpload) {
    veteranPlayer();
    startIn("Game");
    tm->transitionTo("MainMenu");
    EXPECT_TRUE(BackFromGameplayInterstitial::RequestShow);
    // Without a social login the upload is not asked for.
    EXPECT_FALSE(log->contains("SyncProfile", LogType::Log));
    runTransition();

    // Cleared by hand because the way to the menu has set it; the check below then tells whether
    // the way into the mission sets it again.
    BackFromGameplayInterstitial::RequestShow = false;
    // The handler does nothing; it is there so that the list is not empty before the transition
    // clears it.
    SpawnerUtils::EnemySpawned.add([](GameObject*) {});
    SpawnerUtils::EnemiesSpawnedCount = 12;
    tm->transitionTo("Game");
    EXPECT_FALSE(BackFromGameplayInterstitial::RequestShow);
    EXPECT_TRUE(SpawnerUtils::EnemySpawned.empty()) << "one mission's subscriptions end with it";
    EXPECT_EQ(SpawnerUtils::EnemiesSpawnedCount, 0);
}

TEST_F(Transitions, FirstTimeModeSkipsTheFadeAndTheBufferButRunsTheAfterLoadActions) {
    bool faded = false;
    bool afterLoad = false;
    tm->ActionsToPerformWhenSceneIsFaded.add([&] { faded = true; });
    tm->ActionsToPerformAfterNextSceneLoad.add([&] { afterLoad = true; });
    // This test skips startIn() and leaves directly from the boot scene, so the events of the boot
    // load are removed here.
    events.clear();
    tm->SetFirstTimeSceneLoading();
    tm->transitionTo("Game");
    std::vector<FrameView> frames = runTransition();

    for (const FrameView& f : frames) EXPECT_FALSE(f.imageShown) << "frame " << f.frame;
    for (const std::string& e : events) EXPECT_EQ(e.find("EmptyTransitionScene"), std::string::npos) << e;
    EXPECT_EQ(SceneManager::getActiveScene().name(), "Game");
    // The boot scene is unloaded, yet tm is still used below: the manager outlives the scene that
    // created it.
    EXPECT_EQ(SceneManager::getSceneByName("TransitionBoot").isLoaded(), false);
    EXPECT_FALSE(faded);
    EXPECT_TRUE(afterLoad);
    EXPECT_FALSE(tm->isFirstTimeSceneLoading()) << "the mode lasts one transition";
    // The volume still ramps up from silence.
    std::vector<float> volumes;
    // Takes the frames from the start of the ramp onwards. The first must still be quiet, and no
    // later one may be lower than the one before.
    for (const FrameView& f : frames)
        if (!f.transitioning) volumes.push_back(f.volume);
    ASSERT_GE(volumes.size(), 3u);
    EXPECT_LT(volumes.front(), 0.5f);
    for (size_t i = 1; i < volumes.size(); ++i) EXPECT_GE(volumes[i], volumes[i - 1]);
    EXPECT_FLOAT_EQ(volumes.back(), 1.0f);

    // The faded action waits for the next full transition.
    veteranPlayer();
    tm->transitionTo("MainMenu");
    runTransition();
    EXPECT_TRUE(faded);
}

TEST_F(Transitions, AnActionAddedAfterItsPointRunsInTheNextTransition) {
    veteranPlayer();
    startIn("MainMenu");
    int runs = 0;
    tm->transitionTo("Game");
    while (!SceneManager::getSceneByName("EmptyTransitionScene").isLoaded()) stepFrames(1);
    // The faded actions run before the buffer scene loads, so with that scene present their turn
    // has passed. The action stays queued: the count is 0 after this transition, 1 after the next
    // and still 1 after the third.
    tm->ActionsToPerformWhenSceneIsFaded.add([&] { ++runs; });
    runTransition();
    EXPECT_EQ(runs, 0);
    tm->transitionTo("MainMenu");
    runTransition();
    EXPECT_EQ(runs, 1);
    tm->transitionTo("Game");
    runTransition();
    EXPECT_EQ(runs, 1) << "each action runs once";
}

TEST_F(Transitions, AThrowingActionIsLoggedAndTheTransitionFinishes) {
    veteranPlayer();
    startIn("MainMenu");
    // The exception must be caught where the action is called; if it escaped, the scene swap and
    // the fade-out after it would not happen.
    tm->ActionsToPerformWhenSceneIsFaded.add([] { throw std::runtime_error("faded boom"); });
    tm->transitionTo("Game");
    runTransition();
    EXPECT_TRUE(log->containsError("faded boom"));
    EXPECT_EQ(SceneManager::getActiveScene().name(), "Game");
    EXPECT_FALSE(tm->fadeImage->gameObject()->activeSelf());
}

TEST_F(Transitions, AnUnknownSceneIsRefusedBeforeAnythingFades) {
    // The scene is loaded directly, so "MainMenu" opens even for a player with nothing done; the
    // replacement by "Game" belongs to transitionTo().
    startIn("MainMenu");
    tm->transitionTo("NoSuchScene");
    EXPECT_FALSE(tm->isTransitioning());
    EXPECT_TRUE(log->containsError("NoSuchScene"));
    // A few frames pass so that a fade started in spite of the refusal would have time to show the
    // image.
    stepFrames(5);
    EXPECT_FALSE(tm->fadeImage->gameObject()->activeSelf());
    EXPECT_EQ(SceneManager::getActiveScene().name(), "MainMenu");
}

TEST_F(Transitions, ANewTransitionDuringTheFadeOutIsAcceptedAndTakesOver) {
    veteranPlayer();
    startIn("MainMenu");
    tm->transitionTo("Game");
    while (tm->isTransitioning()) stepFrames(1);
    EXPECT_GT(tm->fadeImage->color().a, 0.5f) << "still fading out";
    tm->transitionTo("MainMenu");
    EXPECT_TRUE(tm->isTransitioning());
    // The second transition starts from a half-finished fade-out. The end state shows that the two
    // do not leave the image visible or the volume lowered.
    std::vector<FrameView> frames = runTransition();
    EXPECT_EQ(SceneManager::getActiveScene().name(), "MainMenu");
    EXPECT_FALSE(frames.back().imageShown);
    EXPECT_FLOAT_EQ(frames.back().volume, 1.0f);
}

TEST_F(Transitions, EveryActiveSceneChangeReportsTheUsedTextIds) {
    veteranPlayer();
    startIn("MainMenu");
    Localizer::text("OK");
    // Makes sure that there is something to clear, since the final check would otherwise pass
    // without any work done.
    ASSERT_FALSE(Localizer::Instance()->usedIds().empty());
    tm->transitionTo("Game");
    runTransition();
    EXPECT_TRUE(Localizer::Instance()->usedIds().empty());
}

TEST_F(Transitions, TheBackKeyStackIsEmptiedByTheLoadsOfATransition) {
    veteranPlayer();
    startIn("MainMenu");
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(Callback<>([] {}));
    tm->transitionTo("Game");
    while (!SceneManager::getSceneByName("EmptyTransitionScene").isLoaded()) stepFrames(1);
    // The stack is already empty halfway through the transition, before "Game" has loaded.
    EXPECT_TRUE(AndroidBackButtonManager::Instance()->AndroidBackButtonQue.empty()) << "the buffer scene's load";
    runTransition();
    EXPECT_FALSE(static_cast<bool>(gd->getAndroidBackButton()));
}

TEST_F(Transitions, ABlackScreenStaysUpAfterTheFadeOutUntilSwitchedOff) {
    veteranPlayer();
    startIn("MainMenu");
    tm->setBlackScreen(true);
    tm->transitionTo("Game");
    // With the black screen on, the image stays visible and runTransition() cannot reach its
    // normal end, so the limit of 60 frames is what stops it.
    runTransition(60);
    EXPECT_TRUE(tm->fadeImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(tm->fadeImage->color().a, 1.0f);
    tm->setBlackScreen(false);
    // No frame is stepped in between: switching the black screen off hides the image at once.
    EXPECT_FALSE(tm->fadeImage->gameObject()->activeSelf());
}

TEST_F(Transitions, ALaterManagerDestroysItselfAndTheFirstStays) {
    SceneManager::registerScene("TransitionSecond", [](Scene) {
        GameObject::create("TransitionManager")->addComponent<TransitionManager>();
    });
    SceneManager::loadScene("TransitionSecond");
    stepFrames(1);
    // The second manager had one frame to start and remove itself. Instance() must still return
    // the pointer taken in SetUp(), or code holding the first manager would be cut off from the
    // one in use.
    EXPECT_EQ(TransitionManager::Instance(), tm);
    EXPECT_EQ(findObjectsOfType<TransitionManager>(true).size(), 1u);
}

} // namespace
} // namespace hm::game
