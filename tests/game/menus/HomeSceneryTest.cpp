// The home panel's living scenery as the real menu builds it: the filmed block behind the panels,
// the walking hero, the burning ruin by quality, the offer preview, the title labels and the
// characters panel's sliding skill selection.
#include <gtest/gtest.h>

#include "content/templates/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/menus/panels/MainMenuCharacterPanel.h"
#include "game/services/QualityManager.h"
#include "tests/game/menus/MainMenuStage.h"

namespace hm::game {
namespace {

using test_menu::MainMenuStage;

// Builds the real main menu through MainMenuStage and then finds its objects by name, so these
// tests depend on the names the menu gives its scenery. A test calls build() itself, which leaves
// room to choose a quality level first. After that it steps time and compares positions, active
// flags or the render counts of the cameras' target textures.
class HomeScenery : public MainMenuStage {
protected:
    void SetUp() override {
        MainMenuStage::SetUp();
        content::registerOfferTemplates();  // the offer models ship with the game's templates
    }
    void TearDown() override {
        // The quality level outlives a single menu, so it is put back here for whichever test runs
        // next.
        QualityManager::resetForTests();
        MainMenuStage::TearDown();
    }
    // The title test also relies on this lookup returning null for a hidden object.
    static GameObject* named(const std::string& name) { return GameObject::find(name); }
};

TEST_F(HomeScenery, TheBlockIsFilmedIntoTheBackgroundEveryFrame) {
    build();
    GameObject* background = named("SceneryBackground");
    ASSERT_NE(background, nullptr);
    auto* image = background->getComponent<RawImage>();
    Camera* camera = named("MenuSceneryCamera")->getComponent<Camera>();
    ASSERT_TRUE(camera->targetTexture());
    EXPECT_EQ(image->texture(), camera->targetTexture());
    EXPECT_EQ(background->transform()->getSiblingIndex(), 0) << "under every panel";
    const unsigned before = camera->targetTexture()->renderCount();
    stepFrames(3);
    // Exactly one render for each frame: a skipped frame or a second render in the same frame
    // would both break the sum.
    EXPECT_EQ(camera->targetTexture()->renderCount(), before + 3);
}

TEST_F(HomeScenery, TheHeroWalksHisWaypointsAndRestsAtTheEnd) {
    build();
    Transform* hero = named("MenuHero")->transform();
    const Vector3 start = hero->position();
    stepSeconds(1);
    // At 1.7 units a second the hero covers about 1.7 in this first second, so a gain of more than
    // 1 leaves some slack.
    EXPECT_GT(hero->position().x, start.x + 1) << "walking toward the far waypoint";
    // The walk takes 11.5 / 1.7 = 6.8 s and the rest lasts until about 9.3 s. The clock now stands
    // at 7.8 s, well inside the rest.
    stepSeconds(6.8f);  // 11.5 units at 1.7 a second, then a rest of 2.5 s
    const Vector3 resting = hero->position();
    EXPECT_NEAR(resting.x, 4.5f, 0.5f);
}

TEST_F(HomeScenery, TheRuinBurnsAtEveryQualityAndBlazesOnlyAboveTheLowest) {
    for (int quality : {0, 2}) {
        // Has to come before build() in each round, and again after the TearDown below, which
        // resets the level.
        QualityManager::SetQualitySettings(quality);
        build();
        Transform* ruin = named("BurningRuin")->transform();
        EXPECT_TRUE(ruin->find("FLAME")->gameObject()->activeSelf()) << quality;
        EXPECT_TRUE(ruin->find("SMOKE")->gameObject()->activeSelf()) << quality;
        // False for quality 0 and true for quality 2, while the parent flame and smoke are on in
        // both rounds.
        EXPECT_EQ(ruin->find("FLAME/Flame3")->gameObject()->activeSelf(), quality > 0) << quality;
        EXPECT_EQ(ruin->find("SMOKE/TallSmoke")->gameObject()->activeSelf(), quality > 0) << quality;
        // Each round needs a menu of its own. The closing SetUp also leaves a prepared stage for
        // the test framework's own TearDown after the last round.
        TearDown();
        SetUp();
    }
}

TEST_F(HomeScenery, TheOfferTileShowsTheStagedChestThroughItsOwnCamera) {
    build();
    stepFrames(3);
    Transform* staging = named("RenderedObjects")->transform();
    ASSERT_EQ(staging->childCount(), 1);
    GameObject* chest = staging->getChild(0)->gameObject();
    EXPECT_EQ(chest->name(), "StarterChest(Clone)");
    Camera* camera = chest->getComponentInChildren<Camera>();
    ASSERT_NE(camera, nullptr);
    auto* image = named("OfferImage")->getComponent<RawImage>();
    EXPECT_EQ(image->texture(), camera->targetTexture());
    const unsigned before = camera->targetTexture()->renderCount();
    stepFrames(2);
    EXPECT_EQ(camera->targetTexture()->renderCount(), before + 2);
    Camera* scenery = named("MenuSceneryCamera")->getComponent<Camera>();
    // Viewport y runs from 0 at the bottom edge to 1 at the top, so a negative value puts the
    // staged chest below what the scenery camera sees.
    EXPECT_LT(scenery->worldToViewportPoint(chest->transform()->position()).y, 0) << "out of the block's picture";
}

TEST_F(HomeScenery, AnEnglishPlayerSeesTheStyledTitle) {
    build();
    GameObject* rich = named("GameTitleRich");
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->getComponent<Text>()->supportRichText());
    EXPECT_EQ(named("GameTitle"), nullptr) << "the plain title is hidden";
}

TEST_F(HomeScenery, TheSkillSelectionSlidesInAndOut) {
    build();
    tapNav("NavCharacters");
    stepSeconds(0.5f);
    Transform* panel = named("CharactersPanel")->transform();
    Transform* selection = panel->find("SkillSelection");
    ASSERT_NE(selection, nullptr);
    const float hidden = selection->localPosition().x;
    // The resting place is checked loosely here; the slide itself is pinned to x = 360 when shown
    // and 820 when hidden, each reached within half a second.
    EXPECT_GT(hidden, 700);
    panel->gameObject()->getComponent<MainMenuCharacterPanel>()->showSkills();
    stepSeconds(0.5f);
    EXPECT_NEAR(selection->localPosition().x, 360, 1);
    panel->gameObject()->getComponent<MainMenuCharacterPanel>()->hideSkills();
    stepSeconds(0.5f);
    EXPECT_NEAR(selection->localPosition().x, 820, 1);
}

} // namespace
} // namespace hm::game
