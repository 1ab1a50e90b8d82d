// A row of elements paged by swipes and taps, and the drag area that forwards swipes to it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/widgets/DragSender.h"
#include "game/menus/widgets/HorizontalBrowser.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

// Feeds hand-made drag events and button clicks to a HorizontalBrowser and checks which element
// becomes active and where the row ends up. This element type records what the browser tells it.
// Setting the list activates the first element; a drag then moves one step, its end allows the
// next step, and later frames ease the row into place. DragSender sits on another object and
// passes the same events on to the browser.
class TestElement : public Behaviour, public IBrowsableElement {
    HM_COMPONENT(TestElement)

public:
    void SetActive(bool active) override { shownActive = active; }
    void SetBrowsable(bool enabled) override { browsable = enabled; }
    bool IsBrowsable() const override { return browsable; }
    void SetLabel(const std::string& text) override { label = text; }
    std::string CustomTag() const override { return tag; }
    bool usesFrameUpdates() const override { return false; }

    // Records the browser's SetActive call as a flag and leaves the game object alone, so an
    // element that is not the active one still exists and can be tapped.
    bool shownActive = false;
    bool browsable = true;
    std::string label, tag;
};

class Browser : public test::SoundServiceFixture {
protected:
    void SetUp() override {
        SoundServiceFixture::SetUp();
        GameObject* root = GameObject::create("Browser");
        RectTransform::require(root);
        row = RectTransform::create("Row", root->transform());
        // A start away from zero, set before the browser is added, tells a row that returns to its
        // own place from one that returns to the origin.
        row->setAnchoredPosition(Vector2(50, 20));
        browser = root->addComponent<HorizontalBrowser>();
        browser->ContentPanel = row;
        // Keeps activations in order, including the one made when the list is set.
        browser->OnActivateElement = [this](int index, const std::string& tag) { activations.emplace_back(index, tag); };
        stepFrames(1);
    }
    TestElement* element(const std::string& name, float x, bool browsable = true) {
        RectTransform* r = RectTransform::create(name, row);
        r->setAnchoredPosition(Vector2(x, 0));
        auto* e = r->gameObject()->addComponent<TestElement>();
        e->browsable = browsable;
        e->tag = "tag" + name;
        return e;
    }
    // A, B (not browsable), C.
    void abc() {
        a = element("A", 0);
        b = element("B", 200, false);
        c = element("C", 400);
        browser->SetBrowsableElements({a, b, c});
    }
    // One whole gesture: a single drag event followed by its end. A negative dx moves on to the
    // next element.
    void swipe(float dx) {
        PointerEventData e;
        e.delta = Vector2(dx, 0);
        browser->onDrag(e);
        browser->onEndDrag(e);
    }

    RectTransform* row = nullptr;
    HorizontalBrowser* browser = nullptr;
    TestElement *a = nullptr, *b = nullptr, *c = nullptr;
    std::vector<std::pair<int, std::string>> activations;
};

TEST_F(Browser, TheFirstElementStartsActiveAndSwipesSkipWhatCannotBeBrowsed) {
    abc();
    EXPECT_EQ(browser->ActiveElement.get(), a);
    EXPECT_TRUE(a->shownActive);
    swipe(-8);
    EXPECT_EQ(browser->ActiveElement.get(), c) << "a swipe left from A passes B";
    EXPECT_FALSE(a->shownActive);
    EXPECT_TRUE(c->shownActive);
    swipe(8);
    EXPECT_EQ(browser->ActiveElement.get(), a);
    // The first entry comes from setting the list. C reports index 2, its place in the full list,
    // although B was skipped.
    EXPECT_EQ(activations, (std::vector<std::pair<int, std::string>>{{0, "tagA"}, {2, "tagC"}, {0, "tagA"}}));
}

TEST_F(Browser, OneGestureStepsOnceHoweverLongItDrags) {
    abc();
    c->browsable = true;
    // B becomes browsable after the list was handed over, and the drag still stops on it, so the
    // browser has to ask at the time of the swipe.
    b->browsable = true;
    PointerEventData e;
    e.delta = Vector2(-6, 0);
    browser->onDrag(e);
    browser->onDrag(e);
    browser->onDrag(e);
    EXPECT_EQ(browser->ActiveElement.get(), b);
    // Three drags of -6 made one step, from A to B. Ending the gesture is what lets the next drag
    // go on to C.
    browser->onEndDrag(e);
    browser->onDrag(e);
    EXPECT_EQ(browser->ActiveElement.get(), c);
}

