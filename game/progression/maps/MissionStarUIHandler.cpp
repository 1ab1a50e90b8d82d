/*
 * Shows one star of a planet as won or empty according to the game data; SetStarCondition() does
 * this first and then adds the condition's text.
 */
#include "game/progression/maps/MissionStarUIHandler.h"

#include "game/core/GameData.h"
#include "game/objectives/StarConditionScript.h"

namespace hm::game {

void MissionStarUIHandler::SetStarState(int planetNumber) {
    GameData* gd = GameData::Instance();
    // Planets count from 1 and levels from 0, so planet 5 asks about level 4. Without game data
    // the star shows as empty.
    const bool won = gd && gd->isMissionStarObtained(planetNumber - 1, StarIndex);
    if (CompletedStar) CompletedStar->setActive(won);
    if (EmptyStar) EmptyStar->setActive(!won);
}

void MissionStarUIHandler::SetStarCondition(StarCondition& starCondition, int planetNumber) {
    SetStarState(planetNumber);
    starCondition.SetStarConditionValue();
    if (!StarConditionText) return;
    StarConditionScript* script = starCondition.StarConditionScript.get();
    StarConditionText->setText(script ? script->getDescription() : std::string());
}

} // namespace hm::game
