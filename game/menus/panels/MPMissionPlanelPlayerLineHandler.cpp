/*
 * Fills in one player's line from values its caller pushes in, keeping no state of its own; a part
 * that is not assigned is skipped.
 */
#include "game/menus/panels/MPMissionPlanelPlayerLineHandler.h"

namespace hm::game {

void MPMissionPlanelPlayerLineHandler::SetColors(Color MainObjectColor, Color HighLightColor, Color CorElementColor,
                                                 Color EndElementColor) {
    // The main colour goes to the image on this component's own object, which has no field; the
    // other three go to assigned images.
    if (auto* own = gameObject()->getComponent<Image>()) own->setColor(MainObjectColor);
    if (HighlightImage) HighlightImage->setColor(HighLightColor);
    if (CorImage) CorImage->setColor(CorElementColor);
    if (EndImage) EndImage->setColor(EndElementColor);
}

void MPMissionPlanelPlayerLineHandler::SetName(const std::string& name) {
    if (PlayerName) PlayerName->setText(name);
}

void MPMissionPlanelPlayerLineHandler::SetLevel(int level) {
    if (PlayerLevel) PlayerLevel->setText("LVL. " + std::to_string(level));
}

// Loaded shows the checkmark and the level and hides the loading icon; loading does the reverse. A
// value outside the enum leaves the line as it was.
void MPMissionPlanelPlayerLineHandler::SetIcon(EIconType kind) {
    bool loaded;
    if (kind == EIconType::ICON_LOADED)
        loaded = true;
    else if (kind == EIconType::ICON_LOADING)
        loaded = false;
    else
        return;
    if (CheckmarkIcon) CheckmarkIcon->setActive(loaded);
    if (PlayerLevel) PlayerLevel->gameObject()->setActive(loaded);
    if (LoadingIcon) LoadingIcon->setActive(!loaded);
}

} // namespace hm::game
