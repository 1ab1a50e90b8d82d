#include "game/presentation/CrystalsGameplayHandler.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"

namespace hm::game {

void CrystalsGameplayHandler::collectCrystal(int index) {
    if (index < 0 || index >= kCrystalsPerMission) {
        Debug::logError("CrystalsGameplayHandler: no crystal " + std::to_string(index) + " in a mission");
        return;
    }
    _collected[static_cast<std::size_t>(index)] = true;
    refresh();
}

bool CrystalsGameplayHandler::isCollected(int index) const {
    return index >= 0 && index < kCrystalsPerMission && _collected[static_cast<std::size_t>(index)];
}

int CrystalsGameplayHandler::collectedCount() const {
    int n = 0;
    for (bool c : _collected) n += c ? 1 : 0;
    return n;
}

int CrystalsGameplayHandler::AddCrystalsIfCollected() {
    GameData* gd = GameData::Instance();
    int credited = 0;
    for (std::size_t i = 0; i < _collected.size(); ++i) {
        if (!_collected[i] || _credited[i]) continue;
        _credited[i] = true;
        ++credited;
        if (!gd) continue;
        gd->addCrystals(1, kSource);
        const int id = static_cast<int>(i);
        if (gd->IsSessionStartedByCityMap()) gd->setCrystalsCollected(gd->GetCurrentMission(), id);
        else gd->setCrystalsCollected(gd->getSessionLevel(), id);
    }
    return credited;
}

void CrystalsGameplayHandler::setCrystalsInMission(int count) {
    if (count < 0 || count > kCrystalsPerMission) {
        Debug::logError("CrystalsGameplayHandler: a mission hides 0 to " + std::to_string(kCrystalsPerMission) +
                        " crystals, not " + std::to_string(count));
        count = count < 0 ? 0 : kCrystalsPerMission;
    }
    _inMission = count;
    refresh();
}

void CrystalsGameplayHandler::refresh() {
    if (!label) return;
    label->setText(std::to_string(collectedCount()) + "/" + std::to_string(_inMission));
    if (Transform* counter = label->transform()->parent()) counter->gameObject()->setActive(_inMission > 0);
}

} // namespace hm::game
