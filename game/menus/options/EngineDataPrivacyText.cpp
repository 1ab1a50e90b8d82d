/*
 * Builds the caption anew on each enable from the localised text and the upper-cased engine name;
 * without a Text component nothing happens.
 */
#include "game/menus/options/EngineDataPrivacyText.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "game/core/Localizer.h"

namespace hm::game {

void EngineDataPrivacyText::onEnable() {
    if (Text* label = getComponent<Text>())
        label->setText(Localizer::text(textID) + ": " + Strings::toUpper(Application::engineName()));
}

} // namespace hm::game
