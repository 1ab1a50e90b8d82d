#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A plain read-out of the three key counts, kept current.
class ChestKeysHandler : public Behaviour {
    HM_COMPONENT(ChestKeysHandler)

public:
    Ref<Text> KeysAValue;
    Ref<Text> KeysBValue;
    Ref<Text> KeysCValue;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void showA(int);
    void showB(int);
    void showC(int);
    bool _subscribed = false;
};

} // namespace hm::game
