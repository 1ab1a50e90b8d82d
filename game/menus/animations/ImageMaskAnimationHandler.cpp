/*
 * Moves one shared fill value up or down by fadeSpeed per frame and writes it to the mask image.
 * The four fade methods only set the starting fill, the direction flags and the fill origin;
 * update does the moving and, after a way out, switches its own object off. hideMenu is separate:
 * it switches off ObjectToHide after a delay.
 */
#include "game/menus/animations/ImageMaskAnimationHandler.h"

namespace hm::game {

void ImageMaskAnimationHandler::awake() {
    // hideMenu starts the routine by this name, so the two strings must match.
    registerRoutine("HideMenuObj", [this] { return HideMenuObj(); });
    registerInvokable("FadeMaskIn", [this] { FadeMaskIn(); });
    registerInvokable("FadeMaskOut", [this] { FadeMaskOut(); });
    registerInvokable("InvertFadeMaskIn", [this] { InvertFadeMaskIn(); });
    registerInvokable("InvertFadeMaskOut", [this] { InvertFadeMaskOut(); });
    registerInvokable("hideMenu", [this] { hideMenu(); });
}

void ImageMaskAnimationHandler::start() {
    if (MaskImage) MaskImage->setFillAmount(fill);
}

void ImageMaskAnimationHandler::update() {
    // The way out runs one step past empty, and the object goes in the frame after that.
    auto grow = [this](bool& flag) {
        if (!flag) return;
        // At the default fadeSpeed of 0.025 a full wipe takes about 40 frames, however long those
        // frames last.
        if (fill < 1)
            fill += fadeSpeed;
        else
            flag = false;
    };
    auto shrink = [this](bool& flag) {
        if (!flag) return;
        if (fill < 0) {
            flag = false;
            gameObject()->setActive(false);
        } else {
            fill -= fadeSpeed;
        }
    };
    grow(FadeIn);
    shrink(FadeOut);
    grow(InvertFadeIn);
    shrink(InvertFadeOut);
    if (MaskImage) MaskImage->setFillAmount(fill);
}

void ImageMaskAnimationHandler::FadeMaskIn() {
    fill = 0;
    FadeIn = true;
    FadeOut = false;
    // The way in and the way out use opposite fill origins, and the inverted pair swaps them.
    if (MaskImage) MaskImage->setFillOrigin(1);
}

void ImageMaskAnimationHandler::FadeMaskOut() {
    fill = 1;
    FadeIn = false;
    FadeOut = true;
    if (MaskImage) MaskImage->setFillOrigin(0);
}

void ImageMaskAnimationHandler::InvertFadeMaskIn() {
    fill = 0;
    InvertFadeIn = true;
    InvertFadeOut = false;
    if (MaskImage) MaskImage->setFillOrigin(0);
}

void ImageMaskAnimationHandler::InvertFadeMaskOut() {
    fill = 1;
    InvertFadeIn = false;
    InvertFadeOut = true;
    if (MaskImage) MaskImage->setFillOrigin(1);
}

void ImageMaskAnimationHandler::hideMenu() { startCoroutine("HideMenuObj"); }

Coroutine ImageMaskAnimationHandler::HideMenuObj() {
    co_await waitForSeconds(hidetime);
    if (ObjectToHide) ObjectToHide->setActive(false);
}

} // namespace hm::game
