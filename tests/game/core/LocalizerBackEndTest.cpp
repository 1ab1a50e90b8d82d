/*
 * Checks that the ids of looked-up texts are reported to the back end and can be read back from
 * its set. SetUp connects a client to the embedded service and waits for the check-in before it
 * creates the player data. Reports and replies travel while frames are stepped, so each flush or
 * command is followed by steps before its effect is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

// The used text ids reach the back end's key-value set "LOCKIT_IDS" through the embedded service.
class LocalizerReport : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        game::Localizer::resetForTests();
        makeClient();
        connection->Connect(13, "embedded", 1);
        // A failed check-in ends SetUp here and the test body is not run. TearDown still is, which
        // is why it allows for a missing GameData.
        ASSERT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f)) << "never checked in";
        GameObject::create("GameData")->addComponent<game::GameData>();
    }
    void TearDown() override {
        if (game::GameData* gd = game::GameData::Instance()) destroyImmediate(gd->gameObject());
        game::Localizer::resetForTests();
        BackendFixture::TearDown();
    }

    // Turns the asynchronous command into a plain call by stepping until the reply arrives. Use it
    // only when the set has members: an empty set does not call the action, so the wait would run
    // for its full five seconds and fail the test.
    std::vector<std::string> members() {
        std::vector<std::string> got;
        bool answered = false;
        game::Localizer::callRedisCommand(
            "SMEMBERS",
            [&](const std::vector<std::string>& reply) {
                got = reply;
                answered = true;
            },
            {});
        EXPECT_TRUE(stepUntil([&] { return answered; }, 5.0f)) << "SMEMBERS never answered";
        return got;
    }
};

TEST_F(LocalizerReport, UsedIdsAreAddedToTheSetOnceAndForgottenAtOnce) {
    game::Localizer* localizer = game::Localizer::Instance();
    localizer->getLocalizedText("MESSAGE_27");
    localizer->getLocalizedText("OK");
    // A repeated lookup; the id must still be reported just once.
    localizer->getLocalizedText("MESSAGE_27");
    localizer->flushUsedIds();
    EXPECT_TRUE(localizer->usedIds().empty());
    localizer->getLocalizedText("CANCEL");  // used while the report is out: goes with the next one
    stepFrames(20);

    std::vector<std::string> set = members();
    // A set has no order of its own, so the reply is sorted before it is compared. CANCEL must be
    // absent, as it was used after the flush.
    std::sort(set.begin(), set.end());
    EXPECT_EQ(set, (std::vector<std::string>{"MESSAGE_27", "OK"}));

    localizer->flushUsedIds();
    stepFrames(20);
    set = members();
    // The second report carries the id that was looked up after the first flush.
    EXPECT_NE(std::find(set.begin(), set.end(), "CANCEL"), set.end());
}

TEST_F(LocalizerReport, AReplyWithoutTextsDoesNotCallTheSuccessAction) {
    // Nothing was used: the report still goes out, and the set stays empty.
    game::Localizer::Instance()->flushUsedIds();
    stepFrames(20);
    bool called = false;
    // The flag shows whether the action ran at all. An empty reply leaves it false and must not be
    // logged as an error either.
    game::Localizer::callRedisCommand("SMEMBERS", [&](const std::vector<std::string>&) { called = true; }, {});
    stepFrames(30);
    EXPECT_FALSE(called) << "an empty set answers with no texts";
    EXPECT_FALSE(log->containsError("Localizer"));
}

} // namespace
} // namespace hm::test::backend
