// The menu's top bar: following the profile, the experience that flies in as tokens, the upgrade
// preview and the sign-in hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/backend/QUORManager.h"
#include "game/core/GameData.h"
#include "game/menus/topbar/TopBarHandler.h"
#include "game/menus/topbar/XpToTopbarTransportHandler.h"
#include "game/progression/ResourceFlyToTargetInMenuHandler.h"
#include "game/services/FBManager.h"
#include "platform/dialog/NativeDialog.h"
#include "platform/social/SocialNetworkSDK.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

// Sets up the bar together with the transport that flies experience to it. The tests change the
// profile through GameData, step frames and then read the widgets, since the bar picks up changes
// in its frame update and not inside the setter.
class TopBar : public test::SoundServiceFixture {
protected:
    void SetUp() override {
        SoundServiceFixture::SetUp();
        gd = GameData::Instance();
        ASSERT_NE(gd, nullptr);
    }
    void TearDown() override {
        // Sign-in state is held in statics that outlive the scene. A user still signed in from one
        // test would hide the sign-in hint in the next.
        platform::SocialNetworkSDK::resetForTests();
        FBManager::resetProcessState();
        SoundServiceFixture::TearDown();
    }

    // The bar as the menu builds it, with the experience transport on the same object.
    void build() {
        GameObject* root = GameObject::create("TopBar");
        RectTransform::require(root);
        // Inactive while the widgets are assigned, so that neither component starts with null
        // fields; the activation at the end and one frame run both start-ups.
        root->setActive(false);
        auto text = [&](const char* name) {
            return RectTransform::create(name, root->transform())->gameObject()->addComponent<Text>();
        };
        auto image = [&](const char* name) {
            return RectTransform::create(name, root->transform())->gameObject()->addComponent<Image>();
        };
        bar = root->addComponent<TopBarHandler>();
        bar->levelText = text("Level");
        bar->xpText = text("Xp");
        bar->playerNameText = text("Name");
        bar->levelProgressFill = image("Fill");
        bar->levelUpgradeFill = image("UpgradeFill");
        bar->levelProgressFillFlasher = image("FillFlasher");
        bar->levelUpgradeFillFlasher = image("UpgradeFlasher");
        bar->selectedCharacterIcon = image("Character");
        Image* hint = image("Hint");
        // The hint carries its label on a child object, where the bar has to find it in order to
        // fill it in.
        RectTransform::create("Text", hint->transform())->gameObject()->addComponent<Text>();
        bar->loginToFacebookHint = hint;

        GameObject* token = GameObject::create("Token");
        token->setActive(false);
        token->addComponent<ResourceFlyToTargetInMenuHandler>();
        transport = root->addComponent<XpToTopbarTransportHandler>();
        transport->tokenTemplate = token;
        Transform* source = GameObject::create("Source")->transform();
        source->setPosition(Vector3(300, -200, 0));
        transport->XpTransportSourcePosition = source;
        // The tokens fly to the fill image, so the source needs a different position for there to
        // be any flight at all.
        transport->XpTransportTargetPosition = bar->levelProgressFill->transform();
        root->setActive(true);
        stepFrames(1);
    }
    std::string level() const { return bar->levelText->text(); }
    float fill() const { return bar->levelProgressFill->fillAmount(); }
    // The cost of the level after the current one, worked out anew on each call. It changes once
    // the player levels up, so a test that needs the old cost has to read it before adding the
    // experience.
    int levelCost() const { return gd->GetExperienceToLevel(gd->getPlayerLevel() + 1, true, -1); }

    GameData* gd = nullptr;
    TopBarHandler* bar = nullptr;
    XpToTopbarTransportHandler* transport = nullptr;
};

TEST_F(TopBar, ProfileChangesShowInTheNextFrameWithoutTokens) {
    build();
    EXPECT_EQ(level(), std::to_string(gd->getPlayerLevel()));
    gd->setPlayerName("Rook");
    gd->addXp(100);
    stepFrames(1);
    EXPECT_EQ(bar->playerNameText->text(), "Rook");
    EXPECT_EQ(bar->xpText->text(), std::to_string(gd->GetExperience()));
    EXPECT_FLOAT_EQ(fill(), 100.0f / static_cast<float>(levelCost()));
    const int before = gd->getPlayerLevel();
    // The 100 points already held stay on top of a full level's cost, so the level is certain to
    // rise. The rest shown by the bar is compared with the profile's own rest and not with a fixed
    // number.
    gd->addXp(levelCost());
    stepFrames(1);
    ASSERT_EQ(gd->getPlayerLevel(), before + 1);
    EXPECT_EQ(level(), std::to_string(before + 1));
    EXPECT_EQ(bar->shownXpRest(), gd->getPlayerXp());
    EXPECT_FALSE(bar->delayedAmount);
}

