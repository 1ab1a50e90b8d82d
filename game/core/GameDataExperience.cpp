// Experience, player level (rank) and the rank lists of GameData.

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/text/Strings.h"
#include "game/combat/SkillLinks.h"
#include "game/core/DrovanLevels.h"
#include "game/core/GameData.h"
#include "game/core/PlayerLevelsCoinValues.h"
#include "game/core/RarityConfig.h"
#include "game/core/RaritySpecs.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/SWRVE.h"
#include "game/services/SocialManager.h"

namespace hm::game {

namespace {

// Kept in 64 bits so that sums and products can be compared with the limit before they are
// narrowed.
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

int saturate(std::int64_t v) {
    if (v > kIntMax) return static_cast<int>(kIntMax);
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(v);
}

// Where `xp` more experience from `startLevel` with `prevXPRest` in it leads: the level reached and
// the experience left within it (the previews of the animated bars; nothing is changed).
struct LevelAndRest {
    int level;
    std::int64_t rest;
};
// Walks the levels as addXp does, but on local copies and without events. With the build's table,
// 8000 XP from level 1 with 500 in it starts at 8500, pays 3500 for level 2 and 4000 for level 3,
// and stops at level 3 with 1000 left because the next step costs 4900. A negative total leaves
// the level alone and comes back as a negative rest.
LevelAndRest levelAfterAdd(const GameData& data, int xp, int startLevel, int prevXPRest) {
    std::int64_t x = static_cast<std::int64_t>(xp) + prevXPRest;
    int level = startLevel;
    for (std::int64_t need = data.GetExperienceToLevel(level + 1); need > 0 && x >= need && level < kIntMax;
         need = data.GetExperienceToLevel(level + 1)) {
        x -= need;
        level += 1;
    }
    return {level, x};
}

// One step of the endless extension: the previous step times the factor in single precision,
// truncated toward zero. Kept at 1 or more, so that a shrinking factor can never produce a level
// that costs nothing (which would level up without end), and at most the int range.
std::int64_t nextInfiniteStep(std::int64_t previous, float factor) {
    const float product = static_cast<float>(previous) * factor;
    // Written as a negated "less than" so that a NaN product also ends at the limit. As a float
    // the limit rounds up to 2147483648, so whatever passes the test fits the int range.
    if (!(product < static_cast<float>(kIntMax))) return kIntMax;
    const auto step = static_cast<std::int64_t>(product);
    return step < 1 ? 1 : step;
}

// Whether this game installed the rank-list link of the skill data (so that it takes it back).
bool g_rankLinkInstalled = false;

} // namespace

// Entry i is the cost of going from level i + 1 to level i + 2: 3500 buys level 2, and the 30th
// entry, 42700, buys level 31. Levels above that are priced by nextInfiniteStep.
const std::vector<int>& GameData::defaultPlayerExperience() {
    static const std::vector<int> table = {3500,  4000,  4900,  6300,  7700,  9100,  10500, 11900, 13300, 14700,
                                           16100, 17500, 18900, 20300, 21700, 23100, 24500, 25900, 27300, 28700,
                                           30100, 31500, 32900, 34300, 35700, 37100, 38500, 39900, 41300, 42700};
    return table;
}

// ---------------------------------------------------------------------------------------------
// The XP table

void GameData::updateXpVariable() const {
    std::vector<int> remote = SWRVE::GetResourceAttributeArray<int>("Player", "Experience", {});
    bool usable = !remote.empty();
    for (int step : remote) {
        if (step <= 0) {
            // A level that costs nothing would level the player up without end.
            Debug::logError("GameData: remote Player/Experience holds a step of " + std::to_string(step) +
                            "; the build's XP table is used");
            // One bad step rejects the whole remote list; the good entries are not mixed with the
            // build's table.
            usable = false;
            break;
        }
    }
    // Either branch leaves at least one entry. experienceStep relies on that when it takes the
    // last one, and getPlayerExperience reads an empty table as "not loaded yet".
    _playerExperience = usable ? std::move(remote) : defaultPlayerExperience();

    float factor = SWRVE::GetResourceAttribute<float>("Player", "InfiniteExpAddon", kDefaultInfiniteExpAddon);
    // NaN would slip through the comparison with zero, so finiteness is tested as well.
    if (!std::isfinite(factor) || factor <= 0.0f) {
        Debug::logError("GameData: remote Player/InfiniteExpAddon is not a positive number; " +
                        std::to_string(kDefaultInfiniteExpAddon) + " is used");
        factor = kDefaultInfiniteExpAddon;
    }
    _playerInfiniteExpAddon = factor;
}

const std::vector<int>& GameData::getPlayerExperience() const {
    // Loads on first use. The same call sets the factor of the endless extension, so code that
    // uses the factor has to fetch the table first, as experienceStep and GetExperienceOnLevel do.
    if (_playerExperience.empty()) updateXpVariable();
    return _playerExperience;
}

// Cost of a single level-up, where index 0 is the step from level 1 to level 2. A negative index
// costs nothing.
std::int64_t GameData::experienceStep(int index) const {
    if (index < 0) return 0;
    const std::vector<int>& table = getPlayerExperience();
    const int n = static_cast<int>(table.size());
    if (index < n) return table[static_cast<std::size_t>(index)];
    // The chain beyond the table is recomputed from its last entry every time.
    std::int64_t step = table.back();
    // Each round truncates before the next one multiplies, which keeps the result equal to the
    // steps GetExperienceOnLevel adds up. With 30 entries ending in 42700 and a factor of 1.5,
    // index 30 gives 64050, index 31 gives 96075 and index 32 gives 144112.
    for (int i = n; i <= index; ++i) {
        step = nextInfiniteStep(step, _playerInfiniteExpAddon);
        // The limit is only reached with a factor of at least 1, so later steps would stay there
        // and the walk can end early.
        if (step == kIntMax) break;
    }
    return step;
}

// Total XP needed to get from level 1 to the start of the given level. With the build's table
// level 4 takes 3500 + 4000 + 4900 = 12400. Levels below 2 take nothing.
int GameData::GetExperienceOnLevel(int level) const {
    if (level < 2) return 0;
    const std::vector<int>& table = getPlayerExperience();
    const int n = static_cast<int>(table.size());
    std::int64_t sum = 0;
    std::int64_t step = 0;
    for (int i = 0; i <= level - 2; ++i) {
        // The step is carried from round to round, so the extension continues from the table's
        // last entry without restarting the chain for each level as experienceStep would.
        step = i < n ? table[static_cast<std::size_t>(i)] : nextInfiniteStep(step, _playerInfiniteExpAddon);
        sum += step;
        // Stops at the limit before the 64-bit sum has to be narrowed; it also cuts the loop short
        // for very high levels.
        if (sum >= kIntMax) return static_cast<int>(kIntMax);
    }
    return static_cast<int>(sum);
}

// A fromLevel of -1 asks for the one step into the level. Other values are offsets added to the
// level: level 5 with -3 gives the XP between levels 2 and 5, which is 18700 - 3500 = 15200 with
// the build's table. The result is 0 below level 2, which the level-up loops read as "no further
// level".
int GameData::GetExperienceToLevel(int level, bool /*oneLevelUp*/, int fromLevel) const {
    if (level < 2) return 0;
    // The usual question (one level) is answered from the step itself, which stays right where
    // the cumulative sums have reached the top of the int range.
    if (fromLevel == -1) return saturate(experienceStep(level - 2));
    return saturate(static_cast<std::int64_t>(GetExperienceOnLevel(level)) - GetExperienceOnLevel(level + fromLevel));
}

// ---------------------------------------------------------------------------------------------
// Level and XP

int GameData::getPlayerXp() const { return _playerData ? _playerData->xpRest : 0; }

int GameData::GetExperience() const {
    // The profile keeps only the level and the XP inside it, so the lifetime figure is rebuilt
    // here. Level 3 with 1000 XP in it gives 7500 + 1000 = 8500.
    return saturate(static_cast<std::int64_t>(getPlayerXp()) + GetExperienceOnLevel(getPlayerLevel()));
}

int GameData::getRemainingXpToLevelUp() const { return GetExperienceToLevel(getPlayerLevel() + 1) - getPlayerXp(); }

float GameData::getPlayerLevelProgress() const {
    const int need = GetExperienceToLevel(getPlayerLevel() + 1);
    // The needed amount is 0 for a stored level below 1, hence the guard against a division by
    // zero.
    return need > 0 ? static_cast<float>(getPlayerXp()) / static_cast<float>(need) : 0.0f;
}

// This is the cost of the step into the current level, not a running total: at level 3 of the
// build's table it gives 4000, and the target below gives 4900.
int GameData::GetCurrentRankStartProgress() const { return GetExperienceToLevel(getPlayerLevel()); }
int GameData::GetCurrentRankTargetProgress() const { return GetExperienceToLevel(getPlayerLevel() + 1); }

// Adds XP and pays for as many levels as it covers. The rest is written back only after the loop,
// so the social and SWRVE calls inside it run with the new level but still the old xpRest in the
// profile. PlayerLevelChanged fires at most once per call, after both fields are final.
void GameData::addXp(int xp) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    const int start = p.level;
    std::int64_t need = GetExperienceToLevel(start + 1);
    // Summed in 64 bits, because a rest and a gain that each fit an int may not fit together.
    std::int64_t x = static_cast<std::int64_t>(p.xpRest) + xp;
    while (need > 0 && x >= need && p.level < kIntMax) {
        p.level += 1;
        const std::int64_t next = GetExperienceToLevel(p.level + 1);
        if (SocialManager* social = SocialManager::Instance()) social->PlayerLevelUp(p.level);
        SWRVE::EventBuilder payload;
        payload.AddParam("playerLevel", p.level).AddParam("topMission", getTopMission());
        SWRVE::SendEvent("player.changedLevel", payload);
        // Subtracts the price of the level just reached; the price of the next one was already
        // read above.
        x -= need;
        need = next;
    }
    // A negative amount takes XP back inside the level only.
    p.xpRest = static_cast<std::int32_t>(std::clamp<std::int64_t>(x, 0, kIntMax));
    if (p.level != start) {
        // The attribution service hears of every level reached, whether or not a screen listens
        // (in a mission nothing does).
        sendLevelUpAttribution(p.level);
        PlayerLevelChanged.invoke();
    }
    // Sent on every call with a profile, even when the amount is 0.
    PlayerXpChanged.invoke();
}

