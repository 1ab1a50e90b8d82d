// The currency ledger of GameData: every balance of the profile changes through these calls.

#include <cstdint>
#include <string>

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// The sum a 32-bit balance would wrap to.
std::int32_t wrappedSum(std::int32_t balance, int amount) {
    // Added as unsigned numbers because signed overflow is undefined, while unsigned addition
    // wraps: 2147483647 plus 1 gives -2147483648. gainOverflows detects a wrap by the sum being
    // smaller than the balance.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(balance) + static_cast<std::uint32_t>(amount));
}

// A gain that would wrap the balance past the top of the int range is refused as a whole.
bool gainOverflows(std::int32_t balance, int amount) { return amount > 0 && wrappedSum(balance, amount) < balance; }

// Totals grow by gains only; a total that would wrap stays at the top of the range rather than
// turning negative (it feeds the "spent" figures).
void growTotal(std::int32_t& total, int amount) {
    // The 64-bit sum shows the overflow before it is narrowed: 2,000,000,000 plus 200,000,000 is
    // stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    total = sum > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(sum);
}

const char* keyCurrencyId(GameCurrency c) {
    switch (c) {
        case GameCurrency::KEYS_A: return SWRVE::Currency::KEYSA;
        case GameCurrency::KEYS_B: return SWRVE::Currency::KEYSB;
        case GameCurrency::KEYS_C: return SWRVE::Currency::KEYSC;
        // addKeys asks only for the three key currencies, so this null does not reach an event.
        default: return nullptr;
    }
}

// Text for log messages: the enumerator's name, or its number when the value has no name.
std::string currencyText(GameCurrency c) {
    if (auto name = enumToName(c)) return std::string(*name);
    return std::to_string(static_cast<int>(c));
}

} // namespace

// A positive amount raises balance, lifetime total and session count. A negative one lowers the
// balance and the session count but leaves the total alone and sends no SWRVE event.
void GameData::addCoins(int amount, const std::string& sourceWhere, bool sendCurrencyGivenEvent) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    // A refused gain leaves nothing behind: 200,000,000 on top of 2,000,000,000 changes no counter
    // and notifies nobody. Negative amounts pass this test.
    if (gainOverflows(p.coins, amount)) return;
    p.coins = wrappedSum(p.coins, amount);
    if (amount > 0) {
        growTotal(p.totalCoins, amount);
        if (sendCurrencyGivenEvent) SWRVE::SendCurrencyGiven(SWRVE::Currency::SC, amount, sourceWhere, getTopMission());
    }
    _sessionData.collectedCoinCount += amount;
    // Comes last, so listeners find the balance, the total and the session count already updated.
    CoinsAmountChanged.invoke(amount);
}

void GameData::addGems(int amount, const std::string& sourceWhere, bool sendCurrencyGivenEvent) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    // Follows the same order as addCoins: the overflow test first, then the balance, the total,
    // the session count and the notification.
    if (gainOverflows(p.gems, amount)) return;
    p.gems = wrappedSum(p.gems, amount);
    if (amount > 0) {
        growTotal(p.totalGems, amount);
        if (sendCurrencyGivenEvent) SWRVE::SendCurrencyGiven(SWRVE::Currency::HC, amount, sourceWhere, getTopMission());
    }
    _sessionData.collectedGemCount += amount;
    GemsAmountChanged.invoke(amount);
}

void GameData::addKeys(GameCurrency keyType, int amount, const std::string& sourceWhere, bool sendCurrencyGivenEvent) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    switch (keyType) {
        case GameCurrency::KEYS_A:
            // The helper gets the balance, the total and the event as references, which lets one
            // body serve the three key types. The references must belong to the same type, or the
            // total minus balance in getSpendKeys stops matching.
            addKeysRefHelper(amount, sourceWhere, sendCurrencyGivenEvent, p.keysA, p.totalkeysA, KeysAAmountChanged,
                             keyCurrencyId(keyType));
            break;
        case GameCurrency::KEYS_B:
            addKeysRefHelper(amount, sourceWhere, sendCurrencyGivenEvent, p.keysB, p.totalkeysB, KeysBAmountChanged,
                             keyCurrencyId(keyType));
            break;
        case GameCurrency::KEYS_C:
            addKeysRefHelper(amount, sourceWhere, sendCurrencyGivenEvent, p.keysC, p.totalkeysC, KeysCAmountChanged,
                             keyCurrencyId(keyType));
            break;
        // Other currencies are ignored without a message, whereas getKeys logs an error for them.
        default: break;
    }
}

