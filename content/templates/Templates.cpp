#include "content/templates/Templates.h"

namespace hm::content {

void registerTemplates() {
    registerEnemyTemplates();
    registerPooledTemplates();
    registerWeaponTemplates();
    registerGearTemplates();
    registerCharacterTemplates();
    registerSoundResources();
    registerConfigTableTemplates();
}

} // namespace hm::content
