// Scroll views that drift, snap to pages, hand drags to an outer view, centre an element, pin a
// badge at their edge and switch off what is out of view.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/scroll/DisableWhenInvisibleOnScroll.h"
#include "game/menus/scroll/ScrollRectAutoScroll.h"
#include "game/menus/scroll/ScrollRectAutoSnap.h"
#include "game/menus/scroll/ScrollRectExtended.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"
#include "game/menus/scroll/ScrollViewNotification.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm::game {
namespace {

// An outer scroll view that records what it was handed.
class RecordingScrollRect : public ScrollRect {
    HM_COMPONENT(RecordingScrollRect)

public:
    // None of the three overrides calls the base class, so the outer view only counts what reaches
    // it and does not scroll.
    void onBeginDrag(PointerEventData&) override { ++begins; }
    void onDrag(PointerEventData&) override { ++drags; }
    void onEndDrag(PointerEventData&) override { ++ends; }
    int begins = 0, drags = 0, ends = 0;
};

class ScrollViews : public test::UiFixture {
protected:
    // A viewport of the given width with a content anchored at its left edge.
    RectTransform* horizontalContent(RectTransform* view, float contentWidth) {
        RectTransform* content = RectTransform::create("Content", view);
        // With anchor and pivot both on the left, an anchored x of 0 lines the content up with the
        // view's left edge, and scrolling further into the list makes x negative.
        content->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        content->setPivot(Vector2(0, 0.5f));
        content->setSizeDelta(Vector2(contentWidth, 200));
        content->setAnchoredPosition(Vector2::zero());
        return content;
    }

    // Sets only the position and the step since the last event. The drag handlers take a non-const
    // reference, so callers must keep the result in a named variable.
    static PointerEventData pointer(Vector2 position, Vector2 delta) {
        PointerEventData e;
        e.position = position;
        e.delta = delta;
        return e;
    }
};

// ---- auto scroll ----

TEST_F(ScrollViews, AnAutoScrollingListDriftsDownAndStopsJustAboveTheBottom) {
    RectTransform* view = rect("List", nullptr, Vector2::zero(), Vector2(300, 200));
    RectTransform* content = RectTransform::create("Content", view);
    content->setAnchors(Vector2(0, 1), Vector2(1, 1));
    content->setPivot(Vector2(0.5f, 1));
    // 800 tall in a view of 200 leaves 600 units to scroll. The width of 0 is relative to the
    // stretched anchors, so the content is as wide as the view.
    content->setSizeDelta(Vector2(0, 800));
    auto* scroll = view->gameObject()->addComponent<ScrollRect>();
    scroll->setContent(content);
    scroll->horizontal = false;
    // Without inertia nothing but the drift moves the list, so the positions below measure
    // scrollSpeed alone.
    scroll->inertia = false;
    scroll->setVerticalNormalizedPosition(0.5f);
    auto* drift = view->gameObject()->addComponent<ScrollRectAutoScroll>();
    // The speed is in normalized position per second, where 1 is the top and 0 the bottom: one
    // second takes 0.5 to 0.4.
    drift->scrollSpeed = 0.1f;
    stepFrames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.01f) << "the first showing keeps the laid-out place";
    stepSeconds(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 0.01f);
    // The remaining 0.4 needs about 4 s, so 10 s shows that the list stays put after arriving. The
    // bound below is one frame's step, 0.1 * 0.02 = 0.002, plus a rounding margin, and the
    // position must still be above zero.
    stepSeconds(10);
    const float bottom = scroll->verticalNormalizedPosition();
    EXPECT_GT(bottom, 0);
    EXPECT_LE(bottom, 0.1f * 0.02f + 1e-4f) << "it stops within one step of the bottom";

    // Switching the component off and on is what counts as a new showing. Only the first one keeps
    // the place the list was given.
    drift->setEnabled(false);
    drift->setEnabled(true);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "shown again, it starts from the top";
}

// ---- snapping carousel ----

