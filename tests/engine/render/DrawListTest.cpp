// What the renderer would draw, checked on the null back end: culling, sorting, materials,
// camera order, lights and shadows as the quality settings ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererGroup.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Tests here build a scene, run frames with stepFrames and then read the draw lists that
// RenderSystem kept for the last frame. A change to the scene is generally followed by another
// frame before the lists are read, because the lists are built while a frame runs.
class DrawLists : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::setSize(1280, 720);
    // The service is looked up after the base SetUp, which has to have made the engine first. The
    // pointer is borrowed and belongs to one test's engine.
    rs = &engine->service<RenderSystem>();
  }
  // Screen, quality and render settings are static and outlive the engine, so they are put back
  // here; otherwise a test that lowers the quality level would change what the next one sees.
  void TearDown() override {
    EngineFixture::TearDown();
    Screen::resetForTests();
    QualitySettings::resetForTests();
    RenderSettings::resetForTests();
  }

  // Tags every camera it makes as MainCamera, so a test with several cameras has to untag the
  // others. From the default position, an object at depth z is z + 10 in front of the camera.
  Camera* camera(const char* name = "Main Camera", Vector3 pos = {0, 0, -10}) {
    auto* go = GameObject::create(name);
    go->setTag("MainCamera");
    go->transform()->setPosition(pos);
    return go->addComponent<Camera>();
  }
  // Without a material the cube keeps the one that createPrimitive gave it, which the tests
  // compare with the default material.
  MeshRenderer* box(const char* name, Vector3 pos, std::shared_ptr<Material> m = nullptr, int layer = 0) {
    auto* go = GameObject::createPrimitive(PrimitiveType::Cube);
    go->setName(name);
    go->setLayer(layer);
    go->transform()->setPosition(pos);
    auto* r = go->getComponent<MeshRenderer>();
    if (m) r->setSharedMaterial(m);
    return r;
  }
  // Returns one name per draw item, in draw order, so a renderer with two sub-meshes would appear
  // twice. Items without a renderer, such as queued meshes, are skipped. A camera without a view
  // gives an empty list too, so a test that must tell the two apart asks viewOf itself.
  std::vector<std::string> drawnNames(const Camera* cam) {
    std::vector<std::string> out;
    const ViewDrawList* v = rs->viewOf(cam);
    if (!v) return out;
    for (auto& d : v->items)
      if (d.renderer) out.push_back(d.renderer->gameObject()->name());
    return out;
  }
  // Looks objects up by name, so the answer is only clear when names in the scene are unique.
  bool drawn(const Camera* cam, const std::string& name) {
    auto n = drawnNames(cam);
    return std::find(n.begin(), n.end(), name) != n.end();
  }

  RenderSystem* rs = nullptr;
};

TEST_F(DrawLists, CullingMaskAndFrustumDecideWhatEachCameraDraws) {
  Camera* cam = camera();
  // Puts the far plane between the boxes: PastFar is 210 in front of the camera, while InView is
  // 10 in front.
  cam->farClipPlane = 100;
  box("InView", {0, 0, 0});
  box("Behind", {0, 0, -20});
  box("PastFar", {0, 0, 200});
  box("FarLeft", {-200, 0, 10});
  box("OnLayer8", {1, 0, 0}, nullptr, 8);
  box("OnLayer31", {-1, 0, 0}, nullptr, 31);
  // Its centre is just outside the left edge, its right half inside.
  const float halfWidth = 10 * std::tan(30 * Mathf::Deg2Rad) * 1280.0f / 720.0f;
  // halfWidth is 10 * tan(30°) * 16 / 9, about 10.26, so the centre sits near x = -10.66. Culling
  // by the centre alone would drop this box; its bounds have to be tested.
  box("StraddlesTheEdge", {-halfWidth - 0.4f, 0, 0});
  stepFrames(1);
  EXPECT_TRUE(drawn(cam, "InView"));
  EXPECT_TRUE(drawn(cam, "OnLayer8"));
  EXPECT_TRUE(drawn(cam, "OnLayer31"));
  EXPECT_TRUE(drawn(cam, "StraddlesTheEdge"));
  EXPECT_FALSE(drawn(cam, "Behind"));
  EXPECT_FALSE(drawn(cam, "PastFar"));
  EXPECT_FALSE(drawn(cam, "FarLeft"));

  // Layer 31 is the sign bit of the mask.
  cam->cullingMask = ~(1 << 31);
  stepFrames(1);
  EXPECT_FALSE(drawn(cam, "OnLayer31"));
  EXPECT_TRUE(drawn(cam, "OnLayer8"));
  // Names one layer, so boxes on the default layer 0 drop out although they are still in view.
  cam->cullingMask = 1 << 8;
  stepFrames(1);
  EXPECT_EQ(drawnNames(cam), std::vector<std::string>{"OnLayer8"});
  // A camera that sees no layer (an interface camera) lists nothing and marks nothing visible.
  cam->cullingMask = 0;
  stepFrames(1);
  // The view still exists when the mask is empty; it just holds no items. The loop below also
  // shows that visibility is cleared for OnLayer8, which was drawn in the frame before.
  ASSERT_NE(rs->viewOf(cam), nullptr);
  EXPECT_TRUE(rs->viewOf(cam)->items.empty());
  EXPECT_TRUE(rs->viewOf(cam)->shadowCasters.empty());
  for (Renderer* r : rs->renderers()) EXPECT_FALSE(r->isVisible()) << r->gameObject()->name();
}

