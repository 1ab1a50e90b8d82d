#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/ExpCountingSound.h"

namespace hm::game {

// The experience a mission earns, and its count-up on an end screen: the reward label ("+275"),
// the player's total experience, the level before and after the bar, and the bar whose fill and
// end marker climb as the experience is added, with a level-up sound and a scale-in of the level
// numbers when a level is crossed.
//
// The screen that holds it records the state before the reward (SetLevelInformationBeforeAddXP),
// enables it, then adds GetTotalXp() to the profile: the display counts from the old state to the
// new one on real time, so it runs while the game is stopped.
class XpLevelProgressHandler : public Behaviour {
    HM_COMPONENT(XpLevelProgressHandler)

public:
    static constexpr float kDefaultProgressAnimationTime = 1.5f;
    static constexpr float kDefaultEnabledDelay = 1.8f;
    // Share of the gap the counter closes per second of real time (clamped to the whole gap).
    static constexpr float kCounterSpeed = 4.5f;

    // Its scale factor turns the bar's size into world units.
    Ref<Canvas> parentCanvas;
    Ref<Image> levelFillImage;
    // Kept at the end of the bar's fill.
    Ref<Image> progressIndicator;
    Ref<Text> playerXpText;
    Ref<Text> currentLevelText;
    Ref<Text> nextLevelText;
    // The reward label; optional.
    Ref<Text> XpTextToUpdate;
    float ProgressAnimationTime = kDefaultProgressAnimationTime;
    float EnabledDelay = kDefaultEnabledDelay;

    // The state before the reward.
    int prevLevel = 1;
    int prevXpRest = 0;
    // The visual count is running.
    bool Started = false;

    // (multiplier on objective experience x objective experience + multiplier on enemy experience
    // x enemy experience) x (boost + 1), in single precision, truncated.
    int GetTotalXp() const;
    void SetLevelInformationBeforeAddXP(int level, int xpRest);
    // The reward label: "+" and the whole part of value when it is above 0, else the number.
    void updateTotalXp(float value);
    // Draws the bar for xp experience added on top of the recorded state.
    void setLevelProgress(int xp);

    float xpMultiplierForEnemies() const { return _xpMultiplierForEnemies; }
    float xpMultiplierForObjectives() const { return _xpMultiplierForObjectives; }
    float visualXpCounter() const { return _visualXpCounter; }
    float visualXpTarget() const { return _visualXpTarget; }
    // How often the level-up was shown since the screen came up.
    int levelUpsShown() const { return _levelUpsShown; }

    Coroutine increaseVisualXp(float delay, int amount);
    Coroutine startCountingSound(float delay) { return _expLoopSound.startCountingSound(delay); }
    Coroutine endCountingSound(float delay, bool stopLoopingSound) {
        return _expLoopSound.endCountingSound(delay, stopLoopingSound);
    }
    Coroutine scaleInItem(float delay, Ref<Text> label, Vector3 movementOffset);
    // Stops the routine behind `handle` when it runs, then starts scaleInItem and keeps its handle.
    void setToScaleIn(float delay, Text* label, Vector3 movementOffset, CoroutineHandle& handle);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    ExpCountingSound _expLoopSound;
    int _visualLevel = 0;
    float _visualXpCounter = 0;
    float _visualXpTarget = 0;
    float _xpMultiplierForEnemies = 1.0f;
    float _xpMultiplierForObjectives = 1.0f;
    int _currentExperienceOnStart = 0;
    bool _animated = false;
    int _levelUpsShown = 0;
    CoroutineHandle _scaleInA;
    CoroutineHandle _scaleInB;
};

} // namespace hm::game
