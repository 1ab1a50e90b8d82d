#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// The process-wide holder of the full-screen overlay that dims the game and blocks input while an
// advertisement plays. The ad controller shows it before an ad and hides it when the ad is over.
//
// A shown overlay hides itself after SecondsToAutoDisable of real time, in case the ad never
// reports back. Each Show restarts that wait and Hide cancels it: an earlier Show must not pull the
// overlay away in the middle of the ad a later Show covers.
class AdFadeManager : public Behaviour {
    HM_COMPONENT(AdFadeManager)

public:
    static AdFadeManager* Instance();

    Ref<GameObject> Fade;
    float SecondsToAutoDisable = 5.0f;

    void Show();
    void Hide();
    bool isShown() const;

protected:
    void awake() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine autoHide(float seconds);
    void stopAutoHide();

    CoroutineHandle _autoHide;
    bool _isInstance = false;
};

} // namespace hm::game