class SnapCarousel : public ScrollViews {
protected:
    // Makes a new carousel on each call and points the members at it. A test that builds several
    // switches the old view off before the next one. The default width gives three pages of 800.
    void build(float contentWidth = 2400) {
        view = rect("Carousel", nullptr, Vector2::zero(), Vector2(800, 300));
        content = horizontalContent(view, contentWidth);
        scroll = view->gameObject()->addComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->vertical = false;
        snap = view->gameObject()->addComponent<ScrollRectAutoSnap>();
        snap->scrollRect = scroll;
        snap->scrollContent = content;
        snap->scrollViewport = view;
        // Both callbacks record the page left and the page aimed at, so a test can check how often
        // a snap was reported as well as where it went.
        snap->scrollStartDelegate = [this](int from, int to) { starts.emplace_back(from, to); };
        snap->scrollEndDelegate = [this](int from, int to) { ends.emplace_back(from, to); };
        stepFrames(1);
    }
    // Page n lies at x = -800 * n. The content is moved directly, so no snap starts and no
    // callback runs.
    void showPage(int page) { content->setAnchoredPosition(Vector2(-800.0f * static_cast<float>(page), 0)); }
    // A drag from x 1000 to endX whose last step moved lastStep in x.
    void dragTo(float endX, float lastStep) {
        // Only the snap component gets the events, and no onDrag comes between. The outcome thus
        // depends on the start and end positions and on the last step.
        PointerEventData begin = pointer(Vector2(1000, 300), Vector2(-10, 0));
        snap->onBeginDrag(begin);
        PointerEventData end = pointer(Vector2(endX, 300), Vector2(lastStep, 0));
        snap->onEndDrag(end);
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollRectAutoSnap* snap = nullptr;
    std::vector<std::pair<int, int>> starts, ends;
};

TEST_F(SnapCarousel, ThreeViewportWidthsMakeThreePagesAndTheIndexIsClampedToThem) {
    // The page count rounds down, with a little tolerance for layout rounding: 0.005 short of 2400
    // still makes three pages, 0.1 short makes two.
    const std::pair<float, int> widths[] = {{2400, 3}, {2399.995f, 3}, {2399.9f, 2}, {800, 1}};
    for (auto [width, pages] : widths) {
        build(width);
        EXPECT_EQ(snap->SegmentCount(), pages) << width;
        view->gameObject()->setActive(false);
    }
    build(2400);
    // Requests past either end land on the nearest page, 5 on page 2 and -3 on page 0. Asking for
    // page 2 from page 1 then checks a plain move.
    const std::pair<int, int> requests[] = {{5, 2}, {-3, 0}, {1, 1}, {2, 2}};
    for (auto [asked, page] : requests) {
        snap->ScrollToSegment(asked);
        // 0.3 s is enough for a snap to land. The page and position are compared after that, not
        // in mid-flight.
        stepSeconds(0.3f);
        EXPECT_EQ(snap->GetCurrentSegment(), page) << asked;
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, -800.0f * static_cast<float>(page)) << asked;
    }
}

