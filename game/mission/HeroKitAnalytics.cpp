/*
 * Fills the caller's event with parameters read from the game data and from the hero's ammunition
 * component. Each parameter is added even when the hero, that component or an active melee weapon
 * is absent.
 */
#include "game/mission/HeroKitAnalytics.h"

#include "game/combat/AmmoHandler.h"
#include "game/core/CharacterConfig.h"
#include "game/core/WeaponConfig.h"

namespace hm::game {

void addHeroKitAnalytics(SWRVE::EventBuilder& payload, const GameData& gd, const GameObject* hero) {
    payload.AddParam("characterName", CharacterConfig::idName(gd.getSelectedCharacterId()));
    const WeaponSpecs* melee = gd.getActiveMeleeWeapon();
    payload.AddParam("coldSteelName", WeaponConfig::idName(melee ? melee->id : WeaponIds::NOT_SET));
    // A null hero leads to a null ammo here: noAmmo is then false and finalAmmo 1.
    const AmmoHandler* ammo = hero ? hero->getComponent<AmmoHandler>() : nullptr;
    payload.AddParam("noAmmo", ammo && ammo->WasLackOfAmmoOccurred());
    // A gun that started with no stock has nothing to measure against: it counts as full.
    const int initialAmmo = ammo ? ammo->GetInitialAmmo() : 0;
    // Stock left as a share of the starting stock: 30 of 120 gives 0.25. The casts keep integer
    // division from cutting that to 0.
    payload.AddParam("finalAmmo", initialAmmo > 0 ? static_cast<float>(ammo->GetTotalAmmoSegments()) /
                                                        static_cast<float>(initialAmmo)
                                                  : 1.0f);
    payload.AddParam("enemiesKilledByColdSteel", gd.getSessionEnemiesKilledByMeleeWeapon());
    payload.AddParam("enemiesKilledByGun", gd.getSessionEnemiesKilledByShootingWeapon());
}

} // namespace hm::game
