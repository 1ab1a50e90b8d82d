/*
 * Turns reward text into typed rewards. A list is split at commas and each piece goes through the
 * text constructor, which normalises it, picks the type from the words it contains and reads the
 * amount from its first token. A malformed amount becomes 0 instead of raising an error.
 */
#include "game/core/CustomReward.h"

#include <charconv>
#include <string_view>

#include "engine/text/Strings.h"

namespace hm::game {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string asciiUpper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string_view asciiTrim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A signed decimal that fits 32 bits, else 0 ("ten GEMS" and "99999999999 COINS" give nothing).
std::int32_t leadingAmount(std::string_view t) {
    std::size_t blank = 0;
    while (blank < t.size() && !isSpace(t[blank])) ++blank;
    std::string_view number = asciiTrim(t.substr(0, blank));
    if (!number.empty() && number.front() == '+') {
        // from_chars does not accept a leading plus, so it is dropped here; the second sign test
        // keeps "+-5" from being read as -5.
        number.remove_prefix(1);
        if (!number.empty() && (number.front() == '-' || number.front() == '+')) return 0;
    }
    if (number.empty()) return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole token has to be digits: "25 COINS" gives 25, while "25COINS" stops at the C and
    // gives 0.
    return error == std::errc() && end == number.data() + number.size() ? value : 0;
}

} // namespace

CustomReward::CustomReward(const std::string& text) {
    // The trimmed view points into the temporary upper-cased string, so it has to be copied within
    // this same statement.
    rewardName = std::string(asciiTrim(asciiUpper(text)));
    if (rewardName.empty()) return;
    // Skills and chests keep this 1; the currency branches replace it with the number read.
    amount = 1;
    const std::int32_t n = leadingAmount(rewardName);
    const auto contains = [this](const char* word) { return rewardName.find(word) != std::string::npos; };
    // The first word found wins, wherever it stands: "5 COINS 3 GEMS" is 5 coins.
    if (contains("COINS")) {
        rewardType = RewardType::REWARD_COINS;
        amount = n;
    } else if (contains("GEMS")) {
        rewardType = RewardType::REWARD_GEMS;
        amount = n;
    } else if (contains("TROPHIES")) {
        rewardType = RewardType::REWARD_TROPHIES;
        amount = n;
    } else if (contains("KEYS")) {
        rewardType = RewardType::REWARD_KEYS;
        amount = n;
    } else {
        rewardType = rewardName.rfind("SKILL_", 0) == 0 ? RewardType::REWARD_SKILL : RewardType::REWARD_CHEST;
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