TEST_F(SnapCarousel, ADragSnapsByHalfAPageOrByAFlickOfItsLastStep) {
    struct Case {
        float endX, lastStep;
        int page;
        const char* what;
    };
    // Starting from page 1, a drag must pass half a page, 400 units, to change it: 1000 - 700 =
    // 300 stays, 1000 - 599 = 401 goes on. A last step larger than 2 either way is a flick and
    // decides by its own direction, even when the whole drag was short or went the other way.
    const Case cases[] = {
        {700, -1, 1, "a slow drag of 300 left stays"},
        {599, -1, 2, "401 left goes on to the next page"},
        {900, 3, 0, "a flick right goes back though the drag moved left"},
        {1000, -3, 2, "a flick left goes on"},
        {1401, 1, 0, "401 right goes back"},
        {1300, 2, 1, "a last step of exactly 2 is no flick"},
    };
    for (const Case& c : cases) {
        build();
        // The middle page leaves room on both sides, so a move either way is not hidden by the
        // clamping.
        showPage(1);
        // The recorders belong to the fixture and outlive each carousel, so they are emptied
        // before the next drag.
        starts.clear();
        ends.clear();
        dragTo(c.endX, c.lastStep);
        EXPECT_FALSE(scroll->enabled()) << c.what << ": the view is held while it snaps";
        // A start is reported even when the drag falls back to its own page, as the pair (1, 1) in
        // the first case. The end callback waits until the snap has landed.
        ASSERT_EQ(starts.size(), 1u) << c.what;
        EXPECT_EQ(starts[0], std::make_pair(1, c.page)) << c.what;
        EXPECT_TRUE(ends.empty()) << c.what;
        stepSeconds(0.3f);
        EXPECT_EQ(snap->GetCurrentSegment(), c.page) << c.what;
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, -800.0f * static_cast<float>(c.page)) << c.what;
        EXPECT_TRUE(scroll->enabled()) << c.what;
        EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{1, c.page}})) << c.what;
        view->gameObject()->setActive(false);
    }
}

TEST_F(SnapCarousel, ADragEndingWhileASnapRunsIsIgnored) {
    build();
    dragTo(599, -1);  // to page 1
    // The same drag again while the first snap is still moving. It neither starts a second snap
    // nor carries the carousel on to page 2.
    dragTo(599, -1);
    stepSeconds(0.3f);
    EXPECT_EQ(snap->GetCurrentSegment(), 1);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(SnapCarousel, SwitchingTheCarouselOffLandsItsOwnSnapAndLeavesOtherTweensRunning) {
    build();
    float other = 0;
    // An unrelated 2 s tween runs beside the snap to show that switching off finishes just the
    // carousel's own tween and not all that are running.
    auto fade = tween::Tweens::to([&other](const float& v) { other = v; }, 0.0f, 1.0f, 2.0f);
    bool otherCompleted = false;
    fade->OnComplete([&otherCompleted] { otherCompleted = true; });
    dragTo(599, -1);
    // Two frames bring the snap part of the way: the content has not reached -800, so the jump on
    // switching off can be seen.
    stepFrames(2);
    EXPECT_GT(content->anchoredPosition().x, -800);
    // Switching off must leave nothing half done: the content lands on the page, the scroll view
    // is enabled again and the end is reported once.
    snap->setEnabled(false);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -800);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(otherCompleted) << "a fade elsewhere does not jump to its end";
    EXPECT_LT(other, 0.5f);
    // Passes the fade's full 2 s, so it completes in its own time while the locals its callbacks
    // capture by reference still exist.
    stepSeconds(2.1f);
    EXPECT_TRUE(otherCompleted);
}

// ---- nested scroll view ----

class NestedScroll : public ScrollViews {
protected:
    void SetUp() override {
        ScrollViews::SetUp();
        RectTransform* outerView = rect("Outer", nullptr, Vector2::zero(), Vector2(800, 400));
        outer = outerView->gameObject()->addComponent<RecordingScrollRect>();
        RectTransform* innerView = rect("Inner", outerView, Vector2::zero(), Vector2(300, 300));
        inner = innerView->gameObject()->addComponent<ScrollRectExtended>();
        // Sideways scrolling is blocked in the inner view and the outer one is named as the
        // receiver, so a horizontal drag has somewhere to go.
        inner->PreventHorizontalScrolling = true;
        inner->SetHorizontalScrollingSrollRectReference(outer);
    }
    // One event serves all three calls. The drag is classified from the step seen in onBeginDrag,
    // and that decision routes the calls that follow.
    void gesture(Vector2 firstStep) {
        PointerEventData e = pointer(Vector2(640, 360), firstStep);
        inner->onBeginDrag(e);
        inner->onDrag(e);
        inner->onEndDrag(e);
    }
    RecordingScrollRect* outer = nullptr;
    ScrollRectExtended* inner = nullptr;
};

