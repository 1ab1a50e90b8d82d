#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace hm::game {

// Adapts the game to the desktop build testers and capture use: 30 frames a second without
// vertical sync, "res" and "framerate" commands, F2 hides the UI cameras in a mission, F3 pauses.
// On a phone it only keeps itself the single instance.
class GeneralController : public Behaviour {
    HM_COMPONENT(GeneralController)

public:
    static GeneralController* Instance();
    static constexpr int kDefaultFramerate = 30;

    // The desktop player: a desktop build that is not the editor.
    static bool isDesktopPlayer();

    // "WIDTH HEIGHT": a window of that size; false (logged) for anything else.
    static bool SetResolution(const std::string& x);
    // A whole number: that target frame rate; anything else 30.
    static void SetFramerate(const std::string& rate);
    void ToggleUI();
    bool paused() const { return _paused; }
    bool isWindowsPlayer() const { return _isWindowsPlayer; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool _isWindowsPlayer = false;
    bool _paused = false;
    bool _isInstance = false;
    std::vector<Ref<Camera>> _uiCam;
};

} // namespace hm::game
