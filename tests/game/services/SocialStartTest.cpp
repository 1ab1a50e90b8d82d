/*
 * Starts the social manager and checks two things: that the network's initialised notification is
 * raised exactly once, and that only one manager remains. The notification and its flag belong to
 * the process and not to an object, so they are reset before each run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/services/FBManager.h"
#include "game/services/SocialManager.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class SocialStart : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
    }
};

TEST_F(SocialStart, InitRaisesTheInitialisedNotificationOnceWhateverTheProfileSays) {
    for (bool refusesAutoSignIn : {false, true}) {
        SCOPED_TRACE(refusesAutoSignIn);
        // The flag from the first round would otherwise keep the second from raising anything.
        FBManager::resetProcessState();
        GameData* gd = test::flow::coreServices();
        gd->getPlayerData()->DoNotAutomaticallyAuthGooglePlay = refusesAutoSignIn;
        auto* social = GameObject::create("SocialManager")->addComponent<SocialManager>();
        int raised = 0;
        // Added before Init, so that an answer given within the call is counted too.
        FBManager::OnFBSDKInitialized.add([&] { ++raised; });
        social->Init();
        // A repeated Init must not raise the notification again.
        social->Init();
        // The social network may answer a little later; it answers once.
        for (int i = 0; i < 100 && raised == 0; ++i) stepFrames(1);
        // The wait ends at the first notification; these frames give a second one time to show
        // itself.
        stepFrames(20);
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(FBManager::fbSDKInitializedEventRaised);
        EXPECT_TRUE(FBManager::IsInitialized());
        // Left alive, it would turn the next round's manager into a later copy.
        destroyImmediate(social->gameObject());
    }
}

TEST_F(SocialStart, TheFirstManagerStaysAndALaterOneRemovesItselfOnly) {
    auto* first = GameObject::create("SocialManager")->addComponent<SocialManager>();
    SceneManager::registerScene("SocialSecond", [](Scene) {
        GameObject::create("SecondSocial")->addComponent<SocialManager>();
    });
    SceneManager::loadScene("SocialSecond");
    stepFrames(1);
    EXPECT_EQ(SocialManager::Instance(), first);
    GameObject* secondObject = GameObject::find("SecondSocial");
    ASSERT_NE(secondObject, nullptr) << "the later copy's object stays";
    // Only the component removes itself, so other components on that object would stay.
    EXPECT_EQ(secondObject->getComponent<SocialManager>(), nullptr);
}

} // namespace
} // namespace hm::game
