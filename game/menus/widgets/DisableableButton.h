#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace hm::game {

// A button that can be shown as disabled (dimmed, greyed images, no clicks) and enabled again. A
// state asked for before the component woke is applied when it wakes.
class DisableableButton : public Behaviour {
    HM_COMPONENT(DisableableButton)

public:
    bool isDisableOnStart = false;
    // Recoloured while disabled.
    std::vector<Ref<Image>> Images;
    float alphaWhenDisabled = 0.6f;
    Color colorWhenDisabled{0.3f, 0.3f, 0.3f, 0.6f};

    void SetState(bool enabled);
    // Whether the button component is enabled.
    bool GetState() const;
    void ChangeCanvasGroup(float alpha, bool interactable, bool blockRaycast);
    bool IsAlphaZero();
    float GetAlpha();

    bool isInitialized() const { return _isInitialized; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void disable();
    void enable();
    CanvasGroup* findCanvasGroup();

    Ref<CanvasGroup> canvasGroup;
    std::vector<Color> originalImagesColors;
    Ref<Button> button;
    bool _isInitialized = false;
};

} // namespace hm::game
