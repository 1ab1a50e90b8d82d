#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCAddScoreData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// What the four score submissions share, with their one completion. A set score replaces the
// player's entry on the board (also with a lower value); an added one is summed with it. A board
// of a tournament room takes scores only from its players while the room is open. A request
// lands whole or not at all.
class AddScoresAskBase : public Ask {
public:
    std::string Label;

    bool Result_Succeded() const { return succeeded_; }
    // One record per submitted score (none when the request failed before the back end).
    const std::shared_ptr<DataArray<SCAddScoreData>>& Result_Scores() const { return scores_; }

    static void Callback_OnAddOrSetScoreComplete(std::uint32_t askId, const char* label, SCHandle scores, SCBool succeeded);
    void OnAddOrSetScoreComplete(const std::string& label, std::shared_ptr<DataArray<SCAddScoreData>> scores,
                                 bool succeeded);

private:
    bool succeeded_ = false;
    std::shared_ptr<DataArray<SCAddScoreData>> scores_;
};

} // namespace hm::game