TEST_F(Browser, ASwipeBeyondAnEndKeepsTheElementAndOnlyOvershoots) {
    abc();
    // Lets the row settle first, so that the rest position is a steady one to compare with.
    stepSeconds(2);
    const Vector3 rest = row->anchoredPosition3D();
    EXPECT_NEAR(rest.x, 50, 1e-3f);
    swipe(15);  // right from the first element
    EXPECT_EQ(browser->ActiveElement.get(), a);
    // The last test gets a drag of -80 from a delta of -8, ten times as much. At that rate 15
    // would give 150, which is held at 100.
    EXPECT_FLOAT_EQ(browser->drag, 100) << "the overshoot is clamped";
    stepFrames(1);
    EXPECT_GT(row->anchoredPosition3D().x, rest.x);
    stepSeconds(2);
    EXPECT_NEAR(row->anchoredPosition3D().x, rest.x, 0.05f) << "the overshoot dies away";
    // The single entry is the one from setting the list; a swipe with no neighbour to go to does
    // not activate A again.
    EXPECT_EQ(activations.size(), 1u);
}

TEST_F(Browser, TheRowEasesTheActiveElementToWhereTheFirstOneSits) {
    abc();
    swipe(-8);
    stepSeconds(3);
    // C sits 400 to the right of A inside the row, so the row has to move 400 left of its start at
    // 50, to -350.
    EXPECT_NEAR(row->anchoredPosition3D().x, 50 - 400, 0.05f);
    EXPECT_NEAR(row->anchoredPosition3D().y, 20, 1e-3f);
}

TEST_F(Browser, AnEmptyListLeavesTheRowAtItsStart) {
    abc();
    // Replacing the list with an empty one also drops the active element, and the swipe that
    // follows must cope with having none.
    browser->SetBrowsableElements({});
    EXPECT_FALSE(browser->ActiveElement);
    swipe(-8);
    stepSeconds(2);
    EXPECT_NEAR(row->anchoredPosition3D().x, 50, 1e-3f);
}

TEST_F(Browser, TappingAnElementActivatesItWithTheButtonSoundButOwnButtonsStayTheirOwn) {
    a = element("A", 0);
    b = element("B", 200);
    c = element("C", 400);
    // C gets its button before the browser sees the list. B has none, so the browser is expected
    // to add one and listen to it.
    auto* own = c->gameObject()->addComponent<Button>();
    int ownClicks = 0;
    own->onClick.addListener([&ownClicks] { ++ownClicks; });
    browser->SetBrowsableElements({a, b, c});
    Button* added = b->gameObject()->getComponent<Button>();
    ASSERT_NE(added, nullptr);
    const size_t before = playedSounds();
    added->onClick.invoke();
    EXPECT_EQ(browser->ActiveElement.get(), b);
    EXPECT_EQ(playedSounds(), before + 1);
    added->onClick.invoke();
    EXPECT_EQ(playedSounds(), before + 1) << "the active element's tap does nothing";
    own->onClick.invoke();
    EXPECT_EQ(ownClicks, 1);
    EXPECT_EQ(browser->ActiveElement.get(), b) << "an element's own button does not reach the browser";
}

// The direct call would move to C on an active browser; here A stays active, as set before the
// browser was switched off.
TEST_F(Browser, AnInactiveBrowserActivatesNothing) {
    abc();
    browser->gameObject()->setActive(false);
    browser->ActivateElement(c);
    EXPECT_EQ(browser->ActiveElement.get(), a);
}

TEST_F(Browser, ADragAreaForwardsSwipesOnlyAfterTheTutorialButAlwaysTheirEnd) {
    abc();
    auto* sender = GameObject::create("DragArea")->addComponent<DragSender>();
    sender->target = browser->gameObject();
    PointerEventData e;
    e.delta = Vector2(-8, 0);
    ASSERT_FALSE(GameData::Instance()->isTutorialCompleted());
    // Set by hand so that the effect of the end event can be seen: onEndDrag has to clear it even
    // though the tutorial is not complete.
    browser->suspendDrag = true;
    sender->onDrag(e);
    EXPECT_EQ(browser->ActiveElement.get(), a);
    sender->onEndDrag(e);
    EXPECT_FALSE(browser->suspendDrag) << "the end of the drag still arrives";

    GameData::Instance()->completeTutorialWithoutUltraBossAnimation();
    // Two drags without an end between them are still one gesture, so they make one step, past B
    // to C.
    sender->onDrag(e);
    sender->onDrag(e);
    EXPECT_EQ(browser->ActiveElement.get(), c);
    sender->onEndDrag(e);
    sender->onDrag(e);
    EXPECT_EQ(browser->ActiveElement.get(), c) << "nothing lies past C";
    // With no element after C, the new gesture leaves an overshoot to the left, below the limit of
    // 100.
    EXPECT_FLOAT_EQ(browser->drag, -80);
}

} // namespace
} // namespace hm::game
