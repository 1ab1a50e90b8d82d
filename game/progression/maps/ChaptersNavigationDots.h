#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/progression/maps/NavigationDot.h"

namespace hm::game {

// The dots under the galaxy map, one per chapter, with the arrows and the endless marker.
class ChaptersNavigationDots : public Behaviour {
    HM_COMPONENT(ChaptersNavigationDots)

public:
    Ref<GameObject> DotTemplate;
    Ref<Transform> DotsParent;
    Ref<GameObject> DotsLeftArrow;
    Ref<GameObject> DotsRightArrow;
    Ref<GameObject> NavigationDots;
    Ref<GameObject> NavigationEndless;
    std::vector<Ref<NavigationDot>> dots;
    int maxChapter = 3;

    // One dot per chapter (the template is the first).
    void Initialize(int chapterCount);
    void SetChapter(int chapterNumber);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
