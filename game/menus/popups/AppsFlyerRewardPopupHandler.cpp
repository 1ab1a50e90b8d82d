/*
 * Finds an unclaimed campaign, shows what its remote resource lists, and grants it when the player
 * claims. Showing parses the list into customRewards and keeps the campaign id; claiming walks
 * those same entries, so it must follow a show. Chests are collected during the claim and handed
 * to the opening panel after the profile is saved. The menu's chain of tutorials and popups
 * resumes at once if there is nothing to show or open, otherwise when the chest panel reports that
 * it is done.
 */
#include "game/menus/popups/AppsFlyerRewardPopupHandler.h"

#include <algorithm>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Fields.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/CharacterIds.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/menus/MenuStateManager.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// Must equal the length of the prefix, since findSkill cuts by count and does not compare the
// text.
constexpr std::size_t kSkillPrefixLength = 6;  // "SKILL_"

TokenCurrencyChest* loadChest(const CustomReward& reward) {
    return Resources::load<TokenCurrencyChest>(reward.getChestFilename());
}

// Changes only a to z; other bytes stay as they are, so the result does not depend on the locale.
std::string asciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The reward text is upper-cased; the registry keeps the skills' own spelling.
std::pair<std::string, Skill*> findSkill(const CustomReward& reward) {
    GameData* data = GameData::Instance();
    DrovanSkills* skills = data ? data->getSkills() : nullptr;
    if (!skills) return {};
    // "SKILL_IRON" leaves "IRON", which matches a registry id spelled "Iron". The name needs at
    // least six characters, or substr throws.
    const std::string wanted = reward.rewardName.substr(kSkillPrefixLength);
    for (const auto& [id, skill] : skills->SkillsDictionary)
        if (skill && asciiUpper(id) == wanted) return {id, skill};
    return {};
}

// Matches a skill id to a character of the same name, ignoring ASCII case. Most callers must
// expect an empty result, as a skill need not share its name with a character; CHARACTER_NONE is
// excluded from the match.
std::optional<CharacterIds> characterNamed(const std::string& skillId) {
    const std::string wanted = asciiUpper(skillId);
    for (const auto& [value, name] : EnumNames<CharacterIds>::names)
        if (value != CharacterIds::CHARACTER_NONE && asciiUpper(std::string(name)) == wanted) return value;
    return std::nullopt;
}

// The menu's start-up chain goes on once the chest panel has opened every chest of the claim.
void resumeAfterChests(ChestOpeningPanelHandler* panel, Ref<MenuStateManager> menu) {
    // The listener's id is known only after add() returns, yet the listener needs it to remove
    // itself, so both share one heap integer. Removing itself keeps a later chest opening from
    // resuming the menu again.
    auto id = std::make_shared<int>(0);
    Ref<ChestOpeningPanelHandler> panelRef(panel);
    *id = panel->ActionAfterAllChestsOpened.add([id, panelRef, menu] {
        if (ChestOpeningPanelHandler* p = panelRef.get()) p->ActionAfterAllChestsOpened.removeById(*id);
        if (MenuStateManager* m = menu.get()) m->checkForTutorialsAndPopups();
    });
}

} // namespace

// Returns the position of the first id that is not in the profile's claimed list and is of the
// wanted kind. Without GameData or a profile there is no result.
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
    // GameData needs no check here: findReward gives an index only when it exists.
    return GameData::Instance()->appsFlyerRewardsToCheck[*index];
}

std::optional<std::string> AppsFlyerRewardPopupHandler::GetRewardToClaimResourceId(bool expectInstallationReward) {
    const auto index = findReward(expectInstallationReward);
    if (!index) return std::nullopt;
    auto& ids = GameData::Instance()->appsFlyerRewardsToCheck;
    // The id is copied before the erase, which moves the later entries down over it.
    std::string id = ids[*index];
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(*index));
    return id;
}

// Switches the label's parent, so whatever shares the row goes with it; a label without a parent
// is switched itself.
void AppsFlyerRewardPopupHandler::setRowShown(Text* label, bool shown) {
    if (!label) return;
    Transform* parent = label->transform()->parent();
    (parent ? parent->gameObject() : label->gameObject())->setActive(shown);
}

void AppsFlyerRewardPopupHandler::setShown(Component* part, bool shown) {
    if (part) part->gameObject()->setActive(shown);
}

