#include "game/core/CustomReward.h"

#include <charconv>

#include "engine/text/Strings.h"

namespace hm::game {

CustomReward::CustomReward(const std::string& text) {
    rewardName = Strings::trim(Strings::toUpper(text));
    if (rewardName.empty()) return;
    const std::vector<std::string> tokens = Strings::splitBlanks(rewardName);
    const std::string first = tokens.empty() ? std::string() : tokens.front();
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), parsed);
    amount = error == std::errc() && end == first.data() + first.size() && !first.empty() ? parsed : 1;
    if (rewardName.find("COINS") != std::string::npos) rewardType = RewardType::REWARD_COINS;
    else if (rewardName.find("GEMS") != std::string::npos) rewardType = RewardType::REWARD_GEMS;
    else if (rewardName.find("TROPHIES") != std::string::npos) rewardType = RewardType::REWARD_TROPHIES;
    else if (rewardName.find("KEYS") != std::string::npos) rewardType = RewardType::REWARD_KEYS;
    else {
        rewardType = rewardName.rfind("SKILL_", 0) == 0 ? RewardType::REWARD_SKILL : RewardType::REWARD_CHEST;
        amount = 1;
    }
}

std::string CustomReward::getChestFilename() const {
    return rewardType == RewardType::REWARD_CHEST ? "Config/TokenCurrencyChests/" + rewardName : std::string();
}

std::vector<CustomReward> CustomReward::ConvertToCustomRewards(const std::string& text) {
    std::vector<CustomReward> out;
    for (const std::string& piece : Strings::split(text, ',')) out.emplace_back(piece);
    return out;
}

} // namespace hm::game
