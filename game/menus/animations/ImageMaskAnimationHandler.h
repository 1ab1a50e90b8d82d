#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"

namespace hm::game {

// Wipes an image in or out through its fill amount, a fixed step per frame.
class ImageMaskAnimationHandler : public Behaviour {
    HM_COMPONENT(ImageMaskAnimationHandler)

public:
    Ref<Image> MaskImage;
    bool FadeIn = false;
    bool FadeOut = false;
    bool InvertFadeIn = false;
    bool InvertFadeOut = false;
    float fill = 1;
    float fadeSpeed = 0.025f;  // per frame
    float hidetime = 0.025f;
    Ref<GameObject> ObjectToHide;

    void awake() override;
    void start() override;
    void update() override;

    void FadeMaskIn();
    void FadeMaskOut();
    void InvertFadeMaskIn();
    void InvertFadeMaskOut();
    void hideMenu();

private:
    Coroutine HideMenuObj();
};

} // namespace hm::game
