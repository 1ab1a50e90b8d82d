// The two full-screen overlays that block input while an ad plays or the store answers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/menus/fades/AdFadeManager.h"
#include "game/menus/fades/FadeManager.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Shows and hides the overlays on small hand-built holders, steps time, and asks isShown() whether
// the cover is still up. Each manager is reached through a static Instance(), so the last test
// loads one scene twice to see which holder keeps that role. The timing tests concern the ad
// overlay, whose wait must run on real time, restart on a new Show and end on Hide.
class FadeOverlays : public test::EngineFixture {
protected:
    AdFadeManager* makeAdFade(const std::string& name = "AdFade") {
        GameObject* holder = GameObject::create(name);
        GameObject* fade = GameObject::create("Fade", holder->transform());
        // The overlay child starts inactive, so the cover is down until Show is called.
        fade->setActive(false);
        auto* manager = holder->addComponent<AdFadeManager>();
        manager->Fade = fade;
        return manager;
    }
    // Real time runs on while the game clock stands still, as during an ad.
    void realSeconds(float s) { stepSeconds(s); }
};

TEST_F(FadeOverlays, AShownAdOverlayHidesItselfAfterFiveSecondsOfRealTime) {
    AdFadeManager* ads = makeAdFade();
    ASSERT_EQ(AdFadeManager::Instance(), ads);
    // With the game clock at zero a wait in game time would never end, so hiding between 4.9 and
    // 5.1 s proves that real time is measured.
    Time::setTimeScale(0);
    ads->Show();
    realSeconds(4.9f);
    EXPECT_TRUE(ads->isShown());
    realSeconds(0.2f);
    EXPECT_FALSE(ads->isShown());
    // Time scale is global state. The checks above are EXPECTs, which do not leave the test early,
    // so this line runs even after a failure.
    Time::setTimeScale(1);
}

TEST_F(FadeOverlays, ASecondShowRestartsTheWaitAndHideCancelsIt) {
    AdFadeManager* ads = makeAdFade();
    ads->Show();
    realSeconds(3);
    ads->Show();
    // 3 + 2.5 = 5.5 s after the first Show but 2.5 s after the second; the next step brings the
    // second to 5.1 s.
    realSeconds(2.5f);
    EXPECT_TRUE(ads->isShown()) << "the second ad is still covered when the first wait would have ended";
    realSeconds(2.6f);
    EXPECT_FALSE(ads->isShown()) << "five seconds after the second show";

    ads->Show();
    realSeconds(1);
    ads->Hide();
    EXPECT_FALSE(ads->isShown());
    realSeconds(3);
    ads->Show();
    // 1 + 3 + 2.5 = 6.5 s after the Show that was hidden. Had its wait survived, it would have
    // fired one second into this new one.
    realSeconds(2.5f);
    EXPECT_TRUE(ads->isShown()) << "the cancelled wait does not cut the next ad short";
}

TEST_F(FadeOverlays, AHolderWithoutAnOverlayIgnoresShowAndHide) {
    GameObject* holder = GameObject::create("AdFade");
    auto* ads = holder->addComponent<AdFadeManager>();
    ads->Show();
    ads->Hide();
    EXPECT_FALSE(ads->isShown());
}

TEST_F(FadeOverlays, TheFirstHoldersSurviveSceneLoadsAndLaterCopiesGo) {
    // The builder runs on each load, so the second load makes a fresh pair of holders beside the
    // surviving ones.
    SceneManager::registerScene("FadeScene", [](Scene) {
        for (const char* name : {"AdFadeCanvas", "FadeCanvas"}) {
            GameObject* holder = GameObject::create(name);
            GameObject* fade = GameObject::create("Fade", holder->transform());
            fade->setActive(false);
            if (std::string(name) == "AdFadeCanvas") holder->addComponent<AdFadeManager>()->Fade = fade;
            else holder->addComponent<FadeManager>()->Fade = fade;
        }
    });
    SceneManager::loadScene("FadeScene");
    stepFrames(1);
    AdFadeManager* firstAds = AdFadeManager::Instance();
    FadeManager* firstFade = FadeManager::Instance();
    ASSERT_NE(firstAds, nullptr);
    ASSERT_NE(firstFade, nullptr);
    SceneManager::loadScene("FadeScene");
    // The extra frame gives the surplus copies time to be destroyed before the holders are
    // counted.
    stepFrames(2);
    EXPECT_EQ(AdFadeManager::Instance(), firstAds);
    EXPECT_EQ(FadeManager::Instance(), firstFade);
    int holders = 0;
    forEachObject([&](GameObject& go) { holders += go.getComponent<AdFadeManager>() ? 1 : 0; }, true);
    EXPECT_EQ(holders, 1);
}

} // namespace
} // namespace hm::game
