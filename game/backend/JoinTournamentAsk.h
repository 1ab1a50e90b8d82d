#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/SCTournamentData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Joins the running period of a tournament in one of its leagues. The answer is the tournament
// with the player's room: its BoardId takes the player's scores. A player already in the
// running period keeps the room (and league) joined first.
class JoinTournamentAsk : public Ask {
public:
    std::string Label;
    std::int32_t TournamentID = 0;
    std::int32_t LeagueID = 0;

    const std::shared_ptr<SCTournamentData>& Result_Tournament() const { return tournament_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnJoinTournament(std::uint32_t askId, const char* label, SCHandle tournament, SCBool succeeded);
    void OnJoinTournament(const std::string& label, std::shared_ptr<SCTournamentData> tournament, bool succeeded);
    const char* askName() const override { return "JoinTournamentAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::shared_ptr<SCTournamentData> tournament_;
    bool succeeded_ = false;
};

} // namespace hm::game
