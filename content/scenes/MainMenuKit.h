#pragma once

namespace hm {
class GameObject;
class Transform;
}

namespace hm::game {
class ContentUnlockedPanelHandler;
class MenuPanel;
class MenuPanelsManager;
class TopBarHandler;
}

namespace hm::content {

// The interface models of every character and gear item under one object (inactive: a template),
// each child named as its skill asset.
GameObject* buildSkillsPreview(Transform* parent);

// The characters, gear and skills panels with their rows, models, details and upgrade, the gear
// slot popup under `dialogs`, and the navigation badges.
void buildKitPanels(Transform* charactersPanel, Transform* gearPanel, Transform* skillsPanel, Transform* dialogs,
                    game::MenuPanelsManager* panels, game::MenuPanel* ranksPanel);

// The announcement of a skill unlocked by a rank reward (closed).
game::ContentUnlockedPanelHandler* buildContentUnlockedPanel(Transform* dialogs);

} // namespace hm::content