void GameData::sendLevelUpAttribution(int newLevel) {
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("af_level_achieved",
                                                  std::map<std::string, std::string>{{"af_level", std::to_string(newLevel)}});
    if (newLevel == 5 || newLevel == 10 || newLevel == 15 || newLevel == 20)
        TWAppsFlyer::AppsFlyerIntegration::TrackEvent("af_level_" + std::to_string(newLevel));
}

void GameData::setPlayerLevelDebug(int targetLevel) {
    if (!_playerData) return;
    if (targetLevel < 1) {
        Debug::logError("GameData.setPlayerLevelDebug: level " + std::to_string(targetLevel) + " does not exist; 1 is set");
        targetLevel = 1;
    }
    // Compared before the overwrite, so the level event fires only on a real change. The XP event
    // below is sent either way.
    const bool changed = _playerData->level != targetLevel;
    _playerData->level = targetLevel;
    // A rest kept from the old level could exceed what the new level costs, so the new level
    // starts empty.
    _playerData->xpRest = 0;
    if (changed) PlayerLevelChanged.invoke();
    PlayerXpChanged.invoke();
}

int GameData::getPlayerLevelAfterAdd(int xp, int startLevel, int prevXPRest) const {
    return levelAfterAdd(*this, xp, startLevel, prevXPRest).level;
}

