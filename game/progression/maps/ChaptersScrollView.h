/*
 * Declares the chapter swipe view and its events. Callers may use ForceSetCurrentChapter to jump
 * or the scroll calls to slide; currentChapter changes at the end of a slide, not at its start.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progression/maps/ChapterMapUIHandler.h"

namespace hm::game {

class Mission;

// The galaxy map's sideways swipe between chapters: three chapter maps (previous, current, next)
// recycled by rotation as the player moves on or back.
class ChaptersScrollView : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
    HM_COMPONENT(ChaptersScrollView)

public:
    Ref<::hm::ScrollRect> ScrollRect;
    Ref<RectTransform> ScrollContent;
    Ref<RectTransform> ChapterContainerLeft;
    Ref<RectTransform> ChapterContainerCenter;
    Ref<RectTransform> ChapterContainerRight;
    // The centre map; two copies become the left and right ones.
    Ref<ChapterMapUIHandler> ChapterUIControlTemplate;
    float scrollTime = 0.25f;

    // Raised once currentChapter holds the new number, and also by RefreshChapters with the number
    // unchanged.
    Event<int> ChapterChanged;
    // Raised before the slide with the chapter it heads for; a drag that snaps back raises it with
    // the current chapter.
    Event<int> ChapterGoingToChange;
    Event<Mission*, int> PlanetSelected;
    Event<> UnavailablePlanetSelected;

    // Builds the three maps (once).
    void Initialize();
    void ForceSetCurrentChapter(int chapter);
    void RefreshChapters();
    // Takes 1 for forward and -1 for back, and is ignored while scrolling is locked or at an edge.
    void StartScroll(int direction);
    // Skips the lock check but still stops at the edges.
    void ForceStartScroll(int direction);
    void SetScrollEaseParameters(float time) { scrollTime = time; }
    Vector3 Get3DPlanetPosition(int planetNumber) const;
    Vector2 GetMapElementsOffset() const { return mapElementsOffset; }
    Vector2 GetMapSize() const { return mapSize; }
    // Direction 0 is never an edge, which lets the snap back through.
    bool isFirstChapterEdge(int direction) const { return direction == -1 && currentChapter == 1; }
    bool isEndlessChapterEdge(int direction) const;
    bool isEdgeChapter(int direction) const { return isFirstChapterEdge(direction) || isEndlessChapterEdge(direction); }

    void onBeginDrag(PointerEventData& eventData) override;
    void onEndDrag(PointerEventData& eventData) override;

    int getCurrentChapter() const { return currentChapter; }
    // True from the start of a tween until finishScroll drops it.
    bool isScrolling() const { return static_cast<bool>(_scrollTween); }
    // Index 0 left, 1 centre, 2 right.
    ChapterMapUIHandler* map(int index) const;

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void startScrollAnimation(int direction);
    void finishScroll(int direction);
    bool scrollEnabled() const;
    void setScrollEnabled(bool enabled);

    // Ordered by present place, so a map's index changes after each page turn.
    std::vector<Ref<ChapterMapUIHandler>> chaptersUIControls;
    // Stay in place, left to right, while the maps move between them.
    std::vector<Ref<RectTransform>> ChapterMapContainers;
    float dragBeginX = 0;
    int currentChapter = 1;
    int scrollDirection = 0;
    Vector2 mapElementsOffset;
    Vector2 mapSize;
    bool _initialized = false;
    bool _scrollLocked = false;
    tween::TweenPtr _scrollTween;
};

} // namespace hm::game
