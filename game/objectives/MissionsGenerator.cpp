/*
 * Builds campaign missions and whole chapters from a number used as the random seed, and keeps the
 * pool of star conditions those missions draw from. UpdateVariables fills the pool from remote
 * settings and GenerateStarCondition reads it, so a mission generated before the first fill gets
 * no stars. A mission is put together in a fixed order: objectives, dependencies, end objective,
 * stars. The order matters twice: dependencies name entries by index, and each random draw shifts
 * the ones after it, so an added or moved draw changes what existing numbers give.
 */
#include "game/objectives/MissionsGenerator.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/objectives/Mission.h"
#include "game/objectives/ObjectiveDataAsset.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void MissionsGenerator::onLoaded() {
    if (!Engine::tryInstance()) return;
    // Held weakly: the notification lives with the engine and must not call a generator that is gone.
    Ref<MissionsGenerator> self(this);
    SceneManager::activeSceneChanged().add([self](Scene, Scene) {
        if (MissionsGenerator* generator = self.get()) generator->UpdateVariables();
    });
}

// A Count of 0 keeps the pool of the last refresh, while a negative Count empties it. The stars
// requirement is read before that check, so it is updated either way, with its present value as
// the default.
void MissionsGenerator::UpdateVariables() {
    const int count = SWRVE::GetResourceAttribute<int>(kRemoteResource, "Count", 0);
    const int maxSlots = SWRVE::GetResourceAttribute<int>(kRemoteResource, "MaxSlots", 0);
    GeneratedChaptersStarsRequirement = SWRVE::GetResourceAttribute<int>(kRemoteResource, "GeneratedChaptersStarsRequirement",
                                                                          GeneratedChaptersStarsRequirement);
    if (count == 0) return;
    GeneratedConditions.clear();
    // MaxSlots is the highest slot index, not a count: 2 gives slots 0, 1 and 2. When it is
    // negative the pool stays empty and the slot check below rejects each entry, so the indexing
    // never leaves the vector.
    if (maxSlots >= 0) GeneratedConditions.resize(static_cast<std::size_t>(maxSlots) + 1);
    if (count < 0) return;
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string> entry = SWRVE::GetResourceAttributeArray<std::string>(
            kRemoteResource, "StarCondition_" + std::to_string(i), {});
        if (entry.size() < 4) continue;
        const std::optional<int> slot = Format::parseInt(entry[0]);
        if (!slot || *slot < 0 || *slot > maxSlots) continue;
        std::optional<GeneratedStarConditionsHelper>& helper = GeneratedConditions[static_cast<std::size_t>(*slot)];
        if (!helper) helper.emplace();
        const std::optional<int> type = Format::parseInt(entry[3]);
        if (!type) continue;
        helper->conditions.push_back(
            {Strings::removeBlanks(entry[1]), entry[2], static_cast<GeneratedStarConditionsType>(*type)});
    }
}

// ---------------------------------------------------------------------------------------------
// Chapters and missions

GeneratedChapter MissionsGenerator::GenerateRandomChapter(int chapterNumber, int firstMissionNumber) {
    Random::initState(chapterNumber);
    GeneratedChapter out;
    out.chapter = std::make_unique<Chapter>();
    // Each mission generator seeds again with its own number, so a mission comes out the same here
    // as when generated alone. With firstMissionNumber 17 the random missions are 17 to 23 and the
    // boss mission is 24.
    for (int i = 0; i < GeneratedChaptersMissionsCount - 1; ++i)
        out.missions.push_back(GenerateRandomMission(firstMissionNumber + i));
    out.missions.push_back(GenerateBossMission(firstMissionNumber + GeneratedChaptersMissionsCount - 1));
    // The chapter is given plain pointers while out.missions owns the missions, so the returned
    // struct must be kept whole for as long as the chapter is used.
    for (GeneratedMission& m : out.missions) out.chapter->Missions.emplace_back(m.mission.get());
    return out;
}

