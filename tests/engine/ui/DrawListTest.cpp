/*
 * Builds small UI scenes, runs them a frame at a time and checks the resulting draw list: drawing
 * order, batching, clipping, culling, vertex positions and colours, and the renderer's overlay
 * meshes. A test gets its list from frame() and finds an element by its graphic. The element leads
 * on to its command by index, and to its vertices through firstVertex and vertexCount. The list
 * comes back by reference, so tests finish reading one frame's result before they step to the
 * next. Where cases run in a table, they share one scene and the changes pile up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm {
namespace {

class UiDrawLists : public test::UiFixture {
 protected:
  // Scene changes made before the call show in the list it returns. The reference is to the
  // system's list, not a copy, so values to be compared across frames must be saved first.
  const UiDrawList& frame() {
    stepFrames(1);
    return UiSystem::get().drawList();
  }
  // The names of the drawn graphics' objects, in drawing order.
  static std::vector<std::string> drawnNames(const UiDrawList& l) {
    std::vector<std::string> drawn;
    // An element without a graphic becomes "?", so the result keeps one entry per element and a
    // comparison with expected names fails instead of dereferencing null.
    for (const UiDrawnElement& e : l.elements) drawn.push_back(e.graphic ? e.graphic->gameObject()->name() : "?");
    return drawn;
  }
  // Takes the smallest upright rectangle around an element's vertices, in whatever coordinates the
  // list holds them. A graphic that was not drawn gives a default Rect, so a missing element and a
  // wrong place look alike here; use find() to tell them apart.
  static Rect boundsOf(const UiDrawList& l, const Graphic* g) {
    const UiDrawnElement* e = l.find(g);
    if (!e) return Rect();
    // The corners start inverted and far beyond the coordinates used in these tests, so the first
    // vertex replaces both of them.
    Vector2 mn(1e9f, 1e9f), mx(-1e9f, -1e9f);
    for (uint32_t i = 0; i < e->vertexCount; ++i) {
      const Vector3 p = l.vertices[e->firstVertex + i].position;
      mn = Vector2::min(mn, Vector2(p.x, p.y));
      mx = Vector2::max(mx, Vector2(p.x, p.y));
    }
    return Rect::minMaxRect(mn.x, mn.y, mx.x, mx.y);
  }
};

// Keeps numbers instead of the list reference, so they can be read after the frame is over. The
// submit count adds up, while the element count is that of the latest list.
class CountingSink : public UiDrawSink {
 public:
  void submit(const UiDrawList& l) override {
    ++submits;
    elements = l.elements.size();
  }
  int submits = 0;
  size_t elements = 0;
};

TEST_F(UiDrawLists, GraphicsComeInHierarchyOrderInScreenPixels) {
  Image* a = image("A", nullptr, Vector2(-100, 0), Vector2(50, 50));
  Image* child = image("AChild", a->transform(), Vector2::zero(), Vector2(10, 10));
  Image* b = image("B", nullptr, Vector2(100, 0), Vector2(50, 50));
  const UiDrawList& l = frame();
  EXPECT_EQ(l.screenWidth, 1280);
  EXPECT_EQ(l.orderOf(a), 0);
  EXPECT_EQ(l.orderOf(child), 1);
  EXPECT_EQ(l.orderOf(b), 2);
  // A's centre is 100 left of the screen's centre, at x 540, and half its size is 25, so the
  // rectangle starts at 515, 335.
  EXPECT_EQ(boundsOf(l, a), Rect(640 - 125, 360 - 25, 50, 50));
  // Only the sibling order changes here. B was created last, so finding it first afterwards shows
  // that the hierarchy decides and not the order of creation.
  b->transform()->setAsFirstSibling();
  const UiDrawList& again = frame();
  EXPECT_EQ(again.orderOf(b), 0);
  // Same texture (none) and material: one batch.
  EXPECT_EQ(again.commands.size(), 1u);
  // Three images of one quad each, at six indices a quad, make 18.
  EXPECT_EQ(again.commands[0].indexCount, 18u);
}

TEST_F(UiDrawLists, CanvasSortingOrderAndOverrideSortingDecideTheDrawingOrder) {
  GameObject* topCanvasObject = GameObject::create("Top");
  auto* top = topCanvasObject->addComponent<Canvas>();
  top->setSortingOrder(10);
  // Popup is created before Hud, yet must be drawn after everything on the fixture's canvas,
  // because its own canvas has the sorting order 10.
  Image* popup = image("Popup", topCanvasObject->transform(), Vector2::zero(), Vector2(50, 50));
  Image* hud = image("Hud", nullptr, Vector2::zero(), Vector2(50, 50));
  RectTransform* nested = rect("Nested", nullptr, Vector2::zero(), Vector2(10, 10));
  auto* nestedCanvas = nested->gameObject()->addComponent<Canvas>();
  Image* tooltip = image("Tooltip", nested, Vector2::zero(), Vector2(10, 10));
  Image* after = image("After", nullptr, Vector2::zero(), Vector2(50, 50));
  const UiDrawList& l = frame();
  EXPECT_LT(l.orderOf(hud), l.orderOf(tooltip));
  EXPECT_LT(l.orderOf(tooltip), l.orderOf(after));  // a nested canvas draws inside its parent
  EXPECT_LT(l.orderOf(after), l.orderOf(popup));
  // With the override on, the nested canvas is placed by its own number: 20 is above Top's 10, so
  // Tooltip leaves its place between Hud and After and goes last.
  nestedCanvas->overrideSorting = true;
  nestedCanvas->setSortingOrder(20);
  const UiDrawList& l2 = frame();
  EXPECT_GT(l2.orderOf(tooltip), l2.orderOf(popup));  // now above everything
}

// The pass makes its batches afresh every frame: however many there were the frame before, a
// frame draws exactly its own graphics, each once, in its own order.
TEST_F(UiDrawLists, EachFrameDrawsOnlyWhatItsCanvasesHoldAsTheirNumberChanges) {
  Image* a = image("A", nullptr, Vector2(-100, 0), Vector2(20, 20));
  Image* b = image("B", nullptr, Vector2(-50, 0), Vector2(20, 20));
  RectTransform* nested = rect("Nested", nullptr, Vector2::zero(), Vector2(10, 10));
  auto* nestedCanvas = nested->gameObject()->addComponent<Canvas>();
  // The override takes N out of its parent's run. The fixture's canvas is drawn first, then Other
  // with 3, then the nested canvas with 5, which gives A, B, O, N.
  nestedCanvas->overrideSorting = true;
  nestedCanvas->setSortingOrder(5);
  image("N", nested, Vector2::zero(), Vector2(10, 10));
  GameObject* otherObject = GameObject::create("Other");
  otherObject->addComponent<Canvas>()->setSortingOrder(3);
  image("O", otherObject->transform(), Vector2::zero(), Vector2(30, 30));
  // The changes are not undone between cases, so each expected order describes the scene after all
  // the changes so far. Reordering or removing a case alters what the later ones start from.
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> drawn;
  };
  // Switching the nested canvas off does not hide N: it falls back to the canvas above and is
  // drawn in hierarchy order, after B and before O. Deactivating the Other object takes its
  // graphic away as well. The last case changes nothing, to show that a repeated frame does not
  // add to or lose from the list.
  const Case cases[] = {
      {"all there", [] {}, {"A", "B", "O", "N"}},
      {"the nested canvas off", [&] { nestedCanvas->setEnabled(false); }, {"A", "B", "N", "O"}},
      {"the other canvas away", [&] { otherObject->setActive(false); }, {"A", "B", "N"}},
      {"both back", [&] {
         nestedCanvas->setEnabled(true);
         otherObject->setActive(true);
       }, {"A", "B", "O", "N"}},
      {"a graphic off", [&] { b->gameObject()->setActive(false); }, {"A", "O", "N"}},
      {"the same again", [] {}, {"A", "O", "N"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const UiDrawList& l = frame();
    EXPECT_EQ(drawnNames(l), c.drawn);
    // Every element's vertices are its own graphic's, placed.
    for (const UiDrawnElement& e : l.elements)
      EXPECT_EQ(e.vertexCount, const_cast<Graphic*>(e.graphic)->mesh().vertices().size());
  }
  EXPECT_EQ(UiSystem::get().drawList().find(a)->vertexCount, 4u);
}

// The passes skip an object none of whose components they want without looking at them again;
// a component added, copied in or taken away after a frame counts from the next one.
TEST_F(UiDrawLists, ComponentsAddedCopiedOrTakenAwayAfterAFrameCountInTheNext) {
  RectTransform* row = rect("Row", nullptr, Vector2::zero(), Vector2(200, 20));
  RectTransform* plain = rect("Plain", row, Vector2(-60, 0), Vector2(20, 20));
  image("Other", row, Vector2(60, 0), Vector2(20, 20));
  // Neither Row nor Plain has a graphic yet, so Other stands alone. This frame has to run before
  // Image is added: it gives the passes the chance to skip Plain, which the next frame must then
  // take back.
  EXPECT_EQ(drawnNames(frame()), (std::vector<std::string>{"Other"}));
  Image* added = plain->gameObject()->addComponent<Image>();
  EXPECT_EQ(drawnNames(frame()), (std::vector<std::string>{"Plain", "Other"}));

  // A layout group put on the row afterwards lays its children out.
  auto* layout = row->gameObject()->addComponent<HorizontalLayoutGroup>();
  // With size control and expansion off, the children keep their own 20 by 20 and spare width is
  // not shared out among them, so the first one sits against the row's end.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  const UiDrawList& laidOut = frame();
  // Row is 200 wide, so its left end is at -100. Plain was placed at -60 and spans -70 to -50, so
  // its left edge can pass -90 only if the layout has moved it.
  EXPECT_LT(boundsOf(laidOut, added).xMin(), screen(Vector2(-90, 0)).x) << "the first child moves to the row's left end";

  // The copy is made while the original still has its Image, so it brings an Image of its own.
  // Destroying the original's then takes Plain off the list, and Copy, hanging directly below the
  // canvas after Row, is drawn last.
  GameObject* copy = instantiate(plain->gameObject(), canvasObject->transform());
  copy->setName("Copy");
  destroyImmediate(added);
  EXPECT_EQ(drawnNames(frame()), (std::vector<std::string>{"Other", "Copy"}));
}

// A canvas is a root while no canvas that is on lies anywhere above it, however far up and
// whatever other canvases there are: one draws inside the canvas above it, else by its own order.
TEST_F(UiDrawLists, ACanvasDrawsInsideTheNearestCanvasOnAboveItElseByItsOwnOrder) {
  RectTransform* holder = rect("Holder", nullptr, Vector2::zero(), Vector2(100, 100));
  RectTransform* lower = rect("Lower", holder, Vector2::zero(), Vector2(50, 50));
  // Two levels separate this canvas from the fixture's, with Holder between them. Its sorting
  // order of 1 matters only while it is a root, and then puts it before Other's 3.
  auto* lowerCanvas = lower->gameObject()->addComponent<Canvas>();
  lowerCanvas->setSortingOrder(1);
  image("L", lower, Vector2::zero(), Vector2(10, 10));
  image("After", nullptr, Vector2::zero(), Vector2(10, 10));
  GameObject* otherObject = GameObject::create("Other");
  otherObject->addComponent<Canvas>()->setSortingOrder(3);
  image("O", otherObject->transform(), Vector2::zero(), Vector2(10, 10));
  // A switched-off canvas on the object in between stops nothing.
  auto* between = holder->gameObject()->addComponent<Canvas>();
  between->setEnabled(false);
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> drawn;
  };
  // With the fixture's canvas off, After has no canvas left to draw it and drops out, while L goes
  // on as a root of its own. At the top of the scene L is a root again, and 1 places it after the
  // fixture's canvas and before O. Below Other it follows O, whatever its own number. Each case
  // starts from the state the one before it left.
  const Case cases[] = {
      {"two levels below the canvas", [] {}, {"L", "After", "O"}},
      {"the canvas above off", [&] { canvas->setEnabled(false); }, {"L", "O"}},
      {"the canvas in between on", [&] { between->setEnabled(true); }, {"L", "O"}},
      {"both above on", [&] { canvas->setEnabled(true); }, {"L", "After", "O"}},
      {"the one in between off again", [&] { between->setEnabled(false); }, {"L", "After", "O"}},
      {"moved to the top of the scene", [&] { lower->setParent(nullptr); }, {"After", "L", "O"}},
      {"moved under the other canvas", [&] { lower->setParent(otherObject->transform()); }, {"After", "O", "L"}},
      {"back below the first", [&] { lower->setParent(holder); }, {"L", "After", "O"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const UiDrawList& l = frame();
    EXPECT_EQ(drawnNames(l), c.drawn);
    const std::vector<Canvas*> roots = UiSystem::get().rootCanvases();
    // The canvas's own answer and the system's list of roots must agree after every change,
    // whether it was a switch or a move to another parent.
    EXPECT_EQ(lowerCanvas->isRootCanvas(), std::find(roots.begin(), roots.end(), lowerCanvas) != roots.end());
  }
}

TEST_F(UiDrawLists, GroupAlphaAndTintMultiplyTheColourAndInvisibleOnesAreSkipped) {
  RectTransform* panel = rect("Panel", nullptr, Vector2::zero(), Vector2(100, 100));
  auto* group = panel->gameObject()->addComponent<CanvasGroup>();
  group->setAlpha(0.5f);
  Image* img = image("Img", panel, Vector2::zero(), Vector2(10, 10));
  img->setColor(Color(1, 0, 0, 0.5f));
  // With a duration of zero the tint is there in full by the next frame, so no frames have to pass
  // before the check.
  img->crossFadeColor(Color(0.5f, 1, 1, 1), 0, true, true);
  const UiDrawList& l = frame();
  const UiDrawnElement* e = l.find(img);
  ASSERT_NE(e, nullptr);
  // Red is 1 × 0.5 from the tint, which rounds to 128. Alpha is 0.5 from the colour × 1 from the
  // tint × 0.5 from the group, so 0.25, which rounds to 64.
  EXPECT_EQ(l.vertices[e->firstVertex].color, Color32(128, 0, 0, 64));
  group->setAlpha(0);
  EXPECT_EQ(frame().find(img), nullptr);
  // The group's alpha goes back to 1 first, so that the disabled component is the one reason left
  // for the image to be missing.
  group->setAlpha(1);
  img->setEnabled(false);
  EXPECT_EQ(frame().find(img), nullptr);
}

TEST_F(UiDrawLists, MasksClipTheirChildrenAndCullWhatLiesOutside) {
  RectTransform* view = rect("Viewport", nullptr, Vector2::zero(), Vector2(100, 100));
  view->gameObject()->addComponent<RectMask2D>();
  Image* bg = view->gameObject()->addComponent<Image>();
  // Spans 20 to 60 while the viewport ends at 50, so it stays in the list and the clip rectangle
  // cuts the last 10. Outside begins at 280 and has nothing left to show.
  Image* inside = image("Inside", view, Vector2(40, 0), Vector2(40, 40));
  Image* outside = image("Outside", view, Vector2(300, 0), Vector2(40, 40));
  const UiDrawList& l = frame();
  const UiDrawnElement* in = l.find(inside);
  ASSERT_NE(in, nullptr);
  // The clip belongs to the command and not to the element, so graphics that are clipped
  // differently cannot share a batch.
  const UiDrawCommand& cmd = l.commands[in->command];
  EXPECT_TRUE(cmd.clip);
  EXPECT_EQ(cmd.clipRect, Rect(590, 310, 100, 100));
  EXPECT_FALSE(l.commands[l.find(bg)->command].clip);  // the mask's own graphic is not clipped
  EXPECT_EQ(l.find(outside), nullptr);

  RectTransform* mask = rect("Masked", nullptr, Vector2(-300, 0), Vector2(50, 50));
  mask->gameObject()->addComponent<Image>();
  mask->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
  Image* content = image("Content", mask, Vector2::zero(), Vector2(80, 80));
  const UiDrawList& l2 = frame();
  // The hidden mask graphic has no element at all, yet its object's rectangle still clips the
  // content below.
  EXPECT_EQ(l2.find(mask->gameObject()->getComponent<Image>()), nullptr);
  ASSERT_NE(l2.find(content), nullptr);
  // The mask's centre is at 340, 360 and half its size is 25, so the clip starts at 315, 335.
  // Content is 80 wide and is cut to the mask's 50.
  EXPECT_EQ(l2.commands[l2.find(content)->command].clipRect, Rect(640 - 325, 335, 50, 50));
}

// The screen clips like a mask: what lies wholly off it is left out of the list, what reaches into
// it by a pixel is drawn whole; a graphic moved back on is drawn again, and world-space canvases
// (seen through the cameras, not the screen) are never cut this way.
TEST_F(UiDrawLists, WhatLiesWhollyOffTheScreenIsLeftOutAndWhatReachesItIsDrawn) {
  struct Case {
    const char* name;
    Vector2 at;  // from the screen's centre (1280 × 720)
    bool drawn;
  };
  // The images are 80 square, so an edge lies 40 from the centre and the screen reaches from -640
  // to 640 and from -360 to 360. At -679 the right edge is at -639, one pixel in. At 370 the image
  // spans 330 to 410, and its lowest 30 pixels are on the screen.
  const Case cases[] = {
      {"Centre", {0, 0}, true},
      {"OffLeft", {-700, 0}, false},
      {"OffRight", {700, 0}, false},
      {"OffBelow", {0, -400}, false},
      {"OffAbove", {0, 400}, false},
      {"OffCorner", {-700, 400}, false},
      {"TouchingTheLeftEdge", {-680, 0}, false},  // its right edge on the screen's: nothing shows
      {"APixelOnTheLeft", {-679, 0}, true},
      {"StraddlingTheTop", {0, 370}, true},
  };
  std::vector<Image*> images;
  // Images and cases share their index, which the numbered lookups below rely on: 0 is Centre, 1
  // is OffLeft and 7 is APixelOnTheLeft. A new case belongs at the end.
  for (const Case& c : cases) images.push_back(image(c.name, nullptr, c.at, Vector2(80, 80)));
  const UiDrawList& l = frame();
  for (size_t i = 0; i < images.size(); ++i) EXPECT_EQ(l.find(images[i]) != nullptr, cases[i].drawn) << cases[i].name;
  // The rectangle starts at x -79: the vertices are left uncut, beyond the screen's edge.
  EXPECT_EQ(boundsOf(l, images[7]), Rect(-679 + 640 - 40, 360 - 40, 80, 80));

  // At -600 the image spans -640 to -560 and is just wholly on the screen. Centre goes the other
  // way: at -500 its top edge is at -460, below the screen's bottom at -360.
  images[1]->rectTransform()->setAnchoredPosition(Vector2(-600, 0));
  images[0]->rectTransform()->setAnchoredPosition(Vector2(0, -500));
  const UiDrawList& moved = frame();
  EXPECT_NE(moved.find(images[1]), nullptr);
  EXPECT_EQ(moved.find(images[0]), nullptr);

  // Every image must be listed now, also those a screen canvas leaves out, Centre at its new place
  // among them.
  canvas->setRenderMode(RenderMode::WorldSpace);
  const UiDrawList& world = frame();
  for (size_t i = 0; i < images.size(); ++i) EXPECT_NE(world.find(images[i]), nullptr) << cases[i].name;
}

TEST_F(UiDrawLists, TexturesSplitBatchesAndTextUsesTheFontAtlas) {
  Image* a = image("A", nullptr, Vector2(-100, 0), Vector2(50, 50));
  RectTransform* lr = rect("Label", nullptr, Vector2::zero(), Vector2(200, 40));
  auto* label = lr->gameObject()->addComponent<Text>();
  label->setText("Hi");
  Image* b = image("B", nullptr, Vector2(100, 0), Vector2(50, 50));
  const UiDrawList& l = frame();
  // A and B both have no texture and could share a batch, but Label is drawn between them with
  // another one. Joining them would change the drawing order, so there are three commands.
  ASSERT_EQ(l.commands.size(), 3u);
  EXPECT_EQ(l.commands[0].texture, nullptr);
  EXPECT_EQ(l.commands[1].texture, label->mainTexture());
  EXPECT_EQ(l.find(label)->vertexCount, 8u);  // two glyph quads
  EXPECT_EQ(l.find(b)->command, 2u);
  (void)a;
}

TEST_F(UiDrawLists, ASinkGetsEveryFrameAndWorldSpaceCanvasesAreMarked) {
  CountingSink sink;
  UiSystem::get().setDrawSink(&sink);
  image("A", nullptr, Vector2::zero(), Vector2(10, 10));
  GameObject* bar = GameObject::create("HealthBar");
  auto* worldCanvas = bar->addComponent<Canvas>();
  worldCanvas->setRenderMode(RenderMode::WorldSpace);
  bar->transform()->setPosition(Vector3(5, 2, 0));
  bar->transform()->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
  Image* fill = image("Fill", bar->transform(), Vector2::zero(), Vector2(100, 10));
  stepFrames(2);
  // There are two canvases and two frames, so two submits show that the sink is called once a
  // frame and not once a canvas. The two elements are A and Fill in the latest list.
  EXPECT_EQ(sink.submits, 2);
  EXPECT_EQ(sink.elements, 2u);
  const UiDrawList& l = UiSystem::get().drawList();
  const UiDrawnElement* e = l.find(fill);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(l.commands[e->command].worldSpace);
  // Fill is 100 wide at a scale of 0.01, so one world unit centred on x 5, and its first vertex is
  // on the left edge at 4.5.
  EXPECT_NEAR(l.vertices[e->firstVertex].position.x, 4.5f, 1e-4f);  // world units
  EXPECT_EQ(l.orderOf(fill), 0);  // world-space commands come first
  // The sink is a local that the system was given by pointer. It has to be taken out before it
  // goes out of scope, or a later frame would submit to a dead object.
  UiSystem::get().setDrawSink(nullptr);
}

TEST_F(UiDrawLists, CameraCanvasesStandBeforeTheirCameraAndProjectToTheScreen) {
  GameObject* camObject = GameObject::create("UICamera");
  auto* cam = camObject->addComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  camObject->transform()->setPosition(Vector3(0, 0, -10));
  canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(cam);
  // The camera is at z -10, so a plane 5 in front of it puts the canvas and its graphics at z -5.
  canvas->planeDistance = 5;
  Image* img = image("Img", nullptr, Vector2(100, 50), Vector2(40, 40));
  const UiDrawList& l = frame();
  // The camera shows 10 world units over 720 pixels, but the listed vertices are screen pixels all
  // the same: the centre is at 740, 410 and the rectangle starts 20 before it, at 720, 390.
  EXPECT_EQ(boundsOf(l, img), Rect(640 + 80, 360 + 30, 40, 40));
  EXPECT_NEAR(img->transform()->position().z, -5, 1e-3f);
  // Clicks go through the camera too.
  const UiDrawnElement* e = l.find(img);
  ASSERT_NE(e, nullptr);
  PointerEventData data(eventSystem);
  // This is the image's centre in screen pixels, 100 right of and 50 above the screen's centre, so
  // the hit test has to turn it back through the camera to find the image.
  data.position = Vector2(740, 410);
  std::vector<RaycastResult> hits;
  eventSystem->raycastAll(data, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].gameObject.get(), img->gameObject());
  EXPECT_EQ(hits[0].eventCamera.get(), cam);
}


// The renderer's overlay holds one mesh per screen batch; whatever it keeps from an earlier frame
// must be exactly what this frame's draw list says.
TEST_F(UiDrawLists, TheRendererOverlayDrawsEachBatchAsTheListHasItAndKeepsUnchangedOnes) {
  RenderSystem* rs = RenderSystem::current();
  ASSERT_NE(rs, nullptr);
  Image* a = image("A", nullptr, Vector2(-100, 0), Vector2(50, 50));
  Image* b = image("B", nullptr, Vector2(100, 0), Vector2(30, 20));
  b->setMaterial(Material::create("UI/Default"));  // its own batch
  // Takes the meshes of the last view in the renderer's list, in drawing order, so that a mesh and
  // a draw command with the same index belong together.
  auto overlayMeshes = [&] {
    std::vector<const Mesh*> out;
    for (const DrawItem& d : rs->views().back().items) out.push_back(d.mesh);
    return out;
  };
  // Walks the triangles corner by corner and compares what each corner refers to, not the index
  // values. The mesh may therefore number its vertices in its own way, as long as it draws the
  // same thing.
  auto expectMeshesMatchTheList = [&](const char* when) {
    SCOPED_TRACE(when);
    const UiDrawList& l = UiSystem::get().drawList();
    const auto meshes = overlayMeshes();
    // The counts are checked before the loops, because both sides are then read with one shared
    // index.
    ASSERT_EQ(meshes.size(), l.commands.size());
    for (size_t c = 0; c < l.commands.size(); ++c) {
      const UiDrawCommand& cmd = l.commands[c];
      const Mesh& m = *meshes[c];
      ASSERT_EQ(m.subMeshCount(), 1);
      const std::vector<int>& tris = m.getTriangles(0);
      ASSERT_EQ(tris.size(), cmd.indexCount);
      for (uint32_t k = 0; k < cmd.indexCount; ++k) {
        const UiVertex& want = l.vertices[l.indices[cmd.firstIndex + k]];
        const size_t i = static_cast<size_t>(tris[k]);
        EXPECT_EQ(m.vertices()[i].x, want.position.x);
        EXPECT_EQ(m.vertices()[i].y, want.position.y);
        EXPECT_EQ(Color32(m.colors()[i]).r, want.color.r);
        EXPECT_EQ(m.uv()[i].x, want.uv.x);
      }
    }
  };
  stepFrames(1);
  expectMeshesMatchTheList("first frame");
  auto meshes = overlayMeshes();
  ASSERT_EQ(meshes.size(), 2u);
  // The versions tell whether a mesh was written again: equal means kept, different means rebuilt.
  // The pointers from this frame are read again after later frames, so the same mesh objects must
  // go on serving the same batches.
  const uint64_t va = meshes[0]->version(), vb = meshes[1]->version();
  stepFrames(1);
  EXPECT_EQ(meshes[0]->version(), va);
  EXPECT_EQ(meshes[1]->version(), vb);
  // B moves and A changes colour: both batches are rebuilt, each to what the list now holds.
  b->rectTransform()->setAnchoredPosition(Vector2(120, 10));
  stepFrames(1);
  expectMeshesMatchTheList("after B moved");
  // Only B's batch may be rebuilt by B's move; a change in one batch leaves the mesh of the other
  // alone.
  EXPECT_EQ(meshes[0]->version(), va);
  EXPECT_NE(meshes[1]->version(), vb);
  // A colour change moves no vertex, so a renderer that compared positions alone would keep the
  // old mesh here.
  a->setColor(Color::red());
  stepFrames(1);
  expectMeshesMatchTheList("after A turned red");
  EXPECT_NE(meshes[0]->version(), va);
}


// Vertices a graphic kept from an earlier frame stand only while nothing they came from changed:
// after each change every graphic's drawn vertices are its geometry placed by its matrix now.
TEST_F(UiDrawLists, KeptVerticesFollowEveryChangeOfWhatTheyCameFrom) {
  RectTransform* bar = rect("Bar", nullptr, Vector2(-200, 100), Vector2(200, 40));
  RectTransform* other = rect("Other", nullptr, Vector2(150, -80), Vector2(100, 100));
  Image* back = image("Back", bar, Vector2::zero(), Vector2(200, 40));
  Image* fill = image("Fill", back->transform(), Vector2(-10, 0), Vector2(150, 30));
  Image* still = image("Still", other, Vector2::zero(), Vector2(60, 60));
  auto* group = bar->gameObject()->addComponent<CanvasGroup>();
  // Every change stays in force for the cases after it, so the kept vertices are tested against an
  // ever more altered scene. The places are chosen so that all three images stay on the screen,
  // even when the canvas doubles its scale at the end, since one culled image would fail the
  // lookup.
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"nothing", [] {}},
      {"the bar follows its enemy", [&] { bar->setAnchoredPosition(Vector2(-180.25f, 110.5f)); }},
      {"again, by the plain transform", [&] { bar->setLocalPosition(bar->localPosition() + Vector3(3.5f, -1, 0)); }},
      {"a parent scaled", [&] { back->transform()->setLocalScale(Vector3(0.5f, 2, 1)); }},
      {"a parent turned", [&] { bar->setLocalEulerAngles(Vector3(0, 0, 30)); }},
      {"moved under another parent", [&] { fill->transform()->setParent(other, false); }},
      {"the group fades", [&] { group->setAlpha(0.5f); }},
      {"a new colour", [&] { still->setColor(Color(1, 0, 0, 0.75f)); }},
      {"a new size", [&] { fill->rectTransform()->setSizeDelta(Vector2(80, 30)); }},
      {"a tint", [&] { still->crossFadeColor(Color(0.5f, 0.5f, 0.5f, 1), 0, true, true); }},
      {"the canvas moves everything", [&] { canvas->setScaleFactor(2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const UiDrawList& l = frame();
    for (Graphic* g : {static_cast<Graphic*>(back), static_cast<Graphic*>(fill), static_cast<Graphic*>(still)}) {
      SCOPED_TRACE(g->gameObject()->name());
      const UiDrawnElement* e = l.find(g);
      ASSERT_NE(e, nullptr);
      const auto& local = g->mesh().vertices();
      ASSERT_EQ(e->vertexCount, local.size());
      const Matrix4x4& m = g->transform()->localToWorldMatrix();
      // The parent is asked for afresh in each case. Fill leaves the bar before the group fades,
      // so from then on its expected alpha no longer includes the group's 0.5, while Back's does.
      const float alpha = g->transform()->isChildOf(bar) ? group->alpha() : 1.0f;
      for (uint32_t i = 0; i < e->vertexCount; ++i) {
        const UiVertex& v = l.vertices[e->firstVertex + i];
        const Vector3 want = m.multiplyPoint3x4(local[i].position);
        // The comparison is exact on purpose: kept vertices must equal freshly placed ones to the
        // last bit, with no tolerance to hide a slightly old matrix.
        EXPECT_EQ(v.position.x, want.x);
        EXPECT_EQ(v.position.y, want.y);
        const Color wantColour = Color(local[i].color) * g->tint();
        // Colour, tint and group alpha are multiplied as floats and rounded to a byte once at the
        // end. Rounding after each step could end one off and fail the exact comparison.
        EXPECT_EQ(v.color.a, Color32(Color(0, 0, 0, wantColour.a * alpha)).a);
        EXPECT_EQ(v.color.r, Color32(wantColour).r);
      }
    }
  }
}

}  // namespace
}  // namespace hm
