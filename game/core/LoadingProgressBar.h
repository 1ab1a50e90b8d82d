#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/LoadSceneChange.h"

namespace hm::game {

// The loading screen's bar: follows the steps the start has passed, filling smoothly and never
// going back.
class LoadingProgressBar : public Behaviour {
    HM_COMPONENT(LoadingProgressBar)

public:
    Ref<LoadSceneChange> loadSceneChange;
    Ref<Image> fillImage;
    // Fill per second of real time while catching up.
    float fillSpeed = 1.5f;

    float shownProgress() const { return _shown; }

protected:
    void start() override;
    void update() override;

private:
    float _shown = 0;
};

} // namespace hm::game