TEST_F(DrawLists, DisabledOrInactiveRenderersAreNotDrawnUntilBack) {
  Camera* cam = camera();
  auto* r = box("Box", {0, 0, 0});
  stepFrames(1);
  EXPECT_TRUE(r->isVisible());
  r->setEnabled(false);
  stepFrames(1);
  EXPECT_FALSE(drawn(cam, "Box"));
  EXPECT_FALSE(r->isVisible());
  // Turning the component back on does not help while its object is inactive: both have to be on
  // for the box to be drawn.
  r->setEnabled(true);
  r->gameObject()->setActive(false);
  stepFrames(1);
  EXPECT_FALSE(drawn(cam, "Box"));
  r->gameObject()->setActive(true);
  stepFrames(1);
  EXPECT_TRUE(drawn(cam, "Box"));
  // Moving the object out of view culls it: bounds follow the transform.
  r->transform()->setPosition({0, 0, -50});
  // At z = -50 the box is 40 behind the camera.
  stepFrames(1);
  EXPECT_FALSE(drawn(cam, "Box"));
}

// A group's box stands for all its parts while a camera does not see it: the parts are then left
// out without their own bounds being asked, even one posed outside the box (which breaks the
// group's promise, and shows whose word counts). Seen, the parts are culled one by one. Leaving
// the group, turning it off or taking it away brings back culling part by part.
TEST_F(DrawLists, AGroupOutOfViewLeavesItsPartsOutAndASeenGroupCullsThemOneByOne) {
  // A case is built, drawn for one frame, edited and drawn again, so the edit acts on a group and
  // part the renderer already knows. Cases that test the starting layout use an edit that does
  // nothing.
  struct Case {
    const char* what;
    Vector3 groupAt;
    Vector3 partAt;  // local to the group
    std::function<void(RendererGroup&, MeshRenderer& part)> edit;
    bool drawn;
  };
  const auto none = [](RendererGroup&, MeshRenderer&) {};
  // The body is not rotated or scaled, so the part's world position is groupAt + partAt. A group
  // at z = -40 has its box 30 behind the camera, while a part at local z = 40 comes out at world z
  // = 0, in view. Growing the box works the same way: a local centre of 40 puts it back at z = 0.
  const std::vector<Case> cases = {
      {"group and part in view", {0, 0, 0}, {1, 0, 0}, none, true},
      {"group seen, its part out of view", {0, 0, 0}, {0, 0, -40}, none, false},
      {"group out of view, its part too", {0, 0, -40}, {0, 0, 0}, none, false},
      {"group out of view, its part posed in view", {0, 0, -40}, {0, 0, 40}, none, false},
      {"part moved out from under the group", {0, 0, -40}, {0, 0, 40},
       [](RendererGroup&, MeshRenderer& part) { part.transform()->setParent(nullptr, true); }, true},
      {"group turned off", {0, 0, -40}, {0, 0, 40}, [](RendererGroup& g, MeshRenderer&) { g.setEnabled(false); }, true},
      {"group taken away", {0, 0, -40}, {0, 0, 40}, [](RendererGroup& g, MeshRenderer&) { destroyImmediate(&g); }, true},
      {"box grown into view", {0, 0, -40}, {0, 0, 40},
       [](RendererGroup& g, MeshRenderer&) { g.localBounds = Bounds({0, 0, 40}, {2, 2, 2}); }, true},
  };
  Camera* cam = camera();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    GameObject* body = GameObject::create("Body");
    body->transform()->setPosition(k.groupAt);
    auto* group = body->addComponent<RendererGroup>();
    group->localBounds = Bounds({0, 0, 0}, {2, 2, 2});
    MeshRenderer* part = box("Part", {});
    // The false keeps the part's local values rather than its world position; the next line then
    // places it relative to the body.
    part->transform()->setParent(body->transform(), false);
    part->transform()->setLocalPosition(k.partAt);
    // Belongs to no group and is in view throughout, so it shows that leaving out a group's parts
    // does not spill over to other renderers.
    MeshRenderer* loose = box("Loose", {2, 0, 0});
    stepFrames(1);
    k.edit(*group, *part);
    stepFrames(1);
    EXPECT_EQ(drawn(cam, "Part"), k.drawn);
    EXPECT_EQ(part->isVisible(), k.drawn);
    EXPECT_TRUE(drawn(cam, "Loose"));
    // The part is destroyed on its own because one case has moved it out from under the body,
    // where destroying the body would not reach it. Left behind, it would be a second Part in the
    // next case.
    destroyImmediate(part->gameObject());
    destroyImmediate(body);
    destroyImmediate(loose->gameObject());
  }
}

