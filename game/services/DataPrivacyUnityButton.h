#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/menus/popups/PopupHandler.h"

namespace hm::game {

// The options panel's data-privacy button: online it presses the engine's privacy button (which
// opens the privacy page); offline it shows the no-connection popup with a report button.
class DataPrivacyUnityButton : public Behaviour {
    HM_COMPONENT(DataPrivacyUnityButton)

public:
    Ref<PopupHandler> noConnectionPopup;
    Ref<Button> dataPrivacyButton;

    void DataPrivacyUnityButtonClicked();

    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
