#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/Fields.h"

namespace hm::game {

// The product suffixes the game knows; a store product id is the application identifier, ".", and
// the suffix (the subscription's suffix is "subscription.vip").
enum class TransactionIDSuffix : std::int32_t {
    welcome_offer = 0,
    small_hc = 1,
    medium_hc = 2,
    large_hc = 3,
    huge_hc = 4,
    collosal_hc = 5,
    spe_off_s = 6,
    spe_off_m = 7,
    spe_off_l = 8,
    spe_off_xl = 9,
    spe_off_xxl = 10,
    spe_off_xxxl = 11,
    welcome_offer_big = 12,
    cheap_ofer = 13,
    preregistration_rewards = 14,
    subscription = 15,
    live_offer_1 = 16,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::TransactionIDSuffix, welcome_offer, small_hc, medium_hc, large_hc, huge_hc, collosal_hc,
              spe_off_s, spe_off_m, spe_off_l, spe_off_xl, spe_off_xxl, spe_off_xxxl, welcome_offer_big, cheap_ofer,
              preregistration_rewards, subscription, live_offer_1)
