#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WeaponIds.h"
#include "game/core/WeaponSpecs.h"
#include "game/presentation/IngameTextHandler.h"

namespace hm::game {

class HealthHandler;

// The hero's segmented ammunition and its bar. The gun spends one segment per fire burst; a
// magazine holds maxSegmentsAtATime segments and the hero carries a stock that pick-ups refill
// (unless the weapon's ammunition is unlimited). After a pause in firing the magazine reloads
// segment by segment, and a burst cuts a reload short with what is already in. The bar drains in
// step with the burst, so the gun learns that the magazine is empty only when its last burst ends.
class AmmoHandler : public Behaviour {
    HM_COMPONENT(AmmoHandler)

public:
    // ---- authored ----
    // The bar; its parent object is the bar's root, shown and hidden as a whole.
    Ref<RectTransform> ammoBarRectTransform;
    Ref<HealthHandler> healthHandler;
    // One segment divider, copied for every inner segment boundary.
    Ref<Image> dividerImage;
    // Horizontal fill: the loaded part of the magazine.
    Ref<Image> segmentsFillImage;
    Color reloadBlinkColor = Color::white();
    Ref<Animator> playerAnimator;
    Ref<Text> ammoText;
    // The gun's end-of-reload clip per weapon; only its length is used.
    std::map<WeaponIds, std::shared_ptr<const AnimationClip>> endReloadAnimation;
    Ref<AudioSource> reloadSoundAudioSource;
    Ref<AudioSource> clipInSoundAudioSource;
    float reloadBlinkDuration = 0.75f;
    tween::Ease reloadBlinkEase = tween::Ease::OutExpo;
    tween::Ease reloadFillEase = tween::Ease::Linear;
    // The hero's message box (found on the same object when not set).
    Ref<IngameTextHandler> inGameTextHandler;

    // The animator key of "isReloading".
    static int AnimatorReloadingBool();

    // ---- the gun's side ----
    void Initialization(const WeaponSpecs& specs);
    // Spends one segment at the start of a burst; with nothing loaded it does nothing.
    void BurnOneSegment();
    bool IsMagEmpty() const { return _isMagEmpty; }
    bool IsReloading() const { return isReloading; }
    // The gun has shown its empty-magazine message for this magazine.
    bool SentMagEmptyMessage = false;

    int GetTotalAmmoSegments() const { return totalSegmentsLeft; }
    int GetInitialAmmo() const { return initialAmmo; }
    bool WasLackOfAmmoOccurred() const { return lackOfAmmoOccurred; }
    GameObject* GetRootObject() const;
    void GiveAmmo(int amount);
    void ShowBar(bool shouldShowBar);
    // The hero tried to fire with no ammunition at all.
    void AnimateZeroAmmo();
    void PlayWeaponReloadAudioClip();

    // ---- read-outs ----
    int segments() const { return segmentsLeft; }
    int segmentsLeftCount() const { return segmentsLeft; }
    int maxSegments() const { return _maxSegments; }
    float burnSegmentEnd() const { return burnSegmentTime; }
    float endReloadAnimationTime() const { return reloadEndAnimationTime; }
    int dividerCount() const { return _dividerCount; }
    float segmentFillAmount() const;
    const WeaponSpecs* specs() const { return weaponSpecs ? &*weaponSpecs : nullptr; }

    // "addammo [X]": X segments, or back to the starting stock when X is not a whole number.
    void consoleAddAmmo(const std::string& ammoAmount);
    void disableSelfIfPlayerDisabled();
    void enableSelfIfPlayerEnabled();
    // What the hero's death does: the burn animation is finished, a reload broken off.
    void onHeroDeath(GameObject* hero);

protected:
    void awake() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void setupSegmentsDividers(int segmentsNum);
    void moveDivider(Image* image, float offset, int index);
    void showBar();
    void hideBar();
    void interruptReloading();
    void startReloading();
    float getReloadTimeDependingOnSegmentsCount(int& segmentsToReload) const;
    void setReloading(bool reloading);
    void showCount(int count);
    void setFill(float amount);
    void completeTextTweens();
    void finishBurn();
    IngameTextHandler* messageBox();
    bool heroDead() const;
    bool unlimited() const { return !weaponSpecs || weaponSpecs->unlimitedAmmo; }

    std::optional<WeaponSpecs> weaponSpecs;
    tween::SequencePtr fillSequence;
    tween::SequencePtr reloadSequence;
    tween::SequencePtr animatorTween;
    tween::TweenPtr blinkTween;
    bool _isMagEmpty = false;
    int segmentsLeft = 0;
    int totalSegmentsLeft = 0;
    int _maxSegments = 5;
    float distanceOffset = 0.0f;
    float ammoBarWidth = 0.0f;
    float blackDividerMultiplier = 0.0f;
    float distanceMultiplier = 0.2f;
    float burnSegmentTime = 0.0f;
    float reloadEndAnimationTime = 0.0f;
    float quickSnapTime = 0.0f;
    bool isReloading = false;
    bool lackOfAmmoOccurred = false;
    int initialAmmo = 0;
    int _dividerCount = 0;
    Color _fillColor = Color::white();
    bool _fillColorKnown = false;
    Ref<Behaviour> _subscribedController;
    Ref<HealthHandler> _deathWatched;
};

} // namespace hm::game
