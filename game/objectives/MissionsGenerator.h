#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonDataAsset.h"
#include "engine/core/Ref.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/StarConditionScript.h"

namespace hm::game {

class Chapter;
class Mission;
class ObjectiveDataAsset;

// Which missions a pooled star condition may grade.
enum class GeneratedStarConditionsType : std::int32_t {
    ALL = 0,
    NOT_FOR_BOSS = 1,
    ONLY_FOR_BOSS = 2,
};

// One entry of the remote star-condition pool: a kind by its pool id and the value it grades.
struct GeneratedStarConditions {
    std::string conditionType;
    std::string conditionArgs;
    GeneratedStarConditionsType type = GeneratedStarConditionsType::ALL;
};

// The pool entries of one star slot.
struct GeneratedStarConditionsHelper {
    std::vector<GeneratedStarConditions> conditions;
};

// A generated mission with the objective assets its entries point at (the entries hold them only
// weakly, so they live as long as this does).
struct GeneratedMission {
    std::unique_ptr<Mission> mission;
    std::vector<std::unique_ptr<ObjectiveDataAsset>> objectiveAssets;
};

struct GeneratedChapter {
    std::unique_ptr<Chapter> chapter;
    std::vector<GeneratedMission> missions;
};

// The campaign's mission generator: the hint list the planets draw from, the remote pool of star
// conditions (refreshed at every scene change) and a generator of whole chapters of random
// missions, each with three stars drawn from that pool. Every generating operation seeds the
// engine's random generator first, so the same number always gives the same mission.
class MissionsGenerator : public JsonDataAsset<MissionsGenerator> {
public:
    static constexpr int GeneratedChaptersMissionsCount = 8;
    static constexpr const char* kRemoteResource = "GenerateStarConditions";

    std::vector<AssetRef<GameObject>> MandatoryObjectives;
    std::vector<AssetRef<GameObject>> OptionalObjectives;
    // Text ids of the hints shown on the planet screens.
    std::vector<std::string> HintsIds;
    AssetRef<GameObject> EndObjective;
    AssetRef<GameObject> BossObjective;
    // Resource names of the chapter backgrounds and their palettes.
    std::vector<std::string> RandomChapterBackgroundMaterials;
    std::vector<std::string> RandomChapterBackgroundPalettes;
    std::int32_t GeneratedChaptersStarsRequirement = 12;
    // The kinds the remote pool may name, by their pool ids.
    std::vector<AssetRef<StarConditionScript>> StarConditionList;

    HM_FIELDS(MandatoryObjectives, OptionalObjectives, HintsIds, EndObjective, BossObjective,
              RandomChapterBackgroundMaterials, RandomChapterBackgroundPalettes, GeneratedChaptersStarsRequirement,
              StarConditionList)

    // Follows scene changes to refresh the pool.
    void onLoaded() override;

    void UpdateVariables();
    GeneratedChapter GenerateRandomChapter(int chapterNumber, int firstMissionNumber);
    GeneratedMission GenerateRandomMission(int missionNumber);
    GeneratedMission GenerateBossMission(int missionNumber);
    std::optional<StarCondition> GenerateStarCondition(int inPlace, bool bIsBoss);
    void AddStarConditions(Mission& generatedMission, bool bIsBoss);
    StarConditionScript* GetConditionScript(const std::string& inStarConditionString);
    void FillStarConditionDictionary();
    std::string GetRandomChapterBackgroundPalette(int chapterNumber);
    std::string GetRandomChapterBackgroundMaterial(int chapterNumber);

    // The pool, one optional slot per star place.
    const std::vector<std::optional<GeneratedStarConditionsHelper>>& generatedConditions() const {
        return GeneratedConditions;
    }

private:
    void generateRandomObjectives(GeneratedMission& into, const std::vector<AssetRef<GameObject>>& templates,
                                  int objectivesCount, bool optional);
    std::vector<std::pair<int, int>> generateDependencies(int mandatoryObjectivesCount);
    void addEndObjective(GeneratedMission& into, int mandatoryObjectivesCount);
    void addEntry(GeneratedMission& into, const AssetRef<GameObject>& tpl, bool optional);

    std::optional<std::map<std::string, Ref<StarConditionScript>>> StarConditionDict;
    std::vector<std::optional<GeneratedStarConditionsHelper>> GeneratedConditions;
};

} // namespace hm::game
