// Merging the meshes of static scenery into one mesh per material.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CollectibleSpawn.h"
#include "game/presentation/CombineChildrenPrime.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Makes a mesh of a given size where only the counts matter: the x positions repeat from 0 to 6
// and the triangles have no area. Each sub-mesh gets the full triangle list, so all of them use
// every vertex. The vertex count must be a multiple of 3.
std::shared_ptr<Mesh> meshOf(int vertices, int subMeshes = 1) {
    auto mesh = Mesh::create("Piece");
    std::vector<Vector3> v(static_cast<std::size_t>(vertices));
    for (int i = 0; i < vertices; ++i) v[static_cast<std::size_t>(i)] = Vector3(static_cast<float>(i % 7), 0, 0);
    mesh->setVertices(std::move(v));
    // Every vertex in a triangle (counts are multiples of 3), so merging keeps them all.
    std::vector<int> triangles(static_cast<std::size_t>(vertices));
    for (int i = 0; i < vertices; ++i) triangles[static_cast<std::size_t>(i)] = i;
    // The sub-mesh slots have to exist before triangles are assigned to them by index.
    mesh->setSubMeshCount(subMeshes);
    for (int s = 0; s < subMeshes; ++s) mesh->setTriangles(triangles, s);
    return mesh;
}

class CombineChildren : public test::EngineFixture {
protected:
    // Adds one piece of scenery under parent and returns its renderer, whose enabled state shows
    // whether a merge has hidden it. The material list may be longer than the mesh's sub-mesh
    // count, which one test relies on.
    MeshRenderer* piece(GameObject* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                        std::vector<std::shared_ptr<Material>> materials, Vector3 position = {}) {
        GameObject* go = GameObject::create(name, parent->transform());
        go->transform()->setLocalPosition(position);
        go->addComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
        auto* r = go->addComponent<MeshRenderer>();
        r->setSharedMaterials(std::move(materials));
        return r;
    }

    // Merged results are recognised by their object name alone, so renaming them in the combiner
    // would make this return an empty list.
    std::vector<MeshFilter*> mergedFilters() {
        std::vector<MeshFilter*> out;
        for (MeshFilter* f : findObjectsOfType<MeshFilter>())
            if (f->gameObject()->name().find("Combined mesh") != std::string::npos) out.push_back(f);
        return out;
    }
};

TEST_F(CombineChildren, MeshesOfOneMaterialSplitBelowTheVertexLimit) {
    GameObject* root = GameObject::create("Block");
    auto material = Material::create("Standard");
    std::vector<MeshRenderer*> sources;
    // Two pieces make 60000 vertices and still share a mesh; the third would bring it to 90000, so
    // it starts a second one.
    for (int i = 0; i < 3; ++i)
        sources.push_back(piece(root, "Part" + std::to_string(i), meshOf(30000), {material}, Vector3(static_cast<float>(i), 0, 0)));
    auto* combiner = root->addComponent<CombineChildrenPrime>();
    combiner->Combine();
    stepFrames(1);
    auto merged = mergedFilters();
    ASSERT_EQ(merged.size(), 2u);
    std::vector<int> counts;
    for (MeshFilter* f : merged) counts.push_back(f->sharedMesh()->vertexCount());
    // The order in which objects are found is not part of the check, so the counts are sorted
    // first.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{30000, 60000}));
    // Sources are hidden, not destroyed, when destroyAfterOptimized is left alone, which is what
    // makes a revert possible.
    for (MeshRenderer* r : sources) EXPECT_FALSE(r->enabled());
    for (MeshFilter* f : merged) {
        EXPECT_EQ(f->gameObject()->layer(), 26);
        EXPECT_TRUE(f->gameObject()->isStatic);
        EXPECT_EQ(f->getComponent<MeshRenderer>()->shadowCastingMode, ShadowCastingMode::Off);
    }
}