TEST_F(NestedScroll, ASidewaysDragGoesToTheOuterViewWhole) {
    // 12 sideways against 3 upwards makes the drag horizontal, and the outer view gets the begin,
    // the drag and the end. It needs all three for a complete gesture.
    gesture(Vector2(12, 3));
    EXPECT_EQ(outer->begins, 1);
    EXPECT_EQ(outer->drags, 1);
    EXPECT_EQ(outer->ends, 1);
    EXPECT_FALSE(inner->DragDetected) << "the end clears the classification";
}

TEST_F(NestedScroll, AnUpwardDragStaysWithTheInnerView) {
    // The vertical part is the larger, so nothing is handed on. The flags are read after the end,
    // which resets both directions.
    gesture(Vector2(2, 12));
    EXPECT_EQ(outer->begins + outer->drags + outer->ends, 0);
    EXPECT_FALSE(inner->DragHorizontal);
    EXPECT_FALSE(inner->DragVertical);
}

TEST_F(NestedScroll, AFirstStepOfAtMostFiveUnitsIsNotClassified) {
    // Neither axis exceeds 5 units, so the direction stays open and the outer view hears nothing
    // of the begin.
    PointerEventData e = pointer(Vector2(640, 360), Vector2(5, -5));
    inner->onBeginDrag(e);
    EXPECT_FALSE(inner->DragDetected);
    EXPECT_EQ(outer->begins, 0);
    inner->onEndDrag(e);
    // A later clear drag is classified afresh.
    gesture(Vector2(-9, 1));
    // Only the second gesture counts here. Its step of -9 also shows that the size of the movement
    // matters, not its sign.
    EXPECT_EQ(outer->begins, 1);
}

// ---- centring an element ----

class CentreOnElement : public ScrollViews {
protected:
    // Puts a tile at x = 600 in a list seen through a 400-wide view, scrolled to its start. The
    // content width decides how much there is to scroll: 1200 leaves 800, while 400 or less leaves
    // nothing.
    void build(float contentWidth) {
        RectTransform* view = rect("Shop", nullptr, Vector2::zero(), Vector2(400, 200));
        RectTransform* content = horizontalContent(view, contentWidth);
        scroll = view->gameObject()->addComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->vertical = false;
        scroll->inertia = false;
        handler = view->gameObject()->addComponent<ScrollToObjectHandler>();
        handler->onCompleteScrolling = [this] { ++completions; };
        element = RectTransform::create("Tile", content);
        element->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        element->setSizeDelta(Vector2(100, 100));
        element->setAnchoredPosition(Vector2(600, 0));
        // A frame passes before the position is set, so the test starts from 0 after the first
        // update.
        stepFrames(1);
        scroll->setHorizontalNormalizedPosition(0);
    }
    ScrollRect* scroll = nullptr;
    ScrollToObjectHandler* handler = nullptr;
    RectTransform* element = nullptr;
    int completions = 0;
};