// A group added to a body whose parts are live already takes them; the nearest group above a part
// is its own, and parts of a body made by copying belong to the copy's group.
TEST_F(DrawLists, PartsBelongToTheNearestGroupAboveThemAddedLateOrCopied) {
  Camera* cam = camera();
  GameObject* body = GameObject::create("Body");
  body->transform()->setPosition({0, 0, -40});
  MeshRenderer* part = box("Part", {});
  part->transform()->setParent(body->transform(), false);
  // The body's -40 plus 40 puts the part at world z = 0, in view, while the body itself is behind
  // the camera.
  part->transform()->setLocalPosition({0, 0, 40});
  stepFrames(1);
  EXPECT_TRUE(drawn(cam, "Part"));
  body->addComponent<RendererGroup>()->localBounds = Bounds({0, 0, 0}, {2, 2, 2});
  stepFrames(1);
  EXPECT_FALSE(drawn(cam, "Part")) << "the late group's box is out of view";

  // An inner group whose box is seen: the part is its, so it is culled one by one and drawn.
  GameObject* limb = GameObject::create("Limb", body->transform());
  // The limb sits at the body's origin, z = -40, so a local centre of 40 puts its box at world z =
  // 0. The outer group's box is still out of view, which shows that the inner group decides.
  limb->addComponent<RendererGroup>()->localBounds = Bounds({0, 0, 40}, {2, 2, 2});
  part->transform()->setParent(limb->transform(), false);
  stepFrames(1);
  EXPECT_TRUE(drawn(cam, "Part"));

  GameObject* copy = instantiate(body);
  copy->transform()->setPosition({0, 0, -40});
  Transform* copyLimb = copy->transform()->find("Limb");
  ASSERT_NE(copyLimb, nullptr);
  // Changes the copy's inner group and not the original's. If the copied part still looked to the
  // original limb's group, it would be drawn as well.
  copyLimb->getComponent<RendererGroup>()->localBounds = Bounds({0, 0, 0}, {2, 2, 2});
  stepFrames(1);
  int parts = 0;
  // Counts items instead of calling drawn(), because the original and the copied part share a
  // name.
  for (auto& d : rs->viewOf(cam)->items) parts += d.renderer && d.renderer->gameObject()->name() == "Part";
  EXPECT_EQ(parts, 1) << "the copy's part follows the copy's inner group, whose box is out of view";
}

