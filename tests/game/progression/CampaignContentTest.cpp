/*
 * Loads the real campaign content and checks it against the rules that the game code relies on.
 * The fixture loads it afresh through the game's own loader, and each test then walks the
 * missions, the city maps, the difficulty curves or the rewards. Two tests also follow the tiles'
 * pictures through release and reload, once by direct calls and once through a scene transition. A
 * failure usually points at the authored data rather than at code, so the loops add the mission
 * id, chapter or index to their messages.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/TransitionManager.h"
#include "game/objectives/Mission.h"
#include "game/progression/campaign/CityTileTypeSettings.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/campaign/HunterPointsSettings.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The shipped campaign, read from content/ as the game reads it.
class CampaignContentTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        campaign = GalaxyCampaign::load();
        // A fatal failure in SetUp() makes the framework skip the test body, so the tests can use
        // the pointer without checking it.
        ASSERT_NE(campaign, nullptr);
    }
    GalaxyCampaign* campaign = nullptr;
};

TEST_F(CampaignContentTest, LoadsWithoutComplaint) {
    // A later test reads the rank of chapter 2, so at least two chapters must exist.
    EXPECT_GE(campaign->GetDefinedChaptersAmount(), 2);
    EXPECT_EQ(log->count(LogType::Error), 0u);
    EXPECT_EQ(log->count(LogType::Warning), 0u);
}

TEST_F(CampaignContentTest, EveryMissionIsACampaignMissionWithAUniqueId) {
    std::set<std::string> ids;
    // Run for planets and city missions alike with one shared set of ids, so an id may not repeat
    // across the two kinds either. An assertion failing in here leaves only the lambda, and the
    // walk goes on with the next mission.
    auto check = [&](const Mission* m) {
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->id);
        EXPECT_FALSE(m->id.empty());
        EXPECT_TRUE(ids.insert(m->id).second) << "id used twice";
        EXPECT_EQ(m->MissionType, MissionType::Campaign);
        EXPECT_NE(m->DayTimeConfig.get(), nullptr);
        EXPECT_FALSE(m->EasyModeWeights.empty());
        for (const WeightedEnemy& w : m->EasyModeWeights) {
            EXPECT_NE(w.EnemyId, EnemyIds::ENEMY_NONE);
            // Enemy ids come from data, so a number that matches no enumerator could get in. Such
            // a number has no name, and the message prints it.
            EXPECT_TRUE(enumToName(w.EnemyId).has_value()) << static_cast<int>(w.EnemyId);
            EXPECT_GT(w.Weight, 0.0f);
        }
    };
    // Planets are numbered from 1, so the last one is included.
    for (int p = 1; p <= campaign->GetTotalDefinedMissions(); ++p) check(campaign->getDefinedMission(p));
    for (int c = 1; c <= campaign->GetDefinedChaptersAmount(); ++c) {
        Chapter* chapter = campaign->GetChapter(c);
        ASSERT_NE(chapter, nullptr);
        EXPECT_GT(campaign->GetChapterMissionsCount(c), 0);
        EXPECT_GT(chapter->GetAllMissions().size(), 1u);
        for (const Mission* m : chapter->GetAllMissions()) {
            check(m);
            // Looks the mission up in the opposite direction. A mission placed in two chapters
            // would resolve to the first of them and fail here for the second.
            EXPECT_EQ(campaign->GetMissionChapterNumber(m), c);
        }
    }
}

TEST_F(CampaignContentTest, CityMapsStartOnAMissionAndHaveTheirPictures) {
    const auto* settings = Resources::load<CityTileTypeSettings>(CityTileTypeSettings::kResourcePath);
    ASSERT_NE(settings, nullptr);
    for (int c = 1; c <= campaign->GetDefinedChaptersAmount(); ++c) {
        SCOPED_TRACE(c);
        Chapter* chapter = campaign->GetChapter(c);
        // One size is taken from the grid itself, the other is the authored field; they differ
        // when the tiles don't match the declared size.
        EXPECT_EQ(chapter->GetMapSize(), chapter->mapSize);
        ASSERT_NE(chapter->GetStartingTile(), nullptr);
        // GetStartingTile() falls back to tile (0, 0) when the authored position is unusable.
        // Comparing positions shows that the authored one was really taken.
        EXPECT_EQ(chapter->GetStartingTile()->position, chapter->startingTile);
        EXPECT_NE(chapter->GetStartingTile()->mission.get(), nullptr);
        EXPECT_NE(settings->GetBackground(chapter->GetMapSize()), nullptr);
        for (const auto& column : chapter->tileArray)
            for (const CityTile& tile : column) {
                ASSERT_NE(tile.tileType.get(), nullptr);
                // The path a tile type reloads from after a release leads back to the same asset.
                EXPECT_EQ(Resources::load<CityTileTypeDefinition>(tile.tileType->resourcePath), tile.tileType.get());
                // The optional is filled even for a tile without decorations: it always has the
                // full number of slots, and an empty slot is a null entry.
                ASSERT_TRUE(tile.decorations.has_value());
                EXPECT_EQ(tile.decorations->size(), static_cast<std::size_t>(CityTile::kDecorationSlots));
                for (const auto& d : *tile.decorations) {
                    if (d.get()) {
                        EXPECT_EQ(Resources::load<RoadDecorationDefinition>(d->resourcePath), d.get());
                    }
                }
            }
    }
    // Chapters after the first wait for a rank.
    EXPECT_EQ(campaign->GetChapter(1)->RankNeededToUnlock, 0);
    EXPECT_GT(campaign->GetChapter(2)->RankNeededToUnlock, 0);
}

TEST_F(CampaignContentTest, ReleasingAndReloadingKeepsTheTiles) {
    Chapter* chapter = campaign->GetChapter(1);
    // A reference into the chapter, not a copy, so the checks below see what release and reload do
    // to the tile in place.
    const CityTile& tile = chapter->tileArray[0][0];
    // The raw pointers are kept only to compare with after the reload; they are not followed while
    // the assets are released.
    const CityTileTypeDefinition* type = tile.tileType.get();
    const RoadDecorationDefinition* firstDecoration = (*tile.decorations)[0].get();
    campaign->ReleaseMemory();
    EXPECT_TRUE(tile.memoryReleased);
    EXPECT_EQ(tile.tileType.get(), nullptr);
    EXPECT_FALSE(tile.decorations.has_value());
    // The paths outlive the pictures, since they are what ReloadAssets() finds them by.
    EXPECT_EQ(tile.decorationPaths->size(), 7u);
    EXPECT_EQ((*tile.decorationPaths)[1], "");  // an empty slot stays empty
    // The second call must not overwrite the stored paths with those of the now empty tile, or the
    // reload would have nothing to go by.
    campaign->ReleaseMemory();                  // a second release changes nothing
    campaign->ReloadAssets();
    EXPECT_FALSE(tile.memoryReleased);
    EXPECT_EQ(tile.tileType.get(), type);
    EXPECT_EQ((*tile.decorations)[0].get(), firstDecoration);
    EXPECT_EQ((*tile.decorations)[1].get(), nullptr);
    EXPECT_EQ(log->count(LogType::Error), 0u);

    // A tile released without decorations comes back with seven empty slots.
    CityTile bare({5, 5});
    // Released while it has no decorations, so there are no paths to restore and the slots must be
    // made anew.
    bare.ReleaseMemory();
    bare.ReloadAssets();
    ASSERT_TRUE(bare.decorations.has_value());
    EXPECT_EQ(bare.decorations->size(), 7u);
}

// Entering a mission lets go of the city map's pictures, which only the menu shows.
TEST_F(CampaignContentTest, StartingAMissionReleasesTheTilePictures) {
    // An empty scene under the name the transition asks for, enough for it to load something.
    SceneManager::registerScene("Game", [](Scene) {});
    auto* transitions = GameObject::create("TransitionManager")->addComponent<TransitionManager>();
    const CityTile& tile = campaign->GetChapter(1)->tileArray[0][0];
    ASSERT_FALSE(tile.memoryReleased);
    transitions->transitionTo("Game");
    // Checked before any frame is stepped: the release happens within transitionTo() itself, not
    // when the new scene arrives.
    EXPECT_TRUE(tile.memoryReleased);
    EXPECT_EQ(tile.tileType.get(), nullptr);
    // Gives the transition time to finish, so the reload is tested after the scene change and not
    // in the middle of it.
    stepFrames(60);
    campaign->ReloadAssets();
    EXPECT_FALSE(tile.memoryReleased);
}

TEST_F(CampaignContentTest, DifficultyGrowsWithProgress) {
    const MultipliersData& m = campaign->EasyModeMultipliers;
    // The curves are read by a mission index that starts at 0, so with 20 missions the last index
    // is 19.
    const int last = campaign->GetTotalDefinedMissions() - 1;
    for (const AnimationCurve* curve : {&m.EnemyHealthMultiplier, &m.EliteEnemyHealthMultiplier, &m.EnemyDamageMultiplier,
                                        &m.EliteEnemyDamageMultiplier, &m.EnemyExpMultiplier, &m.ObjectiveExpMultiplier,
                                        &m.HunterPointsMultiplier}) {
        EXPECT_GE(curve->evaluate(0), 1.0f);
        float previous = curve->evaluate(0);
        // Goes five steps beyond the last mission, because a curve must not fall for a player who
        // has passed the end. Neighbouring steps may be equal; growth is demanded only between the
        // first and last mission.
        for (int i = 1; i <= last + 5; ++i) {
            EXPECT_GE(curve->evaluate(static_cast<float>(i)), previous) << i;
            previous = curve->evaluate(static_cast<float>(i));
        }
        EXPECT_GT(curve->evaluate(static_cast<float>(last)), curve->evaluate(0));
    }
    EXPECT_GT(m.EliteEnemyHealthMultiplier.evaluate(0), m.EnemyHealthMultiplier.evaluate(0));
    EXPECT_GT(campaign->LiveEventLeagueExpMultiplier.evaluate(4), campaign->LiveEventLeagueExpMultiplier.evaluate(0));
}

TEST_F(CampaignContentTest, StarStepsGrowAndNamesAndHintsExist) {
    // Starting from 0 means that the first step must ask for at least one star, and no two steps
    // may ask for the same amount.
    int previous = 0;
    for (const StarsRewardChest& step : campaign->ChestRewards) {
        EXPECT_GT(step.StarsAmount, previous);
        previous = step.StarsAmount;
        EXPECT_NE(step.ChestReward.get(), nullptr) << step.ChestReward.path();
    }
    // The last chest must be within reach at three stars a mission: 20 missions allow 60 at most.
    EXPECT_LE(previous, 3 * campaign->GetTotalDefinedMissions());
    EXPECT_FALSE(campaign->GetPlanetName(1).empty());
    EXPECT_FALSE(campaign->GetRandomMissionHint(1).empty());
    EXPECT_FALSE(campaign->CityMiniatures.empty());
    const auto* hunter = Resources::load<HunterPointsSettings>(HunterPointsSettings::kResourcePath);
    ASSERT_NE(hunter, nullptr);
    EXPECT_GT(hunter->GetPointsForIndex(0), 0);
    for (RarityIds r : {RarityIds::COMMON, RarityIds::RARE, RarityIds::EPIC, RarityIds::GALACTIC})
        EXPECT_NE(hunter->GetCardChest(r), nullptr) << static_cast<int>(r);
    // Tested both ways: a chest reward must name its chest, and a reward of another type must not
    // carry one.
    for (const HunterPointsEntry& goal : hunter->rewards)
        for (const HunterPointsReward& reward : goal.rewards)
            EXPECT_EQ(reward.chest.get() != nullptr, reward.type == HunterPointsRewardType::Chest);
}

} // namespace
} // namespace hm::game
