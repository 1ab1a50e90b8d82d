/*
 * Sends pointer presses, moves and releases through the event system and checks which objects hear
 * of them, and in what order. The handler components append "Object.event" to one shared log, so
 * the order across objects can be seen as well as that within one. Tests compare the whole log
 * where the sequence matters and its last entry where only the receiver does, and clear it between
 * steps so that old entries cannot pass for new ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm {
namespace {

// It outlives the single test, so the fixture empties it before each one.
std::vector<std::string> g_events;

// Records every pointer event it gets, by object name.
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
  HM_COMPONENT(Probe)
 public:
  bool usesFrameUpdates() const override { return false; }
  void onPointerEnter(PointerEventData&) override { g_events.push_back(gameObject()->name() + ".enter"); }
  void onPointerExit(PointerEventData&) override { g_events.push_back(gameObject()->name() + ".exit"); }
  void onPointerDown(PointerEventData&) override { g_events.push_back(gameObject()->name() + ".down"); }
  void onPointerUp(PointerEventData&) override { g_events.push_back(gameObject()->name() + ".up"); }
  void onPointerClick(PointerEventData& d) override {
    g_events.push_back(gameObject()->name() + ".click");
    lastClickPosition = d.position;
  }
  Vector2 lastClickPosition;
};

// Records a drag along with two measures of it: where the press began, and the sum of the moves
// reported while dragging.
class Dragger : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  HM_COMPONENT(Dragger)
 public:
  bool usesFrameUpdates() const override { return false; }
  void onBeginDrag(PointerEventData& d) override {
    g_events.push_back(gameObject()->name() + ".beginDrag");
    start = d.pressPosition;
  }
  void onDrag(PointerEventData& d) override {
    g_events.push_back(gameObject()->name() + ".drag");
    // Adds up what each drag event reports, so a move made before the drag began shows up as
    // missing from the total.
    total += d.delta;
  }
  void onEndDrag(PointerEventData&) override { g_events.push_back(gameObject()->name() + ".endDrag"); }
  Vector2 start, total;
};

// Removes its own object in the middle of the event it is handling. The component goes with it, so
// nothing may follow the destroy call in this method.
class SelfDestruct : public Behaviour, public IPointerDownHandler {
  HM_COMPONENT(SelfDestruct)
 public:
  bool usesFrameUpdates() const override { return false; }
  void onPointerDown(PointerEventData&) override { destroyImmediate(gameObject()); }
};

class EventRouting : public test::UiFixture {
 protected:
  // The base fixture comes first, and the log is cleared after it, so events sent while the scene
  // is being set up are not counted either.
  void SetUp() override {
    UiFixture::SetUp();
    g_events.clear();
  }
  Probe* probe(Image* img) { return img->gameObject()->addComponent<Probe>(); }
};

TEST_F(EventRouting, TheTopmostRaycastTargetGetsTheClick) {
  Image* back = image("Back", nullptr, Vector2::zero(), Vector2(200, 200));
  Image* front = image("Front", nullptr, Vector2(50, 0), Vector2(100, 100));
  probe(back);
  probe(front);
  // Back spans -100 to 100 and Front 0 to 100, so both lie under 60. Back appears nowhere in the
  // log: the object on top takes the event, and the one below it hears nothing.
  click(screen(Vector2(60, 0)));
  EXPECT_EQ(g_events, (std::vector<std::string>{"Front.enter", "Front.down", "Front.up", "Front.click"}));
  g_events.clear();
  click(screen(Vector2(-60, 0)));  // only the back one is there
  EXPECT_EQ(g_events.back(), "Back.click");
  // Sibling order decides what is on top, not creation order.
  front->transform()->setAsFirstSibling();
  g_events.clear();
  click(screen(Vector2(60, 0)));
  EXPECT_EQ(g_events.back(), "Back.click");
}

TEST_F(EventRouting, TheEventGoesToTheNearestAncestorWithAHandler) {
  Image* button = image("Button", nullptr, Vector2::zero(), Vector2(200, 100));
  probe(button);
  // Icon is on top at the point of the click but has no handler, so the event climbs to its
  // parent, Button.
  Image* icon = image("Icon", button->transform(), Vector2::zero(), Vector2(40, 40));
  click(screen(Vector2::zero()));
  EXPECT_EQ(g_events.back(), "Button.click");
  stepFrames(1);
  EXPECT_EQ(icon->depth(), 1);  // drawn over its parent
}

TEST_F(EventRouting, CanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
  Image* back = image("Back", nullptr, Vector2::zero(), Vector2(200, 200));
  probe(back);
  RectTransform* overlay = rect("Overlay", nullptr, Vector2::zero(), Vector2(300, 300));
  Image* veil = overlay->gameObject()->addComponent<Image>();
  probe(veil);
  auto* group = overlay->gameObject()->addComponent<CanvasGroup>();
  click(screen(Vector2::zero()));
  EXPECT_EQ(g_events.back(), "Overlay.click");
  // The veil is still drawn on top and still has its handler; only the group's switch sends the
  // pointer past it to Back.
  group->blocksRaycasts = false;
  g_events.clear();
  click(screen(Vector2::zero()));
  EXPECT_EQ(g_events.back(), "Back.click");
  // A child group that ignores its parents blocks again.
  Image* inner = image("Inner", overlay, Vector2::zero(), Vector2(50, 50));
  probe(inner);
  auto* innerGroup = inner->gameObject()->addComponent<CanvasGroup>();
  // Without this the overlay's blocksRaycasts of false would count for Inner too. Cut off from the
  // groups above, Inner goes by its own group, which blocks by default.
  innerGroup->ignoreParentGroups = true;
  g_events.clear();
  click(screen(Vector2::zero()));
  EXPECT_EQ(g_events.back(), "Inner.click");
}

TEST_F(EventRouting, RaycastTargetOffAlphaHitTestAndMasksDecideWhatCanBeHit) {
  Image* back = image("Back", nullptr, Vector2::zero(), Vector2(400, 400));
  probe(back);
  Image* label = image("Label", nullptr, Vector2::zero(), Vector2(100, 100));
  probe(label);
  label->raycastTarget = false;
  click(screen(Vector2::zero()));
  EXPECT_EQ(g_events.back(), "Back.click");

  // A child reaching outside its RectMask2D parent is only hit inside the mask.
  RectTransform* view = rect("View", nullptr, Vector2(-100, 0), Vector2(100, 100));
  view->gameObject()->addComponent<RectMask2D>();
  // Row's centre is at 0 and it spans -150 to 150, but the mask covers only -150 to -50. So -80 is
  // on both, while 20 is on Row alone and falls through to Back.
  Image* row = image("Row", view, Vector2(100, 0), Vector2(300, 20));
  probe(row);
  g_events.clear();
  click(screen(Vector2(-80, 0)));
  EXPECT_EQ(g_events.back(), "Row.click");
  g_events.clear();
  click(screen(Vector2(20, 0)));  // on the row, outside the mask
  EXPECT_EQ(g_events.back(), "Back.click");
}

TEST_F(EventRouting, DragThresholdDecidesBetweenClickAndDrag) {
  RectTransform* list = rect("List", nullptr, Vector2::zero(), Vector2(300, 300));
  list->gameObject()->addComponent<Image>();
  auto* dragger = list->gameObject()->addComponent<Dragger>();
  Image* item = image("Item", list, Vector2::zero(), Vector2(100, 40));
  probe(item);
  eventSystem->pixelDragThreshold = 10;
  const Vector2 p = screen(Vector2::zero());
  // The last argument says whether the pointer is held: a change from false to true is a press,
  // and back to false a release. Moves are calls that leave it true.
  eventSystem->processPointer(0, p, true);
  eventSystem->processPointer(0, p + Vector2(6, 0), true);  // under the threshold
  eventSystem->processPointer(0, p + Vector2(6, 0), false);
  // Staying under the threshold keeps the press a click, and the list never hears of it. Lifting
  // the finger also ends its hover, hence the exit at the end.
  EXPECT_EQ(g_events, (std::vector<std::string>{"Item.enter", "Item.down", "Item.up", "Item.click", "Item.exit"}));

  // The 8 pixels of the first move are under the threshold of 10, so nothing is logged for it. At
  // 15 the list begins its drag and the item gets its up event early, which is why no click
  // follows on release. The item reaches 20 above its centre, so it is left at 25.
  g_events.clear();
  eventSystem->processPointer(0, p, true);
  eventSystem->processPointer(0, p + Vector2(0, 8), true);
  eventSystem->processPointer(0, p + Vector2(0, 15), true);  // past it: the list takes over
  eventSystem->processPointer(0, p + Vector2(0, 25), true);
  eventSystem->processPointer(0, p + Vector2(0, 25), false);
  // At +25 the pointer has left the item (hover follows it), while the list keeps the drag.
  EXPECT_EQ(g_events, (std::vector<std::string>{"Item.enter", "Item.down", "List.beginDrag", "Item.up", "List.drag",
                                                "Item.exit", "List.drag", "List.endDrag"}));
  // The start is the place of the press, not the place 15 pixels on where the threshold was
  // passed.
  EXPECT_EQ(dragger->start, p);
  // The two drag events report 7, from 8 to 15, and 10, from 15 to 25.
  EXPECT_EQ(dragger->total, Vector2(0, 17));  // the moves from the drag's start on
}

TEST_F(EventRouting, EnterAndExitFollowTheHierarchyAndPointerOverIsReported) {
  Image* panel = image("Panel", nullptr, Vector2::zero(), Vector2(300, 300));
  probe(panel);
  Image* a = image("A", panel->transform(), Vector2(-50, 0), Vector2(50, 50));
  probe(a);
  Image* b = image("B", panel->transform(), Vector2(50, 0), Vector2(50, 50));
  probe(b);
  // The pointer is not held in this test, so it only hovers and no press or click enters the log.
  eventSystem->processPointer(-1, screen(Vector2(-50, 0)), false);
  EXPECT_TRUE(eventSystem->isPointerOverGameObject());
  EXPECT_TRUE(eventSystem->isPointerOverGameObject(0));  // the mouse stands in for finger 0
  eventSystem->processPointer(-1, screen(Vector2(50, 0)), false);
  eventSystem->processPointer(-1, screen(Vector2(500, 500)), false);
  EXPECT_FALSE(eventSystem->isPointerOverGameObject());
  // Going from A to B stays within Panel, so Panel gets no exit and no second enter. On entering
  // and on leaving alike, the child is told before its parent.
  EXPECT_EQ(g_events, (std::vector<std::string>{"A.enter", "Panel.enter", "A.exit", "B.enter", "B.exit", "Panel.exit"}));
}

TEST_F(EventRouting, DisabledRaycasterOrEventSystemMeansNoInput) {
  Image* target = image("Target", nullptr, Vector2::zero(), Vector2(100, 100));
  probe(target);
  // The two switches are tested one at a time, each with the other on, so that either alone is
  // shown to stop the input. The log needs no clearing because it must stay empty until the last
  // click.
  raycaster->setEnabled(false);
  click(screen(Vector2::zero()));
  EXPECT_TRUE(g_events.empty());
  raycaster->setEnabled(true);
  eventSystem->setEnabled(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
  click(screen(Vector2::zero()));
  EXPECT_TRUE(g_events.empty());
  eventSystem->setEnabled(true);
  EXPECT_EQ(EventSystem::current(), eventSystem);
  click(screen(Vector2::zero()));
  EXPECT_EQ(g_events.back(), "Target.click");
}

TEST_F(EventRouting, HigherSortingOrderCanvasesAndOverlaysWin) {
  Image* low = image("Low", nullptr, Vector2::zero(), Vector2(100, 100));
  probe(low);
  GameObject* popupCanvas = GameObject::create("PopupCanvas");
  auto* c2 = popupCanvas->addComponent<Canvas>();
  // Graphics on a second canvas are hit through a raycaster of their own; the fixture's does not
  // stand in for it.
  popupCanvas->addComponent<GraphicRaycaster>();
  c2->setSortingOrder(5);
  Image* high = image("High", popupCanvas->transform(), Vector2::zero(), Vector2(100, 100));
  probe(high);
  click(screen(Vector2::zero()));
  EXPECT_EQ(g_events.back(), "High.click");
  // Now below the fixture's canvas, the popup loses the same click it has just won, though nothing
  // in the hierarchy has moved.
  c2->setSortingOrder(-1);
  g_events.clear();
  click(screen(Vector2::zero()));
  EXPECT_EQ(g_events.back(), "Low.click");
}

TEST_F(EventRouting, AHandlerThatDestroysItsObjectMidEventIsSafe) {
  Image* target = image("Target", nullptr, Vector2::zero(), Vector2(100, 100));
  probe(target);
  target->gameObject()->addComponent<SelfDestruct>();
  const Vector2 p = screen(Vector2::zero());
  // The object is gone before this call returns, so the release that follows finds neither the
  // object pressed nor the one hovered over. The exception count at the end shows whether
  // something still reached for them.
  eventSystem->processPointer(0, p, true);
  eventSystem->processPointer(0, p, false);
  EXPECT_FALSE(eventSystem->isPointerOverGameObject(0));
  EXPECT_EQ(log->count(LogType::Exception), 0u);
}

}  // namespace
}  // namespace hm
