#pragma once

#include <memory>

#include "game/backend/AddScoresAskBase.h"

namespace hm::game {

// Adds several scores at once (SCAddScoreData::Construct records copied into an
// SCAddScoreData::ConstructArray array). Without Scores it submits nothing and still completes.
class AddScoresAsk : public AddScoresAskBase {
public:
    std::shared_ptr<DataArray<SCAddScoreData>> Scores;

    const char* askName() const override { return "AddScoresAsk"; }

protected:
    void OnExecutionStart() override;
};

} // namespace hm::game
