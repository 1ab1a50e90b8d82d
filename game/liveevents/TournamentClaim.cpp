/*
 * Turns a stored end message into a readable result and pays that result out. Reading finds the
 * message, the league and the reward text without changing the player's state. The caller hands
 * the result back with the parsed rewards, and the claim removes the message, pays, promotes,
 * saves, opens the chests and reports the event, in that order. Both steps take the league from
 * the result, not from the player's current league.
 */
#include "game/liveevents/TournamentClaim.h"

#include <algorithm>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "engine/text/Fields.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopManager.h"

namespace hm::game {

namespace {

std::string modeName(TournamentGameMode mode) { return std::string(enumToName(mode).value_or("NONE")); }

// Tile order 1 and any value other than 2 or 3 pay the first kind of key.
GameCurrency keyKindOfTileOrder(int tileOrder) {
    switch (tileOrder) {
    case 2: return GameCurrency::KEYS_B;
    case 3: return GameCurrency::KEYS_C;
    default: return GameCurrency::KEYS_A;
    }
}

// A zero amount is reported as an empty text, not as "0".
std::string amountText(int sum) { return sum > 0 ? std::to_string(sum) : std::string(); }

} // namespace

// The layout's tiles are searched in order, so the first one of the mode decides. League 0, the
// lowest, also stands for no game data, no layout or no matching tile.
int TournamentClaim::LayoutLeagueIndex(TournamentGameMode gameMode) {
    const GameData* gd = GameData::Instance();
    if (!gd) return 0;
    const auto& layout = gd->getTournamentMapLayout();
    if (!layout) return 0;
    for (const auto& tile : layout->tiles)
        if (tile.gameMode == gameMode) return tile.leagueIndex;
    return 0;
}

std::optional<TournamentResult> TournamentClaim::Read(const Tournament& tournament) {
    auto message = tournament.GetTournamentMessage();
    if (!message) return std::nullopt;
    TournamentResult result;
    result.message = *message;
    result.isGlobal = !tournament.globalTournamentIds.empty() && tournament.globalTournamentIds.front() == message->tid;
    result.leagueIndex = LayoutLeagueIndex(tournament.gameMode);
    const LiveEventsController* schedule = LiveEventsController::Instance();
    int places = 0;
    if (!result.isGlobal && schedule) {
        // Asked for place 1 just to learn how many places its bracket holds; the count comes back
        // through the last argument and has to be there before the comparison below.
        schedule->GetTournamentReward(tournament.tournamentId, result.leagueIndex, 1, result.firstBracketPlaces);
        // bp counts from 0. With 3 places in the bracket, bp 2 (place 3) is inside and bp 3 (place
        // 4) is not.
        result.inFirstBracket = message->bp < result.firstBracketPlaces;
        // In the top league a first-bracket place still shows as such, but there is no league left
        // to rise to.
        result.promoted = result.inFirstBracket && result.leagueIndex < GameData::kMaxTournamentLeagueIndex;
    }
    // Reward lookups count places from 1, hence bp + 1. Without a schedule the text stays empty
    // and the result is still returned.
    if (schedule)
        result.rewardText = result.isGlobal
                                ? schedule->GetEventReward(tournament.eventId, result.leagueIndex, message->bp + 1, places)
                                : schedule->GetTournamentReward(tournament.tournamentId, result.leagueIndex,
                                                                message->bp + 1, places);
    return result;
}

ChestOpeningPanelHandler* TournamentClaim::ChestPanel(ChestOpeningPanelHandler* preferred) {
    if (preferred) return preferred;
    ShopManager* shop = ShopManager::Instance();
    return shop ? shop->ChestOpeningPanel.get() : nullptr;
}

TournamentClaimGrant TournamentClaim::Claim(const Tournament& tournament, const TournamentResult& result,
                                            const std::vector<CustomReward>& rewards,
                                            ChestOpeningPanelHandler* chestPanel, std::function<void()> completion) {
    TournamentClaimGrant grant;
    GameData* gd = GameData::Instance();
    if (!gd) return grant;
    // Global messages are stored under the global tournament's id, daily ones under the
    // tournament's own, so the id to remove follows the kind of result that was read.
    const int claimedId =
        result.isGlobal && !tournament.globalTournamentIds.empty() ? tournament.globalTournamentIds.front()
                                                                   : tournament.tournamentId;
    gd->RemoveTournamentMessages(claimedId);

    const std::string source = modeName(tournament.gameMode);
    // Chests are gathered here and opened after the loop, because the panel takes them as one
    // list; the other rewards are paid at once.
    std::vector<Ref<TokenCurrencyChest>> chests;
    for (const CustomReward& reward : rewards) {
        switch (reward.rewardType) {
        case RewardType::REWARD_CHEST: {
            auto* chest = Resources::load<TokenCurrencyChest>(reward.getChestFilename());
            if (!chest) {
                // Leaves the switch, not the loop, so the remaining rewards are still paid.
                Debug::logError("Tournament claim: no chest '" + reward.getChestFilename() + "'; it is not granted");
                break;
            }
            chests.emplace_back(chest);
            // With several chests the event names the last one that loaded.
            grant.chestName = reward.rewardName;
            break;
        }
        case RewardType::REWARD_GEMS:
            gd->addGems(reward.amount, source, true);
            grant.gems += reward.amount;
            break;
        case RewardType::REWARD_COINS:
            gd->addCoins(reward.amount, source, true);
            grant.coins += reward.amount;
            break;
        case RewardType::REWARD_TROPHIES:
            gd->addEventTrophies(reward.amount);
            grant.trophies += reward.amount;
            break;
        case RewardType::REWARD_KEYS:
            gd->addKeys(keyKindOfTileOrder(tournament.tileOrderValue), reward.amount, source, true);
            grant.keys += reward.amount;
            break;
        default: break;
        }
    }

    // The rise is decided and applied on the league the result was played in, so a stale current
    // league can neither skip one nor push past the top.
    grant.leagueBefore = gd->getTournamentLeagueIndex(tournament.gameMode);
    if (result.promoted) {
        // Played in league 2, the target is 3 (if the top allows it). A player now in league 1
        // moves to 3, while one already in 4 stays in 4, since the larger value is kept.
        const int next = std::min(result.leagueIndex + 1, GameData::kMaxTournamentLeagueIndex);
        gd->setTournamentLeagueIndex(tournament.gameMode, std::max(grant.leagueBefore, next));
    }
    // Read back after the possible change; without a promotion it equals leagueBefore.
    grant.leagueAfter = gd->getTournamentLeagueIndex(tournament.gameMode);

    // Comes after the loop, so that trophies paid by this claim are already added when the score
    // is sent.
    if (LiveEventsController* schedule = LiveEventsController::Instance()) schedule->SendTrophyScore();
    // Saved after the message's removal, the payments and the league change, so one save covers
    // them together.
    gd->savePlayerData();

    ChestOpeningPanelHandler* panel = chests.empty() ? nullptr : ChestPanel(chestPanel);
    if (panel) {
        // Every chest of the bracket is queued; the claim completes once the last one is closed.
        panel->ChestsConfigs = chests;
        panel->SendPurchaseAnalytics = false;
        Ref<ChestOpeningPanelHandler> panelRef(panel);
        // The handler must remove itself by an id that exists only once add has returned. The
        // shared int is captured first and filled afterwards, and the handler reads it when it
        // runs.
        auto id = std::make_shared<int>(0);
        *id = panel->ActionAfterAllChestsOpened.add([panelRef, id, completion] {
            if (ChestOpeningPanelHandler* p = panelRef.get()) p->ActionAfterAllChestsOpened.removeById(*id);
            if (completion) completion();
        });
        // Stays 0 when there are no chests or no panel, which tells the caller to run the
        // completion itself.
        grant.chestsQueued = static_cast<int>(chests.size());
        // Switched on last, when the chest list and the handler are already in place.
        panel->gameObject()->setActive(true);
    } else if (!chests.empty()) {
        Debug::logError("Tournament claim: no chest panel; the chests are not opened");
    }

    const LiveEventsController* schedule = LiveEventsController::Instance();
    SWRVE::EventBuilder payload;
    payload.AddParam("name", source);
    payload.AddParam("awardedCoins", amountText(grant.coins));
    payload.AddParam("awardedGems", amountText(grant.gems));
    payload.AddParam("awardedKeys", amountText(grant.keys));
    payload.AddParam("awardedTrophies", amountText(grant.trophies));
    payload.AddParam("awardedChest", grant.chestName);
    // Without a schedule the league names are sent as empty texts.
    payload.AddParam("leagueBeforePromotion", schedule ? schedule->GetLeagueName(grant.leagueBefore) : std::string());
    payload.AddParam("leagueAfterPromotion", schedule ? schedule->GetLeagueName(grant.leagueAfter) : std::string());
    payload.AddParam("globalResults", std::string(result.isGlobal ? "yes" : "no"));
    SWRVE::SendEvent("liveEvent.seasonEnd", payload);
    return grant;
}

} // namespace hm::game
