#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

class ChestOpeningPanelHandler;
class TokenCurrencyChest;

// The endless-mode popup: a wrapper that makes its content from a template each time it opens and,
// when it closes, hands the reward chest (if any) to the chest-opening panel.
class EndlessModePopupHandler : public Behaviour {
    HM_COMPONENT(EndlessModePopupHandler)

public:
    static constexpr const char* kDefaultTemplatePath = "Prefabs/Popups/EndlessModePopup";

    std::string endlessModeTemplatePath = kDefaultTemplatePath;
    Ref<ChestOpeningPanelHandler> chestOpeningPanel;
    Ref<TokenCurrencyChest> rewardChest;

    GameObject* createdPopup() const { return _createdPopup.get(); }
    void Close();

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    Ref<GameObject> _createdPopup;
};

} // namespace hm::game
