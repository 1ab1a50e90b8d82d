#include "game/progression/maps/Zombies3DPreview.h"

#include "engine/app/Debug.h"

namespace hm::game {

void Zombies3DPreview::ShowZombies(const std::vector<EnemyIds>& enemyIds) {
    if (!_mapped && objects) {
        _mapped = true;
        for (int i = 0; i < objects->childCount(); ++i) {
            GameObject* child = objects->getChild(i)->gameObject();
            zombieMap[child->name()] = child;
        }
    }
    for (auto& [name, model] : zombieMap)
        if (model) model->setActive(false);
    for (EnemyIds id : enemyIds) {
        const auto name = enumToName(id);
        const std::string key = name ? std::string(*name) : std::to_string(static_cast<int>(id));
        auto it = zombieMap.find(key);
        if (it != zombieMap.end() && it->second) it->second->setActive(true);
        else Debug::logError("Zombie preview missing for " + key);
    }
}

} // namespace hm::game
