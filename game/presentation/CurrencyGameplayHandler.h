#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A counter of the heads-up display: the gems or the usable revives, kept up to date from the
// profile's change notifications while enabled.
class CurrencyGameplayHandler : public Behaviour {
    HM_COMPONENT(CurrencyGameplayHandler)

public:
    enum class Currency : std::int32_t { Gems = 0, UsableRevives = 1 };

    Currency currency = Currency::Gems;
    Ref<Text> label;

    // Reads the amount from the profile and shows it.
    void refresh();
    int shownAmount() const { return _shown; }

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void onAmountChanged(int delta);
    int _shown = 0;
    bool _subscribed = false;
};

} // namespace hm::game