TEST_F(TopBar, AnnouncedExperienceWaitsForItsTokensAndAdvancesByEachShare) {
    build();
    gd->addXp(50);
    stepFrames(1);
    const int startXp = gd->getPlayerXp();
    const int startLevel = gd->getPlayerLevel();
    const float startFill = fill();
    // The announcement has to come before addXp. It tells the bar to hold its old values; with the
    // order reversed, the new total could be shown before the first token left.
    transport->AnimateXp(100, startLevel, startXp);
    gd->addXp(100);
    stepSeconds(1.0f);
    EXPECT_EQ(bar->shownXpRest(), startXp) << "the bar holds the old values while tokens fly";
    EXPECT_FLOAT_EQ(fill(), startFill) << "the fill too, not only the numbers";
    EXPECT_EQ(level(), std::to_string(startLevel));
    // The first token lands 1.51 s after it left; the next ones follow 0.1 s apart.
    stepSeconds(0.56f);
    // At 1.56 s the first token has landed, at 1.51 s, and the second is due at 1.61 s. One tenth
    // of the 100 points is therefore drawn, and the fill must move by the same share as the
    // number.
    EXPECT_EQ(bar->shownXpRest(), startXp + 10) << "one share of ten drawn";
    EXPECT_FLOAT_EQ(fill(), static_cast<float>(startXp + 10) / static_cast<float>(levelCost()));
    EXPECT_TRUE(bar->delayedAmount);
    // The tenth token lands at 1.51 + 9 * 0.1 = 2.41 s, so at 2.56 s the whole amount is in.
    // Having caught up, the bar drops the delay, and the 7 points added next show without any
    // token.
    stepSeconds(1.0f);
    EXPECT_EQ(bar->shownXpRest(), gd->getPlayerXp());
    EXPECT_FALSE(bar->delayedAmount) << "matched the profile: following it directly again";
    gd->addXp(7);
    stepFrames(1);
    EXPECT_EQ(bar->shownXpRest(), gd->getPlayerXp());
}

TEST_F(TopBar, TokensThatCrossALevelLeaveTheBarOnTheNewLevel) {
    build();
    const int startLevel = gd->getPlayerLevel();
    // Read before addXp, while the cost is still that of the starting level. A profile that begins
    // the level with no experience then ends 40 points into the next one.
    const int amount = levelCost() + 40;
    transport->AnimateXp(amount, startLevel, gd->getPlayerXp());
    gd->addXp(amount);
    stepSeconds(3.0f);
    EXPECT_EQ(level(), std::to_string(startLevel + 1));
    EXPECT_EQ(bar->shownXpRest(), 40);
    EXPECT_FALSE(bar->delayedAmount);
}

TEST_F(TopBar, AnUpgradeThatCrossesALevelPulsesTheNextLevelUntilThePanelCloses) {
    build();
    const int startLevel = gd->getPlayerLevel();
    gd->addXp(200);
    stepFrames(1);
    const float before = fill();
    // A preview that leaves the profile alone. The 200 points held plus a full level's cost pass
    // the border, so the bar shows the next level. Its normal fill is empty there, because the
    // experience really owned belongs to the level below.
    gd->setTopBarUpgradedXp(levelCost());
    stepFrames(1);
    EXPECT_TRUE(bar->ShowUpgradeFill);
    EXPECT_EQ(bar->upgradedXpValue(), levelCost());
    EXPECT_EQ(level(), std::to_string(startLevel + 1)) << "the bar shows the level the upgrade reaches";
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_TRUE(bar->levelUpgradeFill->gameObject()->activeSelf());
    EXPECT_TRUE(bar->isLevelPulsing());
    stepSeconds(0.5f);
    // Half a second into a pulse the scale lies about midway between 1.5 and 1, near 1.25. The
    // bounds leave room for the frame step and for the shape of the curve.
    const float scale = bar->levelText->transform()->localScale().x;
    EXPECT_GT(scale, 1.1f);
    EXPECT_LT(scale, 1.4f) << "from 1.5 back toward 1 over a second";
    stepSeconds(1.0f);
    // This is 1.5 s in, halfway through the second pulse. A pulse that ran just once would have
    // settled at 1 by now.
    EXPECT_GT(bar->levelText->transform()->localScale().x, 1.0f) << "and again, each second";

    // Closing takes both calls: the amount goes back to zero and the bar is told that the upgrade
    // panel has closed. The pulse is cut off midway, so the label's scale has to be put back to
    // exactly 1, and the level and fill return to those of the untouched profile.
    gd->setTopBarUpgradedXp(0);
    gd->setTopBarAfterClosedUpgrade();
    stepFrames(1);
    EXPECT_FALSE(bar->isLevelPulsing());
    EXPECT_EQ(level(), std::to_string(startLevel));
    EXPECT_FLOAT_EQ(fill(), before);
    EXPECT_FLOAT_EQ(bar->levelText->transform()->localScale().x, 1);
    EXPECT_FALSE(bar->levelUpgradeFill->gameObject()->activeSelf());
    EXPECT_FALSE(bar->levelUpgradeFillFlasher->gameObject()->activeSelf());
}

