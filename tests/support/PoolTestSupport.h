#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace hm::test {

// The objects of one pool of a pooled table (PoolConfig, WeaponConfig...) that are out in the
// scene; none when the table or the pool was never made.
template <class Table, class Id>
std::vector<GameObject*> activePooled(Id id) {
    std::vector<GameObject*> out;
    Table* table = Table::getInstance();
    if (!table || !table->pool) return out;
    auto it = table->pool->find(static_cast<int>(id));
    if (it == table->pool->end()) return out;
    for (const auto& e : it->second)
        if (GameObject* go = e.get(); go && go->activeSelf()) out.push_back(go);
    return out;
}

} // namespace hm::test
