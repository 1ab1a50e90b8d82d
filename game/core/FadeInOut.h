#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace hm::game {

// A full-screen black image that clears itself when shown and fades through black on request
// (scene changes, respawns). Every step runs on real time, so a paused game still fades.
class FadeInOut : public Behaviour {
    HM_COMPONENT(FadeInOut)

public:
    Ref<Image> image;
    // A fade-through-black routine is running; a second Fade waits for it.
    bool fading = false;

    // Fades to black over fadeTime, runs midFadeAction, clears again and runs endFadeAction once
    // the image is half clear. With an invoker the routine lives on it, so it outlives this
    // object's deactivation.
    void Fade(float fadeTime, std::function<void()> midFadeAction, std::function<void()> endFadeAction,
              Behaviour* couroutineInvoker = nullptr);

    void awake() override;
    void onEnable() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }

    float alpha() const;
    void setBlack(float alpha);
};

} // namespace hm::game
