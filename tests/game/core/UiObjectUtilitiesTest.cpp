// Fades, timed ends, grid sizing, height keeping, deep searches and joinable routine groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FadeInOut.h"
#include "game/core/FadeOnEnable.h"
#include "game/core/GameObjectExtension.h"
#include "game/core/GridLayoutSizeAdjustor.h"
#include "game/core/JoinableGroup.h"
#include "game/core/KeepVerticalPosition.h"
#include "game/core/SafeAreaHelper.h"
#include "game/core/TimedDestroy.h"
#include "game/core/WaitAndDestroy.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class UiObjectUtilities : public test::EngineFixture {
protected:
    void TearDown() override {
        // Some tests pause the game by setting the scale to 0. Restoring it here works even when a
        // failed ASSERT leaves the test early.
        Time::setTimeScale(1);
        EngineFixture::TearDown();
    }
};

TEST_F(UiObjectUtilities, FadeThroughBlackRunsItsActionsAtTheRightFramesAndClears) {
    GameObject* go = GameObject::create("Fade");
    // Built while inactive, so that the image and its clear colour are in place before the fade
    // component becomes active.
    go->setActive(false);
    auto* image = go->addComponent<Image>();
    image->setColor(Color(0, 0, 0, 0));
    auto* fade = go->addComponent<FadeInOut>();
    go->setActive(true);
    stepFrames(30);  // the start-up fade-in clears the image
    ASSERT_FLOAT_EQ(image->color().a, 0.0f);

    int midFrame = -1, endFrame = -1, endCalls = 0;
    fade->Fade(0.5f, [&] { midFrame = Time::frameCount(); }, [&] {
        endFrame = Time::frameCount();
        ++endCalls;
        // The end action runs on the way back from black, when more than half of the darkness is
        // gone.
        EXPECT_LT(image->color().a, 0.5f);
    });
    // The flag is set by the call itself, before a frame passes, so the loop below can use it as
    // its condition from the start.
    EXPECT_TRUE(fade->fading);
    const int startFrame = Time::frameCount();
    int blackFrame = -1;
    // The limit of 200 frames keeps a fade that does not finish from hanging the test; the check
    // after the loop then reports it.
    for (int i = 0; i < 200 && fade->fading; ++i) {
        stepFrames(1);
        if (blackFrame < 0 && image->color().a >= 1.0f) blackFrame = Time::frameCount();
    }
    EXPECT_FALSE(fade->fading);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    // Half a second of 0.02 s frames to black, the mid action the frame after.
    EXPECT_NEAR(blackFrame - startFrame, 25, 1);
    EXPECT_EQ(midFrame, blackFrame + 1);
    EXPECT_EQ(endCalls, 1);
    EXPECT_GT(endFrame, midFrame + 2);
}

TEST_F(UiObjectUtilities, TwoFadesInOneFrameRunOneAfterTheOther) {
    GameObject* go = GameObject::create("Fade");
    auto* image = go->addComponent<Image>();
    image->setColor(Color(0, 0, 0, 0));
    auto* fade = go->addComponent<FadeInOut>();
    stepFrames(30);
    std::vector<std::string> order;
    fade->Fade(0.1f, [&] { order.push_back("mid1"); }, [&] { order.push_back("end1"); });
    // Requested while the first fade is still pending. It has to wait for that fade's end action;
    // the expected order would break if the two were interleaved or the first were replaced.
    fade->Fade(0.1f, [&] { order.push_back("mid2"); }, [&] { order.push_back("end2"); });
    for (int i = 0; i < 100 && order.size() < 4; ++i) stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"mid1", "end1", "mid2", "end2"}));
}

TEST_F(UiObjectUtilities, FadeOnEnableStaysOrFadesOutAfterItsTime) {
    // With 0 the object stays up, with 4 it goes away again. The checks fall at 1.0, 3.5 and 5.0
    // seconds: after the 0.5 second fade-in, shortly before the 4 seconds are over, and after the
    // fade-out.
    for (float disableAfter : {0.0f, 4.0f}) {
        GameObject* go = GameObject::create("Toast");
        go->setActive(false);
        auto* group = go->addComponent<CanvasGroup>();
        group->setAlpha(0.0f);
        auto* fade = go->addComponent<FadeOnEnable>();
        fade->FadeTime = 0.5f;
        fade->DisableAfter = disableAfter;
        go->setActive(true);
        stepSeconds(1.0f);
        EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        stepSeconds(2.5f);
        EXPECT_TRUE(go->activeSelf()) << disableAfter;
        stepSeconds(1.5f);
        if (disableAfter == 0.0f) {
            EXPECT_TRUE(go->activeSelf());
            EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        } else {
            EXPECT_FALSE(go->activeSelf());
            EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
        }
    }
}

