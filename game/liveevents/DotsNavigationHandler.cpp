/*
 * Switches between a list of panels and keeps a row of dots and two arrows in step with it. View
 * changes go through SetScrollIndex, which the arrow methods call after a range check. The methods
 * that edit the list then refresh the dot row through showDotsForItems, but leave the index in
 * view as it was.
 */
#include "game/liveevents/DotsNavigationHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

void DotsNavigationHandler::start() {
    // This covers all dots, including those beyond the last panel, which SetScrollIndex does not
    // reach.
    for (std::size_t k = 0; k < dots.size(); ++k)
        if (NavigationDot* dot = dots[k].get()) dot->SetActive(k == 0);
    SetScrollIndex(0);
}

void DotsNavigationHandler::SetScrollIndex(int index) {
    const int count = GetItemCount();
    for (int k = 0; k < count; ++k) {
        if (GameObject* item = panels[static_cast<std::size_t>(k)].get()) item->setActive(k == index);
        if (k < static_cast<int>(dots.size()))
            if (NavigationDot* dot = dots[static_cast<std::size_t>(k)].get()) dot->SetActive(k == index);
    }
    // With three items, index 0 shows only the right arrow and index 2 only the left. With no
    // items, index 0 hides both.
    if (GameObject* left = leftArrow.get()) left->setActive(index > 0);
    if (GameObject* right = rightArrow.get()) right->setActive(index < count - 1);
    // The callback gets the new index as its argument; until it returns, GetScrollIndex still
    // gives the previous one.
    if (onScrollAction) onScrollAction(index);
    _currentIndex = index;
}

int DotsNavigationHandler::GetScrollIndex(int) const { return _currentIndex; }

void DotsNavigationHandler::ScrollLeft() {
    if (_currentIndex > 0) SetScrollIndex(_currentIndex - 1);
}

void DotsNavigationHandler::ScrollRight() {
    if (_currentIndex < GetItemCount() - 1) SetScrollIndex(_currentIndex + 1);
}

void DotsNavigationHandler::InsertItem(GameObject* item, int index) {
    const bool present = std::any_of(panels.begin(), panels.end(), [item](const Ref<GameObject>& p) { return p.get() == item; });
    if (!present) {
        // With three items, an index of 9 appends at 3 and an index of -1 inserts at the front.
        const int at = std::clamp(index, 0, GetItemCount());
        panels.insert(panels.begin() + at, Ref<GameObject>(item));
    }
    showDotsForItems();
}

void DotsNavigationHandler::AddItem(GameObject* item) {
    panels.emplace_back(item);
    showDotsForItems();
}

void DotsNavigationHandler::RemoveItem(GameObject* item) {
    // Only the first match is removed; AddItem does not check for duplicates, so another entry of
    // the same item can remain.
    auto it = std::find_if(panels.begin(), panels.end(), [item](const Ref<GameObject>& p) { return p.get() == item; });
    if (it != panels.end()) panels.erase(it);
    showDotsForItems();
}

void DotsNavigationHandler::ClearItems() {
    panels.clear();
    showDotsForItems();
}

void DotsNavigationHandler::showDotsForItems() {
    const int count = GetItemCount();
    NavigationDot* tpl = dotTemplate.get();
    // Surplus dots are hidden, not destroyed, so a list that grows again reuses them before new
    // ones are made.
    while (tpl && static_cast<int>(dots.size()) < count) {
        NavigationDot* dot = instantiate(tpl, tpl->transform()->parent());
        dot->gameObject()->setName(tpl->gameObject()->name() + std::to_string(dots.size() + 1));
        dot->SetActive(false);
        dots.emplace_back(dot);
    }
    // The row stays centred on the template's place whatever the count.
    if (tpl)
        for (std::size_t k = 0; k < dots.size(); ++k)
            if (auto* rect = dots[k] ? dynamic_cast<RectTransform*>(dots[k]->transform()) : nullptr) {
                const auto* origin = dynamic_cast<RectTransform*>(tpl->transform());
                // With a spacing of 28, three items give offsets of -28, 0 and 28, and two give
                // -14 and 14.
                const float x = (static_cast<float>(k) - (static_cast<float>(count) - 1) / 2) * dotSpacing;
                rect->setAnchoredPosition(Vector2((origin ? origin->anchoredPosition().x : 0) + x,
                                                  origin ? origin->anchoredPosition().y : 0));
            }
    for (std::size_t k = 0; k < dots.size(); ++k)
        if (NavigationDot* dot = dots[k].get()) dot->gameObject()->setActive(static_cast<int>(k) < count);
}

} // namespace hm::game