// The cull loop reads ahead of the renderer it is at, through the system's list: whatever changes
// on one renderer among many after it was registered (its object's layer included) shows in the
// next frame, wherever it sits in the list.
TEST_F(DrawLists, ChangesAfterRegisteringShowInTheNextFrameAnywhereInAManyRendererList) {
  Camera* cam = camera();
  // Layer 9 is the one layer this camera does not see, so moving a box to or from it is what hides
  // or shows it.
  cam->cullingMask = ~(1 << 9);
  const std::shared_ptr<Material> other = Material::create("Unlit/Color");
  const Vector3 behind{0, 0, -40};
  // One edit to one box, with the state before and after. A null meshAfter or materialAfter means
  // the box still has what it started with: the cube mesh or the default material.
  struct Case {
    const char* what;
    int layerBefore;
    bool behindBefore;
    std::function<void(MeshRenderer&)> edit;
    bool drawnAfter;
    const Mesh* meshAfter;          // checked when drawn
    const Material* materialAfter;  // checked when drawn
  };
  const Case cases[] = {
      {"layer moved out of the mask", 0, false, [](MeshRenderer& r) { r.gameObject()->setLayer(9); }, false, nullptr,
       nullptr},
      {"layer moved into the mask", 9, false, [](MeshRenderer& r) { r.gameObject()->setLayer(4); }, true, nullptr, nullptr},
      {"layer set on the whole object", 0, false, [](MeshRenderer& r) { r.gameObject()->setLayerRecursively(9); }, false,
       nullptr, nullptr},
      {"mesh emptied", 0, false, [](MeshRenderer& r) { r.getComponent<MeshFilter>()->setSharedMesh(Mesh::create()); },
       false, nullptr, nullptr},
      {"mesh swapped",
       0,
       false,
       [](MeshRenderer& r) { r.getComponent<MeshFilter>()->setSharedMesh(PrimitiveMeshes::get(PrimitiveType::Sphere)); },
       true,
       PrimitiveMeshes::get(PrimitiveType::Sphere).get(),
       nullptr},
      {"material swapped", 0, false, [&](MeshRenderer& r) { r.setSharedMaterial(other); }, true, nullptr, other.get()},
      {"disabled", 0, false, [](MeshRenderer& r) { r.setEnabled(false); }, false, nullptr, nullptr},
      {"moved out of view", 0, false, [&](MeshRenderer& r) { r.transform()->setPosition(behind); }, false, nullptr,
       nullptr},
      {"moved into view", 0, true, [](MeshRenderer& r) { r.transform()->setPosition({0, 0, 3}); }, true, nullptr, nullptr},
      {"only shadows", 0, false, [](MeshRenderer& r) { r.shadowCastingMode = ShadowCastingMode::ShadowsOnly; }, false,
       nullptr, nullptr},
  };
  // Forty boxes give the list some length; the edited one is tried first, in the middle and last
  // (0, 17 and 39), so reading ahead is tested at both ends of the list as well.
  constexpr int kBoxes = 40;
  for (const auto& k : cases)
    for (int at : {0, 17, kBoxes - 1}) {
      SCOPED_TRACE(std::string(k.what) + " at " + std::to_string(at));
      std::vector<MeshRenderer*> boxes;
      for (int i = 0; i < kBoxes; ++i) {
        const std::string name = "Box" + std::to_string(i);
        const bool edited = i == at;
        // Lays the boxes out in rows of eight, 20 in front of the camera. Box 17 gets x = 1 - 3.5
        // = -2.5 and y = 2 - 2 = 0. The grid lies well inside the view, so a missing box is due to
        // the edit or the starting state.
        const Vector3 pos = edited && k.behindBefore ? behind
                                                     : Vector3(static_cast<float>(i % 8) - 3.5f, static_cast<float>(i / 8) - 2.0f, 10);
        boxes.push_back(box(name.c_str(), pos, nullptr, edited ? k.layerBefore : 0));
      }
      MeshRenderer* target = boxes[static_cast<size_t>(at)];
      const std::string targetName = target->gameObject()->name();
      stepFrames(1);
      // Confirms the starting state first, so an edit that changes nothing cannot pass by luck.
      EXPECT_EQ(drawn(cam, targetName), k.layerBefore == 0 && !k.behindBefore);
      k.edit(*target);
      stepFrames(1);
      std::vector<std::string> expected;
      for (auto* b : boxes)
        if (b != target || k.drawnAfter) expected.push_back(b->gameObject()->name());
      auto names = drawnNames(cam);
      // Draw order depends on distance and material, which some edits change. Sorting both sides
      // compares just which boxes were drawn.
      std::sort(names.begin(), names.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(names, expected);
      EXPECT_EQ(target->isVisible(), k.drawnAfter);
      for (auto& d : rs->viewOf(cam)->items)
        if (d.renderer == target) {
          // Compares addresses, which works because PrimitiveMeshes::get hands back the same mesh
          // for the same shape.
          EXPECT_EQ(d.mesh, k.meshAfter ? k.meshAfter : PrimitiveMeshes::get(PrimitiveType::Cube).get());
          EXPECT_EQ(d.material, k.materialAfter ? k.materialAfter : Material::defaultMaterial().get());
        }
      // Clears the boxes so that the next round again starts with only its own forty.
      for (auto* b : boxes) destroyImmediate(b->gameObject());
    }
}

TEST_F(DrawLists, DestroyedRenderersLeaveTheLastFramesList) {
  Camera* cam = camera();
  auto* r = box("Doomed", {0, 0, 0});
  box("Stays", {2, 0, 0});
  stepFrames(1);
  destroyImmediate(r->gameObject());
  // No frame runs between the destroy and this check: destroying the object has to take its items
  // out of the finished list at once. Otherwise drawnNames would follow a pointer to a dead
  // renderer.
  EXPECT_EQ(drawnNames(cam), std::vector<std::string>{"Stays"});
}

TEST_F(DrawLists, OpaqueFirstGroupedByMaterialThenSeeThroughBackToFront) {
  Camera* cam = camera();
  auto solidA = Material::create("Standard");
  auto solidB = Material::create("Unlit/Color");
  auto glass = Material::create("Transparent/Diffuse");
  box("GlassNear", {0, 0, -5}, glass);
  box("SolidB", {1, 0, 5}, solidB);
  box("GlassFar", {0, 0, 20}, glass);
  box("SolidAFar", {0, 0, 30}, solidA);
  box("SolidANear", {0, 0, 2}, solidA);
  box("GlassMid", {0, 0, 5}, glass);
  // Seen from z = -10, SolidB is about 15 away and SolidAFar 40, yet SolidB comes later: for
  // opaque items the material group counts before distance. The glass boxes are 30, 15 and 5 away
  // and come in that order, so nearer glass blends over farther glass.
  stepFrames(1);
  const auto names = drawnNames(cam);
  ASSERT_EQ(names.size(), 6u);
  // Standard was registered before Unlit/Color, so its group comes first; near to far within it.
  EXPECT_EQ(names, (std::vector<std::string>{"SolidANear", "SolidAFar", "SolidB", "GlassFar", "GlassMid", "GlassNear"}));

  // A higher sorting order draws later among see-through things, whatever the distance.
  GameObject::find("GlassFar")->getComponent<MeshRenderer>()->sortingOrder = 5;
  stepFrames(1);
  // By distance alone GlassFar would be the first of the glass boxes; its order of 5 moves it to
  // the very end.
  EXPECT_EQ(drawnNames(cam).back(), "GlassFar");
}

TEST_F(DrawLists, EachSubMeshDrawsWithItsMaterialSlot) {
  Camera* cam = camera();
  auto* go = GameObject::create("Two");
  auto mesh = Mesh::create();
  // The false keeps the two cubes as separate sub-meshes instead of merging them into one, which
  // gives the renderer two slots to match with materials.
  mesh->combineMeshes({{PrimitiveMeshes::get(PrimitiveType::Cube), 0, {}}, {PrimitiveMeshes::get(PrimitiveType::Cube), 0, Matrix4x4::translate({2, 0, 0})}}, false);
  go->addComponent<MeshFilter>()->setSharedMesh(mesh);
  auto* r = go->addComponent<MeshRenderer>();
  auto a = Material::create("Standard"), b = Material::create("Unlit/Color");
  r->setSharedMaterials({a, b, Material::create("Standard")});  // the third has no sub-mesh
  stepFrames(1);
  const ViewDrawList* v = rs->viewOf(cam);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->items.size(), 2u);
  EXPECT_EQ(v->items[0].material, a.get());
  EXPECT_EQ(v->items[0].subMesh, 0);
  EXPECT_EQ(v->items[1].material, b.get());
  EXPECT_EQ(v->items[1].subMesh, 1);
  // An empty slot is skipped without renumbering the rest: the one item left still names sub-mesh
  // 1, so it draws the second cube.
  r->setSharedMaterials({nullptr, b});
  stepFrames(1);
  ASSERT_EQ(rs->viewOf(cam)->items.size(), 1u);
  EXPECT_EQ(rs->viewOf(cam)->items[0].subMesh, 1);
}

