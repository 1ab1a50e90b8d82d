/*
 * Counts the active badges lying beyond each edge of the viewport and shows the counts in two
 * bubbles. Badge offsets inside the content are measured once and cached, and each frame adds the
 * content's current x to them, so scrolling needs no new walk through the hierarchy. The same pass
 * records the nearest hidden badge on each side, which a tap then uses as a tile index.
 */
#include "game/menus/topbar/NotificationCounter.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/NumberToStringPool.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"

namespace hm::game {

namespace {
constexpr int kMaxDepth = 50;
constexpr float kEdgeMargin = 25;
} // namespace

void NotificationCounter::awake() {
    RefreshNotificationOffsets();
    // Both bubbles start at zero scale, so the first non-zero count has something to grow from.
    if (GameObject* left = LeftCounter.get()) left->transform()->setLocalScale(Vector3(0, 0, 0));
    if (GameObject* right = RightCounter.get()) right->transform()->setLocalScale(Vector3(0, 0, 0));
}

void NotificationCounter::RefreshNotificationOffsets() {
    notificationsOffsets.assign(Notifications.size(), 0.0f);
    for (std::size_t i = 0; i < Notifications.size(); ++i) notificationsOffsets[i] = offsetOf(Notifications[i].get());
}

// Sums the local x of the badge and its ancestors up to, but not including, the content, whose own
// x update() adds. A badge at 10 in a tile at 400 gives 410. The climb stops after kMaxDepth
// levels with the sum so far.
float NotificationCounter::offsetOf(NotificationHandler* badge) const {
    if (!badge) return 0;
    const Transform* content = ScrollContent ? ScrollContent->transform() : nullptr;
    Transform* t = badge->transform();
    float sum = 0;
    for (int depth = 0; depth < kMaxDepth && t; ++depth) {
        sum += t->localPosition().x;
        Transform* parent = t->parent();
        // Tested before the null check, so with no content set the walk ends here at the root and
        // the badge is left on.
        if (parent == content) break;
        if (!parent) {
            // Not inside the strip at all: a badge nobody could scroll to.
            badge->gameObject()->setActive(false);
            break;
        }
        t = parent;
    }
    return sum;
}

void NotificationCounter::update() {
    RectTransform* content = ScrollContent.get();
    if (!content) return;
    const float x = content->localPosition().x;
    const float width = Viewport ? Viewport->rect().width : 0.0f;
    // These defaults hold when a side has no hidden badge, so a tap then aims at the first or last
    // tile.
    int leftIndex = 0;
    int rightIndex = static_cast<int>(ShopTiles.size()) - 1;
    int left = 0;
    int right = 0;
    for (std::size_t i = 0; i < Notifications.size() && i < notificationsOffsets.size(); ++i) {
        NotificationHandler* badge = Notifications[i].get();
        if (!badge || !badge->gameObject()->activeInHierarchy() || !badge->IsNotificationActive()) continue;
        // Position relative to the viewport's left edge. With x = -300 and width 800, offset 250
        // gives -50 and counts left; offset 1150 gives 850, 50 past the right edge, and counts
        // right; offset 1120 is only 20 past and is not counted.
        const float p = x + notificationsOffsets[i];
        const int index = static_cast<int>(i);
        if (p < -kEdgeMargin) {
            // The last match wins on the left and the smallest index on the right, which is the
            // nearest badge as long as the entries run from left to right.
            leftIndex = index;
            ++left;
        } else if (p - width > kEdgeMargin) {
            ++right;
            if (index < rightIndex) rightIndex = index;
        }
    }
    leftMostNotificationIndex = leftIndex;
    rightMostNotificationIndex = rightIndex;
    updateBubble(LeftCounter.get(), LeftCounterText.get(), left, leftPrevCount);
    updateBubble(RightCounter.get(), RightCounterText.get(), right, rightPrevCount);
}

void NotificationCounter::updateBubble(GameObject* bubble, Text* label, int count, int& prev) {
    if (count == prev) return;
    if (count != 0 && label) label->setText(NumberToStringPool::Get()[count]);
    if (bubble) {
        Transform* t = bubble->transform();
        // prev starts at -1, so the first frame always gets past the equality test. If that first
        // count is 0, the grow started here is killed below and replaced by the shrink.
        if (prev <= 0) {
            tween::Tweens::kill(t);
            tween::DOScale(t, 1.0f, 0.4f)->SetEase(tween::Ease::OutBack)->SetDelay(0.02f);
        }
        if (count == 0) {
            tween::Tweens::kill(t);
            tween::DOScale(t, 0.0f, 0.4f)->SetEase(tween::Ease::OutExpo)->SetDelay(0.02f);
        }
    }
    prev = count;
}

void NotificationCounter::CenteringOnNotification(bool isDirectionLeft) {
    const int index = isDirectionLeft ? leftMostNotificationIndex : rightMostNotificationIndex;
    if (index < 0 || index >= static_cast<int>(ShopTiles.size())) return;
    RectTransform* tile = ShopTiles[static_cast<std::size_t>(index)].get();
    GameObject* view = GameObject::find("ShopScrollView");
    auto* scroll = view ? view->getComponent<ScrollToObjectHandler>() : nullptr;
    if (tile && scroll) scroll->ScrollHorizontally(tile, -10);
}

} // namespace hm::game
