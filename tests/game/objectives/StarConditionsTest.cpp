/*
 * Checks how a star row drives the condition bound to it, and what makes the various kinds of
 * condition succeed or fail. bind() hands the row a kind and a text value; the row subscribes,
 * initialises the kind, passes it the value and shows its description, and later reports change
 * its images, label and the earned stars. The mission is already running when the row is made, and
 * finishMission() ends it by completing the gate objective. Kinds that look at weapons or gear
 * need realTables() first, and the selection or equipment must be set before bind(), where those
 * kinds judge it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CharacterIds.h"
#include "game/core/GameData.h"
#include "game/core/WeaponConfig.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/AvoidGettingHitStarCondition.h"
#include "game/objectives/FinishMissionStarCondition.h"
#include "game/objectives/FinishMissionWithGearStarCondition.h"
#include "game/objectives/FinishMissionWithWeaponStarCondition.h"
#include "game/objectives/KillXEnemiesStarCondition.h"
#include "game/objectives/KillsWithWeaponStarCondition.h"
#include "game/objectives/LifeMaintainStarCondition.h"
#include "game/objectives/StarConditionHandler.h"
#include "game/objectives/StarConditionKind.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

// Records the order in which a row drives its kind.
class RecordingStar : public StarConditionKind {
public:
    std::vector<std::string> calls;
    bool failOnValue = false;
    // Stays -1 if init was never called, which tells that apart from a call with 0 subscribers.
    int successSubscribersAtInit = -1;

    // Takes the subscriber count before the base init runs, so it shows what the row had done by
    // then.
    void init(Image* starIcon, Image* progressFill, Text* description) override {
        successSubscribersAtInit = static_cast<int>(onSuccess.count());
        calls.push_back("init");
        StarConditionScript::init(starIcon, progressFill, description);
    }
    void setStarConditionValue(const std::string& v) override {
        calls.push_back("value " + v);
        // Fails in the middle of binding, after init and before the description is asked for.
        if (failOnValue) raiseFailure();
    }
    std::string getDescription() override {
        calls.push_back("description");
        return "described";
    }
    void succeed() { raiseSuccess(); }
};

// Scene for one star row in a running mission with a single mandatory objective. The kinds belong
// to the tests, mostly as locals, and the row only refers to them.
class StarConditionsTest : public ObjectivesFixture {
protected:
    void SetUp() override {
        ObjectivesFixture::SetUp();
        level->gameRunning = true;
        // With a maximum of 100, health points read as percent: 59 is a share of 0.59.
        heroHealth->setMaxHealth(100);
        // Entered before play() so that the mission starts with it. While it is open the mission
        // cannot count as finished.
        gate = objective("Mandatory");
        play();
        GameObject* rowObject = GameObject::create("StarRow");
        row = rowObject->addComponent<StarConditionHandler>();
        auto image = [&](const char* name) {
            return GameObject::create(name, rowObject->transform())->addComponent<Image>();
        };
        row->starIcon = image("Star");
        row->starIconBg = image("StarBg");
        row->starProgressFill = image("Fill");
        row->colorDot = image("Dot");
        label = GameObject::create("Label", rowObject->transform())->addComponent<Text>();
        // Three different colour parts and full alpha, so a test can tell dimming from a change of
        // colour.
        label->setColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
        row->description = label;
    }

    // The entry points at the caller's own kind and does not take it over. Binding again on the
    // same row puts the new kind in place of the last.
    void bind(StarConditionScript& kind, const std::string& value, bool obtained = false) {
        StarCondition entry;
        entry.StarConditionScript.set(&kind);
        entry.StarConditionParam = value;
        row->setStarCondition(entry, obtained);
    }
    float fill() const { return row->starProgressFill->fillAmount(); }
    // Progress of 1 is noticed in a frame, so the step belongs to the helper. Time moves on by
    // that frame, and tests of kinds that may report later step once more.
    void finishMission() {
        gate->progress = 1.0f;
        stepFrames(1);
        ASSERT_TRUE(missions->AreAllMandatoryObjectivesCompleted());
    }
    // The real skills and tables, for the kinds that read the player's weapons and gear.
    void realTables() {
        // A failed assertion in a helper ends only the helper, so callers wrap this one in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. The tables are made before GameData is
        // fetched, because the tests go on to change skill levels through it.
        content::registerTemplates();
        content::createConfigTables();
        stepFrames(1);
        gd = GameData::Instance();
        ASSERT_NE(gd->getSkills(), nullptr);
    }
    // The type is set before the announcement, since a kill condition learns of the enemy through
    // EnemySpawned and hooks its death there.
    HealthHandler* spawnEnemy() {
        GameObject* go = GameObject::create("Enemy");
        auto* health = go->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_HOSTILE;
        SpawnerUtils::EnemySpawned.invoke(go);
        return health;
    }

    StarConditionHandler* row = nullptr;
    Text* label = nullptr;
    hm::test::ScriptedObjective* gate = nullptr;
    // Null until realTables() has run. It hides the inherited member of the same name, which
    // paidCoins() goes on using.
    GameData* gd = nullptr;
};

TEST_F(StarConditionsTest, TheRowSubscribesInitsSetsTheValueThenDescribes) {
    RecordingStar star;
    bind(star, "12");
    EXPECT_EQ(star.successSubscribersAtInit, 1) << "subscribed before init";
    EXPECT_EQ(star.calls, (std::vector<std::string>{"init", "value 12", "description"}));
    EXPECT_EQ(label->text(), "described");
    EXPECT_TRUE(row->starIconBg->gameObject()->activeSelf());
    EXPECT_TRUE(row->starProgressFill->gameObject()->activeSelf());
    EXPECT_FALSE(row->starIcon->gameObject()->activeSelf());
    EXPECT_FALSE(row->colorDot->gameObject()->activeSelf());

    const int before = GameData::Instance()->getEarnedStars();
    // Takes effect within the call: star, fill and earned count are checked without a frame in
    // between.
    star.succeed();
    EXPECT_TRUE(row->starIcon->gameObject()->activeSelf());
    EXPECT_FALSE(row->starProgressFill->gameObject()->activeSelf());
    EXPECT_EQ(GameData::Instance()->getEarnedStars(), before + 1);
    EXPECT_TRUE(row->isSuccess());
}

TEST_F(StarConditionsTest, AFailureAtBindingDimsTheDescriptionKeepingItsColour) {
    RecordingStar star;
    star.failOnValue = true;
    bind(star, "x");
    // The label gets its text after the failure, so the dimming has to survive that. Only alpha
    // drops, from 1 to 0.3.
    EXPECT_FLOAT_EQ(label->color().a, 0.3f);
    EXPECT_FLOAT_EQ(label->color().b, 0.6f);
}

TEST_F(StarConditionsTest, AnObtainedStarShowsAtOnceWithoutFillOrBackground) {
    RecordingStar star;
    // The kind raises no success here; the obtained flag alone gives the row its earned look.
    bind(star, "", true);
    EXPECT_TRUE(row->starIcon->gameObject()->activeSelf());
    EXPECT_FALSE(row->starIconBg->gameObject()->activeSelf());
    EXPECT_FALSE(row->starProgressFill->gameObject()->activeSelf());
}

TEST_F(StarConditionsTest, AKillCountIsEarnedInTheFrameAfterTheLastKill) {
    struct Case {
        const char* value;
        int kills;
    };
    // A value of 0 and one that is no number both come down to a single kill.
    for (const Case c : {Case{"50", 50}, Case{"0", 1}, Case{"junk", 1}}) {
        SCOPED_TRACE(c.value);
        KillXEnemiesStarCondition star;
        bind(star, c.value);
        std::vector<HealthHandler*> enemies;
        for (int i = 0; i < c.kills; ++i) enemies.push_back(spawnEnemy());
        // Leaves the last enemy alive. With one kill to make, the body never runs and the frame
        // below sees no kill at all.
        for (int i = 0; i + 1 < c.kills; ++i) enemies[static_cast<std::size_t>(i)]->kill();
        stepFrames(1);
        EXPECT_FALSE(star.getIsSuccess());
        enemies.back()->kill();
        EXPECT_FALSE(star.getIsSuccess()) << "the row's frame decides";
        stepFrames(1);
        EXPECT_TRUE(star.getIsSuccess());
        EXPECT_FLOAT_EQ(fill(), 1.0f);
    }
}

TEST_F(StarConditionsTest, ASecondBindingCountsEachKillOnce) {
    KillXEnemiesStarCondition star;
    bind(star, "5");
    // Binding the same kind twice must not leave two subscriptions, or the single kill below would
    // count as 2.
    bind(star, "5");
    spawnEnemy()->kill();
    EXPECT_EQ(star.enemiesKilled(), 1);
    EXPECT_EQ(label->text(), Format::format(Localizer::text("STAR_CONDITION_KILL_X_ENEMIES"), 5));
}

TEST_F(StarConditionsTest, AKillConditionGoneBeforeTheNextSpawnIsNeverCalled) {
    {
        // The row outlives this kind, which is destroyed at the end of the block. Both the next
        // spawn and the row's next frame must get by without it.
        auto star = std::make_unique<KillXEnemiesStarCondition>();
        bind(*star, "3");
    }
    // Under the address sanitizer a call into the gone condition would stop the test here.
    HealthHandler* enemy = spawnEnemy();
    enemy->kill();
    stepFrames(1);
    EXPECT_EQ(enemy->deathCallbackCount(), 0u);
}

TEST_F(StarConditionsTest, KeepingHealthHasAGraceTimeThenFailsForGood) {
    LifeMaintainStarCondition star;
    bind(star, "0.6");
    EXPECT_NE(label->text().find("60"), std::string::npos) << label->text();
    // A share of 0.1 is far below the required 0.6, but it falls within the grace time and leaves
    // the fill at 1.
    heroHealth->setHealth(10.0f);
    stepSeconds(1.9f);
    EXPECT_FLOAT_EQ(fill(), 1.0f) << "nothing is tested in the first 2 s";
    EXPECT_FALSE(star.getIsFailure());
    // Raised at 1.9 s, before testing begins at 2 s; the step below ends at 2.2 s, with testing
    // under way.
    heroHealth->setHealth(80.0f);
    stepSeconds(0.3f);
    EXPECT_NEAR(fill(), 0.5f, 1e-4f) << "(0.8 - 0.6) / (1 - 0.6)";
    // 0.59 is just under 0.6, so a single frame is enough to fail.
    heroHealth->setHealth(59.0f);
    stepFrames(1);
    EXPECT_TRUE(star.getIsFailure());
    EXPECT_FLOAT_EQ(label->color().a, 0.3f);
    // Full health and a finished mission do not take the failure back.
    heroHealth->setHealth(100.0f);
    finishMission();
    stepFrames(1);
    EXPECT_FALSE(star.getIsSuccess()) << "failed for good";
}

TEST_F(StarConditionsTest, KeepingHealthIsEarnedWhenTheMissionEnds) {
    LifeMaintainStarCondition star;
    bind(star, "0.5");
    // Past the 2 s of grace at full health, yet the star waits for the mission to end.
    stepSeconds(3.0f);
    EXPECT_FALSE(star.getIsSuccess());
    finishMission();
    stepFrames(1);
    EXPECT_TRUE(star.getIsSuccess());
}

TEST_F(StarConditionsTest, ATimeLimitEarnsJustBeforeItAndRunsItsFillDown) {
    FinishMissionStarCondition star;
    bind(star, "90");
    EXPECT_TRUE(star.hasTimer());
    stepSeconds(45.0f);
    // Half the limit is left: 1 - 45 / 90 = 0.5.
    EXPECT_NEAR(fill(), 0.5f, 0.01f);
    stepSeconds(44.0f);
    EXPECT_FALSE(star.getIsFailure());
    // 45 + 44 = 89 s have passed, under the limit of 90. The frame this call steps is covered by
    // the tolerance on the elapsed time.
    finishMission();
    EXPECT_TRUE(star.getIsSuccess());
    EXPECT_NEAR(star.GetTimeElapsed(), 89.0f, 0.05f);
}

TEST_F(StarConditionsTest, ATimeLimitHasFailedWhenItIsReached) {
    FinishMissionStarCondition star;
    bind(star, "90");
    stepSeconds(90.0f);
    // One frame more, so that rounding in the summed frame times cannot leave the total just short
    // of 90.
    stepFrames(1);
    EXPECT_TRUE(star.getIsFailure());
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    finishMission();
    stepFrames(1);
    EXPECT_FALSE(star.getIsSuccess());
}

TEST_F(StarConditionsTest, PausedTimeDoesNotCountAgainstALimit) {
    FinishMissionStarCondition star;
    bind(star, "10");
    Time::setTimeScale(0.0f);
    // Three times the limit, none of which counts while the time scale is 0.
    stepSeconds(30.0f);
    // The scale is global, so it goes back to 1 before the checks.
    Time::setTimeScale(1.0f);
    EXPECT_FALSE(star.getIsFailure());
    EXPECT_NEAR(star.GetTimeElapsed(), 0.0f, 1e-4f);
}

TEST_F(StarConditionsTest, WithoutALimitTheDescriptionSaysFinish) {
    FinishMissionStarCondition star;
    // A negative limit means no limit, and the description changes with it. Binding the same kind
    // again with 90 brings the timer back, shown as 01:30.
    bind(star, "-4");
    EXPECT_FALSE(star.hasTimer());
    EXPECT_EQ(label->text(), Localizer::text("SC_FINISH_MISSION"));
    bind(star, "90");
    EXPECT_EQ(label->text(), Format::format(Localizer::text("SC_FINISH_MISSION_TIME"), "01:30"));
}

TEST_F(StarConditionsTest, AnyDamageFailsAvoidingHitsEvenWhenHealed) {
    AvoidGettingHitStarCondition star;
    bind(star, "");
    stepFrames(2);
    EXPECT_FALSE(star.getIsFailure());
    heroHealth->getHit(Vector3(), 10.0f, DamageType::TYPE_DEFAULT, nullptr);
    // Both hits land between two frames and add up to 0, so the failure has to come from the hit
    // itself and not from the health left at the next frame.
    heroHealth->getHit(Vector3(), -10.0f, DamageType::TYPE_DEFAULT, nullptr);
    stepFrames(1);
    EXPECT_TRUE(star.getIsFailure());
    finishMission();
    stepFrames(1);
    EXPECT_FALSE(star.getIsSuccess());
}

TEST_F(StarConditionsTest, KillsWithAWeaponNeedThatWeaponSelectedAtItsLevel) {
    ASSERT_NO_FATAL_FAILURE(realTables());
    gd->setSelectedCharacterId(CharacterIds::CHARACTER_ASSAULT_RIFLE);
    // Levels are stored from 0 and written in values from 1, so a stored 2 meets the 3 asked for
    // below.
    gd->increaseSkillLevel("CHARACTER_SHOTGUN", 2);
    KillsWithWeaponStarCondition star;
    bind(star, "character_shotgun 3 10");
    EXPECT_TRUE(star.getIsFailure()) << "another weapon is selected";

    gd->setSelectedCharacterId(CharacterIds::CHARACTER_SHOTGUN);
    // A new kind, since the first has already failed. Its value reads as skill id, level and
    // number of kills.
    KillsWithWeaponStarCondition second;
    bind(second, "CHARACTER_SHOTGUN 3 10");
    ASSERT_FALSE(second.getIsFailure()) << "stored level 2 is level 3";
    // The callback is invoked directly, with no enemies needed. Nine of ten kills give a fill of
    // 0.9, and the tenth succeeds within the call, without a frame.
    for (int i = 0; i < 9; ++i) level->AIKillCallback.invoke();
    EXPECT_FALSE(second.getIsSuccess());
    EXPECT_NEAR(fill(), 0.9f, 1e-4f);
    level->AIKillCallback.invoke();
    EXPECT_TRUE(second.getIsSuccess());
    level->AIKillCallback.invoke();
    EXPECT_EQ(second.kills(), 10) << "no counting after success";
}

TEST_F(StarConditionsTest, MalformedWeaponKillValuesFail) {
    ASSERT_NO_FATAL_FAILURE(realTables());
    // The named weapon is the selected one, so the failures come from the values: a missing
    // number, an unknown skill, a level that is no number and a count that is no number.
    gd->setSelectedCharacterId(CharacterIds::CHARACTER_SHOTGUN);
    for (const char* value : {"CHARACTER_SHOTGUN 1", "NO_SUCH_SKILL 1 5", "CHARACTER_SHOTGUN x 5", "CHARACTER_SHOTGUN 1 y"}) {
        SCOPED_TRACE(value);
        KillsWithWeaponStarCondition star;
        bind(star, value);
        EXPECT_TRUE(star.getIsFailure());
    }
    KillsWithWeaponStarCondition zero;
    bind(zero, "CHARACTER_SHOTGUN 1 0");
    EXPECT_EQ(zero.minimumKills, 1) << "0 kills means 1";
}

TEST_F(StarConditionsTest, GearMustBeEquippedAtItsLevel) {
    ASSERT_NO_FATAL_FAILURE(realTables());
    gd->AddBoughtSkillId("GRENADE");
    // Stored level 1 is level 2 in a value, so the level is met and only the equipping is missing.
    gd->increaseSkillLevel("GRENADE", 1);
    FinishMissionWithGearStarCondition star;
    bind(star, "GRENADE 2");
    EXPECT_TRUE(star.getIsFailure()) << "owned at the level but not equipped";

    gd->setActiveSkill(0, EquipmentIds::GRENADE);
    FinishMissionWithGearStarCondition equipped;
    // The leading space and the lower case are accepted.
    bind(equipped, " grenade 2");
    EXPECT_FALSE(equipped.getIsFailure());
    EXPECT_NE(label->text().find("2"), std::string::npos);
    finishMission();
    stepFrames(1);
    EXPECT_TRUE(equipped.getIsSuccess());

    FinishMissionWithGearStarCondition tooHigh;
    // Still equipped, but at level 2, which is one short.
    bind(tooHigh, "GRENADE 3");
    EXPECT_TRUE(tooHigh.getIsFailure());
}

TEST_F(StarConditionsTest, AGearValueNamingNoSkillFailsWithNoDescription) {
    ASSERT_NO_FATAL_FAILURE(realTables());
    FinishMissionWithGearStarCondition star;
    bind(star, "NOT_A_SKILL 1");
    EXPECT_TRUE(star.getIsFailure());
    // Without a skill there is nothing to name, so the row's label ends up empty.
    EXPECT_EQ(label->text(), "");
}

TEST_F(StarConditionsTest, AWeaponValueNamingNoSkillKeepsTheCurrentWeapon) {
    ASSERT_NO_FATAL_FAILURE(realTables());
    gd->setSelectedCharacterId(CharacterIds::CHARACTER_SHOTGUN);
    FinishMissionWithWeaponStarCondition star;
    // Set before binding, because a value that names no skill leaves this id as it is, and it is
    // then compared with the selected weapon.
    star.requiredWeaponId = WeaponIds::SHOTGUN;
    bind(star, "NOPE");
    EXPECT_FALSE(star.getIsFailure()) << "the selected weapon equals the kind's current one";
    star.requiredWeaponId = WeaponIds::FLAMETHROWER;
    FinishMissionWithWeaponStarCondition other;
    other.requiredWeaponId = WeaponIds::FLAMETHROWER;
    // The same unknown name with another id kept: flamethrower against the selected shotgun, so
    // this one fails.
    bind(other, "NOPE");
    EXPECT_TRUE(other.getIsFailure());
    FinishMissionWithWeaponStarCondition named;
    bind(named, "CHARACTER_SHOTGUN");
    EXPECT_FALSE(named.getIsFailure());
    // A value without a level asks for level 1.
    EXPECT_EQ(named.requiredWeaponLevel, 1);
}

TEST_F(StarConditionsTest, ShippedKindAssetsLoadAsTheirOwnClasses) {
    content::registerTemplates();
    struct Case {
        const char* path;
        // The lambdas in the table capture nothing, so they convert to plain function pointers.
        bool (*is)(StarConditionScript*);
    };
    const Case cases[] = {
        {"Config/StarConditions/KillXEnemies", [](StarConditionScript* s) { return dynamic_cast<KillXEnemiesStarCondition*>(s) != nullptr; }},
        {"Config/StarConditions/KillsWithWeapon", [](StarConditionScript* s) { return dynamic_cast<KillsWithWeaponStarCondition*>(s) != nullptr; }},
        {"Config/StarConditions/LifeMaintain", [](StarConditionScript* s) { return dynamic_cast<LifeMaintainStarCondition*>(s) != nullptr; }},
        {"Config/StarConditions/AvoidGettingHit", [](StarConditionScript* s) { return dynamic_cast<AvoidGettingHitStarCondition*>(s) != nullptr; }},
        {"Config/StarConditions/FinishMission", [](StarConditionScript* s) { return dynamic_cast<FinishMissionStarCondition*>(s) != nullptr; }},
        {"Config/StarConditions/FinishMissionWithGear", [](StarConditionScript* s) { return dynamic_cast<FinishMissionWithGearStarCondition*>(s) != nullptr; }},
        {"Config/StarConditions/FinishMissionWithWeapon", [](StarConditionScript* s) { return dynamic_cast<FinishMissionWithWeaponStarCondition*>(s) != nullptr; }},
    };
    std::set<std::string> ids;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Loaded through the base type, so the cast in the table shows which class the asset
        // really is.
        StarConditionScript* s = Resources::load<StarConditionScript>(c.path);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(c.is(s));
        EXPECT_FALSE(s->SWRVE_ID.empty());
        ids.insert(s->SWRVE_ID);
    }
    // A set drops duplicates, so 7 ids from 7 assets means that none is shared.
    EXPECT_EQ(ids.size(), 7u) << "the remote pool finds each kind by a unique id";
    auto* kills = dynamic_cast<KillXEnemiesStarCondition*>(Resources::load<StarConditionScript>("Config/StarConditions/KillXEnemies"));
    ASSERT_NE(kills, nullptr);
    // The count the asset itself carries, read with no value bound to it.
    EXPECT_EQ(kills->EnemiesToKill, 20);
}

} // namespace

} // namespace hm::game::test
