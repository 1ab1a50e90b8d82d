#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/maps/NavigationDot.h"

namespace hm::game {

// The small pager of the live-events panel and of the tournament popup's info pages: one dot per
// item (a page of the map, an info page), the item in view switched on, arrows while there is a
// previous or next item. Items may be empty (the map's pages are scrolled, not switched).
class DotsNavigationHandler : public Behaviour {
    HM_COMPONENT(DotsNavigationHandler)

public:
    std::vector<Ref<GameObject>> panels;
    std::vector<Ref<NavigationDot>> dots;
    // When set, an item beyond the last dot gets a new dot made from it beside the last one.
    Ref<NavigationDot> dotTemplate;
    float dotSpacing = 28;
    Ref<GameObject> leftArrow;
    Ref<GameObject> rightArrow;
    std::function<void(int)> onScrollAction;

    void SetScrollIndex(int index);
    // The argument is not read: the index in view.
    int GetScrollIndex(int index = 0) const;
    void ScrollLeft();
    void ScrollRight();
    // Only an item not in the list yet.
    void InsertItem(GameObject* item, int index);
    void AddItem(GameObject* item);
    void RemoveItem(GameObject* item);
    void ClearItems();
    int GetItemCount() const { return static_cast<int>(panels.size()); }

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    // One dot per item: missing ones are made from the template, extra ones hidden.
    void showDotsForItems();

    int _currentIndex = 0;
};

} // namespace hm::game
