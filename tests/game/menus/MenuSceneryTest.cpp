// The 3D scenery behind the menu: a figure walking its waypoints, city-tile effects, costly
// effects by quality, billboards, the curved-world sink and the background on wide screens.
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/scenery/AdjustingMenuEffectsToPerformance.h"
#include "game/menus/scenery/BackgroundScaleToScreen.h"
#include "game/menus/scenery/Billboarder.h"
#include "game/menus/scenery/Map3DEffectsHandler.h"
#include "game/menus/scenery/SphericalAttenuateTransform.h"
#include "game/menus/scenery/UI3DAnimationHelper.h"
#include "game/mission/LevelController.h"
#include "game/services/QualityManager.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Runs small menu-scenery components in a bare engine scene and checks what they do to transforms,
// active flags and sizes. A test creates the objects, fills in the component's public fields, then
// steps time or frames and reads the result. The figure test depends on elapsed seconds, while the
// tests that use stepFrames need only a frame or two for the component to act. Quality level and
// screen size are global state, so the fixture resets them after a test.
class MenuScenery : public test::EngineFixture {
protected:
    void TearDown() override {
        // Both resets come before the base teardown. Without them, a quality level or a 1280-wide
        // screen set by one test would still hold in the next.
        QualityManager::resetForTests();
        Screen::resetForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(MenuScenery, AFigureWalksBetweenTwoWaypointsPausingAtEachEnd) {
    GameObject* a = GameObject::create("Waypoint0");
    GameObject* b = GameObject::create("Waypoint1");
    b->transform()->setPosition(Vector3(2, 0, 0));
    GameObject* figure = GameObject::create("Hero");
    auto* walker = GameObject::create("Walker")->addComponent<UI3DAnimationHelper>();
    walker->ObjectToMove = figure;
    // The waypoints are 2 units apart, so at speed 1 a leg takes 2 s. With the 2 s pause, the
    // figure arrives at about 2 s, turns back at 4 s, is home at 6 s and sets out again at 8 s.
    walker->speed = 1;
    walker->IdleTime = 2;
    walker->targetList = {a, b};
    // To the far end: two seconds of walking facing it.
    stepSeconds(1);
    EXPECT_NEAR(figure->transform()->position().x, 1, 0.03f);
    EXPECT_NEAR(figure->transform()->forward().x, 1, 1e-3f);
    // The extra 0.05 s takes the clock past the arrival at 2 s, so the position can be checked
    // closely, without the one-frame slack of the check halfway.
    stepSeconds(1.05f);
    EXPECT_NEAR(figure->transform()->position().x, 2, 1e-4f);
    EXPECT_TRUE(walker->Idle);
    EXPECT_TRUE(walker->moveBack);
    stepSeconds(1.5f);
    EXPECT_NEAR(figure->transform()->position().x, 2, 1e-4f) << "it pauses for its idle time";
    // The clock is now at about 5.05 s. The pause ended near 4 s, so the figure is about one unit
    // into its way back and faces -x.
    stepSeconds(1.5f);
    EXPECT_FALSE(walker->Idle);
    EXPECT_LT(figure->transform()->position().x, 2);
    EXPECT_NEAR(figure->transform()->forward().x, -1, 1e-3f);
    stepSeconds(1.5f);
    EXPECT_NEAR(figure->transform()->position().x, 0, 1e-4f);
    EXPECT_TRUE(walker->Idle);
    EXPECT_FALSE(walker->moveBack);
    EXPECT_EQ(walker->pos, 0);
    stepSeconds(2.5f);
    EXPECT_GT(figure->transform()->position().x, 0) << "and walks out again";
}

TEST_F(MenuScenery, ATileSwitchesOnTheEffectsNamedLikeItsOwnAndWarnsOfMissingOnes) {
    GameObject* flame = GameObject::create("FLAME");
    // Starts switched off, so finding it active later proves that Show turned it on.
    flame->setActive(false);
    auto* handler = GameObject::create("Tile")->addComponent<Map3DEffectsHandler>();
    handler->mapEffects = {flame};
    CityMapTileEffect fire, smoke;
    fire.effect = MapEffect::FLAME;
    smoke.effect = MapEffect::SMOKE;
    // The object for FLAME is found by its name. SMOKE has no object in mapEffects, which gives a
    // logged warning and does not keep FLAME from being shown.
    handler->Show({&fire, &smoke});
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_TRUE(log->contains("Effect SMOKE doesn't exist", LogType::Warning));
}

TEST_F(MenuScenery, CostlyMenuEffectsStayOffAtTheLowestQuality) {
    for (int quality : {0, 1, 2}) {
        // The level is set before the component exists, so it already applies when the component
        // first runs.
        QualityManager::SetQualitySettings(quality);
        GameObject* smoke = GameObject::create("Smoke");
        smoke->setActive(false);
        GameObject* sparks = GameObject::create("Sparks");
        sparks->setActive(false);
        auto* adjust = GameObject::create("Effects")->addComponent<AdjustingMenuEffectsToPerformance>();
        adjust->EffectsOnlyForHighPerformance = {smoke, sparks};
        stepFrames(1);
        EXPECT_EQ(smoke->activeSelf(), quality > 0) << quality;
        EXPECT_EQ(sparks->activeSelf(), quality > 0) << quality;
        // Switches this pass's component off, so it takes no part in the frames stepped at the
        // next quality level.
        adjust->gameObject()->setActive(false);
    }
}

TEST_F(MenuScenery, ABillboardTurnsWithItsCameraAndFindsTheMainCameraWhenNoneIsSet) {
    GameObject* camObject = GameObject::create("Main Camera");
    // The billboard is given no camera, so this tag is what lets it find one.
    camObject->setTag("MainCamera");
    camObject->addComponent<Camera>();
    camObject->transform()->setEulerAngles(Vector3(55, 30, 0));
    GameObject* sign = GameObject::create("Billboard");
    sign->addComponent<Billboarder>();
    stepFrames(2);
    // Compares the angle between the two rotations instead of Euler angles, because the same
    // rotation can be written in several ways, such as -20 and 340 degrees.
    EXPECT_TRUE(Quaternion::angle(sign->transform()->rotation(), camObject->transform()->rotation()) < 0.01f);
    camObject->transform()->setEulerAngles(Vector3(40, -20, 0));
    stepFrames(1);
    EXPECT_TRUE(Quaternion::angle(sign->transform()->rotation(), camObject->transform()->rotation()) < 0.01f);
}

TEST_F(MenuScenery, AnObjectSinksWithTheSquareOfItsDistanceFromTheHero) {
    // The drop is 180 * (distance / 225) squared, held at 180 from 225 on. Half the range, 112.5,
    // gives a quarter of the drop, 45, and 400 still gives 180.
    const std::pair<float, float> cases[] = {{0, 0}, {112.5f, 45}, {225, 180}, {400, 180}};
    for (auto [distance, lowered] : cases) EXPECT_FLOAT_EQ(SphericalAttenuateTransform::Lowering(distance), lowered);

    GameObject* hero = GameObject::create("Hero");
    auto* level = GameObject::create("LevelController")->addComponent<LevelController>();
    level->player = hero;
    GameObject* source = GameObject::create("Source");
    // Hero and source share height 10, so the distance between them is exactly 112.5 along x. The
    // expected height is then 10 - 45 = -35, with x unchanged.
    hero->transform()->setPosition(Vector3(0, 10, 0));
    source->transform()->setPosition(Vector3(112.5f, 10, 0));
    GameObject* shown = GameObject::create("Shown");
    auto* sink = GameObject::create("Sink")->addComponent<SphericalAttenuateTransform>();
    sink->sourceTransform = source->transform();
    sink->outputTransform = shown->transform();
    stepFrames(1);
    EXPECT_NEAR(shown->transform()->position().y, 10 - 45, 1e-3f);
    EXPECT_NEAR(shown->transform()->position().x, 112.5f, 1e-4f);
}

TEST_F(MenuScenery, TheBackgroundWidensOnlyOnScreensWiderThanTwoToOne) {
    // At height 720 the limit is a width of 1440. Exactly 2:1 keeps the laid-out 1000, 1512
    // (2.1:1) widens the background to the full screen, and 1280 (about 1.78:1) leaves it alone.
    const std::pair<int, float> cases[] = {{1440, 1000}, {1512, 1512}, {1280, 1000}};
    for (auto [width, expected] : cases) {
        Screen::setSize(width, 720);
        RectTransform* screen = RectTransform::create("Screen");
        screen->setSizeDelta(Vector2(static_cast<float>(width), 720));
        // Full height, its own width: the way the menu lays its background out.
        RectTransform* background = RectTransform::create("Background", screen);
        // Both x anchors sit at the centre, so sizeDelta.x is the width itself. The y anchors span
        // the parent, so a sizeDelta.y of 0 means the full 720.
        background->setAnchors(Vector2(0.5f, 0), Vector2(0.5f, 1));
        background->setSizeDelta(Vector2(1000, 0));
        background->gameObject()->addComponent<BackgroundScaleToScreen>();
        stepFrames(1);
        EXPECT_NEAR(background->sizeDelta().x, expected, 1e-2f) << width;
        EXPECT_NEAR(background->rect().height, 720, 1e-3f) << width;
        // Turns off the parent and with it the background, so the old component does not react to
        // the next screen size.
        screen->gameObject()->setActive(false);
    }
}

} // namespace
} // namespace hm::game
