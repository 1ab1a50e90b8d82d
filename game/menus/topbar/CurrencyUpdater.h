#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A plain coins label that follows the profile without animation.
class CurrencyUpdater : public Behaviour {
    HM_COMPONENT(CurrencyUpdater)

public:
    Ref<Text> coinsText;

protected:
    void update() override;

private:
    int _coinsValue = -1;
};

} // namespace hm::game
