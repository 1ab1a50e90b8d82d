#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/GetScoresAskDataCollection.h"
#include "game/backend/SCGetScoresResponse.h"
#include "game/backend/SCPlayerDataMap.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Reads slices of boards: one response per sub-request of RequestCollection, in order, and the
// players the entries name (without their custom data). A board that does not exist is left out
// of its response.
class GetScoresAsk : public Ask {
public:
    std::string Label;
    // A new empty collection; add sub-requests to it (or replace it) before the start.
    std::shared_ptr<GetScoresAskDataCollection> RequestCollection;

    GetScoresAsk();

    const std::shared_ptr<SCPlayerDataMap>& Result_PlayersMap() const { return players_; }
    const std::shared_ptr<DataArray<SCGetScoresResponse>>& Result_ScoreResponses() const { return responses_; }
    bool Result_Status() const { return status_; }

    static void Callback_OnGetScoresComplete(std::uint32_t askId, const char* label, SCHandle playersMap,
                                             SCHandle responses, SCBool succeeded);
    void OnGetScoresComplete(const std::string& label, std::shared_ptr<SCPlayerDataMap> players,
                             std::shared_ptr<DataArray<SCGetScoresResponse>> responses, bool succeeded);
    const char* askName() const override { return "GetScoresAsk"; }

protected:
    // Throws std::invalid_argument, before any call, when RequestCollection holds no collection.
    void OnExecutionStart() override;

private:
    std::shared_ptr<SCPlayerDataMap> players_;
    std::shared_ptr<DataArray<SCGetScoresResponse>> responses_;
    bool status_ = false;
};

} // namespace hm::game
