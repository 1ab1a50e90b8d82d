/*
 * Grants up to burst_ lines per window, and a window ends once interval_ seconds pass or the clock
 * steps back.
 */
#include "server/LogLimiter.h"

namespace hm::server {

bool LogLimiter::allow(std::int64_t now, std::uint64_t* heldBack) {
    if (!started_ || now - windowStart_ >= interval_ || now < windowStart_) {
        started_ = true;
        windowStart_ = now;
        used_ = 0;
    }
    if (used_ >= burst_) {
        ++heldBack_;
        return false;
    }
    ++used_;
    if (heldBack) *heldBack = heldBack_;
    heldBack_ = 0;
    return true;
}

} // namespace hm::server
