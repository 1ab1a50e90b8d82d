#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/HealthBar.h"

namespace hm::game {

// The heads-up element that carries one actor's bars (health, reload, gear timer) and a text box,
// kept at the actor's screen position, `offsetY` canvas units above it. It switches itself off
// once its owner is gone or inactive. Copies come from the scene's template through
// LevelController::requestHealthElement; HealthBarAssigner wires them to the actor.
class HealthBarElement : public Behaviour {
    HM_COMPONENT(HealthBarElement)

public:
    Ref<GameObject> healthBase;
    Ref<Image> healthFill;
    Ref<GameObject> reloadBase;
    Ref<Image> reloadFill;
    Ref<GameObject> timerBase;
    Ref<Image> timerFill;
    Ref<RectTransform> textBase;
    Ref<Text> text;
    float offsetY = 75.0f;
    // The bar under healthBase (the scene builder sets it with the template).
    Ref<HealthBar> healthBar;

    void assignOwner(GameObject* owner) { _owner = owner; }
    GameObject* owner() const { return _owner.get(); }

protected:
    void start() override;
    void lateUpdate() override;

private:
    Ref<GameObject> _owner;
    Ref<RectTransform> _textRect;
    Ref<RectTransform> _rect;
    Ref<Canvas> _parentCanvas;
};

} // namespace hm::game
