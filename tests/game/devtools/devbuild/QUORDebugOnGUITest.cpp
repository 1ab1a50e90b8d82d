/*
 * Tests the developer overlay for the back end: player name and social id, profile download, log
 * buffer and the blocking of game input. The overlay is opened through the quordebug command, as a
 * developer would do it, and the tests then call its methods directly and read its status text. A
 * download does not take effect at once: it starts a four-second countdown, at whose end the
 * profile is read and either replaces the local one or is refused. One stepped frame is 0.02 s,
 * which is how the frame counts relate to that countdown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/backend/QUORManager.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "game/devtools/QUORDebugOnGUI.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class BackEndOverlay : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        createCoreServices();
        ConsoleManager::create();
        gd = GameData::Instance();
        gd->setPlayerName("Ferro");
        stepFrames(1);
    }
    void TearDown() override {
        // The logger is static and would carry its lines into the next test.
        QUORLogger::clearForTests();
        EngineFixture::TearDown();
    }

    // Runs the command and steps one frame before looking for the overlay. The check in here does
    // not stop the test, as a fatal assertion cannot be used in a function that returns a value,
    // so the result may be null.
    QUORDebugOnGUI* open() {
        ConsoleCommandManager::CallConsoleCommand("quordebug");
        stepFrames(1);
        QUORDebugOnGUI* overlay = findObjectOfType<QUORDebugOnGUI>();
        EXPECT_NE(overlay, nullptr);
        return overlay;
    }

    GameData* gd = nullptr;
};

TEST_F(BackEndOverlay, APlayerWithoutASocialIdSeesTheNameMadeIdMarkedFake) {
    // The made-up id is used only when the player has no real one, so this has to hold first.
    ASSERT_TRUE(gd->GetPlayerFaceBookID().empty());
    QUORDebugOnGUI* overlay = open();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isFacebookIDFake);
    EXPECT_EQ(overlay->FBUserID, QUORDebugOnGUI::fakeFacebookId("Ferro"));
    // The id depends on the name alone: the same name gives the same id again, and another name
    // gives another id.
    EXPECT_EQ(QUORDebugOnGUI::fakeFacebookId("Ferro"), QUORDebugOnGUI::fakeFacebookId("Ferro"));
    EXPECT_NE(QUORDebugOnGUI::fakeFacebookId("Ferro"), QUORDebugOnGUI::fakeFacebookId("Vessa"));
    EXPECT_LE(overlay->FBUserID.size(), 20u);
    EXPECT_EQ(overlay->FBUserID.find_first_not_of("0123456789"), std::string::npos);

    // playerName is the overlay's edit field. Nothing reaches GameData until changePlayerName
    // applies it, which also remakes the fake id from the new name.
    overlay->playerName = "Vessa";
    overlay->changePlayerName();
    EXPECT_EQ(gd->getPlayerName(), "Vessa");
    EXPECT_EQ(overlay->status, "Player name set to Vessa");
    EXPECT_EQ(overlay->FBUserID, QUORDebugOnGUI::fakeFacebookId("Vessa"));
}

TEST_F(BackEndOverlay, AMadeUpOrTypedIdIsNeverSentToTheLoginService) {
    QUORDebugOnGUI* overlay = open();
    EXPECT_FALSE(overlay->checkInWithFacebook(true));
    // Clearing the fake flag by hand is not enough: the id was still typed, so the check-in is
    // refused as before.
    overlay->FBUserID = "1234567890";
    overlay->isFacebookIDFake = false;
    EXPECT_FALSE(overlay->checkInWithFacebook(false)) << "a typed id carries no social login";
    EXPECT_EQ(overlay->status, "Checkin needs the real FB login: log in to real FB first");
}

TEST_F(BackEndOverlay, ADownloadedProfileReportsItsSizeAndResetsIntoTheMenuFourSecondsLater) {
    // A real profile text under another name, padded to nothing: the size is the text's own.
    gd->setPlayerName("Downloaded");
    gd->savePlayerData();
    stepFrames(1);
    // The text is taken while the player is called "Downloaded", and the name is then changed to
    // "Local". The name alone therefore tells which of the two profiles is in force.
    const std::string remote = gd->getPlayerDataAsBase64();
    gd->setPlayerName("Local");
    QUORDebugOnGUI* overlay = open();
    overlay->onProfileDownloaded(remote);
    EXPECT_TRUE(overlay->resetRunning());
    EXPECT_EQ(overlay->status, "Profile downloaded succesfully " + Format::formatNumber(remote.size() / 1024.0, "N2") +
                                   " kB\nGame reset in 4 ...");
    stepFrames(1);
    stepFrames(150);  // 3 s
    // 151 frames make 3.02 s, so the countdown is in its last second and the local profile must be
    // untouched.
    EXPECT_EQ(gd->getPlayerName(), "Local") << "nothing changes before the countdown ends";
    EXPECT_NE(overlay->status.find("\nGame reset in 1 ..."), std::string::npos) << overlay->status;
    // 211 frames in all make 4.22 s, just past the end of the countdown.
    stepFrames(60);
    EXPECT_FALSE(overlay->resetRunning());
    // Asks for the instance again instead of using gd, so the check does not depend on the old
    // object surviving the reset.
    EXPECT_EQ(GameData::Instance()->getPlayerName(), "Downloaded");
}

TEST_F(BackEndOverlay, SizesAreShownInKilobytesAndAnUnreadableDownloadKeepsTheLocalProfile) {
    QUORDebugOnGUI* overlay = open();
    // 2048 letters A are valid Base64 characters but no profile. The size is reported and the
    // countdown starts all the same, because the text is read only when the countdown ends.
    overlay->onProfileDownloaded(std::string(2048, 'A'));
    EXPECT_EQ(overlay->status, "Profile downloaded succesfully 2.00 kB\nGame reset in 4 ...");
    stepFrames(220);
    EXPECT_FALSE(overlay->resetRunning());
    EXPECT_EQ(overlay->status, "Downloaded profile could not be read; the local profile stays");
    EXPECT_EQ(gd->getPlayerName(), "Ferro");

    // An empty text is recognised at once and starts no countdown.
    overlay->onProfileDownloaded("");
    EXPECT_EQ(overlay->status, "Profile downloaded but empty");
    EXPECT_FALSE(overlay->resetRunning());
}

TEST_F(BackEndOverlay, TheLogKeepsAtMostItsCapDroppingTheOldest) {
    QUORDebugInfo info;
    info.MaxLogMessageCount = 1000;
    for (int i = 0; i < 1500; ++i) QUORLogger::Log("line " + std::to_string(i));
    QUORLogger::MoveInto(info);
    ASSERT_EQ(info.QUORLog.size(), 1000u);
    // 1500 lines against a cap of 1000 drop the first 500, numbered 0 to 499.
    EXPECT_EQ(info.QUORLog.front(), "line 500");
    EXPECT_EQ(info.QUORLog.back(), "line 1499");
    QUORLogger::Log("newest");
    QUORLogger::MoveInto(info);
    EXPECT_EQ(info.QUORLog.size(), 1000u);
    EXPECT_EQ(info.QUORLog.front(), "line 501");
    EXPECT_EQ(info.QUORLog.back(), "newest");
}

TEST_F(BackEndOverlay, TheOverlayBlocksGameInputUntilToggledOrClosed) {
    GameObject* canvas = GameObject::create("Canvas");
    auto* raycaster = canvas->addComponent<GraphicRaycaster>();
    stepFrames(1);
    QUORDebugOnGUI* overlay = open();
    EXPECT_FALSE(raycaster->enabled());
    overlay->toggleGameInteraction();
    EXPECT_TRUE(raycaster->enabled());
    overlay->toggleGameInteraction();
    EXPECT_FALSE(raycaster->enabled());
    overlay->exitOverlay();
    // The overlay is gone only after a frame, and with it the block on the raycaster.
    stepFrames(1);
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_EQ(findObjectOfType<QUORDebugOnGUI>(), nullptr);
}

} // namespace
} // namespace hm::game
