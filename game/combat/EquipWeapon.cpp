#include "game/combat/EquipWeapon.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/combat/ShootingHandler.h"
#include "game/core/WeaponConfig.h"
#include "game/mission/LevelController.h"

namespace hm::game {

std::vector<Vector3> EquipWeapon::getSpawnPosition(Vector3, Vector3) { return {Vector3::zero()}; }

GameObject* EquipWeapon::resolveTarget() {
    if (!target) {
        if (LevelController* level = LevelController::Instance()) target = level->player.get();
    }
    return target.get();
}

void EquipWeapon::activate(float end) {
    Activatable::activate(end);
    ++_activation;
    if (GameObject* who = resolveTarget())
        if (auto* shooter = who->getComponentInChildren<ShootingHandler>(true)) _previousWeapon = shooter->weaponId;
    changeTargetWeapon(weaponId);
    // The item hides itself above, which stops its own frame step: the end of the window is kept
    // by a delayed call instead, so the swap is undone on time.
    if (end > 0.0f) {
        Ref<EquipWeapon> self(this);
        const int activation = _activation;
        tween::Tweens::delayedCall(std::max(0.0f, end - Time::time()), [self, activation] { windowEnded(self, activation); },
                            false);
    }
}

void EquipWeapon::windowEnded(Ref<EquipWeapon> item, int activation) {
    EquipWeapon* swap = item.get();
    // A later activation of the same pooled item owns the window now.
    if (!swap || swap->_activation != activation || !swap->_isActivated) return;
    swap->_isActivated = false;
    swap->deactivate();
}

void EquipWeapon::deactivate() { changeTargetWeapon(_previousWeapon); }

void EquipWeapon::changeTargetWeapon(WeaponIds id) {
    GameObject* who = resolveTarget();
    ShootingHandler* shooter = who ? who->getComponentInChildren<ShootingHandler>(true) : nullptr;
    if (!shooter) {
        Debug::logWarning(std::string("No ShootingHandler set for ") + (who ? who->name() : std::string("none")));
    } else if (const WeaponSpecs* row = WeaponConfig::hasInstance() ? WeaponConfig::getSpecs(id) : nullptr) {
        shooter->equipWeapon(*row);
    } else {
        Debug::logWarning("EquipWeapon: the weapon table has no row " + std::to_string(static_cast<int>(id)));
    }
    gameObject()->setActive(false);
}

} // namespace hm::game
