#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/progression/maps/ChaptersLinksUIHandler.h"
#include "game/progression/maps/ChaptersNavigationDots.h"
#include "game/progression/maps/ChaptersScrollView.h"
#include "game/progression/maps/NextPlanetToPlayHint.h"
#include "game/progression/maps/PlanetDetailsPopup.h"
#include "game/shop/ShopOffersManager.h"

namespace hm::game {

class Mission;

// The galaxy map: one chapter at a time with its planets, the helicopter on the next planet,
// the navigation dots, the planet popup and the hint for planets further on.
class GalaxyMapPanel : public Behaviour {
    HM_COMPONENT(GalaxyMapPanel)

public:
    static constexpr float checkWelcomeOfferInterval = 0.5f;

    Ref<Text> ChapterHeaderText;
    Ref<::hm::game::ChaptersScrollView> ChaptersScrollView;
    Ref<ChaptersNavigationDots> NavigationDots;
    Ref<::hm::game::PlanetDetailsPopup> PlanetDetailsPopup;
    Ref<::hm::game::NextPlanetToPlayHint> NextPlanetToPlayHint;
    Ref<ChaptersLinksUIHandler> ChaptersLinks;
    Ref<GameObject> Helicopter;
    // Shown, with the time the offer has left, only while the shop's welcome offer runs.
    Ref<GameObject> WelcomeOfferButton;
    Ref<LightweightMaskTimer> WelcomeOfferTimer;

    // Back to the chapter of the player's next planet (the home screen's play button).
    void ShowCurrentMissionChapter();
    // The planet the map treats as the player's: the last one played in this process, or the next
    // one after a first completion or when none was played, within the campaign.
    static int focusedPlanetNumber();

    int shownChapter() const;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void onChapterChanged(int chapter);
    void onChapterGoingToChange(int chapter);
    void onPlanetSelected(Mission* mission, int planetNumber);
    void onUnavailablePlanetSelected();
    void checkWelcomeOfferButton();

    ShopOffersManager* offerService();
    void updateWelcomeOfferCountdown(float remaining);

    int playerRankNumber = 0;
    // Taken when the panel is made; asked for again while the shop has not made it yet.
    Ref<ShopOffersManager> shopOfferManager;
    float checkWelcomeOfferTimer = 0;
    bool _started = false;
};

} // namespace hm::game