GeneratedMission MissionsGenerator::GenerateRandomMission(int missionNumber) {
    Random::initState(missionNumber);
    GeneratedMission out;
    out.mission = std::make_unique<Mission>();
    // The upper bound is exclusive, as the index draws elsewhere rely on: 2 or 3 mandatory
    // objectives and 0 or 1 optional.
    const int mandatory = Random::range(2, 4);
    const int optional = Random::range(0, 2);
    generateRandomObjectives(out, MandatoryObjectives, mandatory, false);
    generateRandomObjectives(out, OptionalObjectives, optional, true);
    // The pairs hold entry indices, which is why the mandatory objectives are added first. With 3
    // mandatory and 1 optional the entries are 0 to 2, then 3, and the end objective becomes 4,
    // waiting for 0, 1 and 2 but not for the optional one.
    for (const auto& [parent, child] : generateDependencies(mandatory))
        out.mission->ObjectivesDependencies.push_back({parent, child});
    addEndObjective(out, mandatory);
    AddStarConditions(*out.mission, false);
    return out;
}

GeneratedMission MissionsGenerator::GenerateBossMission(int missionNumber) {
    Random::initState(missionNumber);
    GeneratedMission out;
    out.mission = std::make_unique<Mission>();
    generateRandomObjectives(out, {BossObjective}, 1, false);
    addEndObjective(out, 1);
    AddStarConditions(*out.mission, true);
    return out;
}

void MissionsGenerator::addEntry(GeneratedMission& into, const AssetRef<GameObject>& tpl, bool optional) {
    auto asset = std::make_unique<ObjectiveDataAsset>();
    asset->MainTemplate = tpl;
    asset->IsOptional = optional;
    ObjectiveData entry;
    // The entry takes the address before ownership moves into objectiveAssets; moving the
    // unique_ptr leaves the asset where it is, so the address stays good.
    entry.ObjectiveDataAsset.set(asset.get());
    into.objectiveAssets.push_back(std::move(asset));
    into.mission->ObjectivesData.push_back(std::move(entry));
}

