#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/core/CharacterIds.h"
#include "game/core/EnemyIds.h"
#include "game/objectives/ObjectiveData.h"
#include "game/progression/campaign/DayTimeConfig.h"

namespace hm::game {

// Which rules a mission runs under: where its difficulty factors come from, how its enemy pools
// are sized.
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

// A mission definition: what the campaign, the run set-up and the map screens read of it. Its
// objectives, star conditions and spawn points arrive with the mission controller.
class Mission : public JsonDataAsset<Mission> {
public:
    // Unique over all missions: the key of the city-map progress records and of the map seed.
    std::string id;
    // Text id of the hint shown before the mission; may be empty.
    std::string HintId;
    CharacterIds preferedCharacter = CharacterIds::CHARACTER_NONE;
    ::hm::game::MissionType MissionType = ::hm::game::MissionType::Campaign;
    // Hunter points the mission pays before the campaign's scaling.
    std::int32_t hunterPoints = 0;
    std::vector<WeightedEnemy> EasyModeWeights;
    // The objectives in mission order; the enemy pools are sized from the spawners on their objects.
    std::vector<ObjectiveData> ObjectivesData;
    AssetRef<::hm::game::DayTimeConfig> DayTimeConfig;

    HM_FIELDS(id, HintId, preferedCharacter, MissionType, hunterPoints, EasyModeWeights, ObjectivesData, DayTimeConfig)

    void onLoaded() override;
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::MissionType, Campaign, LiveEvent)
