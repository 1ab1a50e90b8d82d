/*
 * Rebinds a shared condition to a new row and passes on its value text.
 */
#include "game/objectives/StarConditionScript.h"

namespace hm::game {

void StarConditionScript::init(Image* starIcon, Image* progressFill, Text* description) {
    starImage = starIcon;
    progressFillImage = progressFill;
    descriptionText = description;
    _success = false;
    _failure = false;
    _successEvaluated = false;
}

void StarCondition::SetStarConditionValue() {
    // The full qualification is needed because the member StarConditionScript hides the class of
    // that name here.
    if (::hm::game::StarConditionScript* script = StarConditionScript.get()) script->setStarConditionValue(StarConditionParam);
}

} // namespace hm::game
