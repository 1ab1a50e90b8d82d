#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Fields.h"
#include "game/services/LocalPushNotificationIds.h"

namespace hm::game {

// One pending local notification; fields in the order the stored list writes them.
struct AndroidPushNotification {
    static constexpr const char* xmlName = "AndroidPushNotification";

    // Always empty for new entries: the channel comes from the id.
    std::string ChannelName;
    LocalPushNotificationIds Id = LocalPushNotificationIds::NOTIFY_TEST;
    std::string Message;
    // Fire time, seconds since 1970 by the game clock.
    std::int64_t ScheduledTime = 0;
    std::string Title;

    HM_FIELDS(ChannelName, Id, Message, ScheduledTime, Title)
};

} // namespace hm::game
