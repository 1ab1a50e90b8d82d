/*
 * Scans the live particle systems every frame and records those with sub-emitters enabled. The
 * full list is rebuilt on each scan, while the sub-emitter list and its descriptions only grow, so
 * earlier finds stay listed after a scene change.
 */
#include "game/presentation/SubemitterParticleDetector.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace hm::game {

std::string SubemitterParticleDetector::Describe(const ParticleSystem& ps) {
    const std::string& name = ps.gameObject()->name();
    if (name.find("(Clone)") != std::string::npos) return name + " [template copy]";
    std::string path = name;
    // Prepending each parent puts the topmost object first, as in Scene/Root/Arm/Spark.
    for (Transform* t = ps.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return SceneManager::getActiveScene().name() + "/" + path;
}

void SubemitterParticleDetector::awake() {
    // The first instance wins; a later one removes its whole object.
    if (_instance && _instance.get() != this) {
        destroy(gameObject());
        return;
    }
    _instance = this;
    dontDestroyOnLoad(gameObject());
}

void SubemitterParticleDetector::onDestroy() {
    // A duplicate being destroyed must not clear the reference to the surviving instance.
    if (_instance.get() == this) _instance = nullptr;
}

void SubemitterParticleDetector::update() {
    particleSystems.clear();
    for (ParticleSystem* ps : findObjectsOfType<ParticleSystem>()) {
        particleSystems.emplace_back(ps);
        if (!ps->subEmitters.enabled) continue;
        const bool known = std::any_of(subemitterParticles.begin(), subemitterParticles.end(),
                                       [ps](const Ref<ParticleSystem>& r) { return r.get() == ps; });
        if (known) continue;
        subemitterParticles.emplace_back(ps);
        std::string text = Describe(*ps);
        // Different systems can share a description, such as copies with the same name, so the
        // text is checked separately from the object.
        if (std::find(subemitterStrings.begin(), subemitterStrings.end(), text) == subemitterStrings.end())
            subemitterStrings.push_back(std::move(text));
    }
}

} // namespace hm::game
