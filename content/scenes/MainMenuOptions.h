#pragma once

namespace hm {
class Transform;
}

namespace hm::game {
class MenuStateManager;
} // namespace hm::game

namespace hm::content {

// The options panel's contents: the sound sliders with their mute switches, the blood switch and
// the grid of option buttons, the sign-in hint, the ids line, and the credits, language and
// no-connection popups it opens (under `dialogs`). The name prompt and the sign-in conflict use
// the menu's shared dialog.
void buildOptionsPanel(Transform* optionsPanel, Transform* dialogs, game::MenuStateManager* menu);

} // namespace hm::content