TEST_F(UiObjectUtilities, WaitAndDestroyDisablesOnRealTimeWhilePausedAndRestartsWhenShown) {
    GameObject* go = GameObject::create("Pooled");
    go->setActive(false);
    auto* wait = go->addComponent<WaitAndDestroy>();
    wait->WaitTime = 0.5f;
    wait->DisableInsteadOfDestroy = true;
    go->setActive(true);
    Time::setTimeScale(0);
    // Time scale is 0, so the countdown has to use real time. 0.4 seconds is short of the 0.5
    // wait, and the next step brings it to 0.6.
    stepSeconds(0.4f);
    EXPECT_TRUE(go->activeSelf());
    stepSeconds(0.2f);
    EXPECT_FALSE(go->activeSelf());
    // Showing the object again starts a new full wait: it is still active after 0.3 seconds and
    // hidden after 0.6.
    go->setActive(true);
    stepSeconds(0.3f);
    EXPECT_TRUE(go->activeSelf());
    stepSeconds(0.3f);
    EXPECT_FALSE(go->activeSelf());

    Time::setTimeScale(1);
    // A Ref turns false once its object is destroyed, whereas a raw pointer could not be tested
    // afterwards.
    Ref<GameObject> destroyed = GameObject::create("Destroyed");
    destroyed->setActive(false);
    destroyed->addComponent<WaitAndDestroy>()->WaitTime = 0.1f;
    destroyed->setActive(true);
    stepSeconds(0.2f);
    EXPECT_FALSE(destroyed);
}

TEST_F(UiObjectUtilities, TimedDestroyHandsItsChildrenOverLastFirstThenGoes) {
    GameObject* keeper = GameObject::create("Keeper");
    Ref<GameObject> go = GameObject::create("Dying");
    go->transform()->setPosition(Vector3(10, 0, 0));
    std::vector<Transform*> kids;
    for (const char* name : {"A", "B", "C"}) {
        GameObject* child = GameObject::create(name, go->transform());
        // The parent stands at x = 10, so the child is at x = 11 in the world. After the handover
        // its local position must still be (1, 2, 3), which means that the local values are kept
        // and not the place in the world.
        child->transform()->setLocalPosition(Vector3(1, 2, 3));
        kids.push_back(child->transform());
    }
    auto* timed = go->addComponent<TimedDestroy>();
    timed->DestroyDelay = 0.5f;
    timed->TargetParent = keeper->transform();
    stepSeconds(0.4f);
    EXPECT_EQ(keeper->transform()->childCount(), 0);
    // Steps one frame at a time to stop at the very frame of the handover, because the emptied
    // object exists for just that frame more.
    for (int i = 0; i < 40 && keeper->transform()->childCount() == 0; ++i) stepFrames(1);
    ASSERT_EQ(keeper->transform()->childCount(), 3);
    // The children are taken from the end of the list, so C arrives first and A last.
    EXPECT_EQ(keeper->transform()->getChild(0), kids[2]);
    EXPECT_EQ(keeper->transform()->getChild(1), kids[1]);
    EXPECT_EQ(keeper->transform()->getChild(2), kids[0]);
    EXPECT_EQ(kids[0]->localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(go);
    stepFrames(1);
    EXPECT_FALSE(go);
}

TEST_F(UiObjectUtilities, GridCellsFillTheRectangle) {
    RectTransform* rect = RectTransform::create("Grid", nullptr);
    rect->setSizeDelta(Vector2(400, 600));
    auto* grid = rect->gameObject()->addComponent<GridLayoutGroup>();
    grid->spacing = Vector2(10, 10);
    auto* sizer = rect->gameObject()->addComponent<GridLayoutSizeAdjustor>();
    sizer->columns = 2;
    sizer->rows = 6;
    sizer->adjustableX = sizer->adjustableY = true;
    stepFrames(1);
    // An even split would give 400 / 2 = 200 by 600 / 6 = 100. With a spacing of 10, the expected
    // cell is 18 smaller than that in both directions.
    EXPECT_FLOAT_EQ(grid->cellSize.x, 182.0f);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 82.0f);
}

TEST_F(UiObjectUtilities, KeepVerticalPositionSnapsOnlyBeyondItsTolerance) {
    struct Case {
        float y;
        float expected;
    };
    // The tolerance lies between the first two cases: an offset of 0.00005 is left as it is, and
    // one of 0.001 is corrected to 2. The third case comes from below the target and from far
    // away.
    for (const Case& c : {Case{2.00005f, 2.00005f}, Case{2.001f, 2.0f}, Case{-3.0f, 2.0f}}) {
        GameObject* go = GameObject::create("Marker");
        go->transform()->setPosition(Vector3(1, c.y, 1));
        go->addComponent<KeepVerticalPosition>()->TargetYPosition = 2.0f;
        stepFrames(1);
        EXPECT_FLOAT_EQ(go->transform()->position().y, c.expected) << c.y;
        EXPECT_FLOAT_EQ(go->transform()->position().x, 1.0f);
    }
}

