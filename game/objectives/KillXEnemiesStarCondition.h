#pragma once

#include <cstdint>

#include "game/objectives/StarConditionKind.h"

namespace hm {
class GameObject;
}

namespace hm::game {

// Earned once the hero's side has killed a number of the enemies placed during the mission.
class KillXEnemiesStarCondition : public StarConditionKind {
public:
    std::int32_t EnemiesToKill = 20;

    HM_FIELDS(SWRVE_ID, EnemiesToKill)
    bool loadFromJson(const std::string& json) override;

    void init(Image* starIcon, Image* progressFill, Text* description) override;
    float getProgress() override;
    void update() override;
    std::string getDescription() override;
    void setStarConditionValue(const std::string& newValue) override;

    int enemiesKilled() const { return _enemiesKilled; }

private:
    void onEnemySpawned(GameObject* enemy);
    void onEnemyDied(GameObject* enemy);

    std::int32_t _enemiesKilled = 0;
    // The spawn subscription of the current run; a second binding replaces it, so one enemy is
    // never counted twice.
    int _spawnSubscription = 0;
};

} // namespace hm::game
