/*
 * Runs the settings screen: opening and closing it, flipping the two audio switches and drawing
 * their state. The switches themselves live in GameData, so each toggle writes there first and the
 * buttons are then redrawn from what it reports. The normal colours must be captured before the
 * first redraw, because a redraw may tint the backgrounds.
 */
#include "game/menus/options/SettingsScreenHandler.h"

#include "engine/app/Application.h"
#include "game/core/GameData.h"

namespace hm::game {

namespace {
void showMark(Image* mark, bool shown) {
    if (mark) mark->gameObject()->setActive(shown);
}
} // namespace

void SettingsScreenHandler::start() {
    captureColors();
    if (!_isOpen) gameObject()->setActive(false);
}

void SettingsScreenHandler::captureColors() {
    // Captures once only: a later pass could read disabledColor from a switched-off button and
    // keep it as the normal colour.
    if (_initDone) return;
    _initDone = true;
    if (soundButtonBg) _soundBgColor = soundButtonBg->color();
    if (musicButtonBg) _musicBgColor = musicButtonBg->color();
    if (dimmerImage) _dimmerColor = dimmerImage->color();
}

// The flag is set before the object is activated, so a start() that runs because of this
// activation does not hide the screen again.
void SettingsScreenHandler::openSettings() {
    if (_isOpen || gameObject()->activeSelf()) return;
    _isOpen = true;
    captureColors();
    gameObject()->setActive(true);
    updateButtonImages();
    if (dimmerImage) dimmerImage->setColor(_dimmerColor);
    // Moves the row to half its own width and keeps its height: a row 300 wide gets x = 150.
    if (RectTransform* row = buttonBase.get())
        row->setAnchoredPosition(Vector2(row->rect().width / 2, row->anchoredPosition().y));
}

void SettingsScreenHandler::closeSettings() {
    _isOpen = false;
    // openSettings refuses while the object is up; leaving it up would lock the screen shut.
    gameObject()->setActive(false);
}

void SettingsScreenHandler::toggleSounds() {
    if (GameData* gd = GameData::Instance()) gd->setSoundOptions(!gd->isSoundEnabled(), gd->isMusicEnabled());
    updateButtonImages();
}

void SettingsScreenHandler::toggleMusic() {
    if (GameData* gd = GameData::Instance()) gd->setSoundOptions(gd->isSoundEnabled(), !gd->isMusicEnabled());
    updateButtonImages();
}

void SettingsScreenHandler::openFacebook() { Application::openURL(FACEBOOK_ADDRESS); }

void SettingsScreenHandler::openTwitter() { Application::openURL(TWITTER_ADDRESS); }

void SettingsScreenHandler::updateButtonImages() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const bool sound = gd->isSoundEnabled();
    const bool music = gd->isMusicEnabled();
    showMark(soundDisabledImage.get(), !sound);
    showMark(musicDisabledImage.get(), !music);
    if (soundButtonBg) soundButtonBg->setColor(sound ? _soundBgColor : disabledColor);
    if (musicButtonBg) musicButtonBg->setColor(music ? _musicBgColor : disabledColor);
}

} // namespace hm::game
