#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CustomReward.h"

namespace hm::game {

class ChestOpeningPanelHandler;
class MenuStateManager;
class TokenCurrencyChest;

// The popup of a marketing campaign's reward: the install-attribution integration leaves campaign
// ids on GameData; each names a remote resource listing what the campaign gives ("500 COINS",
// "20 GEMS", "SKILL_<id>", a chest's name). The popup shows the next unclaimed one, grants it on
// the claim, remembers it in the profile as claimed, and opens the chests it gives.
class AppsFlyerRewardPopupHandler : public Behaviour {
    HM_COMPONENT(AppsFlyerRewardPopupHandler)

public:
    static constexpr const char* kSource = "AppsFlyerReward";

    Ref<ChestOpeningPanelHandler> chestOpeningPanelHandler;
    Ref<MenuStateManager> menuStateManager;
    // Their parent objects are the coins and gems rows.
    Ref<Text> coinsText;
    Ref<Text> gemsText;
    Ref<Image> chestImage;
    Ref<Text> chestText;
    Ref<Image> skillImage;
    Ref<Text> skillText;
    std::vector<CustomReward> customRewards;
    std::string resourceId;

    // Takes the next unclaimed id of the wanted kind off GameData's list.
    std::optional<std::string> GetRewardToClaimResourceId(bool expectInstallationReward);
    // The same without taking it off the list.
    std::optional<std::string> PeekRewardToClaimResourceId(bool expectInstallationReward) const;
    void ShowAppsFlyerReward(const std::string& id);
    void ClaimRewards();

protected:
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    std::optional<std::size_t> findReward(bool expectInstallationReward) const;
    static void setRowShown(Text* label, bool shown);
    static void setShown(Component* part, bool shown);
};

} // namespace hm::game
