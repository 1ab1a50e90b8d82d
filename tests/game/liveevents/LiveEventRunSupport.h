#pragma once

// A live-event run in a bare scene: the profile hub with analytics (remote values a test chooses),
// a hero under a mission coordinator, a live-event mission made in code with its tournament, the
// run controller with its canvas, centre text, reward banner and end screens, and a mode that the
// test builds before it wakes.

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/LiveEventEndScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/liveevents/CenterInfoHandler.h"
#include "game/liveevents/LiveEventFailScreenController.h"
#include "game/liveevents/LiveEventMode.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventRewardsIndicator.h"
#include "game/liveevents/LiveEventSuccessScreenController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/liveevents/WaveClearedPanelHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "tests/game/core/LedgerTestSupport.h"
#include "tests/support/MissionStage.h"

namespace hm::game::test {

// A mode whose score, reward index and progress a test sets.
class ProbeMode : public LiveEventMode {
    HM_COMPONENT(ProbeMode)

public:
    std::int32_t score = 0;
    std::int32_t rewardIndex = 0;
    float progress = 0.0f;
    std::int32_t GetScore() override { return score; }
    std::string GetStartDescription() override { return "PROBE START"; }

protected:
    std::int32_t getRewardIndex() override { return rewardIndex; }
    float updateObjectiveProgress() override { return progress; }
};

class LiveEventRunFixture : public LedgerFixture {
protected:
    static constexpr int kTournamentId = 900;

    // Services with `overlay` over the remote defaults, the hero, the mission and its tournament.
    void begin(const std::string& overlay = {}, TournamentGameMode mode = TournamentGameMode::HORDE, int tileOrder = 1) {
        ASSERT_NO_FATAL_FAILURE(start(overlay));
        GameObject* levelObject = GameObject::create("LevelController");
        levelObject->setActive(false);
        level = levelObject->addComponent<LevelController>();
        hero = GameObject::create("Player");
        hero->setTag("Player");
        heroHealth = hero->addComponent<HealthHandler>();
        heroHealth->type = HealthType::TYPE_FRIENDLY;
        level->player = hero;
        tournament.tournamentId = kTournamentId;
        tournament.gameMode = mode;
        tournament.tileOrderValue = tileOrder;
        gd->setSessionLiveEvent(tournament);
        stage.play(MissionType::LiveEvent);
    }

    // The schedule service, for the league names.
    void leagues() {
        schedule = GameObject::create("LiveEventsController")->addComponent<LiveEventsController>();
        schedule->leaguesNames = {"Bronze", "Silver", "Gold", "Platinum", "Diamond"};
    }

    static Text* label(const std::string& name, Transform* parent) {
        return RectTransform::create(name, parent)->gameObject()->addComponent<Text>();
    }

    // The run controller, woken with its pieces (made before the mode, as the scene makes it).
    LiveEventModeController* controller() {
        GameObject* go = GameObject::create("LiveEventModeController");
        go->setActive(false);
        run = go->addComponent<LiveEventModeController>();
        canvas = RectTransform::create("Canvas");
        run->CanvasTransform = canvas;

        GameObject* centre = RectTransform::create("CenterInfoTemplate")->gameObject();
        centre->setActive(false);
        auto* handler = centre->addComponent<CenterInfoHandler>();
        handler->parentCanvasGroup = centre->addComponent<CanvasGroup>();
        Text* text = label("Text", centre->transform());
        handler->plainText = text;
        handler->textTransform = text->transform();
        handler->backgroundImage = RectTransform::create("Background", centre->transform())->gameObject()->addComponent<Image>();
        run->centerInfo.centerInfoHandlerTemplate = handler;

        GameObject* bannerObject = RectTransform::create("Banner", canvas)->gameObject();
        bannerObject->setActive(false);
        banner = bannerObject->addComponent<WaveClearedPanelHandler>();
        banner->PanelCanvasGroup = bannerObject->addComponent<CanvasGroup>();
        banner->Reward = RectTransform::create("Reward", bannerObject->transform())->gameObject();
        banner->RewardIcon = RectTransform::create("Icon", banner->Reward->transform())->gameObject()->addComponent<Image>();
        banner->RewardAmountTexts.emplace_back(label("Amount", banner->Reward->transform()));
        run->waveClearedPanelHandler = banner;

        GameObject* successObject = GameObject::create("Success");
        success = successObject->addComponent<LiveEventSuccessScreenController>();
        success->resultsBase = GameObject::create("SuccessBase", successObject->transform());
        success->liveEventRewardsPanel.ScoreText = label("Score", success->resultsBase->transform());
        run->liveEventSuccessScreenController = success;
        GameObject* failObject = GameObject::create("Fail");
        fail = failObject->addComponent<LiveEventFailScreenController>();
        fail->resultsBase = GameObject::create("FailBase", failObject->transform());
        run->liveEventFailScreenController = fail;

        go->setActive(true);
        return run;
    }

    // The game scene's own end screens in place of the bare ones (before the first frame, which
    // initialises them).
    void realEndScreens() {
        success = content::game_scene::buildLiveEventSuccessScreen(canvas);
        fail = content::game_scene::buildLiveEventFailScreen(canvas);
        run->liveEventSuccessScreenController = success;
        run->liveEventFailScreenController = fail;
    }

    // The mode made under the controller from a component `setup` fills before it wakes.
    template <class Mode, class Setup>
    Mode* mode(Setup setup) {
        GameObject* go = GameObject::create("Mode", run ? run->transform() : nullptr);
        go->setActive(false);
        Mode* m = go->addComponent<Mode>();
        setup(*m);
        go->setActive(true);
        stage.add(m);
        return m;
    }

    // An indicator template with `chests` chest pictures.
    GameObject* indicatorTemplate(int chests) {
        GameObject* tpl = RectTransform::create("IndicatorTemplate")->gameObject();
        tpl->setActive(false);
        auto* indicator = tpl->addComponent<LiveEventRewardsIndicator>();
        indicator->LeftSideValue = label("LeftValue", tpl->transform());
        indicator->LeftSideDescription = label("LeftDescription", tpl->transform());
        indicator->RightSideValue = label("RightValue", tpl->transform());
        indicator->RightSideDescription = label("RightDescription", tpl->transform());
        indicator->TopHeader = label("Header", tpl->transform());
        indicator->RewardProgressImage = RectTransform::create("Fill", tpl->transform())->gameObject()->addComponent<Image>();
        indicator->ChestImage = RectTransform::create("Chest", tpl->transform())->gameObject()->addComponent<Image>();
        for (int i = 0; i < chests; ++i) indicator->ChestImages.push_back(Sprite::create(Texture2D::create(4, 4), Rect(0, 0, 4, 4)));
        return tpl;
    }

    hm::test::MissionStage stage;
    Tournament tournament;
    LevelController* level = nullptr;
    GameObject* hero = nullptr;
    HealthHandler* heroHealth = nullptr;
    LiveEventsController* schedule = nullptr;
    LiveEventModeController* run = nullptr;
    RectTransform* canvas = nullptr;
    WaveClearedPanelHandler* banner = nullptr;
    LiveEventSuccessScreenController* success = nullptr;
    LiveEventFailScreenController* fail = nullptr;
};

} // namespace hm::game::test
