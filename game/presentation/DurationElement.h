#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

// A countdown fill that follows an owner on screen and destroys itself when its time is up (the
// freezing projectile's hold on the hero). It counts game time, so it stands still while paused.
class DurationElement : public Behaviour {
    HM_COMPONENT(DurationElement)

public:
    Ref<Image> TimerFill;
    float OffsetY = 0.0f;

    void SetDuration(float seconds) { duration = seconds; }
    float getDuration() const { return duration; }
    void StartCounting();
    // Counts again from now (a second freeze while frozen).
    void refreshStartTimestamp();
    void assignOwner(GameObject* object) { owner = object; }
    GameObject* getOwner() const { return owner.get(); }
    bool isCounting() const { return counting; }

protected:
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    Ref<GameObject> owner;
    Ref<Canvas> parentCanvas;
    Ref<RectTransform> rect;
    float duration = 0.0f;
    float startTimestamp = 0.0f;
    bool counting = false;
};

} // namespace hm::game
