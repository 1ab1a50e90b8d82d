#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/math/Vector2Int.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/core/CharacterIds.h"
#include "game/core/EnemyIds.h"
#include "game/objectives/ObjectiveData.h"
#include "game/objectives/StarConditionScript.h"
#include "game/progression/campaign/DayTimeConfig.h"
#include "game/progression/campaign/MathJson.h"

namespace hm::game {

// Which rules a mission runs under: the campaign's mission controller or a live event's run
// controller; where its difficulty factors come from, how its enemy pools are sized.
enum class MissionType : std::int32_t {
    Campaign = 0,
    LiveEvent = 1,
};

// One entry of a mission's enemy mix.
struct WeightedEnemy {
    EnemyIds EnemyId = EnemyIds::ENEMY_NONE;
    float Weight = 1.0f;
    bool Elite = false;

    HM_FIELDS(EnemyId, Weight, Elite)
    friend bool operator==(const WeightedEnemy&, const WeightedEnemy&) = default;
};

// A mission definition: its objectives and the order they run in, its three stars, its enemy mix,
// where the hero and the objectives stand on the city grid, its hunter points and its lighting.
// Shared data: the live objectives of the run being played hang off its objective entries.
class Mission : public JsonDataAsset<Mission> {
public:
    // Unique over all missions: the key of the city-map progress records and of the map seed.
    std::string id;
    // Text id of the hint shown before the mission; may be empty.
    std::string HintId;
    CharacterIds preferedCharacter = CharacterIds::CHARACTER_NONE;
    // The objectives in mission order; their positions here are the objective indices.
    std::vector<ObjectiveData> ObjectivesData;
    std::vector<ObjectiveDependency> ObjectivesDependencies;
    // In star order (index 0 = first star).
    std::vector<StarCondition> StarsConditionsList;
    // The enemy mix: pool sizes and spawn weights of the campaign spawners.
    std::vector<WeightedEnemy> EasyModeWeights;
    // Kept with the asset; nothing in the game reads it.
    std::vector<WeightedEnemy> HardModeWeights;
    ::hm::game::MissionType MissionType = ::hm::game::MissionType::Campaign;
    // Where the hero lands; (0, 0) asks for a random free grid point.
    Vector2Int PlayerGridSpawnPoint{0, 0};
    // Used in order when not empty and as long as GetRequiredSpawnPoints().
    std::vector<Vector2Int> ObjectivesGridSpawnPoints;
    // Hunter points the mission pays before the campaign's scaling.
    std::int32_t hunterPoints = 0;
    AssetRef<::hm::game::DayTimeConfig> DayTimeConfig;

    HM_FIELDS(id, HintId, preferedCharacter, ObjectivesData, ObjectivesDependencies, StarsConditionsList,
              EasyModeWeights, HardModeWeights, MissionType, PlayerGridSpawnPoint, ObjectivesGridSpawnPoints,
              hunterPoints, DayTimeConfig)

    void onLoaded() override;

    // The grid points the mission's objectives need together; valid once they have been created.
    std::int32_t GetRequiredSpawnPoints() const;
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::MissionType, Campaign, LiveEvent)
