#pragma once

namespace hm::game {

// The kinds of reward the game hands out; the values are stored and sent.
enum class RewardType {
    REWARD_NONE = 0,
    REWARD_CHEST = 1,
    REWARD_GEMS = 2,
    REWARD_SKILL = 3,
    REWARD_COINS = 4,
    REWARD_TROPHIES = 5,  // rank points
    REWARD_KEYS = 6,
};

} // namespace hm::game
