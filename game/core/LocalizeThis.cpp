/*
 * Swaps a label's id for its text on waking; without a label nothing changes.
 */
#include "game/core/LocalizeThis.h"

#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "game/core/Localizer.h"

namespace hm::game {

std::string LocalizeThis::withLineBreaks(const std::string& text) { return Strings::replace(text, "\\N", "\n"); }

void LocalizeThis::awake() {
    Text* label = getComponent<Text>();
    if (!label) return;
    // Kept before setText overwrites the label, which is the only source of the id.
    StringId = label->text();
    label->setText(withLineBreaks(Localizer::Instance()->getLocalizedText(StringId)));
    _hasBeenLocalized = true;
}

} // namespace hm::game
