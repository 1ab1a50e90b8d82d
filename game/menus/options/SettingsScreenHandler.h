#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A small settings screen: sound and music on/off buttons (a crossed-out mark and a dimmed
// background while off) and two buttons to the game's pages on two social networks.
class SettingsScreenHandler : public Behaviour {
    HM_COMPONENT(SettingsScreenHandler)

public:
    std::string FACEBOOK_ADDRESS = "https://www.facebook.com/";
    std::string TWITTER_ADDRESS = "https://twitter.com/";
    Ref<Image> soundDisabledImage;
    Ref<Image> musicDisabledImage;
    Ref<Image> soundButtonBg;
    Ref<Image> musicButtonBg;
    Ref<Image> dimmerImage;
    Color disabledColor{0.35f, 0.35f, 0.35f, 1};
    Ref<RectTransform> buttonBase;
    Ref<Text> syncStateText;

    // Ignored while the screen is open.
    void openSettings();
    // Closes and hides the screen, so that it can be opened again.
    void closeSettings();
    void toggleSounds();
    void toggleMusic();
    void openFacebook();
    void openTwitter();

    bool isOpen() const { return _isOpen; }
    bool usesFrameUpdates() const override { return false; }

protected:
    void start() override;

private:
    void captureColors();
    void updateButtonImages();

    bool _initDone = false;
    Color _soundBgColor;
    Color _musicBgColor;
    Color _dimmerColor;
    bool _isOpen = false;
};

} // namespace hm::game
