/*
 * Turns a list of enemy ids into a centred row of models on a stage. Showing a list hides the
 * mapped models, switches on those named like the ids, then spaces the collected row along x. The
 * stage picture follows this component's enabled state.
 */
#include "game/progression/maps/Zombies3DPreview.h"

#include <algorithm>

#include "engine/app/Debug.h"

namespace hm::game {

void Zombies3DPreview::onEnable() {
    if (stageView) stageView->setActive(true);
}

void Zombies3DPreview::onDisable() {
    if (stageView) stageView->setActive(false);
}

void Zombies3DPreview::ShowZombies(const std::vector<EnemyIds>& enemyIds) {
    // The name map is filled once, on the first call that has a stage, so children added or
    // renamed later are not found.
    if (!_mapped && objects) {
        _mapped = true;
        for (int i = 0; i < objects->childCount(); ++i) {
            GameObject* child = objects->getChild(i)->gameObject();
            zombieMap[child->name()] = child;
        }
    }
    for (auto& [name, model] : zombieMap)
        if (model) model->setActive(false);
    _shown.clear();
    for (EnemyIds id : enemyIds) {
        const auto name = enumToName(id);
        const std::string key = name ? std::string(*name) : std::to_string(static_cast<int>(id));
        auto it = zombieMap.find(key);
        if (it == zombieMap.end() || !it->second) {
            Debug::logError("Zombie preview missing for " + key);
            continue;
        }
        GameObject* model = it->second.get();
        model->setActive(true);
        // A repeated id must not take a second slot, since one model cannot stand in two places.
        if (std::find(_shown.begin(), _shown.end(), Ref<GameObject>(model)) == _shown.end()) _shown.emplace_back(model);
    }
    layOut();
}

void Zombies3DPreview::layOut() {
    const std::size_t n = _shown.size();
    if (n == 0) return;
    // A long list closes up to fit the stage.
    const float step = n > 1 ? std::min(modelSpacing, stageWidth / static_cast<float>(n - 1)) : 0.0f;
    // Half the row lies on each side of x = 0: with the defaults, three models stand at -1.8, 0
    // and 1.8, while eleven close up to a step of 1 from -5 to 5.
    const float first = -step * static_cast<float>(n - 1) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        Transform* t = _shown[i]->transform();
        const Vector3 at = t->localPosition();
        t->setLocalPosition(Vector3(first + step * static_cast<float>(i), at.y, at.z));
    }
}

} // namespace hm::game