TEST_F(DrawLists, CamerasDrawTextureTargetsFirstThenByDepth) {
  Camera* main = camera("Main Camera");
  main->depth = 0;
  Camera* ui = camera("UICamera");
  ui->gameObject()->setTag("Untagged");
  ui->depth = 5;
  Camera* back = camera("Background");
  back->gameObject()->setTag("Untagged");
  back->depth = -1;
  Camera* preview = camera("Preview");
  preview->gameObject()->setTag("Untagged");
  // The highest depth of the four would put this camera last. Its texture target puts it first
  // instead, so the texture is filled before the cameras that draw to the screen.
  preview->depth = 10;
  preview->setTargetTexture(RenderTexture::create(64, 64));
  stepFrames(1);
  const auto& views = rs->views();
  ASSERT_EQ(views.size(), 4u);
  EXPECT_EQ(views[0].camera, preview);
  EXPECT_EQ(views[0].target, preview->targetTexture());
  EXPECT_EQ(views[1].camera, back);
  EXPECT_EQ(views[2].camera, main);
  EXPECT_EQ(views[3].camera, ui);
  EXPECT_EQ(rs->backend().stats().views, 4);
}

TEST_F(DrawLists, RendererMaterialIsAnOwnInstanceSharedMaterialIsNot) {
  camera();
  auto shared = Material::create("Standard");
  shared->setName("Glass");
  auto* a = box("A", {0, 0, 0}, shared);
  auto* b = box("B", {1, 0, 0}, shared);
  // The first call clones the shared material and puts the clone in this renderer's slot, as the
  // copied object below shows by sharing it. The other box keeps the original, so colouring the
  // clone leaves it white.
  auto inst = a->material();
  EXPECT_NE(inst, shared);
  EXPECT_EQ(inst->name(), "Glass (Instance)");
  EXPECT_EQ(a->material(), inst) << "asking again gives the same instance";
  inst->setColor(Color::red());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::white());
  EXPECT_EQ(shared->color(), Color::white());
  // A copy of the object shares the instance until it asks for its own.
  GameObject* copy = instantiate(a->gameObject());
  auto* c = copy->getComponent<MeshRenderer>();
  EXPECT_EQ(c->sharedMaterial(), inst);
  EXPECT_NE(c->material(), inst);
  // materials() makes every slot its own; setMaterial makes the given one own as it is.
  auto mine = Material::create("Unlit/Color");
  b->setMaterial(mine);
  EXPECT_EQ(b->material(), mine);
  // The slot already holds a material that setMaterial made this renderer's own, so materials()
  // returns it as it is and makes no further clone.
  auto all = b->materials();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], mine);
}

