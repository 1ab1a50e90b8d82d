/*
 * Runs the content registrars one after another, so that objects can later be built from their
 * resource paths. Layer names go in first because builders look layers up by name, as the bullets
 * do with "Ignore Raycast"; a new registrar belongs after that call.
 */
#include "content/templates/Templates.h"

#include "content/scenes/MainMenuPopups.h"

#include "content/templates/BuildingTemplates.h"
#include "content/templates/StatusEffectSlots.h"
#include "game/core/GameLayers.h"

namespace hm::content {

void registerTemplates() {
    // Templates put objects on the game's named layers: name them before any is built.
    game::GameLayers::registerNames();
    registerStatusEffectVisuals();
    registerEnemyTemplates();
    registerDebugTemplates();
    registerPooledTemplates();
    registerSpecialEnemyTemplates();
    registerSpecialActionTemplates();
    registerBodyPartTemplates();
    registerEffectTemplates();
    registerBuildingMaterials();
    // Also registers the hero's weapon models, the target marker and the aim indicators, so those
    // need no call here.
    registerWeaponTemplates();
    registerGearTemplates();
    registerArrivalTemplates();
    registerDropTemplates();
    registerAreaAttackTemplates();
    registerCharacterTemplates();
    registerHeroTemplates();
    registerSoundResources();
    registerConfigTableTemplates();
    registerCityTemplates();
    registerObjectiveTemplates();
    registerHudTemplates();
    registerMenuTemplates();
    registerMenuPopupTemplates();
    registerLiveEventTemplates();
    registerLiveEventPreviewTemplates();
    registerChestTemplates();
    registerOfferTemplates();
}

} // namespace hm::content
