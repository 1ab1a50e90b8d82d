/*
 * Carries out what the lesson scripts ask of the scene: game speed, control locks, the pointing
 * hand, captions, hints, the tracker and groups of enemies. At start it either switches its own
 * object off or looks up the hero, the level and the hand, then enables the scripts that belong to
 * the session's level. Slowing down and speeding up share one time-scale tween, so each ends the
 * running one before it begins. The current hint is kept as state, and a coroutine puts it back
 * whenever the text box falls empty.
 */
#include "game/mission/tutorials/GameplayTutorialManager.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/combat/SkillSlotAimedButton.h"
#include "game/core/Debug.h"
#include "game/core/EnemyIds.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/enemies/EnemyMode.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/menus/tutorials/TalkingPortraits.h"
#include "game/menus/tutorials/TutorialHandHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/mission/WeaponSwitchHandler.h"
#include "game/mission/tutorials/TutorialBasicGameplay.h"
#include "game/mission/tutorials/TutorialMedkitGameplay.h"
#include "game/mission/tutorials/TutorialSecondMission.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/IngameTextHandler.h"

namespace hm::game {

void GameplayTutorialManager::start() {
    GameData* gd = GameData::Instance();
    // Leaving here, before anything is set, keeps _active false, enables no lesson and leaves the
    // hero's minimum health as it was.
    if (!gd || gd->isTutorialCompleted()) {
        gameObject()->setActive(false);
        return;
    }
    _active = true;
    if (GameObject* hand = HandIndicator.get()) tutorialHand = hand->getComponentInChildren<game::TutorialHandHandler>(true);
    levelController = LevelController::Instance();
    if (LevelController* level = levelController.get()) {
        player = level->player.get();
        // A stick assigned in the scene wins; the level's own is used only to fill a gap.
        if (!TargetAimJoystickHandler) TargetAimJoystickHandler = level->GetTargetAimJoystickHandler();
    }
    if (GameObject* hero = player.get()) {
        ingameText = hero->getComponentInChildren<IngameTextHandler>(true);
        // The floor is worked out once, here: a maximum of 200 gives 50. It does not depend on the
        // level switch below, so it also holds in missions that have no lesson.
        if (auto* health = hero->getComponent<HealthHandler>())
            health->setMinHealth(kMinHealthShare * static_cast<float>(health->getMaxHealth()));
    } else {
        Debug::logError("GameplayTutorialManager: the mission has no hero; the lessons cannot run");
    }

    // A session started by the city map, or one without a hero, enables no script. Level 1 enables
    // the medkit lesson whatever its completed flag says; level 2 enables it only while that flag
    // is unset.
    if (!gd->IsSessionStartedByCityMap() && player) {
        switch (gd->getSessionLevel()) {
        case 0:
            if (TutorialBasicGameplay) TutorialBasicGameplay->setEnabled(true);
            break;
        case 1:
            if (TutorialMedKitGameplay) TutorialMedKitGameplay->setEnabled(true);
            if (TutorialSecondMission) TutorialSecondMission->setEnabled(true);
            break;
        case 2:
            if (TutorialMedKitGameplay && !gd->tutorialMedkitGameplayCompleted()) TutorialMedKitGameplay->setEnabled(true);
            break;
        default: break;
        }
    }
    positionsCheckZombies.clear();
    positionsCheckZombies.reserve(10);
    // tryPlace tests its spots with this radius. One value is enough because the groups are made
    // of this one enemy type.
    plainZombieColliderRadius = SpawnerUtils::GetCheckRadiusForEnemy(EnemyIds::ENEMY_ZOMBIE_PLAIN);
    startCoroutine(hintKeeper());
}

void GameplayTutorialManager::onDestroy() {
    // A slow motion cut off by the end of the scene must not carry over into the next one.
    if (timeScaleTween && timeScaleTween->IsActive()) {
        // The tween is ended first so that it cannot write over the reset below.
        timeScaleTween->Kill();
        Time::setTimeScale(1.0f);
    }
}

Coroutine GameplayTutorialManager::hintKeeper() {
    while (true) {
        // Other text may take over the box for a while. The hint returns only once the box is
        // empty, so it never cuts such text off, and an empty hint leaves the box alone.
        if (!currentOverheatText.empty())
            if (IngameTextHandler* text = ingameText.get(); text && text->getText().empty())
                ShowOverheadText(currentOverheatText);
        co_await waitForSeconds(kHintKeeperPeriod);
    }
}

// ---- stripes and hints ----

void GameplayTutorialManager::ShowCinematicBars() {
    // The member has the same name as its class and hides it in here, so the type has to be
    // written with game::.
    if (game::TalkingPortraits* p = TalkingPortraits.get()) p->ShowTalkingHead();
}

void GameplayTutorialManager::HideCinematicBars() {
    if (game::TalkingPortraits* p = TalkingPortraits.get()) p->HideTalkingHead(1.0f);
}

void GameplayTutorialManager::ShowCinematicText(const std::string& text) {
    if (game::TalkingPortraits* p = TalkingPortraits.get()) p->SetText(text);
}

void GameplayTutorialManager::ShowLocalizedCinematicText(const std::string& textId) {
    ShowCinematicText(Localizer::text(textId));
}

void GameplayTutorialManager::ShowOverheadText(const std::string& text) {
    // Stored before the box is touched, so that hintKeeper brings back this hint and not the one
    // before it. An empty text both hides the box and stops the restoring.
    currentOverheatText = text;
    IngameTextHandler* box = ingameText.get();
    if (!box) return;
    if (text.empty()) box->hideText();
    else box->showText(text, 0.0f);
}

void GameplayTutorialManager::ShowLocalizedOverheadText(const std::string& textId) {
    ShowOverheadText(Localizer::text(textId));
}

// ---- controls ----

SkillSlot* GameplayTutorialManager::slot(int index) const {
    // levelController is filled in start(), so the singleton covers calls made before that. A null
    // result means there is no level or no such slot, and callers have to test for it.
    LevelController* level = levelController.get();
    if (!level) level = LevelController::Instance();
    return level ? level->getSlot(index) : nullptr;
}

void GameplayTutorialManager::SetJoystickLockState(bool interactable) {
    LevelController* level = levelController.get();
    // The order of preference is the reverse of start(): the level's stick comes first and the
    // stored one is the fallback.
    game::TargetAimJoystickHandler* stick = level ? level->GetTargetAimJoystickHandler() : nullptr;
    if (!stick) stick = TargetAimJoystickHandler.get();
    if (stick) stick->SetInteractable(interactable);
}

// Here true means usable and false means locked. The slot's own button and the aimed button, where
// the slot has one, are switched together so that they cannot disagree.
void GameplayTutorialManager::SetButtonLockState(int index, bool interactable) {
    SkillSlot* s = slot(index);
    if (!s) return;
    s->setButtonInteractable(interactable);
    if (SkillSlotAimedButton* button = s->getComponent<SkillSlotAimedButton>()) button->SetInteractable(interactable);
}

void GameplayTutorialManager::SetButtonsAndJoystickLockState(bool interactable) {
    SetJoystickLockState(interactable);
    for (int i = 0; i < 3; ++i) SetButtonLockState(i, interactable);
}

void GameplayTutorialManager::SetButtonVisibile(int index) {
    // Visibility and lock are separate: a shown button keeps the lock state it had, which is why
    // forceSkillUsage sets both.
    if (SkillSlot* s = slot(index)) s->gameObject()->setActive(true);
}

void GameplayTutorialManager::SetButtonHidden(int index) {
    if (SkillSlot* s = slot(index)) s->gameObject()->setActive(false);
}

void GameplayTutorialManager::HideGearButtons() {
    for (int i = 0; i < 3; ++i) SetButtonHidden(i);
}

void GameplayTutorialManager::SetButtonOnCancelEnabling(int index, bool enabling) {
    if (SkillSlot* s = slot(index)) s->setOnCancelButtonEnabling(enabling);
}

void GameplayTutorialManager::SetButtonsOnCancelEnabling(bool enabling) {
    for (int i = 0; i < 3; ++i) SetButtonOnCancelEnabling(i, enabling);
}

// ---- the hand ----

void GameplayTutorialManager::SetTutorialHandVisibility(bool visible) {
    if (GameObject* hand = HandIndicator.get()) hand->setActive(visible);
}

void GameplayTutorialManager::SnapHandPositionToButton(int index) {
    if (SkillSlot* s = slot(index)) SetTutorialHandPosition(s->gameObject());
}

void GameplayTutorialManager::SnapHandPositionToObject(GameObject* object) { SetTutorialHandPosition(object); }

void GameplayTutorialManager::SetTutorialHandPosition(GameObject* object) {
    // Moves the hand without showing it; SetTutorialHandVisibility does that.
    if (game::TutorialHandHandler* hand = tutorialHand.get()) hand->setUIPosition(object, false);
}

// ---- objectives ----

bool GameplayTutorialManager::IsCloseToObjective(int objectiveIndex, float triggerDistance) const {
    MissionController* missions = MissionController::Instance();
    if (!missions) return false;
    // The controller reports a squared distance, so the trigger is squared as well: 30 is compared
    // as 900. Without a controller the answer is false, so a lesson does not take the hero to have
    // arrived.
    return missions->GetSquaredDistanceToObjective(objectiveIndex) < triggerDistance * triggerDistance;
}

Vector3 GameplayTutorialManager::GetObjectivePosition(int objectiveIndex) const {
    MissionController* missions = MissionController::Instance();
    return missions ? missions->GetObjectivePosition(objectiveIndex) : Vector3();
}

int GameplayTutorialManager::GetSkillsUsageCount(int index) const {
    SkillSlot* s = slot(index);
    // A missing slot reads as zero uses.
    return s ? s->getInstanceCount() : 0;
}

// ---- game speed ----

void GameplayTutorialManager::tweenTimeScale(float to, float duration, bool easeOut) {
    // The tween starts from whatever the scale is at that moment, so a change of direction halfway
    // does not jump.
    timeScaleTween = tween::Tweens::to<float>([] { return Time::timeScale(); }, [](const float& v) { Time::setTimeScale(v); },
                                              to, duration);
    // SetUpdate(true) runs the tween on unscaled time. On scaled time the slow-down would stretch
    // itself as the scale fell.
    timeScaleTween->SetEase(easeOut ? tween::Ease::OutQuad : tween::Ease::InQuad)->SetUpdate(true);
}

void GameplayTutorialManager::PauseGame() {
    // The pause button stays blocked through the slow motion until ResumeGameEnablePlayer opens it
    // again.
    if (Button* pause = PauseButton.get()) pause->setInteractable(false);
    // Two live tweens would both write the time scale and pull it in different directions.
    if (timeScaleTween) timeScaleTween->Kill();
    tweenTimeScale(kSlowTimeScale, kSlowDownTime, true);
}

void GameplayTutorialManager::PauseGameDisablePlayer() {
    // Goes beyond PauseGame by disabling the hero's controller as well. A lesson in which he must
    // still act calls PauseGame on its own.
    if (GameObject* hero = player.get())
        if (auto* controller = hero->getComponent<PlayerController>()) controller->disablePlayer(false);
    PauseGame();
}

void GameplayTutorialManager::ResumeGameEnablePlayer() {
    if (GameObject* hero = player.get())
        if (auto* controller = hero->getComponent<PlayerController>()) controller->enablePlayer();
    // If he reacts before the slow-down has finished, the scale may still be near 0.6; that tween
    // is dropped and the new one climbs to 1 from there.
    if (timeScaleTween) timeScaleTween->Kill();
    tweenTimeScale(1.0f, kSpeedUpTime, false);
    if (Button* pause = PauseButton.get()) pause->setInteractable(true);
}

void GameplayTutorialManager::DisableWeaponSwapButton() {
    game::WeaponSwitchHandler* handler = WeaponSwitchHandler.get();
    if (!handler) return;
    if (Button* b = handler->switchButton.get()) b->setInteractable(false);
    Transform* t = handler->transform();
    // The picture to dim is taken to be on the first child, so a handler without children is left
    // as it is. Only the alpha differs between off and on, 0.5 against 1.
    if (t->childCount() > 0)
        if (auto* image = t->getChild(0)->gameObject()->getComponent<Image>()) image->setColor(Color(1, 1, 1, 0.5f));
}

void GameplayTutorialManager::EnableWeaponSwapButton() {
    game::WeaponSwitchHandler* handler = WeaponSwitchHandler.get();
    if (!handler) return;
    if (Button* b = handler->switchButton.get()) b->setInteractable(true);
    Transform* t = handler->transform();
    if (t->childCount() > 0)
        if (auto* image = t->getChild(0)->gameObject()->getComponent<Image>()) image->setColor(Color(1, 1, 1, 1));
}

// ---- enemies ----

Vector3 GameplayTutorialManager::groupCentre(float distanceToPlayer) const {
    // The point lies straight ahead of where the hero faces. At (10, 0, 5), facing +z, a distance
    // of 4 gives (10, 0, 9).
    const GameObject* hero = player.get();
    if (!hero) return Vector3();
    return hero->transform()->position() + hero->transform()->forward() * distanceToPlayer;
}

bool GameplayTutorialManager::tryPlace(Vector3 centre, float radius, std::vector<Ref<GameObject>>* placed) {
    // One random try inside the circle, always at height 0. With centre (10, 0, 9), radius 2 and u
    // = (0.5, -0.5), the spot is (11, 0, 8). A blocked spot and a failed spawn both return false,
    // and the caller decides whether to try again.
    const Vector2 u = Random::insideUnitCircle();
    const Vector3 p(centre.x + u.x * radius, 0.0f, centre.z + u.y * radius);
    if (!SpawnerUtils::CanSpawnAtGivenPosition(p, plainZombieColliderRadius)) return false;
    GameObject* enemy = SpawnerUtils::SpawnEnemy(p, EnemyIds::ENEMY_ZOMBIE_PLAIN, EnemyMode::Normal);
    if (!enemy) return false;
    // The list is optional: only a caller that may have to take its group back passes one.
    if (placed) placed->push_back(enemy);
    return true;
}

void GameplayTutorialManager::SpawnGroupedEnemies(int numEnemies, float distanceToPlayer, float radius) {
    // Best effort in one go: the centre is fixed for the call, and after kSpawnAttempts tries the
    // group may be smaller than asked for, with no report of it.
    const Vector3 centre = groupCentre(distanceToPlayer);
    int placed = 0;
    for (int attempt = 0; attempt < kSpawnAttempts && placed < numEnemies; ++attempt)
        if (tryPlace(centre, radius, nullptr)) ++placed;
}

Coroutine GameplayTutorialManager::ForceSpawnGroupedEnemies(int numEnemies, float distanceToPlayer, float radius,
                                                            float attemptsInterval) {
    // Each round tries to place a whole group. The list is a member that is cleared at the start
    // of a round, so two of these coroutines must not overlap.
    for (int round = 1;; ++round) {
        positionsCheckZombies.clear();
        // Worked out anew each round, because the hero can walk or turn between rounds and open up
        // room.
        const Vector3 centre = groupCentre(distanceToPlayer);
        for (int attempt = 0; attempt < kSpawnAttempts && static_cast<int>(positionsCheckZombies.size()) < numEnemies; ++attempt)
            tryPlace(centre, radius, &positionsCheckZombies);
        if (static_cast<int>(positionsCheckZombies.size()) >= numEnemies) co_return;
        // On the last round the part that was placed stays active. Thirty rounds have 29 waits
        // between them, so an interval of 0.1 s gives up after about 2.9 s of game time.
        if (round >= kForceSpawnRounds) {
            Debug::logWarning("GameplayTutorialManager: no room for a group of " + std::to_string(numEnemies) +
                              " in front of the hero; the lesson goes on with " +
                              std::to_string(positionsCheckZombies.size()));
            co_return;
        }
        // A partial group is switched off before the next round; otherwise leftovers would add up
        // to more than numEnemies.
        for (const Ref<GameObject>& enemy : positionsCheckZombies)
            if (GameObject* go = enemy.get()) go->setActive(false);
        positionsCheckZombies.clear();
        co_await waitForSeconds(attemptsInterval);
    }
}

// ---- objectives tracker ----

void GameplayTutorialManager::HideObjectivesTracker() {
    RectTransform* tracker = ObjectivesTracker.get();
    if (!tracker) return;
    // Saved before the move, since ShowObjectivesTracker slides back to this x. Hide must
    // therefore come first, and a second Hide before Show would save the place off the edge
    // instead.
    initialObjectivesTrackerPosition = tracker->anchoredPosition3D();
    // Out past the edge the tracker hangs from; its height stays, so it slides straight back.
    const float width = tracker->rect().width;
    // An anchor in the left half sends it left, any other sends it right. A width of 300 gives
    // -360 or 360, a fifth more than the width itself.
    const float out = tracker->anchorMin().x < 0.5f ? -1.2f * width : 1.2f * width;
    tracker->setAnchoredPosition(Vector2(out, tracker->anchoredPosition().y));
}

void GameplayTutorialManager::ShowObjectivesTracker() {
    if (RectTransform* tracker = ObjectivesTracker.get()) tween::DOAnchorPosX(tracker, initialObjectivesTrackerPosition.x, 1.0f);
}

} // namespace hm::game