void MissionsGenerator::generateRandomObjectives(GeneratedMission& into, const std::vector<AssetRef<GameObject>>& templates,
                                                 int objectivesCount, bool optional) {
    std::vector<AssetRef<GameObject>> left = templates;
    for (int i = 0; i < objectivesCount; ++i) {
        // A pool smaller than the count gives what it has: no template is used twice.
        if (left.empty()) {
            Debug::logError("MissionsGenerator: too few objective templates for " + std::to_string(objectivesCount) +
                            " objectives");
            return;
        }
        const auto at = static_cast<std::size_t>(Random::range(0, static_cast<int>(left.size())));
        addEntry(into, left[at], optional);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

// Only pairs with parent below child are offered, so the graph cannot contain a cycle. The number
// taken stays below the number of candidates: two objectives offer one pair and get none, three
// offer (0,1), (0,2) and (1,2) and get up to two.
std::vector<std::pair<int, int>> MissionsGenerator::generateDependencies(int mandatoryObjectivesCount) {
    std::vector<std::pair<int, int>> candidates;
    for (int child = 1; child < mandatoryObjectivesCount; ++child)
        for (int parent = 0; parent < child; ++parent) candidates.emplace_back(parent, child);
    std::vector<std::pair<int, int>> taken;
    if (candidates.empty()) return taken;
    const int k = Random::range(0, static_cast<int>(candidates.size()));
    for (int i = 0; i < k; ++i) {
        const auto at = static_cast<std::size_t>(Random::range(0, static_cast<int>(candidates.size())));
        taken.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return taken;
}

void MissionsGenerator::addEndObjective(GeneratedMission& into, int mandatoryObjectivesCount) {
    addEntry(into, EndObjective, false);
    const int end = static_cast<int>(into.mission->ObjectivesData.size()) - 1;
    for (int i = 0; i < mandatoryObjectivesCount && i < end; ++i) into.mission->ObjectivesDependencies.push_back({i, end});
}

// ---------------------------------------------------------------------------------------------
// Star conditions

void MissionsGenerator::AddStarConditions(Mission& generatedMission, bool bIsBoss) {
    for (int slot = 0; slot < 3; ++slot) {
        if (std::optional<StarCondition> condition = GenerateStarCondition(slot, bIsBoss))
            generatedMission.StarsConditionsList.push_back(std::move(*condition));
        else
            Debug::logError("starCondition == null");
    }
}

std::optional<StarCondition> MissionsGenerator::GenerateStarCondition(int inPlace, bool bIsBoss) {
    if (inPlace < 0 || inPlace >= static_cast<int>(GeneratedConditions.size())) return std::nullopt;
    const std::optional<GeneratedStarConditionsHelper>& helper = GeneratedConditions[static_cast<std::size_t>(inPlace)];
    if (!helper || helper->conditions.empty()) return std::nullopt;
    const std::vector<GeneratedStarConditions>& entries = helper->conditions;
    const int n = static_cast<int>(entries.size());
    // One draw picks the starting entry and the loop walks on from there, wrapping round, until
    // one suits: with n = 4 and r = 3 it tries 3, 0, 1, 2. Unsuitable entries thus cost no further
    // draws, and an empty choice means that none suits.
    const int r = Random::range(0, n);
    auto suits = [bIsBoss](const GeneratedStarConditions& e) {
        if (bIsBoss) return e.type != GeneratedStarConditionsType::NOT_FOR_BOSS;
        return e.type == GeneratedStarConditionsType::ALL || e.type == GeneratedStarConditionsType::NOT_FOR_BOSS;
    };
    const GeneratedStarConditions* chosen = nullptr;
    for (int i = 0; i < n && !chosen; ++i)
        if (suits(entries[static_cast<std::size_t>((r + i) % n)])) chosen = &entries[static_cast<std::size_t>((r + i) % n)];
    if (!chosen) return std::nullopt;
    StarConditionScript* script = GetConditionScript(chosen->conditionType);
    if (!script) return std::nullopt;
    StarCondition condition;
    condition.StarConditionScript.set(script);
    condition.StarConditionParam = chosen->conditionArgs;
    return condition;
}

void MissionsGenerator::FillStarConditionDictionary() {
    StarConditionDict.emplace();
    for (const AssetRef<StarConditionScript>& ref : StarConditionList) {
        StarConditionScript* script = ref.get();
        if (!script || script->SWRVE_ID.empty()) continue;
        if (!StarConditionDict->emplace(script->SWRVE_ID, script).second)
            Debug::logError("MissionsGenerator: two star-condition kinds share the id '" + script->SWRVE_ID + "'");
    }
}

// The map is built on the first lookup and then kept, so later changes to StarConditionList need
// another FillStarConditionDictionary. A script that has since gone is treated like an unknown id.
StarConditionScript* MissionsGenerator::GetConditionScript(const std::string& inStarConditionString) {
    if (!StarConditionDict) FillStarConditionDictionary();
    auto it = StarConditionDict->find(inStarConditionString);
    if (it != StarConditionDict->end())
        if (StarConditionScript* script = it->second.get()) return script;
    Debug::logError("Wrong inStarConditionString: '" + inStarConditionString + "'");
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Backgrounds

std::string MissionsGenerator::GetRandomChapterBackgroundPalette(int chapterNumber) {
    Random::initState(chapterNumber);
    if (RandomChapterBackgroundPalettes.empty()) return {};
    return RandomChapterBackgroundPalettes[static_cast<std::size_t>(
        Random::range(0, static_cast<int>(RandomChapterBackgroundPalettes.size())))];
}

// Seeds as the palette choice does and makes the same single draw, so lists of equal length give
// the same index for a chapter.
std::string MissionsGenerator::GetRandomChapterBackgroundMaterial(int chapterNumber) {
    Random::initState(chapterNumber);
    if (RandomChapterBackgroundMaterials.empty()) return {};
    return RandomChapterBackgroundMaterials[static_cast<std::size_t>(
        Random::range(0, static_cast<int>(RandomChapterBackgroundMaterials.size())))];
}

} // namespace hm::game
