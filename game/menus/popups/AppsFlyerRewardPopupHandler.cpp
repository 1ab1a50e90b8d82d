#include "game/menus/popups/AppsFlyerRewardPopupHandler.h"

#include <algorithm>
#include <charconv>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Strings.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/menus/MenuStateManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

bool parseAmount(const std::string& text, int& out) {
    const std::string t = Strings::trim(text);
    if (t.empty()) return false;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && ptr == t.data() + t.size() && out > 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

AppsFlyerRewardPopupHandler::Reward AppsFlyerRewardPopupHandler::parseReward(const std::string& entry) {
    Reward reward;
    reward.id = Strings::toUpper(Strings::trim(entry));
    const std::string& e = reward.id;
    if (e.rfind("SKILL_", 0) == 0 && e.size() > 6) {
        reward.kind = Reward::Kind::Skill;
        reward.id = e.substr(6);
        return reward;
    }
    for (auto [suffix, kind] : {std::pair{"COINS", Reward::Kind::Coins}, std::pair{"GEMS", Reward::Kind::Gems}}) {
        if (endsWith(e, suffix) && parseAmount(e.substr(0, e.size() - std::string(suffix).size()), reward.amount)) {
            reward.kind = kind;
            return reward;
        }
    }
    reward.amount = 0;
    return reward;
}

std::optional<std::size_t> AppsFlyerRewardPopupHandler::findReward(bool expectInstallationReward) const {
    const GameData* data = GameData::Instance();
    const PlayerData* profile = data ? data->getPlayerData() : nullptr;
    if (!data || !profile) return std::nullopt;
    const auto& ids = data->appsFlyerRewardsToCheck;
    const auto& claimed = profile->appsFlyerClaimedRewards;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (std::find(claimed.begin(), claimed.end(), ids[i]) != claimed.end()) continue;
        // A resource without the attribute is taken by neither kind.
        if (SWRVE::GetResourceAttribute<bool>(ids[i], "IsInstallationReward", !expectInstallationReward) !=
            expectInstallationReward)
            continue;
        return i;
    }
    return std::nullopt;
}

std::optional<std::string> AppsFlyerRewardPopupHandler::PeekRewardToClaimResourceId(bool expectInstallationReward) const {
    const auto index = findReward(expectInstallationReward);
    if (!index) return std::nullopt;
    return GameData::Instance()->appsFlyerRewardsToCheck[*index];
}

std::optional<std::string> AppsFlyerRewardPopupHandler::GetRewardToClaimResourceId(bool expectInstallationReward) {
    const auto index = findReward(expectInstallationReward);
    if (!index) return std::nullopt;
    auto& ids = GameData::Instance()->appsFlyerRewardsToCheck;
    std::string id = ids[*index];
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(*index));
    return id;
}

void AppsFlyerRewardPopupHandler::setRowShown(Text* label, bool shown) {
    if (!label) return;
    Transform* parent = label->transform()->parent();
    (parent ? parent->gameObject() : label->gameObject())->setActive(shown);
}

void AppsFlyerRewardPopupHandler::ShowAppsFlyerReward(const std::string& id) {
    customRewards.clear();
    resourceId = id;
    const std::string list = SWRVE::GetResourceAttribute(id, "Rewards", "");
    if (Strings::trim(list).empty()) {
        Debug::logWarning("AppsFlyerRewardPopupHandler: the campaign \"" + id + "\" lists no reward");
        if (MenuStateManager* menu = menuStateManager.get()) menu->checkForTutorialsAndPopups();
        return;
    }
    setRowShown(coinsText.get(), false);
    setRowShown(gemsText.get(), false);
    setRowShown(skillText.get(), false);
    if (GameData* data = GameData::Instance())
        data->setAndroidBackButtonAction(Callback<>(this, &AppsFlyerRewardPopupHandler::ClaimRewards));
    for (const std::string& entry : Strings::split(list, ',')) {
        if (Strings::trim(entry).empty()) continue;
        Reward reward = parseReward(entry);
        switch (reward.kind) {
        case Reward::Kind::Coins:
        case Reward::Kind::Gems: {
            Text* label = (reward.kind == Reward::Kind::Coins ? coinsText : gemsText).get();
            if (label) label->setText(std::to_string(reward.amount));
            setRowShown(label, true);
            break;
        }
        case Reward::Kind::Skill: {
            GameData* data = GameData::Instance();
            DrovanSkills* skills = data ? data->getSkills() : nullptr;
            Skill* skill = skills ? skills->findSkill(reward.id) : nullptr;
            if (Text* label = skillText.get()) label->setText(skill ? skill->GetName() : reward.id);
            setRowShown(skillText.get(), true);
            break;
        }
        case Reward::Kind::Other:
            Debug::logWarning("AppsFlyerRewardPopupHandler: \"" + reward.id + "\" is not a reward this popup grants");
            break;
        }
        customRewards.push_back(reward);
    }
    gameObject()->setActive(true);
}

void AppsFlyerRewardPopupHandler::ClaimRewards() {
    GameData* data = GameData::Instance();
    if (!data || !data->getPlayerData()) return;
    for (const Reward& reward : customRewards) {
        switch (reward.kind) {
        case Reward::Kind::Coins: data->addCoins(reward.amount, kSource, true); break;
        case Reward::Kind::Gems: data->addGems(reward.amount, kSource, true); break;
        case Reward::Kind::Skill:
            data->AddBoughtSkillId(reward.id);
            data->AddBoughtBeforeUnlockSkillId(reward.id);
            break;
        case Reward::Kind::Other: break;
        }
    }
    auto& claimed = data->getPlayerData()->appsFlyerClaimedRewards;
    if (std::find(claimed.begin(), claimed.end(), resourceId) == claimed.end()) claimed.push_back(resourceId);
    data->savePlayerData();
    customRewards.clear();
    gameObject()->setActive(false);
    if (MenuStateManager* menu = menuStateManager.get()) menu->checkForTutorialsAndPopups();
}

void AppsFlyerRewardPopupHandler::onDisable() {
    if (GameData* data = GameData::Instance()) {
        if (data->getAndroidBackButton() == Callback<>(this, &AppsFlyerRewardPopupHandler::ClaimRewards))
            data->setAndroidBackButtonAction(Callback<>());
    }
}

} // namespace hm::game
