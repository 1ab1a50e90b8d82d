/*
 * Runs a label's text through the bracket expansion on waking, and counts as localized only if a
 * label exists.
 */
#include "game/core/LocalizeMultiple.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Localizer.h"

namespace hm::game {

void LocalizeMultiple::awake() {
    Text* label = getComponent<Text>();
    if (!label) return;
    label->setText(Localizer::LocalizeBracketsText(label->text()));
    _hasBeenLocalized = true;
}

} // namespace hm::game
