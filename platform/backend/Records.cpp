/*
 * Implements the record defaults, the deep copy of arrays and the table that owns records by
 * handle. add moves a record into the table and returns its number, find looks it up, and release
 * destroys it. The table has its own mutex, and failed lookups are reported through LogQueue.
 */
#include "platform/backend/Records.h"

#include "platform/backend/LogQueue.h"

namespace hm::platform::backend {

const char* recordKindName(RecordKind kind) {
    switch (kind) {
    case RecordKind::Settings: return "SDKSettingsData";
    case RecordKind::Player: return "SCPlayerData";
    case RecordKind::Network: return "SCNetworkData";
    case RecordKind::Package: return "SCPackageData";
    case RecordKind::Message: return "SCMessage";
    case RecordKind::Array: return "array";
    case RecordKind::PlayerMap: return "SCPlayerDataMap";
    case RecordKind::StringArray: return "SCStringArray";
    case RecordKind::AddScore: return "SCAddScoreData";
    case RecordKind::ScoresResponse: return "SCGetScoresResponse";
    case RecordKind::Board: return "SCBoardData";
    case RecordKind::BoardPlayer: return "SCBoardPlayer";
    case RecordKind::ScoresCollection: return "GetScoresAskDataCollection";
    case RecordKind::Tournament: return "SCTournamentData";
    case RecordKind::Config: return "SCConfigsTypeMap";
    case RecordKind::Event: return "SCEventData";
    }
    return "record";
}

// Members start as empty text, zero or false from their generated declarations; this body sets
// individual defaults, which the shared field macro has no column for.
SettingsRecord::SettingsRecord() {
    // The library's defaults for what the game leaves alone.
    ServerHeartBeatEnabled = true;
    ServerHeartBeatPeriod = 5.0f;
    ServerMaxMissedHeartBeats = 3;
    ServerMaxUnsentHeartBeats = 3;
    ConnectionTimeout = 10.0f;
    SilentReconnectEnabled = true;
    QuickReconnectionsPeriod = 1.0f;
    QuickReconnectionsAmount = 3;
    NetworkTypeUsedForAutoCheckin = 0;
    UseGlobalTimeLockOnFail = false;
    DefaultGlobalTimeLock = 30.0f;
    DebugMode = false;
    RequestTimeout = 15.0f;
}

// Each item is copied through its virtual clone, which keeps its concrete type. Items must
// therefore hold no null pointer.
ArrayRecord::ArrayRecord(const ArrayRecord& other) : RecordOf(other), elementKind(other.elementKind) {
    items.reserve(other.items.size());
    for (const auto& item : other.items) items.push_back(item->clone());
}

HandleTable& HandleTable::instance() {
    static HandleTable* table = new HandleTable(); // outlives every static destructor that may release
    return *table;
}

SCHandle HandleTable::add(std::unique_ptr<Record> record) {
    // A null record takes no number and yields 0, the "none" handle.
    if (!record) return 0;
    std::lock_guard lock(mutex_);
    // Numbers are not reused: add gives 1, then 2; after 1 is released the next add gives 3, so an
    // old 1 stays unknown.
    SCHandle h = next_++;
    records_.emplace(h, std::move(record));
    return h;
}

Record* HandleTable::find(SCHandle handle, const char* caller) {
    std::lock_guard lock(mutex_);
    auto it = records_.find(handle);
    if (it == records_.end()) {
        // Handle 0 means none and fails silently. Logging here takes the LogQueue mutex while this
        // one is held; that order cannot invert, because LogQueue calls nothing in this table
        // while locked.
        if (handle != 0)
            LogQueue::instance().add(LogCategory::Errors,
                                     std::string(caller) + ": handle " + std::to_string(handle) + " is not a live record");
        return nullptr;
    }
    // The pointer outlives the lock and stays valid until the handle is released, even if the map
    // rehashes, since the record sits on the heap.
    return it->second.get();
}

void HandleTable::wrongKind(SCHandle handle, const char* caller, RecordKind have, RecordKind want) {
    LogQueue::instance().add(LogCategory::Errors, std::string(caller) + ": handle " + std::to_string(handle) + " is a " +
                                                      recordKindName(have) + ", not a " + recordKindName(want));
}

bool HandleTable::release(SCHandle handle) {
    // Declared outside the locked block so that the record's destructor, long for a big array,
    // runs after the mutex is free.
    std::unique_ptr<Record> gone;
    {
        std::lock_guard lock(mutex_);
        auto it = records_.find(handle);
        // A handle already released, or 0, gives false without a log line.
        if (it == records_.end()) return false;
        gone = std::move(it->second);
        records_.erase(it);
    }
    return true;
}

std::int32_t HandleTable::count() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::int32_t>(records_.size());
}

} // namespace hm::platform::backend
