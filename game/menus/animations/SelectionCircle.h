#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

namespace hm::game {

// The ring behind a selected skill button or level marker: it grows and fades in when selected and
// shrinks and fades out when deselected. The very first selection shows it at once, so a screen
// opens with its selection already in place.
class SelectionCircle : public Behaviour {
    HM_COMPONENT(SelectionCircle)

public:
    bool animateFirstTime = false;
    Ref<Image> circleImage;
    bool isSelected = false;
    float showAnimLength = 0.6f;
    float hideAnimLength = 0.4f;
    Vector3 startAnimScale{0.85f, 0.85f, 0.85f};

    void awake() override;
    bool usesFrameUpdates() const override { return false; }

    void Select();
    void Deselect();
    virtual void updateAlpha(float a);
    virtual void disableObject();

private:
    float currentAlpha() const;
};

} // namespace hm::game
