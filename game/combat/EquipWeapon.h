#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Activatable.h"
#include "game/core/WeaponIds.h"

namespace hm::game {

// Hands the hero (or another target) a given weapon for the item's time window, then gives back
// the weapon the target held before.
class EquipWeapon : public Activatable {
    HM_COMPONENT(EquipWeapon)

public:
    WeaponIds weaponId = WeaponIds::ASSAULT_RIFLE;
    // The hero when none is set (remembered once found).
    Ref<GameObject> target;

    void activate(float end) override;
    void deactivate() override;
    std::vector<Vector3> getSpawnPosition(Vector3 spawnPosition, Vector3 manualTargetPosition) override;

    // Gives the target the row of id through its shooting component, then hides the item.
    void changeTargetWeapon(WeaponIds id);
    // The weapon given back when the window ends.
    WeaponIds weaponToRestore() const { return _previousWeapon; }

private:
    GameObject* resolveTarget();
    static void windowEnded(Ref<EquipWeapon> item, int activation);

    WeaponIds _previousWeapon = WeaponIds::ASSAULT_RIFLE;
    int _activation = 0;
};

} // namespace hm::game
