/*
 * Manages ownership of a library record through its handle, where 0 means none. Release, move and
 * replacement all leave at most one wrapper responsible for a record. Destruction and move
 * assignment go through releaseQuietly, since neither may throw.
 */
#include "game/backend/BaseData.h"

#include <stdexcept>
#include <string>

#include "engine/app/Debug.h"
#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

BaseData::~BaseData() { releaseQuietly(); }

BaseData& BaseData::operator=(BaseData&& other) noexcept {
    if (this != &other) {
        releaseQuietly();
        handle_ = other.handle_;
        other.handle_ = 0;
    }
    return *this;
}

bool BaseData::ReleaseHandle() {
    if (IsInvalid()) return true;
    SCHandle h = handle_;
    // Zeroed before the library call, so a failing or repeated release cannot hand the same handle
    // back twice.
    handle_ = 0;
    return QUOR_NATIVE(Native_ReleaseHandle)(h) != 0;
}

void BaseData::SetHandle(SCHandle handle) {
    // The new handle must not be the one already held, because that record is released first.
    if (!IsInvalid()) ReleaseHandle();
    handle_ = handle;
}

SCHandle BaseData::RequireHandle(const char* operation) const {
    if (IsInvalid()) throw std::invalid_argument(std::string(operation) + ": the record holds no library record");
    return handle_;
}

int BaseData::GetAllocatedDataCount() { return QUOR_NATIVE(Native_GetAllocatedDataCount)(); }

void BaseData::releaseQuietly() noexcept {
    try {
        ReleaseHandle();
    } catch (const std::exception& e) {
        Debug::logError(std::string("A back-end record could not be released: ") + e.what());
    } catch (...) {
        Debug::logError("A back-end record could not be released");
    }
}

} // namespace hm::game
