/*
 * Switches the hero between gun and melee weapon and tells everything that depends on the weapon
 * in hand. awake collects the hero's components and the active weapons, start puts the gun in hand
 * without a sound, and later switches go through SwitchWeapon, which cancels firing and leaves the
 * rest to SetWeaponType. The class-wide _meleeWeapon flag decides which attack handler
 * GetAttackHandler returns, so it is set before that handler is passed on.
 */
#include "game/mission/WeaponSwitchHandler.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

namespace {

int weaponTypeId() {
    static const int id = Animator::stringToHash("WeaponType");
    return id;
}
int weaponTypeFloatId() {
    static const int id = Animator::stringToHash("WeaponTypeFloat");
    return id;
}
int changeWeaponId() {
    static const int id = Animator::stringToHash("ChangeWeapon");
    return id;
}

} // namespace

void WeaponSwitchHandler::takeLinks() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    // Without a level or hero the links stay as they were; SetWeaponType tries again while both
    // attack handlers are missing.
    if (!hero) return;
    _shootingHandler = hero->getComponent<PlayerShootingHandler>();
    _meleeHandler = hero->getComponent<PlayerMeleeHandler>();
    _playerController = hero->getComponent<PlayerController>();
    _playerHealthHandler = hero->getComponent<PlayerHealthHandler>();
    _mover = hero->getComponent<TapToMove>();
    _ammoHandler = hero->getComponent<AmmoHandler>();
    _animator = hero->getComponent<Animator>();
}

void WeaponSwitchHandler::awake() {
    takeLinks();
    GameData* gd = GameData::Instance();
    const WeaponSpecs* gun = gd ? gd->getActiveWeapon() : nullptr;
    const WeaponSpecs* melee = gd ? gd->getActiveMeleeWeapon() : nullptr;
    _shootingWeaponId = gun ? gun->id : WeaponIds::NOT_SET;
    _meleeWeaponId = melee ? melee->id : WeaponIds::NOT_SET;
    if (PlayerMeleeHandler* handler = _meleeHandler.get(); handler && melee) handler->equipWeapon(*melee);
    _gunSwitchSound = gun ? gun->ingameSwitchToSound : nullptr;
    _meleeSwitchSound = melee ? melee->ingameSwitchToSound : nullptr;
    // The flag is static, so a melee choice from an earlier handler object would otherwise carry
    // over.
    _meleeWeapon = false;
}

void WeaponSwitchHandler::start() { SetWeaponType(false, true); }

AttackHandler* WeaponSwitchHandler::GetAttackHandler() const {
    // Without a melee handler the shooting handler stands in, and the result can still be null.
    if (_meleeWeapon && _meleeHandler) return _meleeHandler.get();
    return _shootingHandler.get();
}

void WeaponSwitchHandler::growModel(GameObject* model, float scale) {
    if (!model) return;
    // An older scale tween would fight the new one. The scale is zeroed before the model is
    // activated, so it does not flash up at its former size.
    tween::Tweens::kill(model->transform());
    model->transform()->setLocalScale(Vector3::zero());
    model->setActive(true);
    tween::DOScale(model->transform(), Vector3::one() * scale, kModelGrowTime);
}