int GameData::getPlayerRestXPAfterAdd(int xp, int startLevel, int prevXPRest) const {
    return saturate(levelAfterAdd(*this, xp, startLevel, prevXPRest).rest);
}

// Fill of the bar once the XP is added, measured against the level reached and not the starting
// one. In the example at levelAfterAdd it is 1000 / 4900, about 0.2.
float GameData::getPlayerLevelProgressAfterAdd(int xp, int startLevel, int startRestXp) const {
    const int level = getPlayerLevelAfterAdd(xp, startLevel, startRestXp);
    const int rest = getPlayerRestXPAfterAdd(xp, startLevel, startRestXp);
    const int need = GetExperienceToLevel(level + 1);
    return need > 0 ? static_cast<float>(rest) / static_cast<float>(need) : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Ranks

void GameData::increasePlayerProgressionClaimedLevelNumber() {
    if (_playerData) _playerData->progressionClaimedRankNumber += 1;
}

void GameData::setPlayerProgressionClaimedLevelNumber(int progressionRankNumber) {
    if (_playerData) _playerData->progressionClaimedRankNumber = progressionRankNumber;
}

// Without a profile the answer is 1, whereas getPlayerXp falls back to 0.
int GameData::RankNotificationShownNumber() const { return _playerData ? _playerData->rankNotificationShownNumber : 1; }

void GameData::RankNotificationShownNumber(int value) {
    if (_playerData) _playerData->rankNotificationShownNumber = value;
}

void GameData::loadDrovanLevels() {
    // Set before any loading, so a missing list is reported once and not searched for again on
    // each access. The flag covers both lists.
    _drovanLevelsLoaded = true;
    const std::string variant =
        SWRVE::GetResourceAttribute<std::string>("Ranks", "ConfigVariant", kDefaultRanksConfigVariant);
    const std::string path = Strings::replace(kDrovanLevelsPathFormat, "{0}", variant);
    _drovanLevels = Resources::load<DrovanLevels>(path);
    if (!_drovanLevels) Debug::logError("GameData: no rank list at " + path);
    _drovanLevelsInfinite = Resources::load<DrovanLevels>(kDrovanLevelsInfinitePath);
    if (!_drovanLevelsInfinite) Debug::logError(std::string("GameData: no endless rank list at ") + kDrovanLevelsInfinitePath);

    // From now on a skill is locked until the rank of the main list that rewards it is claimed.
    if (_drovanLevels && !SkillLinks::requiredRankNumber) {
        // Captures nothing and looks the game data up on each call, so the link holds no pointer
        // to this object. Without game data or a list it answers 0.
        SkillLinks::requiredRankNumber = [](const Skill& skill) {
            GameData* gd = GameData::Instance();
            DrovanLevels* levels = gd ? gd->getDrovanLevels() : nullptr;
            return levels ? levels->GetSkilLRequiredRankNumber(skill) : 0;
        };
        // Set only when the link was put in here; a link that was already present is left alone
        // and stays unmarked.
        g_rankLinkInstalled = true;
    }
}

void GameData::releaseRankLink() {
    // Clears the link only if loadDrovanLevels installed it, so one set elsewhere survives.
    if (!g_rankLinkInstalled) return;
    SkillLinks::requiredRankNumber = nullptr;
    g_rankLinkInstalled = false;
}

// The first call to this or to getDrovanLevelsInfinite loads both lists. The result is null if the
// resource was not found, so callers have to check it.
DrovanLevels* GameData::getDrovanLevels() {
    if (!_drovanLevelsLoaded) loadDrovanLevels();
    return _drovanLevels.get();
}

DrovanLevels* GameData::getDrovanLevelsInfinite() {
    if (!_drovanLevelsLoaded) loadDrovanLevels();
    return _drovanLevelsInfinite.get();
}

int GameData::GetMinimumLevelForEvents() const {
    return SWRVE::GetResourceAttribute<int>("Player", "minimumPlayerLevelForEvents", kDefaultMinimumPlayerLevelForEvents);
}

bool GameData::AreEventsUnlocked() const { return getPlayerLevel() >= GetMinimumLevelForEvents(); }

// ---------------------------------------------------------------------------------------------
// Coin drops, card levels, campaign readers

const CoinsValueAtPlayerLevel& GameData::getCoinsValueFrequencies() {
    // The flag keeps a missing or empty table from being loaded on each call, and rows that are
    // already present are used without loading.
    if (coinsValueAtPlayerLevels.empty() && !_coinsValueRowsRead) {
        _coinsValueRowsRead = true;
        if (auto* table = Resources::load<PlayerLevelsCoinValues>(PlayerLevelsCoinValues::kResourcePath))
            coinsValueAtPlayerLevels = table->coinsValueAtPlayerLevels;
        else
            Debug::logError(std::string("GameData: no coin-drop table at ") + PlayerLevelsCoinValues::kResourcePath);
    }
    const int level = getPlayerLevel();
    // The row depends only on the player level, so the last answer is reused until the level
    // changes. Changing the rows alone does not refresh it.
    if (level == getCoinsValueFrequencies_cachedPlayerLevel) return getCoinsValueFrequencies_cachedValue;
    CoinsValueAtPlayerLevel found{};
    for (const CoinsValueAtPlayerLevel& row : coinsValueAtPlayerLevels) {
        // Relies on rows sorted by rising PlayerLevel. With rows for 1, 5 and 10, level 7 takes
        // the row for 5; a level below the first row gets a value-initialised row.
        if (row.PlayerLevel > level) break;
        found = row;
    }
    getCoinsValueFrequencies_cachedValue = found;
    getCoinsValueFrequencies_cachedPlayerLevel = level;
    return getCoinsValueFrequencies_cachedValue;
}

const RaritySpecs* GameData::getPriceListForToken(const std::string& /*name*/) const {
    // The name plays no part: every token is priced by the COMMON row.
    return RarityConfig::getSpecs(RarityIds::COMMON);
}

// Counts the card thresholds met in a row from the first. If the row asks for 1, 10 and 30 cards,
// 12 cards give 2 and 30 or more give 3. Without a price row the result is 0.
int GameData::getAllowedItemLevel(const std::string& name) const {
    const RaritySpecs* row = getPriceListForToken(name);
    if (!row) return 0;
    const int cards = getTokenCount(name);
    const int n = static_cast<int>(row->CardsRequiredForLevel.size());
    for (int k = 0; k < n; ++k)
        if (cards < row->getRequiredTokensAtLevel(k)) return k;
    return n;
}

int GameData::getTotalMissionNo() const { return _playerData ? _playerData->totalMissionNo : 0; }

int GameData::GetMissionHunterPointsReward(int missionHunterPoints, int difficulty) const {
    if (missionHunterPoints <= 0) return 0;
    // The multiplier is read from the campaign's curve at the given difficulty; without a campaign
    // the points pass unchanged. At a multiplier of 0.6, 100 points become 60.
    const GalaxyCampaign* campaign = getCampaign();
    const float factor =
        campaign ? campaign->EasyModeMultipliers.HunterPointsMultiplier.evaluate(static_cast<float>(difficulty)) : 1.0f;
    return Mathf::roundToInt(static_cast<float>(missionHunterPoints) * factor);
}

void GameData::setTotalMissionNo() {
    // Takes no value despite the name: each call counts one more mission.
    if (_playerData) _playerData->totalMissionNo += 1;
}

int GameData::GetChapterNumber(const Chapter* chapter) const {
    const GalaxyCampaign* campaign = getCampaign();
    return campaign && chapter ? campaign->GetChapterNumber(chapter) : 0;
}

int GameData::getCurrentChapterNumber() const {
    const GalaxyCampaign* campaign = getCampaign();
    if (!campaign) return 0;
    // A session started from the city map is placed by its current mission. Otherwise the session
    // level is raised by one, so level 0 asks for the chapter of mission 1.
    if (IsSessionStartedByCityMap()) return campaign->GetMissionChapterNumber(GetCurrentMission());
    return campaign->GetMissionChapterNumber(getSessionLevel() + 1);
}

// ---------------------------------------------------------------------------------------------
// The main menu's top bar (its handler takes these messages)

GameObject* GameData::getTopBar() {
    // The search by name runs only while the handle is empty, so a bar that was not there earlier
    // can still be found later.
    if (!_topBar) _topBar = GameObject::find("TopBar");
    return _topBar.get();
}

void GameData::setTopBarUpgradedXp(int upgradedXpValue) {
    GameObject* topBar = getTopBar();
    if (!topBar) return;
    // Message arguments travel as text, hence the "True" and "False" strings. The fill is switched
    // first, then the number is sent, including when it is 0.
    topBar->sendMessage("SetUpgradeFillActive", upgradedXpValue > 0 ? "True" : "False");
    topBar->sendMessage("SetUpgradedXp", std::to_string(upgradedXpValue));
}

void GameData::setTopBarAfterClosedUpgrade() {
    if (GameObject* topBar = getTopBar()) topBar->sendMessage("RevertAfterClosedUpgrade");
}

} // namespace hm::game
