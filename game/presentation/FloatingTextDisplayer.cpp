/*
 * Shows a pooled world text with a scale pop and, on request, raises and fades it until its object
 * switches itself off. takeFromPool hands out a displayer, ShowText clears what an earlier use
 * left running, and StartFloating drives applyRise from 0 to 1. The rise is targeted at this
 * component and the pop at the transform, so each has to be killed by its own target.
 */
#include "game/presentation/FloatingTextDisplayer.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/PoolConfig.h"
#include "game/mission/CameraMain.h"

namespace hm::game {

FloatingTextDisplayer* FloatingTextDisplayer::takeFromPool() {
    GameObject* go = PoolConfig::getFromPool(PoolIds::POOLED_FLOATING_TEXT_DISPLAYER);
    if (!go) {
        Debug::logWarning("FloatingTextDisplayer: the floating text pool has nothing to give");
        return nullptr;
    }
    auto* displayer = go->getComponent<FloatingTextDisplayer>();
    if (!displayer) displayer = go->addComponent<FloatingTextDisplayer>();
    if (!displayer->label) displayer->label = go->getComponentInChildren<Text>(true);
    return displayer;
}

void FloatingTextDisplayer::ShowText(Vector3 position, const std::string& text, Color color, bool floatingAnimation) {
    tween::Tweens::kill(transform());
    tween::Tweens::kill(this);
    // StartFloating returns early while this is set, so a text reused in mid-rise would otherwise
    // stay where it is placed.
    _floating = false;
    _text = text;
    _color = color;
    transform()->setPosition(position);
    // Read after the world position is set, so that the rise starts from the same spot in the
    // parent's space.
    _initialPosition = transform()->localPosition();
    // The pooled template sets the label's world size through its scale; the pop is relative to it.
    if (!_baseScaleKnown) {
        // Taken on the first use only, before a pop has run; a later reading could catch the scale
        // a killed pop left part way.
        _baseScale = transform()->localScale();
        _baseScaleKnown = true;
    }
    transform()->setLocalScale(_baseScale);
    // Face the viewer: the text is turned like the camera that looks at it.
    if (Camera* camera = CameraMain::main()) transform()->setRotation(camera->transform()->rotation());
    if (label) {
        label->setText(text);
        label->setColor(color);
    }
    tween::DOPunchScale(transform(), _baseScale * 3.0f, 0.25f, 2, 1)->SetTarget(transform());
    if (floatingAnimation) StartFloating();
    else applyRise(0);
}

void FloatingTextDisplayer::StartFloating() {
    if (_floating) return;
    _floating = true;
    Ref<FloatingTextDisplayer> self(this);
    tween::Tweens::to<float>([self](const float& v) {
                                  if (self) self->applyRise(v);
                              },
                              0.0f, 1.0f, kFloatDuration)
        ->SetEase(tween::Ease::Linear)
        ->SetTarget(this)
        ->OnComplete([self] {
            // Back to the pool.
            if (self) self->gameObject()->setActive(false);
        });
}

// At the default height of 2, v = 0.5 gives 1 unit up and an alpha of cos(π/4), about 0.71; v = 1
// gives 2 units and an alpha of about 0. The alpha passed to ShowText is overwritten.
void FloatingTextDisplayer::applyRise(float v) {
    transform()->setLocalPosition(_initialPosition + Vector3::up() * floatingTextHeight * v);
    // Fades slowly at first and quickly at the end of the rise.
    _color.a = std::cos(v * Mathf::PI / 2.0f);
    if (label) label->setColor(_color);
}

void FloatingTextDisplayer::onDisable() {
    tween::Tweens::kill(this);
    if (transform()) tween::Tweens::kill(transform());
    _floating = false;
}

} // namespace hm::game