TEST_F(DrawLists, LightsAreCappedByTheQualityLevelDirectionalFirst) {
  camera();
  auto light = [](const char* n, LightType t, float intensity) {
    auto* l = GameObject::create(n)->addComponent<Light>();
    l->type = t;
    l->intensity = intensity;
    return l;
  };
  light("Lamp", LightType::Point, 3);
  light("Dim", LightType::Point, 0.5f);
  light("Sun", LightType::Directional, 1);
  light("Off", LightType::Spot, 2)->setEnabled(false);
  stepFrames(1);
  auto& lights = rs->lastFrame().lighting.lights;
  // Four lights were made, but the disabled one is left out.
  ASSERT_EQ(lights.size(), 3u);
  // The directional light comes first with intensity 1 although Lamp has 3: the type counts before
  // the brightness.
  EXPECT_EQ(lights[0].type, LightType::Directional);
  EXPECT_FLOAT_EQ(lights[1].intensity, 3);
  QualitySettings::setQualityLevel(0);
  stepFrames(1);
  // The lowest quality level leaves room for one light here, and the directional one keeps it even
  // though Lamp is brighter.
  ASSERT_EQ(rs->lastFrame().lighting.lights.size(), 1u);
  EXPECT_EQ(rs->lastFrame().lighting.lights[0].type, LightType::Directional);

  RenderSettings::setAmbientMode(AmbientMode::Flat);
  RenderSettings::setAmbientSkyColor(Color(0.2f, 0.3f, 0.4f));
  stepFrames(1);
  // Flat ambient light uses a single colour, taken from the sky colour, so the three-colour mode
  // has to be off.
  EXPECT_FALSE(rs->lastFrame().lighting.trilight);
  EXPECT_EQ(rs->lastFrame().lighting.ambientSky, Color(0.2f, 0.3f, 0.4f));
}

