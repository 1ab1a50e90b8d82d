#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCConfigsTypeMap.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Server configurations by name, in the order asked (names the back end does not know are left
// out); with no names, every configuration.
class GetConfigsAsk : public Ask {
public:
    std::string Label;
    std::vector<std::string> Names;

    const std::shared_ptr<DataArray<SCConfigsTypeMap>>& Result_Configs() const { return configs_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnGetConfigsComplete(std::uint32_t askId, const char* label, SCHandle configs, SCBool succeeded);
    void OnGetConfigsComplete(const std::string& label, std::shared_ptr<DataArray<SCConfigsTypeMap>> configs,
                              bool succeeded);
    const char* askName() const override { return "GetConfigsAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::shared_ptr<DataArray<SCConfigsTypeMap>> configs_;
    bool succeeded_ = false;
};

} // namespace hm::game
