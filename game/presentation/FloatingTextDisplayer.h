#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A pooled world text (damage numbers). ShowText places and colours it with a punch-scale pop and,
// without the floating animation, holds it; StartFloating raises it and fades it out over 0.75 s,
// rising floatingTextHeight units, after which the object deactivates and so goes back to its pool.
class FloatingTextDisplayer : public Behaviour {
    HM_COMPONENT(FloatingTextDisplayer)

public:
    static constexpr float kFloatDuration = 0.75f;

    // Shown through this label when set (a world-space canvas on the pooled object); without one
    // the text and colour are only kept (headless tools read them).
    Ref<Text> label;
    // How far the text rises while it fades.
    float floatingTextHeight = 2.0f;

    // A displayer from the pool POOLED_FLOATING_TEXT_DISPLAYER, active and ready; the component is
    // added to the pooled object when its template lacks it. Null (logged) when the pool is empty.
    static FloatingTextDisplayer* takeFromPool();

    void ShowText(Vector3 position, const std::string& text, Color color, bool floatingAnimation);
    void StartFloating();

    const std::string& text() const { return _text; }
    Color color() const { return _color; }
    bool isFloating() const { return _floating; }

protected:
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void applyRise(float v);

    std::string _text;
    Color _color{1, 1, 1, 1};
    bool _floating = false;
    Vector3 _initialPosition;
    Vector3 _baseScale = Vector3::one();
    bool _baseScaleKnown = false;
};

} // namespace hm::game