TEST_F(DrawLists, ShadowCastersAreListedOnlyWhenQualityAndTheSunAskForThem) {
  Camera* cam = camera("Main Camera", {-10, 12, -10});
  cam->transform()->setEulerAngles({40, 45, 0});
  auto* sun = GameObject::create("Sun")->addComponent<Light>();
  sun->transform()->setEulerAngles({50, -30, 0});
  auto* caster = box("Caster", {0, 1, 0});
  auto* noCaster = box("NoCaster", {2, 1, 0});
  noCaster->shadowCastingMode = ShadowCastingMode::Off;
  box("Glass", {-2, 1, 0}, Material::create("Transparent/Diffuse"));
  // Fetches the view anew on each call, so it can be used again after another frame. It expects
  // the camera to have a view and each caster to have a renderer.
  auto casters = [&] {
    std::vector<std::string> n;
    for (auto& d : rs->viewOf(cam)->shadowCasters) n.push_back(d.renderer->gameObject()->name());
    return n;
  };

  stepFrames(1);
  EXPECT_FALSE(rs->viewOf(cam)->shadows) << "the sun casts no shadows yet";
  sun->shadows = LightShadows::Soft;
  stepFrames(1);
  EXPECT_TRUE(rs->viewOf(cam)->shadows);
  // One of three boxes qualifies: NoCaster has casting turned off, and Glass has a see-through
  // material.
  EXPECT_EQ(casters(), std::vector<std::string>{"Caster"});
  // The sun still asks for soft shadows here, so this shows that the quality setting alone can
  // switch them off.
  QualitySettings::setShadows(ShadowQuality::Disable);
  stepFrames(1);
  EXPECT_FALSE(rs->viewOf(cam)->shadows);
  EXPECT_TRUE(rs->viewOf(cam)->shadowCasters.empty());
  // Shadows have to be allowed again before the next step, or the caster list would be empty
  // whatever the box's mode.
  QualitySettings::setShadows(QualitySettings::HardAndSoft);
  caster->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
  stepFrames(1);
  EXPECT_EQ(casters(), std::vector<std::string>{"Caster"});
  EXPECT_FALSE(drawn(cam, "Caster")) << "shadows only: not drawn itself";
}

TEST_F(DrawLists, SpritesDrawTheirPictureTintedPerRenderer) {
  Camera* cam = camera();
  auto* a = GameObject::create("A")->addComponent<SpriteRenderer>();
  a->setSprite(SpriteAtlas::get("Coin"));
  a->setColor(Color::red());
  auto* b = GameObject::create("B")->addComponent<SpriteRenderer>();
  b->setSprite(SpriteAtlas::get("Coin"));
  stepFrames(1);
  const ViewDrawList* v = rs->viewOf(cam);
  ASSERT_EQ(v->items.size(), 2u);
  for (auto& d : v->items) {
    // Both sprites share one material, and the picture travels with the draw item instead. The
    // tint therefore sits in the vertex colours of each renderer's own mesh, where red on one
    // leaves the other white.
    EXPECT_EQ(d.mainTexture, SpriteAtlas::get("Coin")->texture().get());
    EXPECT_EQ(d.material, Material::defaultSpriteMaterial().get());
  }
  EXPECT_EQ(a->renderMesh()->colors()[0], Color::red());
  EXPECT_EQ(b->renderMesh()->colors()[0], Color::white());
  EXPECT_EQ(a->bounds().size(), Vector3(0.64f, 0.64f, 0));
  a->setSprite(nullptr);
  stepFrames(1);
  // A sprite renderer without a sprite lists nothing, though it is still enabled.
  EXPECT_EQ(rs->viewOf(cam)->items.size(), 1u);
}

TEST_F(DrawLists, QueuedMeshesAndDebugLinesLastTheirTime) {
  Camera* cam = camera();
  Graphics::drawMesh(PrimitiveMeshes::get(PrimitiveType::Sphere), Matrix4x4::identity(), nullptr);
  // The line is given 0.05 s and the ray below no duration, so the ray is gone after one frame
  // while the line outlasts it.
  DebugDraw::drawLine({0, 0, 0}, {1, 1, 1}, Color::green(), 0.05f);
  DebugDraw::drawRay({0, 0, 0}, {0, 1, 0}, Color::red());
  stepFrames(1);
  // Counts lines, not draw items, since one mesh may hold several lines: a line takes two indices,
  // so four indices count as two.
  const auto countLines = [&] {
    int n = 0;
    for (auto& d : rs->viewOf(cam)->items)
      if (d.mesh && d.mesh->getTopology(0) == MeshTopology::Lines) n += static_cast<int>(d.mesh->getIndices(0).size() / 2);
    return n;
  };
  const ViewDrawList* v = rs->viewOf(cam);
  int meshes = 0;
  for (auto& d : v->items) meshes += d.mesh && d.mesh->name() == "Sphere" ? 1 : 0;
  EXPECT_EQ(meshes, 1);
  // Debug lines appear in debug builds only, so in other builds the expected count is zero from
  // the start.
  EXPECT_EQ(countLines(), Debug::isDebugBuild() ? 2 : 0);
  stepFrames(1);
  meshes = 0;
  for (auto& d : rs->viewOf(cam)->items) meshes += d.mesh && d.mesh->name() == "Sphere" ? 1 : 0;
  EXPECT_EQ(meshes, 0) << "drawMesh draws one frame";
  EXPECT_EQ(countLines(), Debug::isDebugBuild() ? 1 : 0) << "the ray had no duration; the line lasts 0.05 s";
  stepFrames(3);
  EXPECT_EQ(countLines(), 0);
}