void GameData::addKeysRefHelper(int amount, const std::string& sourceWhere, bool sendCurrencyGivenEvent,
                                std::int32_t& balance, std::int32_t& total, Event<int>& notification,
                                const char* currencyId) {
    if (gainOverflows(balance, amount)) return;
    balance = wrappedSum(balance, amount);
    if (amount > 0) {
        growTotal(total, amount);
        if (sendCurrencyGivenEvent) SWRVE::SendCurrencyGiven(currencyId, amount, sourceWhere, getTopMission());
    }
    // Keys have no session count here, unlike coins and gems; the balance and total are final when
    // listeners run.
    notification.invoke(amount);
}

void GameData::addCrystals(int crystals, const std::string& sourceWhere) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    if (gainOverflows(p.crystals, crystals)) return;
    p.crystals = wrappedSum(p.crystals, crystals);
    if (crystals > 0) growTotal(p.totalCrystals, crystals);
    _sessionData.collectedCrystalCount += crystals;
    // The event is built by hand and cannot be switched off by the caller. No change event is
    // invoked for crystals, so a display has to read the new balance itself.
    SWRVE::EventBuilder payload;
    payload.AddParam("currency", SWRVE::Currency::Crystals)
        .AddParam("amount", crystals)
        .AddParam("source", sourceWhere)
        .AddParam("topMission", getTopMission());
    SWRVE::SendEvent("economy.currencyGiven", payload);
}

void GameData::addEventTrophies(int amount) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    // Trophies keep no lifetime total and send no SWRVE event; only the balance and its change
    // event are involved.
    if (gainOverflows(p.eventTrophies, amount)) return;
    p.eventTrophies = wrappedSum(p.eventTrophies, amount);
    EventTrophiesAmountChanged.invoke(amount);
}

void GameData::AddUsableRevives(int amountToAdd) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    if (gainOverflows(p.revivesToUse, amountToAdd)) return;
    // A negative remote value is raised to 0, because std::clamp requires the lower bound not to
    // exceed the upper one.
    const int cap = std::max(0, SWRVE::GetResourceAttribute<int>("Subscription", "MaxRevives", kDefaultMaxRevives));
    const std::int64_t sum = static_cast<std::int64_t>(p.revivesToUse) + amountToAdd;
    // With a cap of 3, holding 2 and adding 5 gives 3. The cap applies to the whole balance, so
    // holding 5 and adding 1 also ends at 3.
    p.revivesToUse = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, cap));
    // Listeners get the amount asked for, even if the cap cut it. The "current" value in the event
    // below shows the balance that resulted.
    RevivesAmountChanged.invoke(amountToAdd);
    SWRVE::EventBuilder payload;
    payload.AddParam("amount", amountToAdd).AddParam("current", p.revivesToUse);
    SWRVE::SendEvent("revives.given", payload);
}

// Only the balance goes down; the lifetime total stays. Nothing here compares the amount with the
// balance, so whether it can be afforded has to be settled before the call. Listeners receive the
// change as a negative number.
void GameData::spendCoins(int amount) {
    if (!_playerData) return;
    _playerData->coins = wrappedSum(_playerData->coins, -amount);
    CoinsAmountChanged.invoke(-amount);
}

void GameData::spendGems(int amount) {
    if (!_playerData) return;
    _playerData->gems = wrappedSum(_playerData->gems, -amount);
    GemsAmountChanged.invoke(-amount);
}

void GameData::spendKeys(GameCurrency keyType, int amount) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    switch (keyType) {
        case GameCurrency::KEYS_A: spendKeysRefHelper(amount, p.keysA, KeysAAmountChanged); break;
        case GameCurrency::KEYS_B: spendKeysRefHelper(amount, p.keysB, KeysBAmountChanged); break;
        case GameCurrency::KEYS_C: spendKeysRefHelper(amount, p.keysC, KeysCAmountChanged); break;
        default: break;
    }
}

// Leaving the total untouched is what makes the spent figure in getSpendKeys grow by the amount.
void GameData::spendKeysRefHelper(int amount, std::int32_t& balance, Event<int>& notification) {
    balance = wrappedSum(balance, -amount);
    notification.invoke(-amount);
}

void GameData::spendCrystals(int crystalsToSpend) {
    // As in addCrystals, no change event is invoked.
    if (_playerData) _playerData->crystals = wrappedSum(_playerData->crystals, -crystalsToSpend);
}

void GameData::SpendUsableRevive() {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    // Stops at 0, so using a revive with none left cannot make the balance negative.
    p.revivesToUse = std::max(p.revivesToUse - 1, 0);
    SWRVE::EventBuilder payload;
    payload.AddParam("current", p.revivesToUse);
    SWRVE::SendEvent("revives.use", payload);
    RevivesAmountChanged.invoke(-1);
}

