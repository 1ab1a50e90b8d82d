#pragma once

// The real main menu on a headless engine, with the process services it meets in the game: the
// profile hub, analytics, the back-end manager, the back-key stack and the transition manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/navigation/MenuNavigationBar.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/menus/navigation/NavigationButton.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/services/Deeplink.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "platform/crash/CrashReporter.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::test_menu {

class MainMenuStage : public test::EngineFixture {
public:
    // Every tutorial of the menu done: the chain goes straight to the popup queue.
    static void allTutorialsDone(PlayerData& p) {
        p.tutorialFirstGameplayCompleted = p.tutorialMedkitGameplayCompleted = p.tutorialAbilityUpgradeCompleted =
            p.tutorialGearUpgradeCompleted = p.tutorialDailyRewardsCompleted = p.tutorialMinefieldEquipCompleted =
                p.tutorialLiveEventsCompleted = p.tutorialChestOpeningCompleted = p.tutorialRankAchievedCompleted = true;
    }

protected:
    float frameTime() const override { return 0.02f; }

    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        Deeplink::resetProcessStateForTests();
        platform::CrashReporter::resetForTests();
        platform::AnalyticsSDK::setDefaultRemoteDelay(0);
    }

    // Builds the menu; `prepare` changes the profile before the menu starts.
    void build(const std::function<void(PlayerData&)>& prepare = allTutorialsDone, const std::string& remote = {}) {
        if (!remote.empty())
            Files::writeText(Application::persistentDataPath() + "/" + platform::AnalyticsSDK::kOverlayFileName, remote);
        // Under the menu's own name: some of it acts only in the main menu.
        SceneManager::registerScene(content::kMainMenuScene, [](Scene) {
            test::flow::coreServices();
            GameObject::create("QUORManager")->addComponent<QUORManager>();
            GameObject::create("AndroidBackButtonManager")->addComponent<AndroidBackButtonManager>();
            GameObject::create("TransitionManager")->addComponent<TransitionManager>();
            content::buildMainMenuScene();
        });
        SceneManager::loadScene(content::kMainMenuScene);
        // The loading screen waits for the remote values before the menu; so does the stage.
        platform::AnalyticsSDK::instance()->reloadRemoteResources();
        GameData* gd = GameData::Instance();
        gd->SetGDPRAnalyticsAndSupport(true);  // so that analytics events go out
        if (prepare) prepare(*gd->getPlayerData());
        if (beforeStart) beforeStart();
        stepFrames(2);
        menu = MenuStateManager::Instance();
        ASSERT_NE(menu, nullptr);
        panels = menu->panelsManager();
        bar = menu->navigationBar.get();
        dialog = menu->PopupScreen.get();
    }

    // A connection service on the back-end manager, as a connected client has.
    DefaultConnectionService& connection() {
        QUORManager* manager = QUORManager::Instance();
        if (!manager->ConnectionService) manager->ConnectionService = std::make_shared<DefaultConnectionService>();
        return *manager->ConnectionService;
    }

    MenuPanel* panel(const std::string& name) const {
        for (const Ref<MenuPanel>& p : panels->MenuPanels)
            if (p && p->gameObject()->name() == name) return p.get();
        return nullptr;
    }
    NavigationButton* navButton(const std::string& name) const {
        for (const Ref<NavigationButton>& b : bar->NavigationButtons)
            if (b && b->gameObject()->name() == name) return b.get();
        return nullptr;
    }
    // A tap on a navigation button, and the wait for its delayed click.
    void tapNav(const std::string& name) {
        NavigationButton* b = navButton(name);
        ASSERT_NE(b, nullptr) << name;
        b->getComponent<DelayedButton>()->click();
        stepSeconds(0.05f);
    }
    std::string shownPanels() const {
        std::string names;
        for (const Ref<MenuPanel>& p : panels->MenuPanels)
            if (p && p->gameObject()->activeSelf()) names += (names.empty() ? "" : ",") + p->gameObject()->name();
        return names;
    }
    void backKey() {
        ScriptedInput::keyPress(KeyCode::Escape);
        stepFrames(2);
    }
    static int eventCount(const std::string& name) {
        auto events = test::flow::analyticsEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    static float alpha(const NavigationButton* b) { return b->ColoredIconImage->color().a; }

    std::function<void()> beforeStart;
    MenuStateManager* menu = nullptr;
    MenuPanelsManager* panels = nullptr;
    MenuNavigationBar* bar = nullptr;
    PopupHandler* dialog = nullptr;
};

} // namespace hm::game::test_menu
