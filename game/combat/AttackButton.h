#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "game/combat/AttackHandler.h"

namespace hm::game {

// The hero's fire button of the stick-and-button controls. While it is held (and interactable)
// it attacks every frame: it picks the closest target when the hero has none (or has one but is
// not firing), and with no target at all it holds force fire, so a gun fires straight ahead.
class AttackButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    HM_COMPONENT(AttackButton)

public:
    void attack();
    // Pressed, and the button lets itself be used.
    bool isPressed() const;
    int getClickCount() const { return _clickCount; }

    void onPointerDown(PointerEventData& eventData) override;
    void onPointerUp(PointerEventData& eventData) override;

    // For a button made before the hero (tests, a rebuilt HUD).
    void setAttackHandler(AttackHandler* attack) { _attackHandler = attack; }

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    Ref<GameObject> _player;
    Ref<AttackHandler> _attackHandler;
    bool _attackPressed = false;
    Ref<Button> _button;
    int _clickCount = 0;
};

} // namespace hm::game
