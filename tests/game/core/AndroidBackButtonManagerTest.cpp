/*
 * Tests the stack of back-key actions that popups push and pop. Setting a real callback pushes it,
 * setting an empty one pops, and after each step the top of the stack has to be the action held by
 * GameData. The tests press the key through GameData, not through the manager, so they see what a
 * player would get.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/GameData.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class BackButtonStack : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        gd = test::flow::coreServices();
        manager = GameObject::create("AndroidBackButtonManager")->addComponent<AndroidBackButtonManager>();
    }
    Callback<> recorder(const std::string& name) {
        return Callback<>([this, name] { pressed.push_back(name); });
    }
    // What the back key does now, as the popups and the menu run it.
    std::string pressBack() {
        // Cleared first, so the answer reflects this press alone. "none" means that no action was
        // set, "nothing" that one ran without being a recorder.
        pressed.clear();
        if (!gd->executeAndroidBackButtonAction()) return "none";
        return pressed.empty() ? "nothing" : pressed.back();
    }

    GameData* gd = nullptr;
    AndroidBackButtonManager* manager = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(BackButtonStack, TheTopIsTheBackKeyActionAndClosingTheUpperPopupRestoresTheLowerOne) {
    manager->SetAndroidBackButton(recorder("lower"));
    manager->SetAndroidBackButton(recorder("upper"));
    EXPECT_EQ(pressBack(), "upper");
    // An empty callback stands for a closing popup: it removes "upper" and puts "lower" back as
    // the action.
    manager->SetAndroidBackButton(Callback<>());
    EXPECT_EQ(pressBack(), "lower");
    manager->SetAndroidBackButton(Callback<>());
    EXPECT_EQ(pressBack(), "none");
    EXPECT_TRUE(manager->AndroidBackButtonQue.empty());
}

TEST_F(BackButtonStack, PoppingAnEmptyStackLeavesItEmptyAndClearsTheAction) {
    // Put into GameData directly, past the stack, so the pop has an action to clear although the
    // stack holds nothing.
    gd->setAndroidBackButtonAction(recorder("stale"));
    manager->SetAndroidBackButton(Callback<>());
    EXPECT_TRUE(manager->AndroidBackButtonQue.empty());
    EXPECT_EQ(pressBack(), "none");
}

TEST_F(BackButtonStack, EverySceneLoadAdditiveOnesIncludedEmptiesTheStack) {
    SceneManager::registerScene("BackStackOther", [](Scene) {});
    // The manager is still used after the single load, so it has to outlive the scene it was
    // created in.
    for (LoadSceneMode mode : {LoadSceneMode::Additive, LoadSceneMode::Single}) {
        manager->SetAndroidBackButton(recorder("a"));
        manager->SetAndroidBackButton(recorder("b"));
        SceneManager::loadScene("BackStackOther", mode);
        stepFrames(1);
        EXPECT_TRUE(manager->AndroidBackButtonQue.empty()) << static_cast<int>(mode);
        EXPECT_EQ(pressBack(), "none");
    }
}

TEST_F(BackButtonStack, ClearEmptiesEverything) {
    manager->SetAndroidBackButton(recorder("a"));
    manager->SetAndroidBackButton(recorder("b"));
    manager->ClearAndroidBackButton();
    EXPECT_TRUE(manager->AndroidBackButtonQue.empty());
    EXPECT_EQ(pressBack(), "none");
}

} // namespace
} // namespace hm::game
