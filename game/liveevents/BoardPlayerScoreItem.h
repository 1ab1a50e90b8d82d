#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// One row of a board: place, name and score; the player's own row is highlighted.
class BoardPlayerScoreItem : public Behaviour {
    HM_COMPONENT(BoardPlayerScoreItem)

public:
    Ref<Text> playerPosition;
    Ref<Text> playerName;
    Ref<Text> playerScore;
    Ref<Image> background;
    Color backgroundColor{0.16f, 0.18f, 0.22f, 0.9f};
    Color backgroundHighlightedColor{0.86f, 0.55f, 0.16f, 1.0f};

    void SetPlayerScore(const std::string& position, const std::string& name, const std::string& score, bool isPlayer);
    bool isPlayerRow() const { return _isPlayer; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    bool _isPlayer = false;
};

} // namespace hm::game