TEST_F(UiObjectUtilities, DeepSearchesMatchTheRootLooselyAndDescendantsExactly) {
    GameObject* root = GameObject::create("Root_Hand_L");
    GameObject* arm = GameObject::create("Arm", root->transform());
    GameObject* hand = GameObject::create("Hand_L", arm->transform());
    GameObject* finger = GameObject::create("Finger", hand->transform());

    EXPECT_EQ(GameObjectExtension::FindDeepChildContains(root->transform(), "Hand"), root->transform());
    // "Hand_L" below the arm contains the text, but a descendant has to match the whole name, and
    // the arm's own name does not contain it.
    EXPECT_EQ(GameObjectExtension::FindDeepChildContains(arm->transform(), "Hand"), nullptr);
    EXPECT_EQ(GameObjectExtension::FindDeepChild(root->transform(), "Hand"), nullptr);
    EXPECT_EQ(GameObjectExtension::FindDeepChild(root->transform(), "Finger"), finger->transform());
    // A path with a slash is found although "Hand_L" is not a direct child of the root.
    EXPECT_EQ(GameObjectExtension::FindDeepChild(root->transform(), "Hand_L/Finger"), finger->transform());
    EXPECT_EQ(GameObjectExtension::FindDeepChild(root->transform(), "Root_Hand_L"), root->transform());

    // The finger sits three levels down, so its layer shows that the call went through the whole
    // branch.
    GameObjectExtension::SetLayerRecursively(root, 26);
    EXPECT_EQ(finger->layer(), 26);
}

TEST_F(UiObjectUtilities, DeepSearchVisitsLaterChildrenFirst) {
    GameObject* root = GameObject::create("Root");
    GameObject* first = GameObject::create("First", root->transform());
    GameObject* second = GameObject::create("Second", root->transform());
    GameObject* inFirst = GameObject::create("Item", first->transform());
    GameObject* inSecond = GameObject::create("Item", second->transform());
    (void)inFirst;
    // Both items have the same name and depth, so the result depends on the order of the search
    // alone.
    EXPECT_EQ(GameObjectExtension::FindDeepChild(root->transform(), "Item"), inSecond->transform());
}

// An empty component, needed because coroutines are started on a behaviour.
class Host : public Behaviour {
    HM_COMPONENT(Host)
};

// Notes its own duration when it finishes, so the list shows the order of completion. The vector
// must outlive the coroutine, which holds just a pointer to it.
Coroutine waitFor(float seconds, std::vector<float>* done) {
    auto wait = waitForSeconds(seconds);
    co_await wait;
    done->push_back(seconds);
}

// The group is taken by value so that the coroutine keeps its own copy. With a reference, the
// temporary JoinableGroup() passed further down would be gone before the coroutine finished.
Coroutine joinThen(JoinableGroup group, bool* joined) {
    co_await group.Join();
    *joined = true;
}

TEST_F(UiObjectUtilities, JoinResumesOnceEveryRoutineOfTheGroupFinished) {
    auto* host = GameObject::create("Host")->addComponent<Host>();
    std::vector<float> done;
    std::vector<Coroutine> routines;
    routines.push_back(waitFor(0.3f, &done));
    routines.push_back(waitFor(0.1f, &done));
    JoinableGroup group = JoinableGroup::With(host, std::move(routines));
    // Both routines count as active before anyone joins and before a frame passes.
    EXPECT_EQ(group.numActive(), 2);
    bool joined = false;
    host->startCoroutine(joinThen(group, &joined));
    stepSeconds(0.2f);
    // After 0.2 seconds the 0.1 routine is done although it was added second, and the join still
    // waits for the 0.3 one. At 0.4 seconds both are over.
    EXPECT_EQ(done, std::vector<float>{0.1f});
    EXPECT_FALSE(joined);
    stepSeconds(0.2f);
    EXPECT_TRUE(joined);
    EXPECT_EQ(group.numActive(), 0);

    bool emptyJoined = false;
    // A group without routines has nothing to wait for, so joining it must finish and not hang.
    host->startCoroutine(joinThen(JoinableGroup(), &emptyJoined));
    stepFrames(1);
    EXPECT_TRUE(emptyJoined);
}

TEST_F(UiObjectUtilities, TheSafeAreaIsTheWholeScreen) {
    // Drops any cached area first, so that the IsCached check at the end reflects the calls made
    // in this test.
    SafeAreaHelper::ScreenHelper::Invalidate();
    EXPECT_FALSE(SafeAreaHelper::ScreenHelper::IsAnyAdjustmentNeeded());
    const Rect area = SafeAreaHelper::ScreenHelper::SafeArea();
    EXPECT_EQ(area.width, static_cast<float>(Screen::width()));
    EXPECT_EQ(area.height, static_cast<float>(Screen::height()));
    EXPECT_TRUE(SafeAreaHelper::ScreenHelper::IsCached);
}

} // namespace
} // namespace hm::game
