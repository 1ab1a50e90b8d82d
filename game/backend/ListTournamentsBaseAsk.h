#pragma once

#include <memory>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCTournamentData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// What the three tournament listings share. The reader owns the array: it takes element copies,
// releases each after reading and releases the array at the end.
class ListTournamentsBaseAsk : public Ask {
public:
    std::string Label;

    const std::shared_ptr<DataArray<SCTournamentData>>& Result_Tournaments() const { return tournaments_; }
    bool Result_Succeded() const { return succeeded_; }

protected:
    // Stores the answer and finishes the request.
    void OnComplete(const std::string& Label, std::shared_ptr<DataArray<SCTournamentData>> Tournaments, bool Succeded);

    // The completion of a listing of type T: wraps the array, finds the request, completes it.
    template <class T>
    static void complete(const char* callbackName, std::uint32_t askId, const char* label, SCHandle tournaments,
                         SCBool succeeded);

private:
    std::shared_ptr<DataArray<SCTournamentData>> tournaments_;
    bool succeeded_ = false;
};

} // namespace hm::game
