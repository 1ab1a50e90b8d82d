#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shop/ShopKeysTilesHandler.h"

namespace hm::game {

// One full-screen panel of the main menu, with the objects that come and go with it (its part of
// the top bar, say). Exactly one panel of the menu is shown at a time; MenuPanelsManager switches.
class MenuPanel : public Behaviour {
    HM_COMPONENT(MenuPanel)

public:
    bool isShown = false;
    std::vector<Ref<GameObject>> ObjectsVisibleWithThisPanel;
    // The shop's key tiles, refreshed when the panel is shown (absent until the shop has them).
    Ref<ShopKeysTilesHandler> ShopKeysTilesHandlerRef;

    void Show();
    // The same without the key tiles' refresh; stops what animates the panel (the menu's first panel).
    void ShowWithoutAnimation();
    void Hide();

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    void setListedObjectsActive(bool active);
};

} // namespace hm::game
