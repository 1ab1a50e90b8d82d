// Guidance to the active objectives: arrows around the hero along the walkable route, or trails of
// footprints.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameLayers.h"
#include "game/presentation/IndicatePosition.h"
#include "game/presentation/PathToObjectiveIndicatorHandler.h"
#include "game/presentation/PathToObjectivesArrowsHandler.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {
namespace {

// Runs both styles of guidance in a small scene and reads the results straight from their
// handlers. ObjectivesFixture supplies the hero, the level, the stage and the helpers objective()
// and play(), and this fixture adds builders for the two handlers and for a walkable ground. The
// order matters: a test creates its objectives, calls play(), and then builds a handler, which
// finds the mission's objectives already there. Tests that need a real route bake the ground
// before all of that. Time moves only through stepFrames and stepSeconds, so delays and animations
// can be checked at chosen moments.
class Guidance : public ObjectivesFixture {
protected:
    // The base set-up has to run first, because the level used on the next line comes from it.
    void SetUp() override {
        ObjectivesFixture::SetUp();
        level->gameObject()->setActive(true);
    }
    // Assembles the handler under an inactive object, so that it wakes only when setActive(true)
    // is called, with the hero and the template arrow already assigned. The single arrow made here
    // is a template: the handler ends up with one arrow per objective. The frame stepped at the
    // end lets it do its first update before a test reads the arrows.
    PathToObjectivesArrowsHandler* makeArrows() {
        GameObject* go = GameObject::create("Arrows");
        go->setActive(false);
        auto* handler = go->addComponent<PathToObjectivesArrowsHandler>();
        handler->playerObject = hero;
        GameObject* arrow = GameObject::create("Arrow", go->transform());
        auto* indicate = arrow->addComponent<IndicatePosition>();
        indicate->arrowImage = GameObject::create("Picture", arrow->transform())->addComponent<SpriteRenderer>();
        handler->indicatePositionArrow = indicate;
        go->setActive(true);
        stepFrames(1);
        return handler;
    }
    // Wires the handler while its object is inactive, as makeArrows does, then has to activate it
    // twice, because the first activation runs the check of the guidance style.
    PathToObjectiveIndicatorHandler* makeFootprints() {
        GameObject* tpl = GameObject::create("FootTemplate");
        tpl->setActive(false);
        tpl->addComponent<ParticleSystem>()->main.startLifetime = 1.0f;
        tpl->addComponent<ParticleSystemRenderer>();
        GameObject* go = GameObject::create("Footprints");
        go->setActive(false);
        auto* handler = go->addComponent<PathToObjectiveIndicatorHandler>();
        handler->playerObject = hero;
        handler->footParticle = tpl;
        go->setActive(true);
        // The arrows are the default style: the handler switched itself off; back on, it runs.
        EXPECT_FALSE(go->activeSelf());
        go->setActive(true);
        stepFrames(1);
        return handler;
    }
    // Flat ground with a wall between the hero and the objectives' side.
    void bakeGround() {
        // The layer names must be registered before the mask below looks up "Player" by name.
        GameLayers::registerNames();
        GameObject* container = GameObject::create("NavMeshContainer");
        // Each pair is a centre and a size. The ground is centred at y -0.5 and 1 high, so its top
        // lies at y 0. The wall covers x -15 to 15 and z 4.5 to 5.5, so a walk from z 0 to z 12
        // has to go around one of its ends.
        for (auto [at, size] : {std::pair<Vector3, Vector3>{{0, -0.5f, 0}, {60, 1, 60}}, {{0, 1, 5}, {30, 2, 1}}}) {
            GameObject* box = GameObject::create("Box", container->transform());
            box->transform()->setPosition(at);
            box->addComponent<BoxCollider>()->setSize(size);
        }
        auto* surface = container->addComponent<NavMeshSurface>();
        // Every layer but the player's is baked, so the hero's own body does not shape the mesh.
        surface->layerMask = ~LayerMask::getMask({"Player"});
        // A fatal assertion leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(surface->buildNavMesh());
    }
};

TEST_F(Guidance, EachActiveObjectiveGetsAnArrowInItsColourAndALaterOneTheNextArrow) {
    auto* a = objective("A");
    auto* b = objective("B");
    auto* c = objective("C");
    // The third objective waits for the first, so only A and B are active at the start.
    stage.dependency(0, 2);
    play();
    PathToObjectivesArrowsHandler* arrows = makeArrows();
    ASSERT_EQ(arrows->arrows().size(), 3u) << "one arrow per objective of the mission";
    ASSERT_EQ(arrows->activeObjectives().size(), 2u);
    EXPECT_TRUE(arrows->arrows()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(arrows->arrows()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(arrows->arrows()[2]->gameObject()->activeSelf());
    EXPECT_EQ(arrows->arrows()[0]->arrowImage->color(), a->ObjectiveColor());
    EXPECT_EQ(arrows->arrows()[1]->arrowImage->color(), b->ObjectiveColor());
    // Full progress completes A. The frames that follow let the mission activate C and the handler
    // hand out its arrows again.
    a->progress = 1.0f;
    stepFrames(3);
    ASSERT_TRUE(c->IsObjectiveActive());
    ASSERT_EQ(arrows->activeObjectives().size(), 2u);
    // Arrows follow the place in the active list and are not tied to an objective: arrow 1 was
    // B's, and takes C's colour once B has moved up to the front.
    EXPECT_EQ(arrows->arrows()[1]->arrowImage->color(), c->ObjectiveColor()) << "B first, then C, in mission order";
    EXPECT_FALSE(arrows->arrows()[2]->gameObject()->activeSelf());
}

TEST_F(Guidance, AnArrowGrowsInAfterItsDelayPointsAlongTheRouteAndShrinksAwayNearTheEnd) {
    ASSERT_NO_FATAL_FAILURE(bakeGround());
    hero->transform()->setPosition({0, 0, 0});
    auto* target = objective("Target");
    play();
    target->gameObject()->transform()->setPosition({0, 0, 12});
    target->ShouldShowIndicator = true;
    PathToObjectivesArrowsHandler* arrows = makeArrows();
    IndicatePosition* arrow = arrows->arrows()[0].get();
    stepSeconds(0.3f);
    ASSERT_TRUE(arrow->isIndicatingNow()) << "a route around the wall is there";
    // A straight route has two corners, its start and its end, so a third one proves a turn.
    ASSERT_GE(arrow->getNavMeshPath()->corners().size(), 3u) << "the route turns at the wall's end";
    EXPECT_LT(arrow->transform()->localScale().x, 0.01f) << "it waits 0.75 s before growing in";
    // About 1.7 s have now passed, enough for the 0.75 s delay and the growing.
    stepSeconds(1.4f);
    EXPECT_NEAR(arrow->transform()->localScale().x, 1.0f, 1e-4f);
    const float d = (arrow->transform()->position() - hero->transform()->position()).magnitude();
    EXPECT_GT(d, 1.2f);
    EXPECT_LT(d, 2.0f) << "it circles close around the hero";
    EXPECT_NEAR(arrow->transform()->position().y, 0.2f, 0.05f);

    // Within √6 of every corner: the arrow shrinks away in 0.15 s.
    hero->transform()->setPosition({0, 0, 12});
    // Hero and target are now 0.5 apart on the same side of the wall, so the whole new route lies
    // well inside √6, about 2.45.
    target->gameObject()->transform()->setPosition({0, 0, 12.5f});
    stepSeconds(0.5f);
    EXPECT_FALSE(arrow->isIndicatingNow());
    EXPECT_LT(arrow->transform()->localScale().x, 1e-4f);
}

TEST_F(Guidance, AnObjectiveThatStopsWantingGuidanceShrinksItsArrowAndTheBringItemsDelayIsZero) {
    ASSERT_NO_FATAL_FAILURE(bakeGround());
    hero->transform()->setPosition({0, 0, 0});
    auto* target = objective("Target");
    play();
    target->gameObject()->transform()->setPosition({0, 0, 12});
    target->ShouldShowIndicator = true;
    PathToObjectivesArrowsHandler* arrows = makeArrows();
    IndicatePosition* arrow = arrows->arrows()[0].get();
    stepSeconds(1.6f);
    ASSERT_TRUE(arrow->isIndicatingNow());
    target->ShouldShowIndicator = false;
    stepSeconds(0.2f);
    EXPECT_FALSE(arrow->isIndicatingNow());
    EXPECT_LT(arrow->transform()->localScale().x, 1e-4f) << "gone in 0.15 s";
    arrows->SetArrowDelay(0);
    target->ShouldShowIndicator = true;
    // With the usual 0.75 s delay only 0.05 s would be left for growing, so full size here shows
    // that the delay is gone.
    stepSeconds(0.8f);
    EXPECT_NEAR(arrow->transform()->localScale().x, 1.0f, 1e-4f) << "no delay while the delay is 0";
    // The reset reaches arrows that already exist, not just ones made later.
    arrows->ResetArrowDelay();
    EXPECT_FLOAT_EQ(arrow->currentIndicatorDelay(), 0.75f);
}

TEST_F(Guidance, ATrailHoldsAtMostTenFootprintsLeftAndRightGrowingAlongIt) {
    objective("A");
    play();
    PathToObjectiveIndicatorHandler* foots = makeFootprints();
    // 40 units straight: room for 22 footprints, the trail stops at 10.
    EXPECT_EQ(foots->layTrail(0, {{0, 0, 0}, {0, 0, 40}}), 10);
    const std::vector<GameObject*> trail = foots->trail(0);
    ASSERT_EQ(trail.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        // The first print lies one step from the start, not on it: k = 0 is at 1.75 and k = 9 at
        // 17.5.
        EXPECT_NEAR(trail[static_cast<std::size_t>(k)]->transform()->position().z, 1.75f * static_cast<float>(k + 1), 1e-3f);
        EXPECT_NEAR(trail[static_cast<std::size_t>(k)]->transform()->position().y, 0.1f, 1e-4f);
        EXPECT_FLOAT_EQ(trail[static_cast<std::size_t>(k)]->getComponent<ParticleSystemRenderer>()->flip.x, k % 2 == 1 ? 1.0f : 0.0f);
        // Sizes run from 1.25 for the first print to 2.15 for the tenth.
        EXPECT_NEAR(trail[static_cast<std::size_t>(k)]->getComponent<ParticleSystem>()->main.startSize.constant,
                    1.25f + 0.1f * static_cast<float>(k), 1e-4f);
    }
}

TEST_F(Guidance, SegmentsShorterThanTheStepLayNoFootprintsAndLeftoversAreNotCarried) {
    objective("A");
    play();
    PathToObjectiveIndicatorHandler* foots = makeFootprints();
    // The segments are 1, 1.5 and 1 long. Together they make 3.5, exactly two steps, so carrying
    // leftovers over the corners would lay prints here.
    EXPECT_EQ(foots->layTrail(0, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1.5f}, {2, 0, 1.5f}}), 0);
    // 3 units then 3 units: one footprint on each (1.25 of each segment is left over).
    EXPECT_EQ(foots->layTrail(1, {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}), 2);
    // The step is measured anew from the corner at (3, 0, 0). With 1.25 carried over, this print
    // would lie at z 0.5.
    EXPECT_NEAR(foots->trail(1)[1]->transform()->position().z, 1.75f, 1e-3f);
    EXPECT_NEAR(foots->trail(1)[1]->transform()->position().x, 3.0f, 1e-3f);
}

TEST_F(Guidance, OnlyTheFirstThreeActiveObjectivesGetTrails) {
    for (const char* name : {"A", "B", "C", "D"}) objective(name);
    play();
    PathToObjectiveIndicatorHandler* foots = makeFootprints();
    ASSERT_EQ(foots->activeObjectives().size(), 4u);
    for (int t = 0; t < 3; ++t)
        for (GameObject* print : foots->trail(t)) EXPECT_TRUE(print->activeSelf()) << t;
    // Asking for a trail past the last one gives an empty list.
    EXPECT_TRUE(foots->trail(3).empty()) << "there are only three trails";
}

TEST_F(Guidance, WithoutTheRemoteSettingArrowsGuideAndFootprintsStandDown) {
    objective("A");
    play();
    PathToObjectivesArrowsHandler* arrows = makeArrows();
    EXPECT_TRUE(arrows->gameObject()->activeSelf());
    GameObject* go = GameObject::create("Footprints");
    // This object is already active, so the style check runs while the component is being added,
    // and no frame has to be stepped before the next line.
    go->addComponent<PathToObjectiveIndicatorHandler>();
    EXPECT_FALSE(go->activeSelf());
}

} // namespace
} // namespace hm::game::test
