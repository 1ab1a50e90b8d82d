#pragma once

#include "game/backend/BaseData.h"
#include "game/backend/SCPlayerData.h"

namespace hm::game {

// Players keyed by account id, as a score reply hands them over.
class SCPlayerDataMap : public BaseData {
public:
    SCPlayerDataMap() = default;
    explicit SCPlayerDataMap(SCHandle handle) : BaseData(handle) {}

    // A copy of the account's player record that the caller owns; an account the map does not
    // hold gives a record with that id and an empty name.
    SCPlayerData SearchForAccountId(int AccountID) const;
};

} // namespace hm::game
