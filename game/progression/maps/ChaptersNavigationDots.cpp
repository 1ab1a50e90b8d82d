/*
 * Builds one dot per chapter and shows which chapter is selected. Initialize sets the dots and
 * maxChapter, on which SetChapter bases its choices.
 */
#include "game/progression/maps/ChaptersNavigationDots.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"

namespace hm::game {

void ChaptersNavigationDots::Initialize(int chapterCount) {
    if (!DotTemplate || chapterCount < 1) return;
    dots.clear();
    for (int i = 1; i <= chapterCount; ++i) {
        GameObject* dot = i == 1 ? DotTemplate.get() : instantiate(DotTemplate.get(), DotsParent.get());
        dot->setName("Dot " + std::to_string(i));
        if (auto* handler = dot->getComponent<NavigationDot>()) dots.emplace_back(handler);
    }
    maxChapter = chapterCount;
}

void ChaptersNavigationDots::SetChapter(int chapterNumber) {
    const int count = static_cast<int>(dots.size());
    // A chapter past the last dot lights the last one: with 3 dots, chapter 4 gives min(4, 3) = 3.
    for (int i = 1; i <= count; ++i)
        if (NavigationDot* dot = dots[static_cast<std::size_t>(i - 1)].get()) dot->SetActive(i == std::min(chapterNumber, count));
    // Dots and endless marker exclude each other: with maxChapter 3, chapter 4 shows the marker.
    if (NavigationDots) NavigationDots->setActive(chapterNumber <= maxChapter);
    if (NavigationEndless) NavigationEndless->setActive(chapterNumber > maxChapter);
    if (DotsLeftArrow) DotsLeftArrow->setActive(chapterNumber != 1);
    if (DotsRightArrow) DotsRightArrow->setActive(chapterNumber < maxChapter);
}

} // namespace hm::game
