// The main menu's panels and navigation bar, the locked live-events button and its help bubble.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/menus/navigation/LiveEventsNavigationButtonHandler.h"
#include "game/menus/widgets/HelpBoxHandler.h"
#include "tests/game/menus/MainMenuStage.h"

namespace hm::game {
namespace {

using test_menu::MainMenuStage;

// Taps the menu's navigation buttons and checks that everything a switch touches agrees: the one
// shown panel, the bar's lit button and ribbon, and the crash reporter's panel key and breadcrumb.
// A test calls build() first, because that is where `bar`, `panels` and `menu` are filled, and
// then moves game time by hand so that animations can be sampled at known moments. The live-events
// button is a special case: below the required level it opens a help bubble and leaves the panel
// alone.
class MenuNavigation : public MainMenuStage {
protected:
    // Needs build() to have run and the bar to hold a button of this name, since the result of
    // navButton is used directly.
    LiveEventsNavigationButtonHandler* liveEventsHandler() const {
        return navButton("NavLiveEvents")->getComponent<LiveEventsNavigationButtonHandler>();
    }
    HelpBoxHandler* bubble() const { return liveEventsHandler()->LockedSectionHelpBox.get(); }
    // This is the local height, the same measure the tests read from a button's own transform.
    float ribbonY() const { return bar->Ribbon->localPosition().y; }
};

TEST_F(MenuNavigation, TheMenuStartsOnTheHomePanelWithTheHomeButtonLit) {
    build();
    EXPECT_EQ(shownPanels(), "HomePanel");
    EXPECT_EQ(panels->currentActivePanel(), menu->mainPanel.get());
    EXPECT_EQ(bar->currentActiveButton(), navButton("NavHome"));
    // build() runs just two frames of 0.02 s after the start, so this wait lets the light and the
    // ribbon come to rest before the exact comparisons.
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(alpha(navButton("NavHome")), 1.0f);
    // An unlit button is told by its coloured icon being disabled, not by an alpha of zero.
    EXPECT_FALSE(navButton("NavCampaign")->ColoredIconImage->enabled());
    EXPECT_FLOAT_EQ(ribbonY(), navButton("NavHome")->transform()->localPosition().y);
}

TEST_F(MenuNavigation, EachButtonShowsItsOwnPanelAloneAndLightsOnlyItself) {
    build();
    // NavHome comes last because the menu starts there and a first tap on it would switch nothing.
    // NavLiveEvents is left out, as this profile's level keeps it locked.
    const std::pair<const char*, const char*> cases[] = {
        {"NavCampaign", "CampaignPanel"}, {"NavCharacters", "CharactersPanel"}, {"NavGear", "GearPanel"},
        {"NavSkills", "SkillsPanel"},     {"NavShop", "ShopPanel"},             {"NavOptions", "OptionsPanel"},
        {"NavHome", "HomePanel"},
    };
    for (auto [button, panelName] : cases) {
        tapNav(button);
        stepSeconds(0.5f);
        EXPECT_EQ(shownPanels(), panelName) << button;
        EXPECT_EQ(bar->currentActiveButton(), navButton(button)) << button;
        for (const Ref<NavigationButton>& b : bar->NavigationButtons) {
            if (b.get() == navButton(button)) EXPECT_FLOAT_EQ(alpha(b.get()), 1.0f) << button;
            else EXPECT_FALSE(b->ColoredIconImage->enabled()) << b->gameObject()->name() << " after " << button;
        }
        EXPECT_NEAR(ribbonY(), navButton(button)->transform()->localPosition().y, 1e-3f) << button;
        EXPECT_EQ(platform::CrashReporter::keyValue("Active_Panel"), panelName);
        // Other services of the menu (the live-event schedule) leave breadcrumbs of their own.
        const auto lines = platform::CrashReporter::recentLogLines();
        // Searches from the newest line backwards. `rfind(text, 0) == 0` is a prefix test, so
        // lines of other services are passed over.
        auto navigation = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const std::string& l) { return l.rfind("Player navigates to ", 0) == 0; });
        ASSERT_NE(navigation, lines.rend());
        EXPECT_EQ(*navigation, std::string("Player navigates to ") + panelName);
    }
}

TEST_F(MenuNavigation, TheRibbonGlidesOverAQuarterSecondAndOvershootsOnTheWay) {
    build();
    const float from = ribbonY();
    const float to = navButton("NavShop")->transform()->localPosition().y;
    // The overshoot is measured as the lowest point reached, which works only while the shop
    // button lies below the starting one.
    ASSERT_LT(to, from);
    tapNav("NavShop");
    float lowest = from;
    // Twelve frames of 0.02 s make 0.24 s; with the 0.05 s that tapNav waited, about 0.29 s have
    // passed at the end, just over the glide's quarter second.
    for (int i = 0; i < 12; ++i) {
        stepFrames(1);
        lowest = std::min(lowest, ribbonY());
    }
    EXPECT_LT(lowest, to - 1.0f) << "an out-back ease passes the target before settling";
    EXPECT_NEAR(ribbonY(), to, 1e-3f) << "settled within 0.25 s (and a frame or two)";
}

TEST_F(MenuNavigation, ASwitchStopsThePopupQueueAndRaisesOneNotification) {
    build();
    int changes = 0;
    // Added after build(), so the panel opened at the start is not counted.
    panels->ActivePanelChanged.add([&](MenuPanel*) { ++changes; });
    menu->showPopupsIfPossible();
    stepFrames(2);
    ASSERT_TRUE(menu->isPopupsQueueRunning()) << "it waits for the store, which the test menu never has";
    tapNav("NavGear");
    EXPECT_FALSE(menu->isPopupsQueueRunning());
    EXPECT_EQ(changes, 1);
}

