/*
 * Takes level and progress from GameData in a single pass, so at level 7 the caption names level
 * 8; without GameData nothing is touched, and a missing widget is simply skipped.
 */
#include "game/menus/topbar/XpBarUpdater.h"

#include <string>

#include "game/core/GameData.h"
#include "game/core/Localizer.h"

namespace hm::game {

void XpBarUpdater::start() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int level = data->getPlayerLevel();
    if (Text* number = levelNumber.get()) number->setText(std::to_string(level));
    if (Text* next = nextLevelText.get()) next->setText(Localizer::text("LEVEL_PREFIX") + " " + std::to_string(level + 1));
    if (Image* progress = progressImage.get()) progress->setFillAmount(data->getPlayerLevelProgress());
}

} // namespace hm::game
