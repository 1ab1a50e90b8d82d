/*
 * Fills the popup's small views and leaves out whichever widget was not assigned.
 */
#include "game/progression/maps/MissionDetailsRows.h"

#include "engine/render/SpriteAtlas.h"

namespace hm::game {

// Keeps the button's own picture, which SetSelected() puts back when the tab is deselected, so
// this has to run before the first SetSelected().
void MissionDetailsPaginationButton::awake() {
    if (button)
        if (auto* image = dynamic_cast<Image*>(button->targetGraphic())) _ownSprite = image->sprite();
}

void MissionDetailsPaginationButton::SetSelected(bool selected) {
    _selected = selected;
    if (!button) return;
    button->setInteractable(!selected);
    if (auto* image = dynamic_cast<Image*>(button->targetGraphic()))
        image->setSprite(selected ? SpriteAtlas::get(selectedSprite) : _ownSprite);
}

void MissionDetailsZombiePreview::SetEnemy(const std::shared_ptr<Texture>& portrait, const std::string& name) {
    if (zombieIcon) {
        zombieIcon->setTexture(portrait);
        // Alpha 0 hides the image when there is no portrait to draw.
        zombieIcon->setColor(portrait ? Color::white() : Color(1, 1, 1, 0));
    }
    if (zombieText) zombieText->setText(name);
}

} // namespace hm::game