int GameData::GetEventTrophies() const { return _playerData ? _playerData->eventTrophies : 0; }
int GameData::getUsableRevives() const { return _playerData ? _playerData->revivesToUse : 0; }
int GameData::getTotalCollectedCoins() const { return _playerData ? _playerData->totalCoins : 0; }

void GameData::AddHunterPoints(int hunterPoints, const std::string& sourceWhere) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    if (gainOverflows(p.hunterPoints, hunterPoints)) {
        // Unlike the coin and gem calls, a refused gain is logged here, with its source.
        Debug::logWarning("GameData.AddHunterPoints: " + std::to_string(hunterPoints) + " from " + sourceWhere +
                          " would overflow the balance; ignored");
        return;
    }
    p.hunterPoints = wrappedSum(p.hunterPoints, hunterPoints);
    // Reached only when the gain was accepted, so the session's points do not include refused
    // ones.
    _sessionData.hunterPoints += hunterPoints;
}

int GameData::GetHunterPoints() const { return _playerData ? _playerData->hunterPoints : 0; }

int GameData::getKeys(GameCurrency keysType) const {
    // Tested before the profile, so a wrong currency is reported even when no profile is loaded.
    if (!isKeyCurrency(keysType)) {
        Debug::logError("GameData.getKeys: argument out of range (keysType = " + currencyText(keysType) +
                        "): Only Key Types Allowed");
        return 0;
    }
    if (!_playerData) return 0;
    switch (keysType) {
        case GameCurrency::KEYS_A: return _playerData->keysA;
        case GameCurrency::KEYS_B: return _playerData->keysB;
        // The check above admits key currencies only, which leaves KEYS_C for the default branch.
        default: return _playerData->keysC;
    }
}

// Spent keys are not stored but derived as gained minus held: gains of 10 and 5 followed by
// spending 4 leave a total of 15 and a balance of 11, so 4 are spent. Keys removed through addKeys
// with a negative amount count as spent too.
int GameData::getSpendKeys(GameCurrency keyType) const {
    if (!isKeyCurrency(keyType)) {
        Debug::logError("GameData.getSpendKeys: argument out of range (keyType = " + currencyText(keyType) +
                        "): Only Key Types Allowed");
        return 0;
    }
    if (!_playerData) return 0;
    const PlayerData& p = *_playerData;
    switch (keyType) {
        case GameCurrency::KEYS_A: return p.totalkeysA - p.keysA;
        case GameCurrency::KEYS_B: return p.totalkeysB - p.keysB;
        default: return p.totalkeysC - p.keysC;
    }
}

void GameData::resetCrystals() {
    if (_playerData) {
        _playerData->crystals = 0;
        // Cleared together with the balance, since a total left standing would make the old
        // crystals look spent.
        _playerData->totalCrystals = 0;
    }
    // The session count is reset even when no profile is loaded.
    _sessionData.collectedCrystalCount = 0;
}

// These calls only announce the shortfall to listeners; no balance changes.
void GameData::notEnoughCoinsForPurchase(int lackOfCoins) { NotEnoughCoins.invoke(lackOfCoins); }
void GameData::notEnoughGemsForPurchase(int lackOfGems) { NotEnoughGems.invoke(lackOfGems); }
void GameData::NotEnoughKeysForUse(int lackOfKeysA, int lackOfKeysB, int lackOfKeysC) {
    NotEnoughKeys.invoke(lackOfKeysA, lackOfKeysB, lackOfKeysC);
}

bool GameData::IsPayingUser() const { return _playerData && !_playerData->verifiedPurchasesIds.empty(); }

bool GameData::IsRewardedVideoDisabledForGems(int currentGemsCostSetting) const {
    // A cost setting of 0 keeps the video available, even for players who have bought something.
    if (currentGemsCostSetting == 0) return false;
    if (getTotalNumberOfPurchasedIAPS() > 0) return true;
    const bool gemsBeforeRewardedVideo =
        SWRVE::GetPlatformSpecificResourceAttribute<bool>("AdsRewardedVideos", "gemsBeforeRewardedVideo", false);
    const int daysToChange = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsRewardedVideos", "daysToChange", 100);
    const Utils::DateTime now = Utils::getDateTimeFromTimestamp(Utils::getSystemTimestamp());
    // The switch date counts from the first time the game was opened, not from the current
    // session.
    const Utils::DateTime change =
        Utils::getDateTimeFromTimestamp(GetFirstGameOpenTimestamp()) + std::chrono::days(daysToChange);
    // The inequality swaps the phases around the switch date. With the default 100 days and
    // gemsBeforeRewardedVideo true, day 50 gives true (video disabled) and day 120 gives false.
    // With the setting false, day 50 gives false and day 120 gives true.
    return gemsBeforeRewardedVideo != (now >= change);
}

} // namespace hm::game
