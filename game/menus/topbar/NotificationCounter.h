#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/topbar/NotificationHandler.h"

namespace hm::game {

// The shop strip's badge counters: bubbles at the two edges count the active badges scrolled out
// of view on each side, and a tap on a bubble scrolls the strip to the nearest such badge.
class NotificationCounter : public Behaviour {
    HM_COMPONENT(NotificationCounter)

public:
    Ref<RectTransform> Viewport;
    Ref<RectTransform> ScrollContent;
    // Entry i belongs to tile i.
    std::vector<Ref<NotificationHandler>> Notifications;
    std::vector<Ref<RectTransform>> ShopTiles;
    Ref<GameObject> LeftCounter;
    Ref<GameObject> RightCounter;
    Ref<Text> LeftCounterText;
    Ref<Text> RightCounterText;

    // Call when tiles show, hide or move.
    void RefreshNotificationOffsets();
    // Bound to the two bubbles.
    void CenteringOnNotification(bool isDirectionLeft);

    int leftCount() const { return leftPrevCount; }
    int rightCount() const { return rightPrevCount; }
    int leftMostIndex() const { return leftMostNotificationIndex; }
    int rightMostIndex() const { return rightMostNotificationIndex; }
    const std::vector<float>& offsets() const { return notificationsOffsets; }

protected:
    void awake() override;
    void update() override;

    std::vector<float> notificationsOffsets;
    int leftPrevCount = -1;
    int rightPrevCount = -1;
    int leftMostNotificationIndex = 0;
    int rightMostNotificationIndex = 0;

private:
    float offsetOf(NotificationHandler* badge) const;
    static void updateBubble(GameObject* bubble, Text* label, int count, int& prev);
};

} // namespace hm::game
