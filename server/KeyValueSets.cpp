/*
 * Keeps each set as rows of kv_members, one per member, so a set exists only while it has members
 * and needs no creating. The testers-only mark sits apart in kv_tester_keys: erasing a set leaves
 * its mark, and a key can be marked before it has members. add, remove and erase do not consult
 * the mark, so enforcing it falls to the caller.
 */
#include "server/KeyValueSets.h"

#include "engine/text/Json.h"
#include "server/Database.h"

namespace hm::server {

int KeyValueSets::add(std::int32_t store, std::string_view key, const std::vector<std::string>& members) {
    Statement st(db_, "INSERT OR IGNORE INTO kv_members(store_id, key, member) VALUES(?, ?, ?)");
    int added = 0;
    for (const auto& m : members) {
        // A statement that has run must be reset before it takes new bindings.
        st.reset();
        st.bind(1, store).bind(2, key).bind(3, m).run();
        // changes() covers the latest statement only, so it is read after each insert. With b
        // already stored, adding a, b, a gives 1 + 0 + 0 = 1.
        added += db_.changes();
    }
    return added;
}

int KeyValueSets::remove(std::int32_t store, std::string_view key, const std::vector<std::string>& members) {
    Statement st(db_, "DELETE FROM kv_members WHERE store_id = ? AND key = ? AND member = ?");
    int removed = 0;
    for (const auto& m : members) {
        st.reset();
        st.bind(1, store).bind(2, key).bind(3, m).run();
        removed += db_.changes();
    }
    return removed;
}

std::vector<std::string> KeyValueSets::members(std::int32_t store, std::string_view key) {
    Statement st(db_, "SELECT member FROM kv_members WHERE store_id = ? AND key = ? ORDER BY member");
    st.bind(1, store).bind(2, key);
    std::vector<std::string> out;
    while (st.step()) out.push_back(st.columnText(0));
    return out;
}

bool KeyValueSets::isMember(std::int32_t store, std::string_view key, std::string_view member) {
    Statement st(db_, "SELECT 1 FROM kv_members WHERE store_id = ? AND key = ? AND member = ?");
    st.bind(1, store).bind(2, key).bind(3, member);
    return st.step();
}

std::int64_t KeyValueSets::size(std::int32_t store, std::string_view key) {
    Statement st(db_, "SELECT COUNT(*) FROM kv_members WHERE store_id = ? AND key = ?");
    st.bind(1, store).bind(2, key);
    return st.step() ? st.columnInt(0) : 0;
}

// Measures each member as dumped, so quotes and escapes count, plus one byte for a comma. Members
// a and bc give 2 + 4 + 5 = 11, one more than the list really takes, as its last member has no
// comma. An empty set gives 2.
std::size_t KeyValueSets::listedBytes(std::int32_t store, std::string_view key) {
    Statement st(db_, "SELECT member FROM kv_members WHERE store_id = ? AND key = ?");
    st.bind(1, store).bind(2, key);
    std::size_t bytes = 2; // the brackets
    while (st.step()) bytes += Json::dump(JsonValue(st.columnText(0))).size() + 1;
    return bytes;
}

bool KeyValueSets::erase(std::int32_t store, std::string_view key) {
    Statement st(db_, "DELETE FROM kv_members WHERE store_id = ? AND key = ?");
    st.bind(1, store).bind(2, key).run();
    return db_.changes() > 0;
}

bool KeyValueSets::testersOnly(std::int32_t store, std::string_view key) {
    Statement st(db_, "SELECT 1 FROM kv_tester_keys WHERE store_id = ? AND key = ?");
    st.bind(1, store).bind(2, key);
    return st.step();
}

void KeyValueSets::setTestersOnly(std::int32_t store, std::string_view key, bool testersOnly) {
    // Both statements take store and key in the same order, so one bind serves either.
    Statement st(db_, testersOnly ? "INSERT OR IGNORE INTO kv_tester_keys(store_id, key) VALUES(?, ?)"
                                  : "DELETE FROM kv_tester_keys WHERE store_id = ? AND key = ?");
    st.bind(1, store).bind(2, key).run();
}

} // namespace hm::server
