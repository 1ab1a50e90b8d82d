/*
 * Declares a request that takes a tournament id out and brings a record back: the caller sets the
 * public inputs, starts the ask and reads the Result_ accessors after it has finished.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/SCTournamentData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// One tournament by id (past, running or future), with the player's room in its running period.
class GetTournamentAsk : public Ask {
public:
    std::string Label;
    std::int32_t TournamentID = 0;

    // Null until OnGetTournament has stored a record, so check the pointer before using it.
    const std::shared_ptr<SCTournamentData>& Result_Tournament() const { return tournament_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnGetTournament(std::uint32_t askId, const char* label, SCHandle tournament, SCBool succeeded);
    void OnGetTournament(const std::string& label, std::shared_ptr<SCTournamentData> tournament, bool succeeded);
    const char* askName() const override { return "GetTournamentAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::shared_ptr<SCTournamentData> tournament_;
    bool succeeded_ = false;
};

} // namespace hm::game