void AppsFlyerRewardPopupHandler::ShowAppsFlyerReward(const std::string& id) {
    customRewards.clear();
    resourceId = id;
    const std::string list = SWRVE::GetResourceAttribute(id, "Rewards", "");
    if (list.empty()) {
        Debug::logWarning("AppsFlyerRewardPopupHandler: the campaign \"" + id + "\" lists no reward");
        if (MenuStateManager* menu = menuStateManager.get()) menu->checkForTutorialsAndPopups();
        return;
    }
    // The popup object is reused, so parts left from an earlier campaign are hidden first and each
    // valid reward turns its own back on.
    setShown(chestImage.get(), false);
    setRowShown(gemsText.get(), false);
    setRowShown(coinsText.get(), false);
    setShown(skillImage.get(), false);
    // The back button claims the rewards rather than dismissing the popup without them.
    if (GameData* data = GameData::Instance())
        data->setAndroidBackButtonAction(Callback<>(this, &AppsFlyerRewardPopupHandler::ClaimRewards));
    for (const CustomReward& reward : CustomReward::ConvertToCustomRewards(list)) {
        // Kept even if the entry is skipped below; ClaimRewards repeats the checks for amount,
        // chest and skill.
        customRewards.push_back(reward);
        switch (reward.rewardType) {
        case RewardType::REWARD_CHEST: {
            TokenCurrencyChest* chest = loadChest(reward);
            if (!chest) {
                Debug::logError("AppsFlyerRewardPopupHandler: the campaign \"" + id + "\" names the unknown chest \"" +
                                reward.rewardName + "\"; it is skipped");
                break;
            }
            if (Image* image = chestImage.get(); image && !chest->ChestIcon.empty())
                image->setSprite(SpriteAtlas::get(chest->ChestIcon));
            if (Text* label = chestText.get()) label->setText(Localizer::text(chest->ChestName));
            setShown(chestImage.get(), true);
            break;
        }
        case RewardType::REWARD_GEMS:
        case RewardType::REWARD_COINS: {
            Text* label = (reward.rewardType == RewardType::REWARD_COINS ? coinsText : gemsText).get();
            // A zero or negative amount leaves the row hidden, matching the claim, which grants
            // only amounts above zero.
            if (reward.amount <= 0) {
                Debug::logWarning("AppsFlyerRewardPopupHandler: \"" + reward.rewardName + "\" gives nothing");
                break;
            }
            if (label) label->setText(std::to_string(reward.amount));
            setRowShown(label, true);
            break;
        }
        case RewardType::REWARD_SKILL: {
            Skill* skill = findSkill(reward).second;
            if (!skill) {
                Debug::logError("AppsFlyerRewardPopupHandler: the campaign \"" + id + "\" names the unknown skill \"" +
                                reward.rewardName + "\"; it is skipped");
                break;
            }
            if (Image* image = skillImage.get()) image->setSprite(skill->GetIconSprite());
            if (Text* label = skillText.get()) label->setText(skill->GetName());
            setShown(skillImage.get(), true);
            break;
        }
        default: break;
        }
    }
    gameObject()->setActive(true);
}

void AppsFlyerRewardPopupHandler::ClaimRewards() {
    GameData* data = GameData::Instance();
    // Without a profile nothing is granted, and the popup and its rewards stay as they are.
    if (!data || !data->getPlayerData()) return;
    std::vector<Ref<TokenCurrencyChest>> chests;
    for (const CustomReward& reward : customRewards) {
        switch (reward.rewardType) {
        case RewardType::REWARD_GEMS:
            if (reward.amount > 0) data->addGems(reward.amount, kSource, true);
            break;
        case RewardType::REWARD_COINS:
            if (reward.amount > 0) data->addCoins(reward.amount, kSource, true);
            break;
        case RewardType::REWARD_CHEST:
            // Every chest the campaign lists is opened, one after another.
            if (TokenCurrencyChest* chest = loadChest(reward)) chests.emplace_back(chest);
            break;
        case RewardType::REWARD_SKILL: {
            const auto [skillId, skill] = findSkill(reward);
            if (!skill) break;
            data->AddBoughtSkillId(skillId);
            data->AddBoughtBeforeUnlockSkillId(skillId);
            // A skill named after a character also selects that character; other skills leave the
            // selection alone.
            if (const auto character = characterNamed(skillId)) data->setSelectedCharacterId(*character);
            break;
        }
        default: break;
        }
    }
    const auto& claimed = data->getPlayerData()->appsFlyerClaimedRewards;
    // The id is added once even if the claim runs again, and the save that follows stores it
    // together with the grants.
    if (std::find(claimed.begin(), claimed.end(), resourceId) == claimed.end()) data->AddClaimedAppsFlyerReward(resourceId);
    data->savePlayerData();
    // Emptied so that another call finds no rewards to grant.
    customRewards.clear();
    gameObject()->setActive(false);
    Ref<MenuStateManager> menu = menuStateManager;
    ChestOpeningPanelHandler* panel = chestOpeningPanelHandler.get();
    // With no chest to open, or no panel to open it, the menu chain must be resumed here because
    // no listener will do it.
    if (chests.empty() || !panel) {
        if (!chests.empty()) Debug::logError("AppsFlyerRewardPopupHandler: no chest panel; the campaign's chests are not opened");
        if (MenuStateManager* m = menu.get()) m->checkForTutorialsAndPopups();
        return;
    }
    // The chest list and the listener are in place before the panel is activated, so it has both
    // by the time it is enabled.
    panel->ChestsConfigs = chests;
    resumeAfterChests(panel, menu);
    panel->gameObject()->setActive(true);
}

void AppsFlyerRewardPopupHandler::onDisable() {
    if (GameData* data = GameData::Instance()) {
        // Clears the back action only while it is still this popup's claim, so an action set by
        // another screen survives.
        if (data->getAndroidBackButton() == Callback<>(this, &AppsFlyerRewardPopupHandler::ClaimRewards))
            data->setAndroidBackButtonAction(Callback<>());
    }
}

} // namespace hm::game