TEST_F(MenuNavigation, SwitchingToTheShownPanelChangesNothingButStillLeavesTheBreadcrumb) {
    build();
    int changes = 0;
    panels->ActivePanelChanged.add([&](MenuPanel*) { ++changes; });
    menu->showPopupsIfPossible();
    stepFrames(1);
    // Empties the log of what the start wrote. No frame runs between here and the checks, so the
    // single line left must come from the direct call below.
    platform::CrashReporter::resetForTests();
    panels->ChangeActivePanel(panel("HomePanel"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(menu->isPopupsQueueRunning());
    EXPECT_EQ(shownPanels(), "HomePanel");
    EXPECT_EQ(platform::CrashReporter::keyValue("Active_Panel"), "HomePanel");
    ASSERT_EQ(platform::CrashReporter::recentLogLines().size(), 1u);
    EXPECT_EQ(platform::CrashReporter::recentLogLines().back(), "Player navigates to HomePanel");
}

TEST_F(MenuNavigation, TheActiveButtonAgainOnlyMakesSureTheRibbonIsShown) {
    build();
    // Hides the ribbon while NavHome stays the active button, which makes the next call a change
    // to the same button.
    bar->HideActiveButtonHighlight();
    EXPECT_FALSE(bar->Ribbon->gameObject()->activeSelf());
    bar->ChangeActiveButton(navButton("NavHome"));
    EXPECT_TRUE(bar->Ribbon->gameObject()->activeSelf());
    EXPECT_EQ(bar->currentActiveButton(), navButton("NavHome"));
}

TEST_F(MenuNavigation, BelowTheEventLevelTheButtonOpensItsBubbleForThreeSeconds) {
    build();
    EXPECT_EQ(liveEventsHandler()->minimumPlayerLevelForEvents, 7);
    EXPECT_EQ(liveEventsHandler()->RankRequirementIconTextRef->text(), "7");
    EXPECT_EQ(liveEventsHandler()->RankRequirementDescription->text(), "Reach level 7 to unlock live events");
    EXPECT_TRUE(liveEventsHandler()->lockIcon->activeSelf());

    tapNav("NavLiveEvents");
    EXPECT_EQ(shownPanels(), "HomePanel") << "the panel does not change";
    EXPECT_EQ(eventCount("menu.clickLockedEvents"), 1);
    ASSERT_TRUE(bubble()->gameObject()->activeSelf());
    const float shownAt = Time::time() - 0.05f;  // tapNav waited after the click
    // Each wait aims at a moment counted from the opening, so frame rounding does not add up. Here
    // 0.05 s have gone, and about 0.22 s remain to 0.27 s.
    stepSeconds(shownAt + 0.27f - Time::time());
    EXPECT_NEAR(bubble()->transform()->localScale().x, 1.0f, 1e-4f);
    stepSeconds(shownAt + 2.95f - Time::time());
    EXPECT_NEAR(bubble()->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(bubble()->gameObject()->activeSelf());
    // Three seconds on display and a quarter second of shrinking end at about 3.25 s, just before
    // this moment.
    stepSeconds(shownAt + 3.3f - Time::time());
    EXPECT_FALSE(bubble()->gameObject()->activeSelf());
}

TEST_F(MenuNavigation, ChangingPanelsHidesTheBubble) {
    build();
    tapNav("NavLiveEvents");
    ASSERT_TRUE(bubble()->gameObject()->activeSelf());
    tapNav("NavShop");
    EXPECT_FALSE(bubble()->gameObject()->activeSelf());
}

TEST_F(MenuNavigation, ATouchClosesTheBubbleAQuarterSecondAfterItEnds) {
    build();
    tapNav("NavLiveEvents");
    // Lets the opening finish. All the waits up to the hidden check add up to about 1.85 s, short
    // of the bubble's own three seconds, so the touch must be what closed it.
    stepSeconds(1);
    ScriptedInput::touchBegin(3, Vector2(900, 300));
    stepSeconds(0.5f);
    EXPECT_TRUE(bubble()->gameObject()->activeSelf()) << "a held touch keeps restarting the shrink";
    ScriptedInput::touchEnd(3);
    stepSeconds(0.3f);
    EXPECT_FALSE(bubble()->gameObject()->activeSelf());
    ScriptedInput::tap(Vector2(900, 300));
    stepSeconds(0.5f);
    EXPECT_FALSE(bubble()->gameObject()->activeSelf()) << "a hidden bubble ignores touches";
}

TEST_F(MenuNavigation, AtTheEventLevelTheButtonOpensTheLiveEventsPanel) {
    // A given lambda replaces the default preparation, so it has to complete the tutorials itself.
    // Level 7 is the exact boundary, which shows that the required level is enough.
    build([](PlayerData& p) {
        allTutorialsDone(p);
        p.level = 7;
    });
    EXPECT_FALSE(liveEventsHandler()->lockIcon->activeSelf());
    tapNav("NavLiveEvents");
    EXPECT_EQ(shownPanels(), "LiveEventsPanel");
    EXPECT_EQ(bar->currentActiveButton(), navButton("NavLiveEvents"));
    EXPECT_EQ(eventCount("menu.clickLockedEvents"), 0);
    EXPECT_FALSE(bubble()->gameObject()->activeSelf());
}

} // namespace
} // namespace hm::game
