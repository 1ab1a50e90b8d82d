/*
 * Keeps a mission's crystals in one slot per pick-up id, separate from the player's stored
 * balance. tweenCrystals books a pick-up at once and then starts the show: the counter slides in
 * and the crystal image flies to it. onCrystalArrived updates the visible number and schedules the
 * slide-out. AddCrystalsIfCollected later moves the booked amounts into GameData. start must run
 * first, since it clears the slots and finds the flight's target.
 */
#include "game/presentation/CrystalsGameplayHandler.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/mission/CameraMain.h"
#include "game/mission/LevelController.h"

namespace hm::game {

// Init runs before the target is read, so destination is the icon's position with the counter
// parked out of view. It is read once and does not follow later slides.
void CrystalsGameplayHandler::start() {
    crystalsCount = 0;
    showNumber(0);
    if (Image* flying = crystalsTween.get()) flying->gameObject()->setActive(false);
    crystalsCollected.fill(0);
    _granted.fill(false);
    Init();
    if (Image* image = counter.get())
        if (Transform* icon = image->transform()->find("Icon")) destination = icon->position();
}

// An id outside 0..3 reads as 0, the same answer as a pick-up not yet collected.
int CrystalsGameplayHandler::collectedAmount(int crystalsId) const {
    if (crystalsId < 0 || crystalsId >= kCrystalsPerMission) return 0;
    return crystalsCollected[static_cast<std::size_t>(crystalsId)];
}

void CrystalsGameplayHandler::tweenCrystals(Vector3 position, int crystalsAmount, int crystalsId) {
    if (crystalsId < 0 || crystalsId >= kCrystalsPerMission) {
        Debug::logError("CrystalsGameplayHandler: no crystal " + std::to_string(crystalsId) + " in a mission");
        return;
    }
    // Cancels the hide still pending from an earlier pick-up. If that crystal landed 2 s ago, its
    // 3 s wait would otherwise slide the counter away 1 s from now, under this one.
    if (crystalsTweenRoutine) stopCoroutine(crystalsTweenRoutine);
    crystalsTweenRoutine = {};
    crystalsCollected[static_cast<std::size_t>(crystalsId)] = crystalsAmount;
    crystalsCount += crystalsAmount;
    ShowCurrencyCounter();

    Image* flying = crystalsTween.get();
    // With no image to fly, the arrival step runs directly, so the number and the hide still
    // happen.
    if (!flying) {
        onCrystalArrived();
        return;
    }
    flying->gameObject()->setActive(true);
    // Where the pick-up shows on screen, as a point of the overlay the counter lives in.
    Transform* t = flying->transform();
    Camera* main = CameraMain::main();
    if (!main) main = Camera::main();
    if (main) {
        // Viewport coordinates carry the point from the world camera to the UI camera: a pick-up
        // in the middle of the view is (0.5, 0.5) in both. Without a UI camera the world camera
        // does both conversions.
        const Vector3 v = main->worldToViewportPoint(position);
        LevelController* level = LevelController::Instance();
        Camera* ui = level ? level->uiCamera.get() : nullptr;
        const Vector3 s = ui ? ui->viewportToScreenPoint(v) : main->viewportToScreenPoint(v);
        t->setPosition(Vector3(s.x, s.y, 0));
    }
    t->setLocalScale(Vector3(0, 0, 0));
    tween::DOScale(t, Vector3(1, 1, 1), _tweenDelay)->SetEase(tween::Ease::OutExpo);
    // The tween can finish after this component is gone, so the callback holds a Ref and tests it.
    Ref<CrystalsGameplayHandler> self(this);
    tween::DOMove(t, destination, 0.5f)->SetEase(tween::Ease::OutSine)->OnComplete([self] {
        if (self) self->onCrystalArrived();
    });
}

// The number changes only here, so until the crystal lands the counter shows less than
// getCrystalsCount returns.
void CrystalsGameplayHandler::onCrystalArrived() {
    showNumber(crystalsCount);
    if (Image* image = counter.get()) {
        Transform* t = image->transform();
        t->setLocalScale(Vector3(1.2f, 1.2f, 1.2f));
        tween::DOScale(t, Vector3(1, 1, 1), 0.25f)->SetEase(tween::Ease::OutExpo);
    }
    if (Image* flying = crystalsTween.get()) flying->gameObject()->setActive(false);
    if (gameObject()->activeInHierarchy()) crystalsTweenRoutine = startCoroutine(delayedHide());
}

// With slots {5, 0, 3, 0} the first call returns 8 and marks slots 0 and 2; the second finds both
// marked and returns 0.
int CrystalsGameplayHandler::AddCrystalsIfCollected() {
    GameData* gd = GameData::Instance();
    int granted = 0;
    for (std::size_t i = 0; i < crystalsCollected.size(); ++i) {
        const int amount = crystalsCollected[i];
        // Each pick-up is granted once, however often the end of the mission asks.
        if (amount <= 0 || _granted[i]) continue;
        _granted[i] = true;
        granted += amount;
        if (!gd) continue;
        gd->addCrystals(amount, kSource);
        const int id = static_cast<int>(i);
        // The pick-up is booked under the mission being played, which GameData holds in a
        // different place depending on how the session was started.
        if (gd->IsSessionStartedByCityMap()) gd->setCrystalsCollected(gd->GetCurrentMission(), id);
        else gd->setCrystalsCollected(gd->getSessionLevel(), id);
    }
    return granted;
}

} // namespace hm::game
