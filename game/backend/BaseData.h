#pragma once

#include <cstdint>

#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Owns one record that lives in the back-end library, through its handle (0: none). The record
// stays alive exactly as long as the wrapper holds the handle; the wrapper gives it back once,
// when released, disposed or destroyed. Move-only: ownership moves, it is never shared.
class BaseData {
public:
    BaseData() = default;
    explicit BaseData(SCHandle handle) : handle_(handle) {}
    virtual ~BaseData();
    BaseData(const BaseData&) = delete;
    BaseData& operator=(const BaseData&) = delete;
    BaseData(BaseData&& other) noexcept : handle_(other.handle_) { other.handle_ = 0; }
    BaseData& operator=(BaseData&& other) noexcept;

    bool IsInvalid() const { return handle_ == 0; }
    SCHandle DangerousGetHandle() const { return handle_; }

    // True without a call when there is nothing to release; otherwise the library's answer.
    bool ReleaseHandle();
    void Dispose() { ReleaseHandle(); }
    // Releases the record held (its answer ignored), then holds the new one.
    void SetHandle(SCHandle handle);

    // Records alive in the library (a diagnostic).
    static int GetAllocatedDataCount();

protected:
    // The handle, for a record operation that needs one: throws std::invalid_argument (naming
    // the operation) when there is none, before anything reaches the library.
    SCHandle RequireHandle(const char* operation) const;

private:
    // The end of life may come from a destructor: a failure is logged, never thrown.
    void releaseQuietly() noexcept;

    SCHandle handle_ = 0;
};

} // namespace hm::game
