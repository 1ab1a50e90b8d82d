#pragma once

#include <optional>
#include <string>

#include "game/backend/BaseData.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

// One named server configuration: its text, its type and the MD5 of the text (lower-case hex,
// for noticing a change). Every property reads or writes the library's record at once; a record
// without a library record throws std::invalid_argument. A text the library has none for reads
// as none; none written is the empty text.
class SCConfigsTypeMap : public BaseData {
public:
    SCConfigsTypeMap() = default;
    explicit SCConfigsTypeMap(SCHandle handle) : BaseData(handle) {}

    std::optional<std::string> Config() const;
    void setConfig(const std::optional<std::string>& v);
    std::optional<std::string> Type() const;
    void setType(const std::optional<std::string>& v);
    std::optional<std::string> MD5() const;
    void setMD5(const std::optional<std::string>& v);

    // Config read as a JSON record; none when it is not valid JSON for T.
    template <class T>
    std::optional<T> GetConfigAsObject() const {
        auto text = Config();
        if (!text) return std::nullopt;
        return internal::Utils::DeserializeData<T>(*text);
    }
};

} // namespace hm::game
