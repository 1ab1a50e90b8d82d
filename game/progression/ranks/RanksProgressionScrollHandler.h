#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/ranks/LevelProgressHandler.h"
#include "game/progression/ranks/RankMatchedSector.h"

namespace hm::game {

// The ranks strip: one tile per rank of the player's sector, built once from the template tile;
// the sector and the tiles follow the player level each time the strip is switched on.
class RanksProgressionScrollHandler : public Behaviour {
    HM_COMPONENT(RanksProgressionScrollHandler)

public:
    static constexpr float kArrowsPadding = 20;

    // The screen (a RanksProgressionPanelHandler), kept as its base: the screen holds the strip.
    Ref<Behaviour> RanksProgressionPanelHandlerRef;
    Ref<LevelProgressHandler> RankProgressTemplate;
    Ref<RectTransform> ProgressionLine;
    Ref<RectTransform> ProgressionScrollContent;
    Ref<GameObject> LeftArrow;
    Ref<GameObject> RightArrow;

    void SetDisplayedRank(int targetRankNumber, bool animate);
    LevelProgressHandler* GetTutorialRankProgressHandler() const;
    void OnScrollValueChanged(Vector2 value);

    const std::vector<Ref<LevelProgressHandler>>& tiles() const { return rankProgressHandlers; }
    float tileWidth() const { return rankProgressWidth; }
    int displayedRankNumber() const { return _displayedRankNumber; }
    const RankMatchedSector& currentSector() const { return _currentSector; }
    float contentX() const;

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void refresh();
    void selectRank(int number);
    void updateArrows();
    void placeExperienceMarker();
    void onTileInfo(int rankNumber);
    void onTileReward(LevelProgressHandler* tile);

    std::vector<Ref<LevelProgressHandler>> rankProgressHandlers;
    float rankProgressWidth = 0;
    float halfRectWidth = 0;
    float contentWidth = 0;
    int _displayedRankNumber = -1;
    RankMatchedSector _currentSector;
    bool _built = false;
    tween::TweenPtr _move;
};

} // namespace hm::game
