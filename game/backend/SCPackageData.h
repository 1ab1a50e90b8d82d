#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/BaseData.h"
#include "game/backend/DataArray.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

// A package of the back end: one text per account (the game keeps its whole profile there).
class SCPackageData : public BaseData {
public:
    SCPackageData() = default;
    explicit SCPackageData(SCHandle handle) : BaseData(handle) {}

    static SCPackageData Construct();
    static DataArray<SCPackageData> ConstructArray(int ArraySize);

    std::uint32_t AccountId() const;
    void setAccountId(std::uint32_t v);
    std::string Package() const;
    void setPackage(const std::string& v);

    // The package read as JSON into a T; none when it is not JSON.
    template <class T>
    std::optional<T> GetPackageAsObject() const {
        return internal::Utils::DeserializeData<T>(Package());
    }
};

} // namespace hm::game
