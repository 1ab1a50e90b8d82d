/*
 * Switches on the scene objects whose names match a tile's effects. Show only adds: objects
 * switched on by an earlier call stay on.
 */
#include "game/menus/scenery/Map3DEffectsHandler.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/text/Fields.h"

namespace hm::game {

void Map3DEffectsHandler::Show(const std::vector<const CityMapTileEffect*>& effects) {
    for (const CityMapTileEffect* effect : effects) {
        if (!effect) continue;
        // A value without an enum name is searched as UNKNOWN, which ends in the warning unless an
        // object bears that name.
        const std::string name(enumToName(effect->effect).value_or("UNKNOWN"));
        GameObject* found = nullptr;
        // The first match wins, so a second object of the same name is left alone.
        for (const Ref<GameObject>& candidate : mapEffects)
            if (candidate && candidate->name() == name) {
                found = candidate.get();
                break;
            }
        if (found)
            found->setActive(true);
        else
            Debug::logWarning("Effect " + name + " doesn't exist");
    }
}

} // namespace hm::game
