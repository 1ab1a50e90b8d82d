#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/QUORManager.h"
#include "game/core/CustomReward.h"
#include "game/liveevents/Tournament.h"
#include "game/liveevents/TournamentRewardHandler.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"

namespace hm::game {

// What an ended tournament's stored result reads as, for the claim views of the tile and of the
// popup: the message, whether it is the event's global result, the league it was played in, the
// place's reward and whether it promotes.
struct TournamentResult {
    QUORManager::TournamentEndMessage message;
    bool isGlobal = false;
    // The league index the tournament was played in (from the stored map layout).
    int leagueIndex = 0;
    // Places of the daily table's bracket holding place 1 (0 for a global result).
    int firstBracketPlaces = 0;
    // The place is inside the first bracket (the emblem shows promoted), and a rise is possible.
    bool inFirstBracket = false;
    bool promoted = false;
    std::string rewardText;
};

// What one claim paid, as "liveEvent.seasonEnd" reports it.
struct TournamentClaimGrant {
    int coins = 0;
    int gems = 0;
    int keys = 0;
    int trophies = 0;
    std::string chestName;
    int chestsQueued = 0;
    int leagueBefore = 0;
    int leagueAfter = 0;
};

// The claim rules the tile and the popup share.
class TournamentClaim {
public:
    // None when nothing waits to be claimed for the tournament.
    static std::optional<TournamentResult> Read(const Tournament& tournament);
    // The league index stored with the first tile of the last played layout in the mode; 0 when none.
    static int LayoutLeagueIndex(TournamentGameMode gameMode);
    // Removes the result's messages, pays `rewards`, promotes, sends the trophies and the event and
    // asks for a save. Every chest is queued on `chestPanel`, which is opened; `completion` then runs
    // once after its last chest (the caller runs it itself when no chest was queued).
    static TournamentClaimGrant Claim(const Tournament& tournament, const TournamentResult& result,
                                      const std::vector<CustomReward>& rewards, ChestOpeningPanelHandler* chestPanel,
                                      std::function<void()> completion);
    // The chest panel the claims open: the given one, else the shop's.
    static ChestOpeningPanelHandler* ChestPanel(ChestOpeningPanelHandler* preferred);

    // The sprite of a league index, within the list.
    static std::shared_ptr<Sprite> SpriteAt(const std::vector<std::shared_ptr<Sprite>>& list, int index) {
        if (list.empty()) return nullptr;
        return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
    }
    // What a tile's claim view and the popup's results view show alike: the daily or global
    // container, the claim button, the league emblem, the place and the rewards (their keys by
    // the tile's order).
    template <class View>
    static void ShowResult(View& view, const TournamentResult& r, int tileOrderValue) {
        if (GameObject* g = view.globalResultsContainer.get()) g->setActive(r.isGlobal);
        if (GameObject* d = view.dailyResultsContainer.get()) d->setActive(!r.isGlobal);
        if (DisableableButton* claim = view.claimButton.get()) claim->SetState(true);
        if (!r.isGlobal)
            if (Image* emblem = view.emblemImage.get())
                if (auto sprite = SpriteAt(r.inFirstBracket ? view.promotedEmblemIcons : view.emblemIcons, r.leagueIndex))
                    emblem->setSprite(sprite);
        const std::string place = std::to_string(r.message.bp + 1);
        if (Text* t = (r.isGlobal ? view.tournamentGlobalPosition : view.tournamentDailyPosition).get()) t->setText(place);
        if (TournamentRewardHandler* rewards = view.tournamentRewards.get()) {
            rewards->SetKeyIndex(tileOrderValue - 1);
            rewards->SetRewards(r.rewardText);
        }
    }
};

} // namespace hm::game
