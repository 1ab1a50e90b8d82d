#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/combat/PlayerMeleeHandler.h"
#include "game/combat/PlayerShootingHandler.h"
#include "game/core/WeaponIds.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TapToMove.h"
#include "game/mission/TargetAimJoystickHandler.h"

namespace hm::game {

// The HUD's weapon buttons: switches the hero between his gun and his melee weapon. The weapon in
// hand gets its attack component switched on and handed to the hero controller, the mover and
// the aim stick; the buttons swap icons, the animator learns the weapon, the weapon's model grows
// into the hand, the ammunition bar shows only with the gun and the weapon's switch sound plays.
class WeaponSwitchHandler : public Behaviour {
    HM_COMPONENT(WeaponSwitchHandler)

public:
    static constexpr float kModelGrowTime = 0.25f;

    // ---- set on the scene object ----
    Ref<TargetAimJoystickHandler> aimJoystickHandler;
    Ref<Image> attackButtonImage;
    Ref<Image> switchButtonImage;
    std::shared_ptr<Sprite> shootingWeaponAttackIcon;
    std::shared_ptr<Sprite> meleeWeaponAttackIcon;
    std::shared_ptr<Sprite> shootingWeaponSwitchIcon;
    std::shared_ptr<Sprite> meleeWeaponSwitchIcon;
    Ref<AudioSource> WeaponSwitchAudioSource;
    // The button the player presses (its interactable flag follows SetButtonInteractable).
    Ref<Button> switchButton;

    // The melee weapon is held (class-wide: every mission starts with the gun).
    static bool IsMeleeWeaponEquiped() { return _meleeWeapon; }

    void SwitchWeapon();
    void SetWeaponType(bool melee, bool silent);
    AttackHandler* GetAttackHandler() const;
    void SetButtonInteractable(bool interactable);

    int weaponSwitchesCount = 0;
    WeaponIds shootingWeaponId() const { return _shootingWeaponId; }
    WeaponIds meleeWeaponId() const { return _meleeWeaponId; }

protected:
    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void takeLinks();
    void growModel(GameObject* model, float scale);

    static inline bool _meleeWeapon = false;
    Ref<PlayerShootingHandler> _shootingHandler;
    Ref<PlayerMeleeHandler> _meleeHandler;
    Ref<PlayerController> _playerController;
    Ref<PlayerHealthHandler> _playerHealthHandler;
    Ref<TapToMove> _mover;
    Ref<AmmoHandler> _ammoHandler;
    Ref<Animator> _animator;
    WeaponIds _shootingWeaponId = WeaponIds::NOT_SET;
    WeaponIds _meleeWeaponId = WeaponIds::NOT_SET;
    Ref<AudioClip> _gunSwitchSound;
    Ref<AudioClip> _meleeSwitchSound;
};

} // namespace hm::game
