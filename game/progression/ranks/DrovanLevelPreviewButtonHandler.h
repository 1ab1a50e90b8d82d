#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"

namespace hm::game {

// The home screen's rank button: the player's experience, the progress to the next rank and a hint
// while rank rewards wait to be claimed. Pressing it opens the ranks screen.
class DrovanLevelPreviewButtonHandler : public Behaviour {
    HM_COMPONENT(DrovanLevelPreviewButtonHandler)

public:
    Ref<Image> LevelProgressFill;
    Ref<Text> LevelProgressText;
    Ref<GameObject> RankReadyToClaimHint;
    Ref<::hm::game::MenuPanelsManager> MenuPanelsManager;
    Ref<MenuPanel> RanksPanel;

    void Refresh();
    void OnClicked();

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void onActivePanelChanged(MenuPanel* panel);
    Ref<GameData> _subscribedData;
    Ref<::hm::game::MenuPanelsManager> _subscribedPanels;
};

} // namespace hm::game
