#pragma once

#include "engine/text/Fields.h"

namespace hm::game {

// The kinds of local notification; the stored list writes them by name.
enum class LocalPushNotificationIds : int {
    NOTIFY_TEST = 0,
    NOTIFY_CHEST = 1,
    NOTIFY_BASE_ATTACK = 2,
    NOTIFY_BASE_UPGRADECOMPLETE = 3,
    NOTIFY_EVENTS = 4,
    NOTIFY_EVENTS_END = 5,
    NOTIFY_BASE_UNLOCKED = 6,
    NOTIFY_BASE_CLAIMCRYSTALS = 7,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::LocalPushNotificationIds, NOTIFY_TEST, NOTIFY_CHEST, NOTIFY_BASE_ATTACK,
              NOTIFY_BASE_UPGRADECOMPLETE, NOTIFY_EVENTS, NOTIFY_EVENTS_END, NOTIFY_BASE_UNLOCKED,
              NOTIFY_BASE_CLAIMCRYSTALS)