void WeaponSwitchHandler::SetWeaponType(bool melee, bool silent) {
    if (!_shootingHandler && !_meleeHandler) takeLinks();
    _meleeWeapon = melee;
    PlayerShootingHandler* gun = _shootingHandler.get();
    PlayerMeleeHandler* blade = _meleeHandler.get();
    if (gun) gun->setEnabled(!melee);
    if (blade) blade->setEnabled(melee);

    AttackHandler* held = GetAttackHandler();
    if (held) held->setTarget(nullptr);
    TargetAimJoystickHandler* stick = aimJoystickHandler ? aimJoystickHandler.get() : TargetAimJoystickHandler::Instance();
    if (stick) stick->ResetFiringState();

    // The attack button shows the weapon in hand, the switch button the other one; a missing icon
    // leaves the old sprite.
    if (Image* image = attackButtonImage.get())
        if (const auto& icon = melee ? meleeWeaponAttackIcon : shootingWeaponAttackIcon) image->setSprite(icon);
    if (Image* image = switchButtonImage.get())
        if (const auto& icon = melee ? shootingWeaponSwitchIcon : meleeWeaponSwitchIcon) image->setSprite(icon);

    GameObject* gunModel = gun ? gun->getWeaponModel() : nullptr;
    GameObject* meleeModel = blade ? blade->getWeaponModel() : nullptr;
    if (melee) {
        if (gunModel) gunModel->setActive(false);
        growModel(meleeModel, 1.0f);
    } else {
        growModel(gunModel, gun ? gun->getWeaponModelScale() : 1.0f);
        if (meleeModel) meleeModel->setActive(false);
    }

    const WeaponIds heldId = melee ? _meleeWeaponId : _shootingWeaponId;
    if (Animator* animator = _animator.get()) {
        // The same id goes out as integer and as float, and the trigger comes last, so a
        // transition it starts finds the new values.
        animator->setInteger(weaponTypeId(), static_cast<int>(heldId));
        animator->setFloat(weaponTypeFloatId(), static_cast<float>(heldId));
        animator->setTrigger(changeWeaponId());
    }

    if (PlayerController* controller = _playerController.get()) controller->setAttackHandler(held);
    if (TapToMove* mover = _mover.get()) mover->setAttackHandler(held);
    if (stick) stick->SetAttackHandler(held);

    // The machine gun keeps its spin-up bar in the ammunition bar's place.
    const bool classicClip = gun && gun->weaponId == WeaponIds::MACHINE_GUN;
    // With the machine gun as the gun, the ammunition bar is left alone either way and the spin-up
    // bar is shown or hidden instead.
    if (AmmoHandler* ammo = _ammoHandler.get(); ammo && !classicClip) ammo->ShowBar(!melee);
    if (classicClip)
        if (HealthBar* spin = gun->machineGunWarmUpBar.get()) spin->gameObject()->setActive(!melee);

    if (!silent)
        if (AudioSource* source = WeaponSwitchAudioSource.get())
            if (AudioClip* clip = (melee ? _meleeSwitchSound : _gunSwitchSound).get()) source->playOneShot(clip);
}

void WeaponSwitchHandler::SwitchWeapon() {
    if (const PlayerHealthHandler* health = _playerHealthHandler.get(); health && health->isDead()) return;
    TargetAimJoystickHandler* stick = aimJoystickHandler ? aimJoystickHandler.get() : TargetAimJoystickHandler::Instance();
    // Comes before SetWeaponType, which hands the stick the other weapon's handler.
    if (stick) stick->CancelFiring();
    SetWeaponType(!_meleeWeapon, false);
    for (Image* image : {attackButtonImage.get(), switchButtonImage.get()}) {
        if (!image) continue;
        // A second press during the punch would otherwise start from a distorted scale, so the
        // running tween is finished and the scale set back to 1 first.
        tween::Tweens::complete(image->transform());
        image->transform()->setLocalScale(Vector3::one());
        tween::DOPunchScale(image->transform(), Vector3::one(), 0.25f, 5, 1.0f);
    }
    // The silent call from start is not counted, since it goes straight to SetWeaponType.
    ++weaponSwitchesCount;
    if (MissionController* missions = MissionController::Instance()) missions->NoticeWeaponSwitch();
}

void WeaponSwitchHandler::SetButtonInteractable(bool interactable) {
    Button* button = switchButton.get();
    if (!button) return;
    const MissionController* missions = MissionController::Instance();
    const bool allDone = missions && missions->AreAllMandatoryObjectivesCompleted();
    // Once all mandatory objectives are complete the button is turned off whatever the caller
    // asks; without a mission controller the caller alone decides.
    button->setInteractable(interactable && !allDone);
}

} // namespace hm::game
