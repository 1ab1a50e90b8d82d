/*
 * Turns the gun's bursts and pauses into segment counts, a moving bar and a number on screen.
 * Initialization must come first, as bursts and update do nothing without weapon specs.
 * BurnOneSegment lowers the counts at once, then plays a timed drain that ends in finishBurn,
 * where an empty magazine becomes visible to the gun. update watches the time since the last burst
 * and starts a reload, whose callbacks raise the loaded count one step at a time. The total
 * includes the loaded segments, so the reserve is total minus loaded.
 */
#include "game/combat/AmmoHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/text/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"
#include "game/core/NumberToStringPool.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/IngameTextHandler.h"

namespace hm::game {

namespace {

constexpr float kMessageTime = 2.0f;
// Floor for the delay before the animator flag drops, needed when the end clip is as long as the
// reload or longer.
constexpr float kMinAnimatorReloadTime = 0.1f;

// Finishing brings the bar to where the animation was heading; stopAndForget below leaves
// everything as it stands at that moment. Picking the wrong one either skips an outcome or applies
// one that was called off.
void completeAndForget(tween::SequencePtr& s) {
    if (s && s->IsActive()) s->Complete(true);
    s.reset();
}

void stopAndForget(tween::SequencePtr& s) {
    if (s && s->IsActive()) s->Kill(false);
    s.reset();
}

} // namespace

int AmmoHandler::AnimatorReloadingBool() {
    static const int id = Animator::stringToHash("isReloading");
    return id;
}

// ---- life cycle ----

void AmmoHandler::awake() {
    // The console handler holds a Ref and looks it up on each call, so a command typed after this
    // component is gone does nothing.
    Ref<AmmoHandler> self(this);
    ConsoleCommandManager::RegisterConsoleCommand(
        "addammo",
        ConsoleCommandManager::Handler([self](const std::string& text) {
            if (AmmoHandler* ammo = self.get()) ammo->consoleAddAmmo(text);
        }),
        "adds [X] ammo or initial value");
    if (auto* controller = getComponent<PlayerController>()) {
        controller->PlayerDisabled.add(TrackedCallback<>(this, &AmmoHandler::disableSelfIfPlayerDisabled));
        controller->PlayerEnabled.add(TrackedCallback<>(this, &AmmoHandler::enableSelfIfPlayerEnabled));
        // Remembered so that onDestroy unsubscribes from the same controller. The subscriptions
        // last through onDisable on purpose: without them PlayerEnabled could not switch this
        // component back on.
        _subscribedController = controller;
    }
}

void AmmoHandler::onDestroy() {
    if (auto* controller = dynamic_cast<PlayerController*>(_subscribedController.get())) {
        controller->PlayerDisabled.remove(TrackedCallback<>(this, &AmmoHandler::disableSelfIfPlayerDisabled));
        controller->PlayerEnabled.remove(TrackedCallback<>(this, &AmmoHandler::enableSelfIfPlayerEnabled));
    }
    if (HealthHandler* health = _deathWatched.get())
        health->removeOnDeathCallback(HealthHandler::DeathCallback(this, &AmmoHandler::onHeroDeath));
    // Killed rather than completed, so no pending step changes counts or plays sounds during
    // destruction.
    stopAndForget(fillSequence);
    stopAndForget(reloadSequence);
    stopAndForget(animatorTween);
    tween::Tweens::kill(this);
}

// The pause before a reload counts afresh from here, so time spent disabled does not bring the
// reload closer.
void AmmoHandler::onEnable() { burnSegmentTime = Time::time(); }

void AmmoHandler::onDisable() {
    completeAndForget(fillSequence);
    // Segments already counted stay loaded; update starts a new reload for the rest once the
    // component runs again and the pause has passed.
    if (isReloading) interruptReloading();
}

void AmmoHandler::onHeroDeath(GameObject* /*hero*/) {
    completeAndForget(fillSequence);
    // No new reload follows, because update returns early while heroDead() holds.
    if (isReloading) interruptReloading();
}

// A hero without a health handler counts as alive.
bool AmmoHandler::heroDead() const {
    const HealthHandler* health = healthHandler.get();
    return health && health->isDead();
}

IngameTextHandler* AmmoHandler::messageBox() {
    if (!inGameTextHandler) inGameTextHandler = getComponentInChildren<IngameTextHandler>(true);
    return inGameTextHandler.get();
}

// ---- set-up for a gun ----

void AmmoHandler::Initialization(const WeaponSpecs& specs) {
    weaponSpecs = specs;
    initialAmmo = totalSegmentsLeft = std::max(0, specs.initialAmmo);
    if (!healthHandler) healthHandler = getComponent<HealthHandler>();
    if (!playerAnimator) playerAnimator = getComponentInChildren<Animator>(true);
    messageBox();
    // A magazine of no segments could never fire nor reload: one is the least a gun can have.
    _maxSegments = std::max(1, specs.maxSegmentsAtATime);
    // Each gun starts with a full magazine.
    segmentsLeft = _maxSegments;
    _isMagEmpty = false;
    SentMagEmptyMessage = false;
    // The quick first part of a burst's drain takes a tenth of the burst: 0.5 s gives 0.05 s.
    quickSnapTime = std::max(0.0f, specs.fireBurstTime) / 10.0f;
    // Animations of the previous gun are killed, not completed, since their callbacks would alter
    // the counts just set for this one.
    stopAndForget(fillSequence);
    stopAndForget(reloadSequence);
    stopAndForget(animatorTween);
    setReloading(false);

    auto it = endReloadAnimation.find(specs.id);
    if (it == endReloadAnimation.end() || !it->second) {
        auto name = enumToName(specs.id);
        Debug::logWarning("Provide end reload animation for weapon " +
                          (name ? std::string(*name) : std::to_string(static_cast<int>(specs.id))) +
                          " in AmmoHandler script on player");
        // With no clip the animator flag stays up for the whole reload instead of dropping early.
        reloadEndAnimationTime = 0.0f;
    } else {
        reloadEndAnimationTime = it->second->length();
    }

    setupSegmentsDividers(_maxSegments);
    setFill(1.0f);
    // Unlimited weapons show what is loaded, limited ones the whole stock including the magazine.
    showCount(unlimited() ? segmentsLeft : totalSegmentsLeft);

    // Initialization may run again for another gun; comparing with the watched handler keeps one
    // hero from being subscribed twice.
    if (HealthHandler* health = healthHandler.get(); health && _deathWatched.get() != health) {
        health->addOnDeathCallback(HealthHandler::DeathCallback(this, &AmmoHandler::onHeroDeath));
        _deathWatched = health;
    }
}

// Derives the bar's measures from its width. A 200-wide bar with 5 segments gives an offset of 40,
// a multiplier of 0.2 and dividers at 40, 80, 120 and 160; a divider 4 wide gives a
// blackDividerMultiplier of 0.02. Old copies are removed from last to first, because destroying a
// child shifts the ones after it.
void AmmoHandler::setupSegmentsDividers(int segmentsNum) {
    segmentsNum = std::max(1, segmentsNum);
    RectTransform* bar = ammoBarRectTransform.get();
    ammoBarWidth = bar ? bar->rect().width : 0.0f;
    distanceOffset = ammoBarWidth / static_cast<float>(segmentsNum);
    distanceMultiplier = 1.0f / static_cast<float>(segmentsNum);
    Image* divider = dividerImage.get();
    auto* dividerRect = divider ? dynamic_cast<RectTransform*>(divider->transform()) : nullptr;
    // Stays 0 without a divider or with a bar of no width, which also avoids dividing by zero.
    blackDividerMultiplier = (dividerRect && ammoBarWidth > 0.0f) ? dividerRect->rect().width / ammoBarWidth : 0.0f;
    // Copies made for an earlier gun go first, so a new gun never shows the old gun's boundaries.
    if (bar)
        for (int i = bar->childCount() - 1; i >= 0; --i)
            if (Transform* child = bar->getChild(i); child && child->gameObject()->name() == "DividerCopy")
                destroyImmediate(child->gameObject());
    _dividerCount = 0;
    if (!divider) return;
    // A single segment has no inner boundary, so there is nothing to divide.
    if (segmentsNum == 1) {
        destroy(divider->gameObject());
        dividerImage = nullptr;
        return;
    }
    // The authored divider itself serves as the first boundary; copies are needed from the second
    // one on.
    moveDivider(divider, distanceOffset, 1);
    _dividerCount = 1;
    for (int k = 2; k < segmentsNum; ++k) {
        GameObject* copy = instantiate(divider->gameObject(), bar ? static_cast<Transform*>(bar) : divider->transform()->parent());
        if (!copy) continue;
        // The clean-up above finds copies by this exact name, so both places must change together.
        copy->setName("DividerCopy");
        copy->transform()->setAsLastSibling();
        if (auto* image = copy->getComponent<Image>()) moveDivider(image, distanceOffset, k);
        ++_dividerCount;
    }
}

// Moves only horizontally and keeps the authored height.
void AmmoHandler::moveDivider(Image* image, float offset, int index) {
    auto* rect = image ? dynamic_cast<RectTransform*>(image->transform()) : nullptr;
    if (!rect) return;
    const Vector2 at = rect->anchoredPosition();
    rect->setAnchoredPosition(Vector2(offset * static_cast<float>(index), at.y));
}

// ---- bursts ----

void AmmoHandler::BurnOneSegment() {
    if (!weaponSpecs) return;
    // The fire button holds force fire while pressed; nothing loaded means nothing to spend, and
    // the counts never run below zero. Such a try leaves the reload going: a held trigger would
    // otherwise cancel every reload of an empty magazine and the gun would never fire again.
    if (segmentsLeft <= 0) return;
    // Must come before the count drops: a reload step still running would add a segment in the
    // middle of the burst.
    interruptReloading();
    // The previous burst's drain ends where it was heading before this burst starts its own.
    completeAndForget(fillSequence);
    const float b = std::max(0.0f, weaponSpecs->fireBurstTime);
    // The counts fall at the start of the burst, while _isMagEmpty waits for finishBurn at its
    // end.
    --segmentsLeft;
    if (!unlimited()) totalSegmentsLeft = std::max(0, totalSegmentsLeft - 1);

    const float n = static_cast<float>(_maxSegments);
    Ref<AmmoHandler> self(this);
    auto seq = tween::Tweens::sequence();
    seq->SetTarget(this);
    Image* fill = segmentsFillImage.get();
    // With 5 segments and a full magazine, 4 remain: the bar snaps to 4.9 / 5 = 0.98, slides to
    // 0.8 plus one divider width, and finishBurn then sets exactly 0.8.
    if (fill) seq->Append(tween::DOFillAmount(fill, (static_cast<float>(segmentsLeft) + 0.9f) / n, quickSnapTime));
    else seq->AppendInterval(quickSnapTime);
    seq->AppendCallback([self] {
        if (AmmoHandler* a = self.get()) a->showCount(a->unlimited() ? a->segmentsLeft : a->totalSegmentsLeft);
    });
    // Snap and rest together last the whole burst, so finishBurn runs when the burst ends in each
    // of the branches below.
    const float rest = std::max(0.0f, b - quickSnapTime);
    if (weaponSpecs->immediateSegmentBurn) {
        seq->AppendCallback([self] {
            if (AmmoHandler* a = self.get()) a->setFill(static_cast<float>(a->segmentsLeft) * a->distanceMultiplier);
        });
        // The bar has already dropped, but the wait remains so that the empty state is not
        // reported early.
        seq->AppendInterval(rest);
    } else if (fill) {
        auto slide = tween::DOFillAmount(fill, static_cast<float>(segmentsLeft) / n + blackDividerMultiplier, rest);
        slide->SetEase(weaponSpecs->segmentBurnEaseType);
        seq->Append(slide);
    } else {
        seq->AppendInterval(rest);
    }
    seq->AppendCallback([self] {
        if (AmmoHandler* a = self.get()) a->finishBurn();
    });
    fillSequence = seq;
    // Holds the end of the burst, not its start. A 0.5 s burst at time 10 with a 1.5 s pause lets
    // the reload begin at 12.
    burnSegmentTime = Time::time() + b;
}

void AmmoHandler::finishBurn() {
    setFill(static_cast<float>(segmentsLeft) * distanceMultiplier);
    if (segmentsLeft <= 0) {
        // The only place where a burst marks the magazine empty. lackOfAmmoOccurred is set when
        // the stock is gone too, and stays set through later pick-ups and guns.
        _isMagEmpty = true;
        if (totalSegmentsLeft <= 0) lackOfAmmoOccurred = true;
    }
}

// ---- reloads ----

void AmmoHandler::update() {
    // A running reload is left alone here; starting another would restart its current step.
    if (!weaponSpecs || isReloading || heroDead()) return;
    if (segmentsLeft >= _maxSegments) return;
    // Nothing in reserve: with 3 in stock and 3 loaded, a reload could add nothing.
    if (!unlimited() && totalSegmentsLeft - segmentsLeft <= 0) return;
    // A partly used magazine reloads too, after its own pause.
    const float pause = segmentsLeft > 0 ? weaponSpecs->timeToStartReloading : weaponSpecs->timeToStartReloadingOnEmptyMag;
    if (Time::time() - burnSegmentTime >= pause) startReloading();
}

// Returns the duration and hands back the count through the parameter. With room for 5, 2 loaded
// and 4 in stock, 3 are missing but the reserve is 2, so 2 are loaded; at 0.4 s each that takes
// 0.8 s.
float AmmoHandler::getReloadTimeDependingOnSegmentsCount(int& segmentsToReload) const {
    segmentsToReload = _maxSegments - segmentsLeft;
    if (!unlimited()) segmentsToReload = std::min(segmentsToReload, totalSegmentsLeft - segmentsLeft);
    segmentsToReload = std::max(0, segmentsToReload);
    return (weaponSpecs ? weaponSpecs->perSegmentReloadTime : 0.0f) * static_cast<float>(segmentsToReload);
}

// Builds the whole reload up front as one sequence of sound, fill and count per segment. The stock
// does not change, since loaded segments are part of it.
void AmmoHandler::startReloading() {
    SentMagEmptyMessage = false;
    if (!unlimited() && totalSegmentsLeft <= 0) return;
    int k = 0;
    const float reloadTime = getReloadTimeDependingOnSegmentsCount(k);
    if (k <= 0) return;
    setReloading(true);
    Ref<AmmoHandler> self(this);

    stopAndForget(animatorTween);
    // Drops the animator flag early by the length of the end clip: a 2 s reload with a 0.5 s clip
    // drops it after 1.5 s. isReloading stays true until the sequence ends.
    animatorTween = tween::Tweens::delayedCall(std::max(kMinAnimatorReloadTime, reloadTime - reloadEndAnimationTime),
                                               [self] {
                                                   if (AmmoHandler* a = self.get())
                                                       if (Animator* an = a->playerAnimator.get())
                                                           an->setBool(AnimatorReloadingBool(), false);
                                               });
    animatorTween->SetTarget(this);

    stopAndForget(reloadSequence);
    const float n = static_cast<float>(_maxSegments);
    // Taken now because segmentsLeft rises while the sequence plays. From 2 loaded of 5, the fill
    // targets are 0.6, 0.8 and 1.0.
    const int s0 = segmentsLeft;
    const float per = weaponSpecs->perSegmentReloadTime;
    auto seq = tween::Tweens::sequence();
    seq->SetTarget(this);
    Image* fill = segmentsFillImage.get();
    for (int j = 0; j < k; ++j) {
        seq->AppendCallback([self] {
            AmmoHandler* a = self.get();
            if (!a || !a->weaponSpecs) return;
            if (AudioSource* source = a->clipInSoundAudioSource.get(); source && a->weaponSpecs->ingameClipInSound)
                source->playOneShot(a->weaponSpecs->ingameClipInSound.get());
        });
        if (fill) {
            auto step = tween::DOFillAmount(fill, (static_cast<float>(j + s0) + 1.0f) / n, per);
            step->SetEase(reloadFillEase);
            seq->Append(step);
        } else {
            seq->AppendInterval(per);
        }
        // The segment counts only after its fill step is over, so an interruption loses the step
        // in progress and keeps the earlier ones.
        seq->AppendCallback([self] {
            AmmoHandler* a = self.get();
            if (!a) return;
            a->segmentsLeft = std::min(a->_maxSegments, a->segmentsLeft + 1);
            if (a->unlimited()) a->showCount(a->segmentsLeft);
            // Cleared with the first segment, so the gun need not wait for a full magazine.
            a->_isMagEmpty = false;
            a->completeTextTweens();
        });
    }
    seq->AppendCallback([self] {
        AmmoHandler* a = self.get();
        if (!a) return;
        // Only a reload that runs to its end gets here; an interrupted one shows no message, blink
        // or closing sound.
        a->setReloading(false);
        a->_isMagEmpty = false;
        if (IngameTextHandler* box = a->messageBox()) box->showText(Localizer::text("WEAPON_RELOADED"), kMessageTime);
        if (Image* f = a->segmentsFillImage.get()) {
            const Color back = f->color();
            f->setColor(a->reloadBlinkColor);
            if (a->blinkTween && a->blinkTween->IsActive()) a->blinkTween->Kill(false);
            a->blinkTween = tween::DOColor(f, back, a->reloadBlinkDuration);
            a->blinkTween->SetEase(a->reloadBlinkEase);
        }
        a->PlayWeaponReloadAudioClip();
    });
    reloadSequence = seq;
}

void AmmoHandler::interruptReloading() {
    if (!isReloading) return;
    // Both must go: the sequence would keep adding segments, and the delayed call would later
    // clear the flag of a newer reload.
    stopAndForget(reloadSequence);
    stopAndForget(animatorTween);
    setReloading(false);
}

// Keeps the field and the animator flag in step, so reload state should change through here.
void AmmoHandler::setReloading(bool reloading) {
    isReloading = reloading;
    if (Animator* animator = playerAnimator.get()) animator->setBool(AnimatorReloadingBool(), reloading);
}

void AmmoHandler::PlayWeaponReloadAudioClip() {
    AudioSource* source = reloadSoundAudioSource.get();
    if (source && weaponSpecs && weaponSpecs->ingameSwitchToSound)
        source->playOneShot(weaponSpecs->ingameSwitchToSound.get());
}

// ---- stock ----

void AmmoHandler::GiveAmmo(int amount) {
    // Negative amounts take ammunition away, down to zero.
    totalSegmentsLeft = std::max(0, totalSegmentsLeft + amount);
    // Taking segments away never leaves more loaded than the hero owns.
    if (!unlimited() && segmentsLeft > totalSegmentsLeft) {
        segmentsLeft = totalSegmentsLeft;
        setFill(static_cast<float>(segmentsLeft) * distanceMultiplier);
        // No burst ends here, so finishBurn will not mark the magazine empty.
        if (segmentsLeft == 0) _isMagEmpty = true;
    }
    showCount(totalSegmentsLeft);
}

void AmmoHandler::consoleAddAmmo(const std::string& ammoAmount) {
    char* end = nullptr;
    const long parsed = std::strtol(ammoAmount.c_str(), &end, 10);
    // An empty text must be ruled out by itself, since strtol also stops at the terminator there.
    // "12" adds 12 and "-3" takes 3, while "5x" or a number beyond the limits falls back to the
    // starting stock: from 12 with an initial 30, that adds 18.
    const bool whole = !ammoAmount.empty() && end && *end == '\0' && parsed > -1000000 && parsed < 1000000;
    GiveAmmo(whole ? static_cast<int>(parsed) : initialAmmo - totalSegmentsLeft);
}

// ---- the bar ----

GameObject* AmmoHandler::GetRootObject() const {
    RectTransform* bar = ammoBarRectTransform.get();
    Transform* parent = bar ? bar->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void AmmoHandler::ShowBar(bool shouldShowBar) {
    if (shouldShowBar) showBar();
    else hideBar();
}

void AmmoHandler::showBar() {
    if (GameObject* root = GetRootObject()) root->setActive(true);
    setEnabled(true);
}

void AmmoHandler::hideBar() {
    // Comes before the component is switched off, so the animator does not stay in its reload
    // pose.
    interruptReloading();
    if (GameObject* root = GetRootObject()) root->setActive(false);
    setEnabled(false);
}

void AmmoHandler::disableSelfIfPlayerDisabled() {
    MissionController* missions = MissionController::Instance();
    // Until all mandatory objectives are done, a disabled player leaves this component running.
    if (!missions || !missions->AreAllMandatoryObjectivesCompleted()) return;
    completeTextTweens();
    if (Image* fill = segmentsFillImage.get()) tween::Tweens::complete(fill);
    completeAndForget(animatorTween);
    completeAndForget(fillSequence);
    // The reload is completed before setEnabled(false), because onDisable would break it off
    // instead.
    completeAndForget(reloadSequence);
    setEnabled(false);
}

void AmmoHandler::enableSelfIfPlayerEnabled() { setEnabled(true); }

void AmmoHandler::showCount(int count) {
    if (Text* text = ammoText.get()) text->setText(NumberToStringPool::Get()[std::max(0, count)]);
}

void AmmoHandler::setFill(float amount) {
    if (Image* fill = segmentsFillImage.get()) fill->setFillAmount(Mathf::clamp(amount, 0.0f, 1.0f));
}

float AmmoHandler::segmentFillAmount() const {
    const Image* fill = segmentsFillImage.get();
    // Without a fill image the counts answer: 3 loaded of 5 gives 0.6.
    return fill ? fill->fillAmount() : static_cast<float>(segmentsLeft) * distanceMultiplier;
}

void AmmoHandler::completeTextTweens() {
    if (Text* text = ammoText.get()) tween::Tweens::complete(text);
}

void AmmoHandler::AnimateZeroAmmo() {
    Text* text = ammoText.get();
    if (!text) return;
    // Must precede reading size and colour. A second call during the animation would otherwise
    // take a half-red, enlarged text as the normal look.
    completeTextTweens();
    const int base = text->fontSize();
    const Color colour = text->color();
    Ref<Text> label(text);
    // One vibration up by a point and back, then the size it had.
    auto punch = tween::Tweens::to<float>(
        [label, base](const float& v) {
            // The sine is rounded, so the size is one point larger for the middle two thirds of
            // the half second and unchanged otherwise.
            if (Text* t = label.get()) t->setFontSize(base + Mathf::roundToInt(std::sin(v * Mathf::PI)));
        },
        0.0f, 1.0f, 0.5f);
    punch->guard = Ref<Object>(text);
    punch->SetTarget(text);
    punch->OnComplete([label, base] {
        if (Text* t = label.get()) t->setFontSize(base);
    });
    text->setColor(colour);
    // Two loops of half a second go to red and back, keeping the text's own alpha.
    tween::DOColor(text, Color(1, 0, 0, colour.a), 0.5f)->SetLoops(2, tween::LoopType::Yoyo);
}

} // namespace hm::game
