/*
 * Passes a noise on to nearby enemies that can listen, giving each its own slightly shifted
 * position so that they do not all head for one point.
 */
#include "game/enemies/AISoundSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/enemies/AIController.h"
#include "game/enemies/ListenAIAction.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

std::vector<ObjectInfo>& AISoundSource::enemiesInRangeList() {
    static std::vector<ObjectInfo> list = [] {
        std::vector<ObjectInfo> l;
        l.reserve(20);
        return l;
    }();
    return list;
}

void AISoundSource::GenerateAISoundSource(Vector3 soundSourcePosition, float soundSourceDistance) {
    // Written as a negation so that a NaN distance is rejected along with zero and negative ones.
    if (!(soundSourceDistance > 0.0f)) return;
    ++_noiseCount;
    _lastPosition = soundSourcePosition;
    _lastDistance = soundSourceDistance;
    LevelInfo* registry = LevelInfo::Instance();
    if (!registry) return;
    std::vector<ObjectInfo>& heard = enemiesInRangeList();
    // The range is measured from this object, not from soundSourcePosition, which is only what the
    // listeners are told.
    registry->getObjectsInArea(transform()->position(), soundSourceDistance, &heard);
    for (const ObjectInfo& info : heard) {
        if (!info.aiController) continue;
        GameObject* go = info.obj.get();
        auto* listen = go ? go->getComponent<ListenAIAction>() : nullptr;
        if (!listen) continue;
        const float dx = Random::range(-kScatter, kScatter);
        const float dz = Random::range(-kScatter, kScatter);
        listen->SetSoundSourcePosition(soundSourcePosition + Vector3(dx, 0.0f, dz));
    }
    // The list is shared by all sources, so it is emptied after use and holds no entries between
    // noises.
    heard.clear();
}

} // namespace hm::game
