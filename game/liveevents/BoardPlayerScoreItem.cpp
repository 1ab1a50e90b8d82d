/*
 * Writes a board row's three labels and picks its background colour, skipping parts that are
 * unassigned.
 */
#include "game/liveevents/BoardPlayerScoreItem.h"

namespace hm::game {

void BoardPlayerScoreItem::SetPlayerScore(const std::string& position, const std::string& name, const std::string& score,
                                          bool isPlayer) {
    if (Text* t = playerPosition.get()) t->setText(position);
    if (Text* t = playerName.get()) t->setText(name);
    if (Text* t = playerScore.get()) t->setText(score);
    if (Image* image = background.get()) image->setColor(isPlayer ? backgroundHighlightedColor : backgroundColor);
    // Stored even when there is no background to colour, so isPlayerRow still answers.
    _isPlayer = isPlayer;
}

} // namespace hm::game
