/*
 * Slides between chapters with just three maps. A drag or a scroll call reaches
 * startScrollAnimation, which locks scrolling and moves the content by one container; finishScroll
 * then changes currentChapter, unlocks, puts the content back at zero and rotates the maps beneath
 * the fixed containers. Listeners hear ChapterGoingToChange before the slide and ChapterChanged
 * after it.
 */
#include "game/progression/maps/ChaptersScrollView.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/GameData.h"
#include "game/progression/campaign/GalaxyCampaign.h"

namespace hm::game {

using namespace hm::tween;

namespace {

// Returns 0 without game data or a campaign, which makes every forward step count as an edge.
int chapterCount() {
    GameData* gd = GameData::Instance();
    const GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    return campaign ? campaign->GetDefinedChaptersAmount() : 0;
}

} // namespace

void ChaptersScrollView::awake() { Initialize(); }

// Reached from awake or from ForceSetCurrentChapter, whichever comes first. Without a template it
// returns before setting the flag, so a later call can still build the maps.
void ChaptersScrollView::Initialize() {
    if (_initialized || !ChapterUIControlTemplate) return;
    _initialized = true;
    ChapterMapContainers = {ChapterContainerLeft, ChapterContainerCenter, ChapterContainerRight};
    auto* view = dynamic_cast<RectTransform*>(transform());
    const Vector2 viewSize = view ? view->rect().size() : Vector2(1000, 600);
    const float height = ChapterContainerCenter ? ChapterContainerCenter->rect().height : viewSize.y;
    // Sets the containers one view width apart: a width of 1000 puts them at -1000, 0 and 1000.
    // The slide later uses these positions as its targets.
    for (int i = 0; i < 3; ++i)
        if (RectTransform* container = ChapterMapContainers[static_cast<std::size_t>(i)].get()) {
            container->setSizeDelta(Vector2(viewSize.x, height));
            container->setAnchoredPosition(Vector2(viewSize.x * static_cast<float>(i - 1), 0));
        }
    chaptersUIControls.clear();
    // Both copies are made from the template as authored, before any map sets itself up.
    std::vector<ChapterMapUIHandler*> maps(3, ChapterUIControlTemplate.get());
    // Index 1 remains the template itself, so only the two sides need copies.
    for (int i : {0, 2}) {
        GameObject* copy =
            instantiate(ChapterUIControlTemplate->gameObject(), ChapterMapContainers[static_cast<std::size_t>(i)].get());
        maps[static_cast<std::size_t>(i)] = copy->getComponent<ChapterMapUIHandler>();
    }
    for (ChapterMapUIHandler* map : maps) {
        if (!map) continue;
        map->gameObject()->setName("ChapterMap");
        map->Initialize();
        // Passes each map's events on through this view, so listeners need not follow the maps as
        // they change places.
        map->PlanetSelected.add([this](Mission* m, int p) { PlanetSelected.invoke(m, p); });
        map->UnavailablePlanetSelected.add([this] { UnavailablePlanetSelected.invoke(); });
        chaptersUIControls.emplace_back(map);
    }
    mapElementsOffset = ChapterUIControlTemplate->GetMapElementsRelativeOffset(ScrollContent.get());
    mapSize = viewSize;
}

// Gives null for an index outside the list, so callers can pass a computed index and test the
// result.
ChapterMapUIHandler* ChaptersScrollView::map(int index) const {
    if (index < 0 || index >= static_cast<int>(chaptersUIControls.size())) return nullptr;
    return chaptersUIControls[static_cast<std::size_t>(index)].get();
}

bool ChaptersScrollView::isEndlessChapterEdge(int direction) const {
    return direction == 1 && currentChapter + 1 > chapterCount();
}

// The ScrollRect's own enabled state decides when there is one; _scrollLocked stands in otherwise.
bool ChaptersScrollView::scrollEnabled() const { return ScrollRect ? ScrollRect->enabled() : !_scrollLocked; }

void ChaptersScrollView::setScrollEnabled(bool enabled) {
    _scrollLocked = !enabled;
    if (ScrollRect) ScrollRect->setEnabled(enabled);
}

// Jumps without a slide and without ChapterGoingToChange. The maps get chapter - 1, chapter and
// chapter + 1, so at chapter 1 the left map is given 0.
void ChaptersScrollView::ForceSetCurrentChapter(int chapter) {
    Initialize();
    currentChapter = chapter;
    for (int i = 0; i < 3; ++i)
        if (ChapterMapUIHandler* m = map(i)) m->SetChapter(chapter - 1 + i);
    ChapterChanged.invoke(currentChapter);
}

void ChaptersScrollView::RefreshChapters() {
    for (int i = 0; i < 3; ++i)
        if (ChapterMapUIHandler* m = map(i)) m->RefreshChapter();
    ChapterChanged.invoke(currentChapter);
}

void ChaptersScrollView::onBeginDrag(PointerEventData& eventData) { dragBeginX = eventData.position.x; }

// A drag over half the screen or a quick flick at release turns the page; dragging right goes
// back. On a screen 1000 wide, moving 501 is enough. Anything less leaves direction 0, which still
// animates, bringing the content back to its resting place.
void ChaptersScrollView::onEndDrag(PointerEventData& eventData) {
    if (!scrollEnabled()) return;
    const float moved = eventData.position.x - dragBeginX;
    const float half = static_cast<float>(Screen::width()) / 2;
    int direction = 0;
    if ((moved > half || eventData.delta.x > 3) && currentChapter != 1) direction = -1;
    else if ((moved < -half || eventData.delta.x < -3) && currentChapter + 1 <= chapterCount()) direction = 1;
    startScrollAnimation(direction);
}

void ChaptersScrollView::StartScroll(int direction) {
    if (scrollEnabled() && !isEdgeChapter(direction)) startScrollAnimation(direction);
}

void ChaptersScrollView::ForceStartScroll(int direction) { startScrollAnimation(direction); }

void ChaptersScrollView::startScrollAnimation(int direction) {
    if (isEdgeChapter(direction)) return;
    scrollDirection = direction;
    ChapterGoingToChange.invoke(currentChapter + direction);
    setScrollEnabled(false);
    float target = 0;
    // Going forward moves the content left, to the left container's x, which brings the right
    // container into the centre; going back mirrors this.
    if (direction == 1 && ChapterContainerLeft) target = ChapterContainerLeft->anchoredPosition().x;
    if (direction == -1 && ChapterContainerRight) target = ChapterContainerRight->anchoredPosition().x;
    if (!ScrollContent) {
        finishScroll(direction);
        return;
    }
    // ForceStartScroll ignores the lock, so a slide may still be running here; it is ended before
    // a new one takes over the content.
    if (_scrollTween) _scrollTween->Kill();
    Ref<ChaptersScrollView> self(this);
    _scrollTween = DOAnchorPosX(ScrollContent.get(), target, scrollTime)->SetEase(Ease::OutCubic)->OnComplete([self, direction] {
        if (self) self->finishScroll(direction);
    });
}

// Direction 0 only unlocks and recentres. Otherwise, from chapter 2 with maps 1, 2, 3 and
// direction 1, the order becomes 2, 3, 1 and the reused map is set to 4. Resetting the content and
// moving the maps to new containers belong together: either alone would show the wrong chapter in
// the centre.
void ChaptersScrollView::finishScroll(int direction) {
    _scrollTween.reset();
    currentChapter += direction;
    setScrollEnabled(true);
    if (ScrollContent) ScrollContent->setAnchoredPosition(Vector2(0, 0));
    if (direction != 0 && chaptersUIControls.size() == 3) {
        // The map leaving on one side comes round to the other and shows the chapter beyond.
        if (direction == 1) {
            Ref<ChapterMapUIHandler> left = chaptersUIControls[0];
            chaptersUIControls = {chaptersUIControls[1], chaptersUIControls[2], left};
        } else {
            Ref<ChapterMapUIHandler> right = chaptersUIControls[2];
            chaptersUIControls = {right, chaptersUIControls[0], chaptersUIControls[1]};
        }
        for (int i = 0; i < 3; ++i)
            if (ChapterMapUIHandler* m = map(i))
                if (RectTransform* container = ChapterMapContainers[static_cast<std::size_t>(i)].get())
                    m->transform()->setParent(container, false);
        // The other two maps already show their chapters, so just the recycled one is set.
        if (ChapterMapUIHandler* incoming = map(direction == 1 ? 2 : 0)) incoming->SetChapter(currentChapter + direction);
        ChapterChanged.invoke(currentChapter);
    }
    scrollDirection = 0;
}

// Finds a planet among the three loaded maps: with chapter 4 current, chapter 5 gives index 2. The
// planet number becomes a place within its chapter, so 13 in a chapter starting at 11 is 3. A zero
// vector means not found, which looks the same as a planet at the origin.
Vector3 ChaptersScrollView::Get3DPlanetPosition(int planetNumber) const {
    GameData* gd = GameData::Instance();
    const GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    if (!campaign) return Vector3::zero();
    const int chapter = campaign->GetMissionChapterNumber(planetNumber);
    const int index = chapter - currentChapter + 1;
    ChapterMapUIHandler* m = map(index);
    if (!m || m->chapterNumber() != chapter) return Vector3::zero();
    PlanetUIHandler* planet = m->GetPlanetHandler(planetNumber - campaign->GetChapterFirstPlanetNumber(chapter) + 1);
    return planet ? planet->transform()->position() : Vector3::zero();
}

} // namespace hm::game