// Records how often it ran and which textures it was given, then passes the image on with a plain
// blit. The blit is needed: the next effect, or the frame, takes its picture from dst.
class Tint : public Behaviour, public ImageEffect {
  HM_COMPONENT(Tint)
 public:
  void onRenderImage(RenderTexture* src, RenderTexture* dst) override {
    ++calls;
    lastSource = src;
    lastDest = dst;
    Graphics::blit(src, dst);
  }
  int calls = 0;
  RenderTexture* lastSource = nullptr;
  RenderTexture* lastDest = nullptr;
};

TEST_F(DrawLists, ImageEffectsGetTheCameraImageAndItsTarget) {
  Camera* cam = camera();
  box("Box", {0, 0, 0});
  auto* fx = cam->gameObject()->addComponent<Tint>();
  // Effects run in the order they were added to the camera's object, so this second one is the
  // last of the chain.
  auto* fx2 = cam->gameObject()->addComponent<Tint>();
  stepFrames(1);
  EXPECT_EQ(fx->calls, 1);
  ASSERT_NE(fx->lastSource, nullptr);
  EXPECT_EQ(fx->lastSource->width(), 1280);
  EXPECT_NE(fx->lastDest, nullptr) << "an effect before the last one writes a scratch texture";
  // The scratch texture written by the first effect is the very one the second reads, so the image
  // passes down the chain.
  EXPECT_EQ(fx2->lastSource, fx->lastDest);
  EXPECT_EQ(fx2->lastDest, nullptr) << "the last effect writes the camera's own target (the frame)";
  EXPECT_EQ(rs->backend().stats().blits, 2);
  fx->setEnabled(false);
  stepFrames(1);
  EXPECT_EQ(fx->calls, 1);
  // Switching off the first effect does not break the chain: the second still runs, while the
  // first stays at one call.
  EXPECT_EQ(fx2->calls, 2);
}

TEST_F(DrawLists, OverlaysDrawAfterEveryCameraInPixelUnits) {
  camera();
  auto quad = PrimitiveMeshes::get(PrimitiveType::Quad);
  auto mat = Material::create("UI/Default");
  // The callback fills the overlay's list while a frame is being built. It captures quad and mat
  // by reference and stores raw pointers to them, so both have to live until the overlay is
  // removed.
  int id = rs->addOverlay(0, [&](ViewDrawList& ov) {
    DrawItem d;
    d.mesh = quad.get();
    d.material = mat.get();
    // Positions and sizes are in pixels: a quad 100 wide and 50 high, centred on a 1280 by 720
    // screen.
    d.model = Matrix4x4::TRS({640, 360, 0}, Quaternion::identity(), {100, 50, 1});
    ov.items.push_back(d);
  });
  stepFrames(1);
  // One view for the camera and one for the overlay, with the overlay last so that it lies on top.
  ASSERT_EQ(rs->views().size(), 2u);
  const ViewDrawList& ov = rs->views().back();
  EXPECT_EQ(ov.camera, nullptr);
  // Nothing is cleared and depth is ignored, so the overlay goes over the cameras' picture without
  // wiping it or being hidden by the scene.
  EXPECT_FALSE(ov.depthTest);
  EXPECT_EQ(ov.clearFlags, CameraClearFlags::Nothing);
  ASSERT_EQ(ov.items.size(), 1u);
  // The top right pixel corner maps to (1, 1) in clip space, which ties one overlay unit to one
  // screen pixel.
  EXPECT_EQ(ov.viewProjection.multiplyPoint({1280, 720, 0}), Vector3(1, 1, 0));
  rs->removeOverlay(id);
  stepFrames(1);
  EXPECT_EQ(rs->views().size(), 1u);
}

TEST_F(DrawLists, NullBackEndRefusesScreenshotsWithAReason) {
  camera();
  stepFrames(1);
  // A frame has already been run, so the refusal comes from the back end having no picture, not
  // from asking too early. It has to show in three ways: a false result, a logged reason and no
  // file left on disk.
  EXPECT_FALSE(rs->writeScreenshot((dataDir / "x.png").string()));
  EXPECT_TRUE(log->containsError("has no rendered frame"));
  EXPECT_FALSE(std::filesystem::exists(dataDir / "x.png"));
}

}  // namespace
}  // namespace hm
