#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/liveevents/Tournament.h"
#include "game/liveevents/TournamentRewardHandler.h"

namespace hm::game {

// The rewards column beside a board: one block per reward bracket, as tall as the bracket's rows.
// Scrolling with the rows (daily boards), or fixed beside the viewport where each bracket's block
// stays put while its rows pass and is pushed out by the next (snap mode, global boards).
class BoardRewardsHandler : public Behaviour {
    HM_COMPONENT(BoardRewardsHandler)

public:
    static constexpr float kSnapRowHeight = 60.0f;

    Ref<TournamentRewardHandler> rewardItemTemplate;
    Ref<RectTransform> rewardsContainer;
    Ref<RectTransform> scrollContent;

    void SetSnapMode(bool snap);
    bool IsSnapModeActive() const { return _snapMode; }
    void SetTournament(const Tournament& tournament) { _tournament = tournament; }
    void ClearRewards();
    void AddRewardsForTournament(int tournamentId, int leagueIndex, float itemHeight);
    void AddRewardsForEvent(int eventId, int leagueIndex, int firstPosition, int lastPosition, float itemHeight);
    void AddRewards(const std::string& rewardsString, float itemHeight, int places, const std::string& headerText);

    const std::vector<Ref<TournamentRewardHandler>>& items() const { return _rewardsItems; }
    // The height of each block in rows, in order.
    std::vector<int> blockRows(float itemHeight) const;

protected:
    void update() override;

private:
    std::vector<Ref<TournamentRewardHandler>> _rewardsItems;
    std::vector<float> _rewardsEndYPositions;
    Tournament _tournament;
    bool _firstItemAdded = false;
    bool _snapMode = false;
    int _rewardBlockItemCount = 0;
};

} // namespace hm::game
