#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The options panel's language button: shows the current language's own name.
class LanguageButtonScript : public Behaviour {
    HM_COMPONENT(LanguageButtonScript)

public:
    // Taken from its own object when it wakes, unless set.
    Ref<Text> TextRef;

protected:
    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
