/*
 * Checks the press feedback of menu buttons, the moment their click fires, and the sounds panels
 * make when switched on and off. A press goes through onPointerClick, which starts sound and
 * animation at once and calls the listeners after pressDelay. The tests count clicks through a
 * listener and sounds through the fixture's audio service, and step time in small frames to look
 * just before and just after the delay.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/widgets/ButtonTween.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/EnableDisableSoundPlayer.h"
#include "game/menus/widgets/TouchArea.h"
#include "game/presentation/ButtonSound.h"
#include "game/presentation/EnableDisableSoundConfig.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

class Buttons : public test::SoundServiceFixture {
protected:
    // Frames of 0.01 s are fine enough to check on both sides of a delay such as 0.15 s.
    float frameTime() const override { return 0.01f; }

    // A delayed button with its press sound and press animation, as the menus build them.
    DelayedButton* makeButton() {
        GameObject* go = GameObject::create("Button");
        // The object stays off while it is put together, so its components first run with their
        // sound, target and listener already set.
        go->setActive(false);
        auto* sound = go->addComponent<ButtonSound>();
        sound->sound = SoundIds::SOUND_BUTTONS;
        tween = go->addComponent<ButtonTween>();
        tween->tweenTarget = go;
        auto* button = go->addComponent<DelayedButton>();
        button->onClick.addListener([this] { ++clicks; });
        go->setActive(true);
        // The button has to start before it is pressed, since its delay then comes from the press
        // animation beside it.
        stepFrames(1);  // starts
        return button;
    }

    // Set by makeButton; it stays null in tests that build their own objects.
    ButtonTween* tween = nullptr;
    int clicks = 0;
    PointerEventData press;
};

TEST_F(Buttons, ADelayedButtonFiresOnceAFifteenthOfASecondAfterThePressAlsoAtTimeScaleZero) {
    DelayedButton* button = makeButton();
    EXPECT_FLOAT_EQ(button->pressDelay, 0.15f) << "the press animation's smallest scale";
    // A stopped game clock, as in a paused game, must hold up neither the animation nor the click.
    Time::setTimeScale(0);
    const size_t before = playedSounds();
    button->onPointerClick(press);
    button->onPointerClick(press);  // during the delay: ignored
    EXPECT_EQ(playedSounds() - before, 1u) << "the press sound comes at once";
    // 0.13 s is short of the 0.15 s delay, and the 0.04 s that follow bring it to 0.17 s, past it.
    stepSeconds(0.13f);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(tween->tweenTarget->transform()->localScale().x, 0.8f) << "the press animation runs on real time";
    stepSeconds(0.04f);
    EXPECT_EQ(clicks, 1);
    // A second click from the ignored press would have arrived by now, and the animation has had
    // time to return to full size.
    stepSeconds(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(tween->tweenTarget->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(Buttons, WithoutAnAnimationTheDelayStaysItsOwn) {
    auto* button = GameObject::create("Plain")->addComponent<DelayedButton>();
    button->onClick.addListener([this] { ++clicks; });
    stepFrames(1);
    // With no ButtonTween on the object the button keeps its own 0.075 s, so stepping 0.09 s is
    // enough for the click.
    EXPECT_FLOAT_EQ(button->pressDelay, 0.075f);
    button->onPointerClick(press);
    stepSeconds(0.09f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, ANonInteractableButtonPlaysNeitherSoundNorAnimationAndDoesNotClick) {
    DelayedButton* button = makeButton();
    button->setInteractable(false);
    const size_t before = playedSounds();
    button->onPointerClick(press);
    // 0.05 s is in the middle of a press animation, so one that had started would show as a scale
    // below 1.
    stepSeconds(0.05f);
    EXPECT_EQ(playedSounds(), before);
    EXPECT_FLOAT_EQ(tween->tweenTarget->transform()->localScale().x, 1.0f);
    stepSeconds(0.3f);
    EXPECT_EQ(clicks, 0);
}

// The target is a separate object that stays on when the animation's object is switched off. It
// must be put back to full size at that moment, as nothing would finish the animation later.
TEST_F(Buttons, AnAnimationInterruptedBySwitchingOffLeavesTheTargetAtFullSize) {
    GameObject* target = GameObject::create("Target");
    auto* animation = GameObject::create("Tween")->addComponent<ButtonTween>();
    animation->tweenTarget = target;
    animation->tweenButton();
    stepSeconds(0.1f);
    ASSERT_LT(target->transform()->localScale().x, 0.95f);
    animation->gameObject()->setActive(false);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1.0f);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1.0f) << "no tween is left on it";
}

TEST_F(Buttons, AButtonSoundOfNoneIsSilent) {
    auto* sound = GameObject::create("Quiet")->addComponent<ButtonSound>();
    sound->sound = SoundIds::SOUND_NONE;
    const size_t before = playedSounds();
    sound->playSound();
    EXPECT_EQ(playedSounds(), before);
    sound->sound = SoundIds::SOUND_POPUP_ENABLE;
    sound->playSound();
    EXPECT_EQ(playedSounds(), before + 1);
}

TEST_F(Buttons, ThePanelSoundPlayerPlaysOneSoundOnAndTheOtherOff) {
    auto* config = Resources::load<EnableDisableSoundConfig>("Config/Sounds/PopupSounds");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->EnableSoundId, SoundIds::SOUND_POPUP_ENABLE);
    EXPECT_EQ(config->DisableSoundId, SoundIds::SOUND_POPUP_DISABLE);
    GameObject* panel = GameObject::create("Panel");
    panel->setActive(false);
    // The config is assigned while the panel is off, because switching it on is what plays the
    // first sound.
    panel->addComponent<EnableDisableSoundPlayer>()->EnableDisableSoundConfig = config;
    const size_t before = playedSounds();
    panel->setActive(true);
    ASSERT_EQ(playedSounds(), before + 1);
    // The newest sound is last in the list, and its clip's name tells which of the two ids was
    // played.
    EXPECT_EQ(audio->sounds().back()->clip()->name(), "SOUND_POPUP_ENABLE");
    panel->setActive(false);
    ASSERT_EQ(playedSounds(), before + 2);
    EXPECT_EQ(audio->sounds().back()->clip()->name(), "SOUND_POPUP_DISABLE");
}

TEST_F(Buttons, AnUnknownSoundNameInAPanelSoundAssetIsLoggedAndStaysNone) {
    EnableDisableSoundConfig config;
    // An unknown name does not fail the load: it is logged, its field stays at SOUND_NONE and the
    // other field is still read. Only text that is not JSON makes loadFromJson return false.
    EXPECT_TRUE(config.loadFromJson(R"({"EnableSoundId": "SOUND_NOT_THERE", "DisableSoundId": "SOUND_POPUP_DISABLE"})"));
    EXPECT_EQ(config.EnableSoundId, SoundIds::SOUND_NONE);
    EXPECT_EQ(config.DisableSoundId, SoundIds::SOUND_POPUP_DISABLE);
    EXPECT_TRUE(log->containsError("names no sound"));
    EXPECT_FALSE(config.loadFromJson("not json"));
}

TEST_F(Buttons, ATouchAreaDrawsNothingButStillTakesTouches) {
    RectTransform* rect = RectTransform::create("Touch", nullptr);
    rect->setSizeDelta(Vector2(100, 100));
    auto* area = rect->gameObject()->addComponent<TouchArea>();
    // No vertices means nothing is drawn, while raycastTarget keeps the area in the search for
    // what a touch hits.
    EXPECT_EQ(area->mesh().currentVertCount(), 0);
    EXPECT_TRUE(area->raycastTarget);
}

} // namespace
} // namespace hm::game
