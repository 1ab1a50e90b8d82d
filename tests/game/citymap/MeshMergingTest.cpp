/*
 * Exercises the merging of many small meshes into one object per material, and the vertex welding
 * in MeshTools. The merging tests hang pieces under an inactive container, then call merge, which
 * adds the MeshCombine component, activates the container and steps the engine. Results are read
 * back as new children of the root, beside where the container was. The static MergingEnabled flag
 * is shared by the whole process, so the fixture sets it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/citymap/MeshCombine.h"
#include "game/citymap/MeshTools.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The name matters because it ends up in brackets in the merged object's name. Pieces meant to
// share a merged mesh are given the same material instance, as A and C are in the first test.
std::shared_ptr<Material> named(const std::string& name) {
    auto m = Material::create("Standard");
    m->setName(name);
    return m;
}

class MeshMerging : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MeshCombine::MergingEnabled = true;
        root = GameObject::create("Block");
        // Away from the origin, so a mix-up between world and container-relative positions changes
        // the results.
        root->transform()->setPosition({10, 0, 10});
        container = GameObject::create("Container", root->transform());
        // Stays inactive while a test adds its pieces; merge activates it once everything is in
        // place.
        container->setActive(false);
        // A layer chosen to be recognised later: the merged objects are expected to carry it over
        // from the container.
        container->setLayer(8);
    }
    void TearDown() override {
        // Some tests finish with the flag off, and as a static it would carry over into whatever
        // runs next.
        MeshCombine::MergingEnabled = true;
        EngineFixture::TearDown();
    }

    // Position is in world space, not relative to the container. The materials list may be empty,
    // which gives a renderer with no material. The returned pointer belongs to the hierarchy and
    // must not be used after a successful merge, which removes the container and its pieces.
    GameObject* piece(const std::string& name, Vector3 at, std::vector<std::shared_ptr<Material>> materials) {
        GameObject* go = GameObject::create(name, container->transform());
        go->transform()->setPosition(at);
        go->addComponent<MeshFilter>()->setSharedMesh(PrimitiveMeshes::get(PrimitiveType::Cube));
        go->addComponent<MeshRenderer>()->setSharedMaterials(std::move(materials));
        return go;
    }
    // Call it after the pieces are built. The container name is set before activation so that it
    // is already there when the component starts its work, and the frames are stepped to let the
    // merge and the removal of the container finish.
    void merge() {
        auto* combine = container->addComponent<MeshCombine>();
        combine->CombinedMeshContainerName = "Combined mesh [(0,0)]";
        container->setActive(true);
        stepFrames(2);
    }
    // Looks only at direct children of the root and matches by name prefix, keeping child order,
    // so index 0 is the object for the material met first.
    std::vector<GameObject*> mergedObjects() const {
        std::vector<GameObject*> out;
        for (const auto& child : root->children())
            if (child->name().rfind("Combined mesh", 0) == 0) out.push_back(child.get());
        return out;
    }

    GameObject* root = nullptr;
    GameObject* container = nullptr;
};

// Pieces come as stone, glass, stone, so two objects result: stone first, holding the vertices of
// A and C, and glass second, holding those of B.
TEST_F(MeshMerging, OneMergedObjectPerMaterialInTheOrderMetWithTheCollidersUnderTheFirst) {
    auto stone = named("ColorStone");
    auto glass = named("ColorGlass");
    piece("A", {10, 0, 10}, {stone});
    GameObject* b = piece("B", {12, 0, 10}, {glass});
    b->addComponent<BoxCollider>();
    piece("C", {14, 0, 10}, {stone});
    merge();

    const auto merged = mergedObjects();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->name(), "Combined mesh [(0,0)] [ColorStone]");
    EXPECT_EQ(merged[1]->name(), "Combined mesh [(0,0)] [ColorGlass]");
    EXPECT_EQ(merged[0]->layer(), 8);
    const Mesh* stoneMesh = merged[0]->getComponent<MeshFilter>()->sharedMesh().get();
    EXPECT_EQ(stoneMesh->vertexCount(), 2 * PrimitiveMeshes::get(PrimitiveType::Cube)->vertexCount());
    EXPECT_EQ(stoneMesh->subMeshCount(), 1);
    auto* glassRenderer = merged[1]->getComponent<MeshRenderer>();
    // The glass material turns shadows off in both directions, while the stone object still casts
    // them.
    EXPECT_EQ(glassRenderer->shadowCastingMode, ShadowCastingMode::Off);
    EXPECT_FALSE(glassRenderer->receiveShadows);
    EXPECT_EQ(merged[0]->getComponent<MeshRenderer>()->shadowCastingMode, ShadowCastingMode::On);

    // The collider came from B, a glass piece, yet it sits under the stone object: colliders
    // gather under the first merged object whatever their material.
    ASSERT_EQ(merged[0]->transform()->childCount(), 1);
    GameObject* collider = merged[0]->transform()->getChild(0)->gameObject();
    EXPECT_EQ(collider->name(), "Collider");
    EXPECT_NE(collider->getComponent<BoxCollider>(), nullptr);
    // The collider object carries the shape alone; a leftover renderer or filter would draw B a
    // second time.
    EXPECT_EQ(collider->getComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(collider->getComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(collider->transform()->position(), Vector3(12, 0, 10)) << "the collider keeps its world placement";
    EXPECT_EQ(GameObject::find("Container"), nullptr) << "the pieces went with their container";
}

// One cube with two materials: its vertices all go to ColorOne, and ColorTwo gets an object whose
// mesh has 0 vertices.
TEST_F(MeshMerging, AMeshGoesToItsFirstMaterialAndAnUnusedMaterialStillGetsAnEmptyObject) {
    piece("A", {10, 0, 10}, {named("ColorOne"), named("ColorTwo")});
    merge();
    const auto merged = mergedObjects();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_GT(merged[0]->getComponent<MeshFilter>()->sharedMesh()->vertexCount(), 0);
    EXPECT_EQ(merged[1]->getComponent<MeshFilter>()->sharedMesh()->vertexCount(), 0);
}

TEST_F(MeshMerging, PiecesAreMovedIntoTheMergedMeshByTheirPlacement) {
    piece("A", {13, 0, 10}, {named("ColorStone")});
    merge();
    const auto merged = mergedObjects();
    ASSERT_EQ(merged.size(), 1u);
    // The merged object stands at the container's place, so its vertices are relative to that: the
    // piece at x = 13 minus 10 leaves a centre at x = 3.
    EXPECT_EQ(merged[0]->transform()->position(), Vector3(10, 0, 10));
    const Bounds b = merged[0]->getComponent<MeshFilter>()->sharedMesh()->bounds();
    EXPECT_NEAR(b.center.x, 3.0f, 1e-4f) << "three units right of the container";
}

TEST_F(MeshMerging, WithMergingOffTheContainerAndItsPiecesStay) {
    // Must come after SetUp, which switches merging on, and before merge activates the component.
    MeshCombine::MergingEnabled = false;
    piece("A", {10, 0, 10}, {named("ColorStone")});
    merge();
    EXPECT_TRUE(mergedObjects().empty());
    // Stops the test here if the piece is gone, since the next line dereferences the result.
    ASSERT_NE(GameObject::find("A"), nullptr);
    EXPECT_TRUE(GameObject::find("A")->getComponent<MeshRenderer>()->enabled());
}

TEST_F(MeshMerging, APieceWithoutRendererOrMaterialIsLeftOutInsteadOfCrashing) {
    GameObject* bare = GameObject::create("Bare", container->transform());
    // Has a mesh but no renderer, while the next piece has a renderer with an empty material list.
    // Neither may add vertices, so the result counts exactly one cube.
    bare->addComponent<MeshFilter>()->setSharedMesh(PrimitiveMeshes::get(PrimitiveType::Cube));
    GameObject* noMaterial = piece("NoMaterial", {10, 0, 10}, {});
    (void)noMaterial;
    piece("A", {10, 0, 10}, {named("ColorStone")});
    merge();
    const auto merged = mergedObjects();
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->getComponent<MeshFilter>()->sharedMesh()->vertexCount(), PrimitiveMeshes::get(PrimitiveType::Cube)->vertexCount());
}

// Each call starts from the value the previous one left, so the order matters: the flag goes off,
// on, off, on, off. Trailing blanks after the command still count as no argument.
TEST_F(MeshMerging, TheMergeCommandTogglesOrSetsTheFlag) {
    ConsoleManager::registerCommands();
    MeshCombine::MergingEnabled = true;
    ConsoleCommandManager::CallConsoleCommand("merge");
    EXPECT_FALSE(MeshCombine::MergingEnabled);
    ConsoleCommandManager::CallConsoleCommand("merge   ");
    EXPECT_TRUE(MeshCombine::MergingEnabled);
    ConsoleCommandManager::CallConsoleCommand("merge 0");
    EXPECT_FALSE(MeshCombine::MergingEnabled);
    ConsoleCommandManager::CallConsoleCommand("merge 1");
    EXPECT_TRUE(MeshCombine::MergingEnabled);
    ConsoleCommandManager::CallConsoleCommand("merge yes");
    EXPECT_FALSE(MeshCombine::MergingEnabled);
}

TEST_F(MeshMerging, WeldingJoinsNearVerticesWithinABucketOnly) {
    auto mesh = Mesh::create("Strip");
    // Two triangles sharing an edge, the shared corners duplicated; one more vertex close to a
    // corner but across a bucket boundary.
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1.0001f, 0, 0}, {0, 0, 1.0001f}, {1, 0, 1}, {2.0f, 0, 0}, {1.999f, 0, 0}});
    mesh->setTriangles({0, 2, 1, 3, 4, 5, 6, 7, 5});
    auto& tools = *GameObject::create("Tools")->addComponent<MeshTools>();
    tools.threshold = 0.0001f;
    tools.bucketStep = 1.0f;
    tools.AutoWeld(*mesh);
    EXPECT_EQ(mesh->vertexCount(), 6) << "the two duplicated corners merge; 2.0 and 1.999 sit in different buckets";
    // Vertices 3 and 4 fold into 1 and 2, and the later ones close up: 5, 6 and 7 become 3, 4 and
    // 5. The index count stays 9, so no triangle is dropped.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 2, 1, 1, 2, 3, 4, 5, 3}));
    // Normals must match the welded vertex count, one for each vertex.
    EXPECT_EQ(mesh->normals().size(), 6u);

    // Here bucketStep is never assigned. The weld must report that by name and leave the vertex
    // count alone.
    auto& broken = *GameObject::create("Broken")->addComponent<MeshTools>();
    broken.threshold = 1;
    const int before = mesh->vertexCount();
    broken.AutoWeld(*mesh);
    EXPECT_EQ(mesh->vertexCount(), before);
    EXPECT_TRUE(log->containsError("bucketStep"));
}

} // namespace
} // namespace hm::game
