#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCEventData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// The server events that have not ended yet and start no later than EndTime (seconds since
// 1970), the soonest first.
class GetEventsAsk : public Ask {
public:
    std::string Label;
    std::int64_t EndTime = 0;

    const std::shared_ptr<DataArray<SCEventData>>& Result_Events() const { return events_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnGetEventsComplete(std::uint32_t askId, const char* label, SCHandle events, SCBool succeeded);
    void OnGetEventsComplete(const std::string& label, std::shared_ptr<DataArray<SCEventData>> events, bool succeeded);
    const char* askName() const override { return "GetEventsAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::shared_ptr<DataArray<SCEventData>> events_;
    bool succeeded_ = false;
};

} // namespace hm::game