TEST_F(TopBar, AnUpgradeWithinTheLevelPreviewsItsFillWithoutPulsing) {
    build();
    gd->setTopBarUpgradedXp(levelCost() / 2);
    stepFrames(1);
    EXPECT_FALSE(bar->isLevelPulsing());
    // The tolerance covers the integer division: with an odd cost such as 101, half is 50 and the
    // fill is 50 / 101 = 0.495.
    EXPECT_NEAR(bar->levelUpgradeFill->fillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(level(), std::to_string(gd->getPlayerLevel()));
}

// One row of the hint table: the conditions to set up and whether the hint must then be visible.
// The sync value matters only together with backEnd, because the flag sits on the manager that
// backEnd creates.
struct HintCase {
    const char* what;
    int highestCompleted;
    bool backEnd;
    bool sync;
    bool optionsVisited;
    bool shown;
};

TEST_F(TopBar, TheSignInHintWaitsForLevelFourAndGoesForGood) {
    // The first row meets all conditions and each later row breaks a single one, so a failing row
    // names the condition at fault. The level rows put the border between a highest completed
    // index of 3 and 4.
    const std::vector<HintCase> cases = {
        {"all met", 4, true, true, false, true},
        {"level index 3 only", 3, true, true, false, false},
        {"no back end", 4, false, true, false, false},
        {"sync features off", 4, true, false, false, false},
        // Last: the visit is remembered for the session.
        {"options visited", 4, true, true, true, false},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.what);
        gd->getPlayerData()->highestCompletedLevelIndex = c.highestCompleted;
        GameObject* backEnd = nullptr;
        if (c.backEnd) {
            // Created before the bar, so that the manager is already there when the bar starts and
            // decides about the hint.
            backEnd = GameObject::create("QUORManager");
            backEnd->addComponent<QUORManager>()->IsProfileSyncFeaturesEnabled = c.sync;
        }
        if (c.optionsVisited) gd->SetOptionsPanelVisited();
        build();
        EXPECT_EQ(bar->loginToFacebookHint->gameObject()->activeSelf(), c.shown);
        // The label is filled even when the hint is hidden, which is why the search has to include
        // inactive children.
        EXPECT_FALSE(bar->loginToFacebookHint->gameObject()->getComponentInChildren<Text>(true)->text().empty());
        // Destroyed at once and not at the end of a frame, so the next row does not start with
        // this row's bar or manager still in the scene. The "no back end" row depends on it.
        destroyImmediate(bar->gameObject());
        if (backEnd) destroyImmediate(backEnd);
    }
}

TEST_F(TopBar, ASignInHidesTheHintInTheNextFrame) {
    // Same conditions as the first row of the hint table, so the hint is visible beforehand and
    // its disappearance can only come from the sign-in.
    gd->getPlayerData()->highestCompletedLevelIndex = 4;
    GameObject::create("QUORManager")->addComponent<QUORManager>()->IsProfileSyncFeaturesEnabled = true;
    platform::NativeDialog::setMode(platform::NativeDialog::Mode::Recorded);
    platform::NativeDialog::resetForTests();
    platform::SocialNetworkSDK::setAccount("fb-7", "token-7");
    platform::SocialNetworkSDK::init(nullptr, nullptr);
    // The network's start-up takes kInitDelay; the extra 0.1 s makes sure it has finished before
    // the login is requested.
    stepSeconds(platform::SocialNetworkSDK::kInitDelay + 0.1f);
    build();
    ASSERT_TRUE(bar->loginToFacebookHint->gameObject()->activeSelf());
    platform::NativeDialog::recordAnswer(0);
    platform::SocialNetworkSDK::logInWithReadPermissions({"public_profile"}, nullptr);
    // No frame is stepped between the request and this check, so the login is complete at once,
    // and the single frame after it belongs to the bar alone.
    ASSERT_TRUE(FBManager::IsLoggedIn());
    stepFrames(1);
    EXPECT_FALSE(bar->loginToFacebookHint->gameObject()->activeSelf());
}

} // namespace
} // namespace hm::game
