#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/maps/LockedChapterInfoHandler.h"
#include "game/progression/maps/PlanetLinkUIHandler.h"
#include "game/progression/maps/PlanetUIHandler.h"

namespace hm::game {

class Chapter;
class Mission;

// One chapter on the galaxy map: up to eight planets on a layout drawn from the chapter number,
// the lines between them and the locked-chapter notice.
class ChapterMapUIHandler : public Behaviour {
    HM_COMPONENT(ChapterMapUIHandler)

public:
    static constexpr int kPlanets = 8;
    static constexpr int kLinks = kPlanets - 1;

    Ref<GameObject> PlanetTemplate;
    Ref<GameObject> PlanetLinkTemplate;
    Ref<LockedChapterInfoHandler> LockedChapterInfo;
    Event<Mission*, int> PlanetSelected;
    Event<> UnavailablePlanetSelected;

    // The area planets are laid out in, shared by every chapter map.
    static Rect planetsBounds;

    void Initialize();
    void SetChapter(int chapterNumber);
    void RefreshChapter() { SetChapter(currentChapterNumber); }
    // The planet at a 1-based position in the chapter (null outside 1 to 8).
    PlanetUIHandler* GetPlanetHandler(int positionInChapter) const;
    PlanetLinkUIHandler* GetLinkHandler(int index) const;
    // The summed local positions of this map and its parents up to, not including, targetParent.
    Vector2 GetMapElementsRelativeOffset(const Transform* targetParent) const;

    // Reseeds the shared random generator: the same chapter always gets the same layout.
    static std::vector<Vector2> GetPlanetsLocalPositions(int chapterNumber);
    // For each of the campaign's miniatures in order, the planet (0-based) it goes to; miniatures
    // past the chapter's planet count are left out.
    static std::vector<int> getCityMiniatureSprites(int chapterNumber);
    static std::vector<int> randomPermutation(int seed, int count);

    int chapterNumber() const { return currentChapterNumber; }
    Chapter* chapter() const { return currentChapter.get(); }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<Chapter> currentChapter;
    int currentChapterNumber = 0;
    std::vector<Ref<PlanetUIHandler>> planetsUIHandlers;
    std::vector<Ref<PlanetLinkUIHandler>> planetLinks;
};

} // namespace hm::game
