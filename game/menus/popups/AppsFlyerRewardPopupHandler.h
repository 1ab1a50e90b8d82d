#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

class MenuStateManager;

// The popup of a marketing campaign's reward: the install-attribution integration leaves campaign
// ids on GameData; each names a remote resource listing what the campaign gives. The popup shows
// the next unclaimed one, grants it on the claim and remembers it in the profile as claimed.
//
// Rewards are "<amount> COINS", "<amount> GEMS" and "SKILL_<id>"; other entries (chests among
// them, until the chest-opening panel exists) are listed but not granted.
class AppsFlyerRewardPopupHandler : public Behaviour {
    HM_COMPONENT(AppsFlyerRewardPopupHandler)

public:
    struct Reward {
        enum class Kind { Coins, Gems, Skill, Other };
        Kind kind = Kind::Other;
        int amount = 0;
        std::string id;  // the skill id, or the entry itself for the others
    };

    static constexpr const char* kSource = "AppsFlyerReward";

    Ref<MenuStateManager> menuStateManager;
    Ref<Text> coinsText;
    Ref<Text> gemsText;
    Ref<Text> skillText;
    std::vector<Reward> customRewards;
    std::string resourceId;

    // Takes the next unclaimed id of the wanted kind off GameData's list.
    std::optional<std::string> GetRewardToClaimResourceId(bool expectInstallationReward);
    // The same without taking it off the list.
    std::optional<std::string> PeekRewardToClaimResourceId(bool expectInstallationReward) const;
    void ShowAppsFlyerReward(const std::string& id);
    void ClaimRewards();

    // One reward entry, trimmed and upper-cased.
    static Reward parseReward(const std::string& entry);

protected:
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    std::optional<std::size_t> findReward(bool expectInstallationReward) const;
    static void setRowShown(Text* label, bool shown);
};

} // namespace hm::game
