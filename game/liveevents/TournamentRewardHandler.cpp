/*
 * Parses a comma-separated reward text and shows its parts on the icons and labels of one block.
 * Setting the rewards first hides every element, then switches on those the text names. The key
 * index picks the key's picture and colour while the text is parsed, so it has to be set before
 * the rewards. The promotion badge has to be set after them, because setting rewards hides it.
 */
#include "game/liveevents/TournamentRewardHandler.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

namespace {

// The element of an icon or a label: its parent object.
template <class C>
GameObject* elementOf(const Ref<C>& ref) {
    // An icon or label without a parent is its own element, so it can still be switched on and
    // off.
    C* c = ref.get();
    if (!c) return nullptr;
    Transform* parent = c->transform()->parent();
    return parent ? parent->gameObject() : c->gameObject();
}

template <class C>
void showElement(const Ref<C>& ref, bool on) {
    if (GameObject* element = elementOf(ref)) element->setActive(on);
}

void showAmount(const Ref<Text>& label, std::int32_t amount) {
    if (Text* t = label.get()) t->setText(std::to_string(amount));
    showElement(label, true);
}

} // namespace

void TournamentRewardHandler::SetKeyIndex(int index) {
    const LiveEventsController* schedule = LiveEventsController::Instance();
    const int count = schedule ? static_cast<int>(schedule->keysRewardConfig.size()) : 0;
    // With no schedule or no key kinds count is 0, and the inner max keeps the upper bound at 0
    // rather than -1, as clamp needs low <= high. With 2 kinds, index 2 becomes 1.
    _keyIndex = std::clamp(index, 0, std::max(count - 1, 0));
}

void TournamentRewardHandler::SetRewards(const std::string& rewardsText) {
    showElement(chestIcon, false);
    showElement(gemsValue, false);
    showElement(coinsValue, false);
    showElement(keysValue, false);
    showElement(trophiesValue, false);
    if (GameObject* badge = promotionReward.get()) badge->setActive(false);
    // Rewards of the previous text are dropped together with their elements, so a block can be
    // reused for another text.
    _rewards.clear();
    // Split by hand: a trailing "," is an empty reward of its own, as designers' tables have it.
    std::size_t start = 0;
    // "50 GEMS," runs twice: the comma at 7 gives "50 GEMS" and start 8, then no comma is found
    // and the rest, an empty piece, ends the loop. An empty text likewise yields one reward.
    while (true) {
        const std::size_t comma = rewardsText.find(',', start);
        const std::string piece = rewardsText.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const CustomReward reward(piece);
        switch (reward.rewardType) {
        case RewardType::REWARD_CHEST: {
            const TokenCurrencyChest* chest = Resources::load<TokenCurrencyChest>(reward.getChestFilename());
            if (!chest) {
                Debug::logWarning("TournamentRewardHandler: the reward text names the chest \"" + reward.rewardName +
                                  "\", which has no definition; its icon is left out");
                // Skips the icon alone; the reward is still stored below, so a claim built from
                // the stored list sees it too.
                break;
            }
            if (Image* icon = chestIcon.get(); icon && !chest->ChestIcon.empty()) icon->setSprite(SpriteAtlas::get(chest->ChestIcon));
            showElement(chestIcon, true);
            break;
        }
        case RewardType::REWARD_GEMS: showAmount(gemsValue, reward.amount); break;
        case RewardType::REWARD_COINS: showAmount(coinsValue, reward.amount); break;
        case RewardType::REWARD_TROPHIES: showAmount(trophiesValue, reward.amount); break;
        case RewardType::REWARD_KEYS: SetKeyReward(reward.amount); break;
        default: break;
        }
        // Stored whatever its type, in text order. If a type occurs twice, its label shows the
        // later amount while the list keeps both.
        _rewards.push_back(reward);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

void TournamentRewardHandler::SetKeyReward(std::int32_t amount) {
    const LiveEventsController* schedule = LiveEventsController::Instance();
    // The index is checked again because it may be the initial 0, or have been clamped to 0 while
    // there were no key kinds.
    const KeyRewardConfig* config = schedule && _keyIndex < static_cast<int>(schedule->keysRewardConfig.size())
                                        ? &schedule->keysRewardConfig[static_cast<std::size_t>(_keyIndex)]
                                        : nullptr;
    // Without a config the icon and colour stay as they were, and the amount is shown all the
    // same.
    if (config) {
        if (Image* icon = keyIcon.get()) icon->setSprite(SpriteAtlas::get(config->keySprite));
        if (Text* t = keysValue.get()) t->setColor(config->textColor);
    }
    showAmount(keysValue, amount);
}

void TournamentRewardHandler::SetPromotionReward(int promotionLeagueIndex) {
    GameObject* badge = promotionReward.get();
    if (!badge) return;
    const LiveEventsController* schedule = LiveEventsController::Instance();
    if (schedule && !schedule->leaguesColors.empty()) {
        const int count = static_cast<int>(schedule->leaguesColors.size());
        // An index beyond the colour list takes the nearest end: with 5 colours, index 5 uses the
        // last one.
        const Color c = schedule->leaguesColors[static_cast<std::size_t>(std::clamp(promotionLeagueIndex, 0, count - 1))];
        for (Image* image : badge->getComponentsInChildren<Image>(true)) image->setColor(c);
        if (Text* label = badge->getComponentInChildren<Text>(true)) label->setColor(c);
    }
    badge->setActive(true);
}

} // namespace hm::game
