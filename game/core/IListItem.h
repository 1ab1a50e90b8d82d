#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Fields.h"

namespace hm::game {

// The part every configuration row shares: its key, its label and how its objects are pooled.
// Rows are plain data authored with their table; ids are meant to be distinct (lookups take the
// first row with an id).
template <class TId>
struct IListItem {
    std::string name;
    TId id{};
    // Resource path of the row's object template; empty for rows without objects.
    std::string resourcePath;
    // Objects the pool is made with, and the step by which a request for more grows it.
    std::int32_t poolSize = 0;
    // What a requester copies into poolSize before asking for the row's objects.
    std::int32_t initialPoolSize = 0;

    // The label becomes the id's enumeration name (its number when the value has no name).
    void SetName() {
        if (auto n = enumToName(id)) name = std::string(*n);
        else name = std::to_string(static_cast<std::int32_t>(id));
    }
    const std::string& GetName() const { return name; }
};

} // namespace hm::game

// The shared row fields, for the field list of each row type (JSON reads them by these names).
#define HM_LIST_ITEM_FIELDS name, id, resourcePath, poolSize, initialPoolSize
