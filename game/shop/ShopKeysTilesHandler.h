#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The shop's three key counters as one tile. Keys only buy live-event chests, so the counters stay
// hidden (and the tiles to their right close up over their place) until the player's level
// unlocks live events; the next show of the shop panel after that opens the gap again.
class ShopKeysTilesHandler : public Behaviour {
    HM_COMPONENT(ShopKeysTilesHandler)

public:
    // Between the tile and its right-hand neighbour.
    static constexpr float kMargin = 20;

    Ref<Text> KeyAValueTextRef;
    Ref<Text> KeyBValueTextRef;
    Ref<Text> KeyCValueTextRef;
    Ref<GameObject> Hint;
    Ref<RectTransform> ScrollContent;
    std::vector<Ref<RectTransform>> ElementsToMove;
    Ref<CanvasGroup> CanvasGroupRef;
    // Hidden for good, whatever the level.
    bool _disableByDesigner = false;

    // Called by the shop's panel each time it is shown.
    void ShowOrHideDependingOnRank();
    // The hint button.
    void OpenHint();

    bool isHidden() const { return _hidden; }
    float movementWidth() const { return _movementWidth; }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void refreshCounts();
    void onKeysChanged(int) { refreshCounts(); }
    void moveOtherElements(float direction);
    void setTransparency(float alpha);

    float _movementWidth = 0;
    bool _hidden = false;
    bool _registered = false;
};

} // namespace hm::game