TEST_F(CentreOnElement, TheDefaultTimeGlidesToTheCentringPositionAndReportsOnce) {
    build(1200);
    // The test does not assign scrollRect: the handler has found the one on its own object.
    EXPECT_EQ(handler->scrollRect.get(), scroll);
    // A negative time selects the handler's default duration. The checks place it above 0.2 s,
    // when the list is still on its way, and at no more than 0.6 s.
    handler->ScrollHorizontally(element, -10);
    EXPECT_FLOAT_EQ(handler->TargetPosition(element), 0.5f);  // (600 - 200) / (1200 - 400)
    stepSeconds(0.2f);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.1f);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 0.5f);
    EXPECT_EQ(completions, 0);
    stepSeconds(0.4f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CentreOnElement, TimeZeroJumpsWithoutTheCompletion) {
    build(1200);
    // Centring would need (1150 - 200) / 800 = 1.19, which is limited to 1, the end of the list.
    element->setAnchoredPosition(Vector2(1150, 0));  // past the end: clamped
    handler->ScrollHorizontally(element, 0);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-3f);
    // Waiting a second rules out a late report: the completion callback belongs to the timed
    // glide, not to the jump.
    stepSeconds(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(CentreOnElement, AContentNarrowerThanItsViewNeverScrolls) {
    // At 300 the scrollable range is negative and at 400 it is exactly zero, which as a divisor
    // could give NaN. Both the timed and the immediate call must leave the list alone.
    for (float width : {300.0f, 400.0f}) {
        build(width);
        handler->ScrollHorizontally(element, -10);
        handler->ScrollHorizontally(element, 0);
        stepSeconds(1);
        EXPECT_EQ(completions, 0) << width;
        EXPECT_FALSE(std::isnan(scroll->horizontalNormalizedPosition())) << width;
        scroll->gameObject()->setActive(false);
    }
}

// ---- badge at the edge ----

class EdgeBadge : public ScrollViews {
protected:
    // The badge sits 300 units into the list, on a tile at its start, and is wired while inactive
    // because it moves itself into the content on activation. Its place must be set before that,
    // as it is the home position it returns to.
    void SetUp() override {
        ScrollViews::SetUp();
        RectTransform* viewport = rect("Viewport", nullptr, Vector2::zero(), Vector2(600, 200));
        viewport->setPivot(Vector2(0, 0.5f));  // list positions count from the viewport's left edge
        content = horizontalContent(viewport, 2000);
        RectTransform* tile = RectTransform::create("Tile", content);
        tile->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        tile->setAnchoredPosition(Vector2::zero());
        left = GameObject::create("LeftArrow", viewport);
        right = GameObject::create("RightArrow", viewport);
        RectTransform* marker = RectTransform::create("Badge", tile);
        marker->gameObject()->setActive(false);
        badge = marker->gameObject()->addComponent<ScrollViewNotification>();
        badge->ScrollViewContent = content;
        badge->LeftArrow = left;
        badge->RightArrow = right;
        marker->setLocalPosition(Vector3(300, 10, 0));
        marker->gameObject()->setActive(true);
        stepFrames(1);
    }
    // Valid once the badge is a child of the content: the two local x values then add up to the
    // distance from the viewport's left edge.
    float onScreenX() const { return content->localPosition().x + badge->transform()->localPosition().x; }
    void scrollTo(float x) {
        content->setLocalPosition(Vector3(x, 0, 0));
        stepFrames(1);
    }
    RectTransform* content = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    ScrollViewNotification* badge = nullptr;
};

TEST_F(EdgeBadge, TheBadgeMovesIntoTheListAndHidesBothArrows) {
    EXPECT_EQ(badge->transform()->parent(), content);
    // The width is not assigned by the test. The badge has taken it from the 600-wide viewport
    // around the list.
    EXPECT_FLOAT_EQ(badge->scrollVisibleAreaWidth, 600);
    EXPECT_FLOAT_EQ(left->transform()->localScale().y, 0);
    EXPECT_FLOAT_EQ(right->transform()->localScale().y, 0);
    EXPECT_EQ(badge->currentDirection, 0);
}

TEST_F(EdgeBadge, CrossingTheRightEdgePinsTheBadgeTwoOffsetsInsideWithItsArrow) {
    // d is the content's x plus the badge's home x of 300. The badge is let go 70 units, one
    // offset, past the edge before it is pinned, so it is left alone up to 600 + 70 = 670.
    scrollTo(369.5f);  // d = 669.5: still inside
    EXPECT_FLOAT_EQ(onScreenX(), 669.5f);
    scrollTo(370.5f);  // d = 670.5: past W + offset
    // Pinned one offset inside the edge: 600 - 70 = 530. From the crossing at 670 that is a jump
    // of two offsets, 140.
    EXPECT_FLOAT_EQ(onScreenX(), 530);
    EXPECT_NEAR(670.5f - onScreenX(), 2 * badge->offset, 0.5f);
    // A pinned badge also changes its height, from its own 10 to -55, and gets the 10 back when it
    // is released.
    EXPECT_FLOAT_EQ(badge->transform()->localPosition().y, -55);
    EXPECT_EQ(badge->currentDirection, 1);
    // The arrow grows over time, so it is checked after 1.1 s. Hiding takes effect without any
    // wait.
    stepSeconds(1.1f);
    EXPECT_FLOAT_EQ(right->transform()->localScale().y, 1);
    EXPECT_FLOAT_EQ(left->transform()->localScale().y, 0);

    // Distance is still counted from the home position, 300 - 380 = -80, and not from where the
    // badge was pinned. Past -70 it is held at 0 + 70.
    scrollTo(-380);  // d = -80: past the left edge
    EXPECT_FLOAT_EQ(onScreenX(), 70);
    EXPECT_FLOAT_EQ(right->transform()->localScale().y, 0) << "hiding is at once";
    stepSeconds(1.1f);
    EXPECT_FLOAT_EQ(left->transform()->localScale().y, 1);

    // Home is in view again, so the badge returns to it and both arrows go.
    scrollTo(0);
    EXPECT_FLOAT_EQ(onScreenX(), 300);
    EXPECT_FLOAT_EQ(badge->transform()->localPosition().y, 10);
    EXPECT_FLOAT_EQ(left->transform()->localScale().y, 0);
    EXPECT_FLOAT_EQ(right->transform()->localScale().y, 0);
}

// ---- switching off what is out of view ----

TEST_F(ScrollViews, ElementsOutOfViewOrLiftedOutOfTheListAreSwitchedOff) {
    RectTransform* viewport = rect("Viewport", nullptr, Vector2::zero(), Vector2(600, 200));
    viewport->setPivot(Vector2(0, 0.5f));
    RectTransform* content = horizontalContent(viewport, 1200);
    GameObject* go = GameObject::create("Culler", viewport);
    // The culler is activated only after its element list is filled, since it builds its own
    // records, read below as elements, from that list.
    go->setActive(false);
    auto* culler = go->addComponent<DisableWhenInvisibleOnScroll>();
    culler->Viewport = viewport;
    culler->ScrollContent = content;
    culler->ElementsParent = content;
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < 6; ++i) {
        RectTransform* tile = RectTransform::create("Tile" + std::to_string(i), content);
        tile->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        tile->setSizeDelta(Vector2(100, 100));
        // Tiles stand at 0, 200, 400 and so on up to 1000, so each expected string can be worked
        // out from the content's offset.
        tile->setAnchoredPosition(Vector2(200.0f * static_cast<float>(i), 0));
        tiles.push_back(tile);
        culler->ElementsToDisable.emplace_back(tile);
    }
    go->setActive(true);
    // Gives one digit per tile in list order, 1 for switched on, so a failure shows at once which
    // tiles differ.
    auto shown = [&] {
        std::string s;
        for (RectTransform* t : tiles) s += t->gameObject()->activeSelf() ? '1' : '0';
        return s;
    };
    stepFrames(1);
    EXPECT_FLOAT_EQ(culler->elements[0].Padding, 100);
    // With a padding of 100 a tile stays on from -100 to 600 + 100 = 700. The tile at 600 is kept
    // and the one at 800 is not.
    EXPECT_EQ(shown(), "111100");  // 800 > 600 + 100
    // The tiles now stand at -500, -300, -100, 100, 300 and 500. The first two go off and the last
    // two, hidden before, come back.
    content->setLocalPosition(Vector3(-500, 0, 0));
    stepFrames(1);
    EXPECT_EQ(shown(), "001111");  // -100 is just inside the padding
    // This tile stood at 100, well in view. It goes off because it is no longer a child of
    // ElementsParent, while the others keep their state.
    tiles[3]->setParent(viewport);
    stepFrames(1);
    EXPECT_EQ(shown(), "001011");
}

} // namespace
} // namespace hm::game