TEST_F(CombineChildren, EachMaterialSlotTakesTheLastSubMeshThereIs) {
    GameObject* root = GameObject::create("Sign");
    auto red = Material::create("Standard");
    auto blue = Material::create("Standard");
    // One sub-mesh but two materials: slot 0 uses sub-mesh 0, and slot 1, having none of its own,
    // falls back to the last one, again 0. Each material therefore yields a mesh with all 12
    // vertices.
    piece(root, "Board", meshOf(12), {red, blue});
    root->addComponent<CombineChildrenPrime>()->Combine();
    auto merged = mergedFilters();
    ASSERT_EQ(merged.size(), 2u);
    for (MeshFilter* f : merged) {
        EXPECT_EQ(f->sharedMesh()->vertexCount(), 12);
        EXPECT_EQ(f->sharedMesh()->getTriangles(0).size(), 12u);
    }
}

TEST_F(CombineChildren, PickUpSpawnersKeepTheirOwnRenderers) {
    GameObject* root = GameObject::create("Street");
    auto material = Material::create("Standard");
    MeshRenderer* lamp = piece(root, "Lamp", meshOf(9), {material});
    GameObject* coins = GameObject::create("Coins", root->transform());
    coins->addComponent<CollectibleSpawn>();
    // The coin hangs below the object with the spawner, so the exemption has to reach children,
    // not just the spawner's own object.
    MeshRenderer* coin = piece(coins, "Coin", meshOf(9), {material});
    root->addComponent<CombineChildrenPrime>()->Combine();
    EXPECT_FALSE(lamp->enabled());
    EXPECT_TRUE(coin->enabled());
    auto merged = mergedFilters();
    ASSERT_EQ(merged.size(), 1u);
    // Nine vertices are the lamp alone; 18 would mean the coin had been merged too.
    EXPECT_EQ(merged[0]->sharedMesh()->vertexCount(), 9);
}

TEST_F(CombineChildren, ASecondCombineOnlyComplainsAndARevertShowsTheSourcesAgain) {
    GameObject* root = GameObject::create("Block");
    MeshRenderer* part = piece(root, "Part", meshOf(9), {Material::create("Standard")});
    auto* combiner = root->addComponent<CombineChildrenPrime>();
    // Reverting before any merge must only log an error and leave the object able to combine
    // afterwards.
    combiner->RevertCombine();
    EXPECT_TRUE(log->containsError("The object have not combined yet!"));
    combiner->Combine();
    // The second call logs its error and adds no further mesh, so the count below stays at 1.
    combiner->Combine();
    EXPECT_TRUE(log->containsError("The object has already combined!"));
    EXPECT_EQ(mergedFilters().size(), 1u);
    combiner->RevertCombine();
    EXPECT_TRUE(part->enabled());
    EXPECT_FALSE(combiner->combined);
}

TEST_F(CombineChildren, CombiningOnStartWaitsItsFramesAndCanDestroyTheSources) {
    GameObject* root = GameObject::create("Props");
    // Off while the options are set, so that the start code already finds combineOnStart and the
    // wait.
    root->setActive(false);
    // Held as a Ref because the source is destroyed by the merge; the handle then tests false
    // instead of dangling.
    Ref<GameObject> part = piece(root, "Part", meshOf(9), {Material::create("Standard")})->gameObject();
    auto* combiner = root->addComponent<CombineChildrenPrime>();
    combiner->combineOnStart = true;
    combiner->destroyAfterOptimized = true;
    combiner->frameToWait = 3;
    root->setActive(true);
    // With a wait of 3, three frames are not yet enough; the two that follow leave room for the
    // merge and for the destruction to take effect.
    stepFrames(3);
    EXPECT_FALSE(combiner->combined);
    stepFrames(2);
    EXPECT_TRUE(combiner->combined);
    EXPECT_FALSE(part);
    EXPECT_EQ(mergedFilters().size(), 1u);
}

} // namespace
} // namespace hm::game
