/*
 * Checks the weighted choice of templates and the components that vary an object as it is switched
 * on: colour row, offsets, height and decorations. The component tests share one order: build the
 * object inactive, add and set up the component, then activate it, which is when the component
 * does its work; settings made after that would come too late. All of them draw from one shared
 * generator, so several tests also count the draws, because one draw more or less would change the
 * random results that follow.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/citymap/RandomColorAssigner.h"
#include "game/citymap/RandomDecorationSpawner.h"
#include "game/citymap/RandomPositionRotationOffset.h"
#include "game/citymap/RandomYAssigner.h"
#include "game/citymap/WeightedFrequencyPrefabsContainer.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Pairs weights and templates by position; weights beyond the end of `prefabs` get an entry
// without a template. Initialize comes last because it sums the weights that are in the list at
// that moment.
WeightedFrequencyPrefabsContainer weights(std::initializer_list<float> frequencies, std::vector<GameObject*> prefabs = {}) {
    WeightedFrequencyPrefabsContainer c;
    std::size_t i = 0;
    for (float f : frequencies) {
        WeightedFrequencyPrefab e;
        e.Frequency = f;
        if (i < prefabs.size()) e.Prefab.set(prefabs[i]);
        c.WeightedFrequencyPrefabs.push_back(e);
        ++i;
    }
    c.Initialize();
    return c;
}

// Whether exactly `draws` numbers were taken from the shared generator since `before`.
bool drewExactly(const RandomState& before, int draws) {
    const RandomState after = Random::state();
    // Rewinds the generator, replays the given number of draws and compares where it ends up. The
    // state found on entry is put back afterwards, so the check itself does not disturb the
    // sequence.
    Random::setState(before);
    for (int i = 0; i < draws; ++i) Random::value();
    const bool same = Random::state() == after;
    Random::setState(after);
    return same;
}

TEST(WeightedTemplates, ThresholdsAreRunningSumsAndADrawPicksTheFirstAboveIt) {
    const WeightedFrequencyPrefabsContainer c = weights({1, 0, 3});
    // The sums are 1, 1 + 0 and 1 + 0 + 3. A draw takes the first sum strictly above it: 0.5 stops
    // at the first, while 1.0 passes both ones and reaches the third entry.
    EXPECT_EQ(c.cachedThresholdFrequencies(), (std::vector<float>{1, 1, 4}));
    EXPECT_EQ(c.totalFrequency(), 4.0f);
    EXPECT_EQ(c.indexForDraw(0.5f), 0);
    EXPECT_EQ(c.indexForDraw(1.0f), 2) << "a weight of 0 is never picked";
    EXPECT_EQ(c.indexForDraw(2.0f), 2);
    EXPECT_EQ(c.indexForDraw(4.0f), 0) << "a draw of exactly the total falls back to the first entry";
    // With a total of 0 no sum lies above the draw, so this too ends at the first entry.
    EXPECT_EQ(weights({0}).indexForDraw(0.0f), 0);
}

class VariationComponents : public test::EngineFixture {
protected:
    static GameObject* shape(const std::string& name, const std::string& materialName, Transform* parent = nullptr) {
        GameObject* go = GameObject::create(name, parent);
        go->addComponent<MeshFilter>()->setSharedMesh(PrimitiveMeshes::get(PrimitiveType::Cube));
        // Each shape gets a material object of its own, even under a shared name. Two parts that
        // later hold the same object can only have got it from the component under test.
        auto m = Material::create("Standard");
        m->setName(materialName);
        go->addComponent<MeshRenderer>()->setSharedMaterial(m);
        return go;
    }
};

TEST_F(VariationComponents, AWeightedPickTakesOneDrawEvenFromAnEmptyList) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B");
    WeightedFrequencyPrefabsContainer c = weights({1, 3}, {a, b});
    Random::initState(7);
    RandomState before = Random::state();
    GameObject* picked = c.GetRandomPrefab();
    EXPECT_TRUE(picked == a || picked == b);
    EXPECT_TRUE(drewExactly(before, 1));

    WeightedFrequencyPrefabsContainer empty;
    empty.Initialize();
    before = Random::state();
    EXPECT_EQ(empty.GetRandomPrefab(), nullptr);
    // Taking the draw even when there is nothing to pick keeps the later sequence independent of
    // whether a list is filled.
    EXPECT_TRUE(drewExactly(before, 1));
    EXPECT_TRUE(log->containsError("no templates to pick from"));
}

TEST_F(VariationComponents, ColourRowIsSharedByTheColourPartsOnlyAndTheAssignerGoes) {
    GameObject* tpl = GameObject::create("Building");
    tpl->setActive(false);
    shape("Wall", "ColorCity", tpl->transform());
    shape("Roof", "ColorCity", tpl->transform());
    shape("Sign", "Neon", tpl->transform());
    tpl->addComponent<RandomColorAssigner>();
    Random::initState(3);
    Random::initState(3);
    // Predicts the row by making the same draw from the same seed; the generator is then seeded
    // again so that the assigner's own draw repeats it.
    const int row = Random::range(0, 16);
    Random::initState(3);
    GameObject* copy = instantiate(tpl);
    copy->setActive(true);
    auto renderers = copy->getComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 3u);
    const auto wall = renderers[0]->sharedMaterial();
    EXPECT_EQ(wall, renderers[1]->sharedMaterial()) << "one private copy for every colour part";
    // The template keeps its own material; changing that one instead would pass the row on to
    // every later copy.
    EXPECT_NE(wall, tpl->transform()->find("Wall")->gameObject()->getComponent<MeshRenderer>()->sharedMaterial());
    // One row is a sixteenth of the texture's height, so row 4, for example, gives an offset of
    // 0.25.
    EXPECT_EQ(wall->getTextureOffset(RandomColorAssigner::MainTex()), Vector2(0, static_cast<float>(row) * 0.0625f));
    EXPECT_EQ(renderers[2]->sharedMaterial()->name(), "Neon");
    // The component is looked for only after a frame has passed, by which time its removal has
    // taken effect.
    stepFrames(1);
    EXPECT_EQ(copy->getComponent<RandomColorAssigner>(), nullptr);
}

TEST_F(VariationComponents, AnObjectWithoutColourPartsStillTakesItsDraw) {
    GameObject* go = GameObject::create("Plain");
    go->setActive(false);
    go->addComponent<RandomColorAssigner>();
    Random::initState(11);
    const RandomState before = Random::state();
    go->setActive(true);
    EXPECT_TRUE(drewExactly(before, 1));
    stepFrames(1);
    EXPECT_EQ(go->getComponent<RandomColorAssigner>(), nullptr);
}

TEST_F(VariationComponents, OffsetsWithZeroLimitsChangeNothingButDrawNineTimes) {
    GameObject* go = GameObject::create("Prop");
    go->setActive(false);
    go->transform()->setLocalPosition({1, 2, 3});
    go->addComponent<RandomPositionRotationOffset>();
    Random::initState(5);
    const RandomState before = Random::state();
    go->setActive(true);
    // Nine draws are three axes each for position, rotation and scale. They are taken even for a
    // limit of 0, so setting a limit does not shift the numbers that other objects receive.
    EXPECT_TRUE(drewExactly(before, 9));
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(VariationComponents, OffsetsStayWithinTheirLimits) {
    GameObject* go = GameObject::create("Prop");
    go->setActive(false);
    auto* offset = go->addComponent<RandomPositionRotationOffset>();
    offset->PositionMaxOffset = Vector3(0.5f, 0, 0);
    offset->ScaleMaxOffset = Vector3(0, 0.2f, 0);
    Random::initState(8);
    go->setActive(true);
    const Vector3 p = go->transform()->localPosition();
    // The object starts at local position 0 and scale 1, so the values can be held against the
    // limits directly. An axis whose limit is 0 must not move at all.
    EXPECT_LE(std::abs(p.x), 0.5f);
    EXPECT_EQ(p.y, 0.0f);
    // The small allowance covers float rounding when 1 is added and taken away again.
    EXPECT_LE(std::abs(go->transform()->localScale().y - 1.0f), 0.2f + 1e-6f);
}

TEST_F(VariationComponents, HeightOffsetIsTinyAndDecorationsComeFromTheWeightedList) {
    GameObject* lifted = GameObject::create("Tile");
    lifted->setActive(false);
    // The starting height of 5 shows that the component replaces y and does not add to it: the
    // result has to end up between 0 and 0.01, with x unchanged.
    lifted->transform()->setPosition({10, 5, 20});
    lifted->addComponent<RandomYAssigner>();
    lifted->setActive(true);
    EXPECT_GE(lifted->transform()->position().y, 0.0f);
    EXPECT_LE(lifted->transform()->position().y, 0.01f);
    EXPECT_EQ(lifted->transform()->position().x, 10.0f);

    GameObject* bench = GameObject::create("Bench");
    bench->setActive(false);
    // The offset from the origin makes it visible that a spawned decoration keeps its template's
    // local position under the new parent.
    bench->transform()->setLocalPosition({0.5f, 0, 0});
    GameObject* host = GameObject::create("Sidewalk");
    host->setActive(false);
    // The list is assigned while the host is inactive, because the spawner picks from it on
    // activation.
    host->addComponent<RandomDecorationSpawner>()->Prefabs = weights({1}, {bench});
    host->setActive(true);
    ASSERT_EQ(host->transform()->childCount(), 1);
    EXPECT_EQ(host->transform()->getChild(0)->localPosition(), Vector3(0.5f, 0, 0));

    GameObject* bare = GameObject::create("Sidewalk2");
    bare->setActive(false);
    // The only entry has a weight but no template, so it is certain to be picked and must add no
    // child.
    bare->addComponent<RandomDecorationSpawner>()->Prefabs = weights({1});
    bare->setActive(true);
    EXPECT_EQ(bare->transform()->childCount(), 0) << "an empty slot is the chance of no decoration";
}

} // namespace
} // namespace hm::game
