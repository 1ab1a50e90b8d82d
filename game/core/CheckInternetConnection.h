#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menus/popups/PopupHandler.h"

namespace hm::game {

// Watches the connectivity monitor and shows the no-connection popup. Buttons that need the back
// end call showPopup with their own action as the retry and stop when it returns true.
class CheckInternetConnection : public Behaviour {
    HM_COMPONENT(CheckInternetConnection)

public:
    // Set on the object.
    Ref<PopupHandler> noConnectionPopup;
    bool checkConnectionInTheBackground = true;
    bool showNoConnectionPopup = true;
    // Shown instead of the popup while the back end is in maintenance.
    Ref<GameObject> maintenanceObject;

    // True when the popup is shown now or was open already.
    bool showPopup(Callback<> retryDelegate);

    bool needToSendConnectionOffEvent() const { return _needToSendConnectionOffEvent; }

protected:
    void start() override;
    void update() override;

private:
    void sendConnectionOffEvent();
    void retry(const Callback<>& retryDelegate);

    bool _needToSendConnectionOffEvent = true;
    bool _showNativePopup = false;
};

} // namespace hm::game
