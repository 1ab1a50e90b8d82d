#include "game/menus/popups/GalaxyResetPopupHandler.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"

namespace hm::game {

void GalaxyResetPopupHandler::start() {
    // Wired here, not in the template: a copy's listener must reach the copy.
    if (Button* claim = claimButton.get()) {
        Ref<GameObject> self(gameObject());
        claim->onClick.addListener([self] {
            if (GameObject* go = self.get()) go->setActive(false);
        });
    }
    if (Text* label = ClaimButtonText.get())
        label->setText(Strings::replace(Localizer::text("NEW_CAMPAING_CLAIM_BUTTON"), "{0}", std::to_string(gemsToClaim)));
}

void GalaxyResetPopupHandler::onDisable() {
    // Disabled also when the menu scene goes away with the popup still open: then nothing is paid.
    if (_claimed || !gameObject() || gameObject()->activeSelf()) return;
    GameData* data = GameData::Instance();
    if (!data || !data->getShouldShowGalaxyResetPopup()) return;
    _claimed = true;
    data->addGems(gemsToClaim, kSource, true);
    data->setShouldShowGalaxyResetPopup(false);
    data->savePlayerData();
    destroy(gameObject());
}

} // namespace hm::game
