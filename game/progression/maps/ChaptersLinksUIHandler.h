/*
 * Declares the component that owns the link references and the two layout values. Neither setter
 * moves links already placed, so SetLinksPositions has to be called after them.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/progression/maps/PlanetLinkUIHandler.h"

namespace hm::game {

// The long lines joining a chapter's first and last planets to the chapters around it.
class ChaptersLinksUIHandler : public Behaviour {
    HM_COMPONENT(ChaptersLinksUIHandler)

public:
    static constexpr int kLinks = 4;

    Ref<GameObject> ChaptersLinkTemplate;
    std::vector<Ref<GameObject>> ChaptersLinks;
    // Runs parallel to ChaptersLinks, index for index; an entry may be null.
    std::vector<Ref<PlanetLinkUIHandler>> ChapterLinksHandlers;

    void Initialize();
    void SetLinksPositions(int chapterNumber);
    void SetMapElementsOffset(Vector2 offset) { mapElementsOffset = offset; }
    // Drops the height, so multiples of mapWidth shift a point sideways only.
    void SetMapSize(Vector2 size) { mapWidth = Vector2(size.x, 0); }

protected:
    void awake() override { Initialize(); }
    bool usesFrameUpdates() const override { return false; }

private:
    Vector2 mapElementsOffset;
    Vector2 mapWidth;
};

} // namespace hm::game
