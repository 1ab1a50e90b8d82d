/*
 * Ties the chapter scroll view to the rest of the galaxy map. start() moves to the chapter of the
 * focused planet, and while the panel is enabled four scroll view events drive the dots, header,
 * helicopter, links, popup and hint. Apart from that, update() runs the welcome offer button: it
 * refreshes the countdown while the button is active and asks the shop again at a fixed interval.
 */
#include "game/progression/maps/GalaxyMapPanel.h"

#include <algorithm>
#include <string>

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/SWRVE.h"

namespace hm::game {

using namespace hm::tween;

namespace {

GalaxyCampaign* campaign() {
    GameData* gd = GameData::Instance();
    return gd ? gd->getCampaign() : nullptr;
}

} // namespace

// With 40 missions, a last played mission 12 gives 12. If that run was a first completion and the
// player's current mission is now 13, it gives 13. A current mission of 41 is held to 40. The
// inner max keeps the upper limit at 1 or more, because std::clamp needs limits in order even for
// a campaign without missions.
int GalaxyMapPanel::focusedPlanetNumber() {
    GameData* gd = GameData::Instance();
    const GalaxyCampaign* c = campaign();
    if (!gd || !c) return 1;
    int p = gd->LastMissionNumberPlayedThisSession;
    if (p == -1 || gd->CompletedCurrentLevelFirstTime) p = c->GetPlayerCurrentMissionNumber();
    return std::clamp(p, 1, std::max(1, c->GetTotalDefinedMissions()));
}

void GalaxyMapPanel::awake() {
    shopOfferManager = ShopOffersManager::Instance();
    if (NavigationDots)
        if (const GalaxyCampaign* c = campaign()) NavigationDots->Initialize(c->GetDefinedChaptersAmount());
    checkWelcomeOfferButton();
}

void GalaxyMapPanel::start() {
    _started = true;
    ShowCurrentMissionChapter();
}

void GalaxyMapPanel::ShowCurrentMissionChapter() {
    const GalaxyCampaign* c = campaign();
    if (!c || !ChaptersScrollView) return;
    const int p = focusedPlanetNumber();
    if (ChaptersLinks) {
        // The links take the map's offset and size before the chapter is set, because
        // onChapterChanged() positions them by chapter.
        ChaptersLinks->SetMapElementsOffset(ChaptersScrollView->GetMapElementsOffset());
        ChaptersLinks->SetMapSize(ChaptersScrollView->GetMapSize());
    }
    const int chapter = c->GetMissionChapterNumber(p);
    ChaptersScrollView->ForceSetCurrentChapter(chapter);
    if (NavigationDots) NavigationDots->SetChapter(chapter);
}

int GalaxyMapPanel::shownChapter() const { return ChaptersScrollView ? ChaptersScrollView->getCurrentChapter() : 0; }

void GalaxyMapPanel::onEnable() {
    if (ChaptersScrollView) {
        ChaptersScrollView->ChapterChanged.add(this, &GalaxyMapPanel::onChapterChanged);
        ChaptersScrollView->ChapterGoingToChange.add(this, &GalaxyMapPanel::onChapterGoingToChange);
        ChaptersScrollView->PlanetSelected.add(this, &GalaxyMapPanel::onPlanetSelected);
        ChaptersScrollView->UnavailablePlanetSelected.add(this, &GalaxyMapPanel::onUnavailablePlanetSelected);
    }
    GameData* gd = GameData::Instance();
    // Zero stands for no rank known. The first enable therefore only stores the rank, while a
    // later change, say from 4 to 5, redraws the chapters.
    const int rank = gd ? gd->getPlayerProgressionClaimedLevelNumber() : 0;
    // A rank claimed while the player was elsewhere may open a chapter: draw the locks again.
    if (playerRankNumber != 0 && playerRankNumber != rank && ChaptersScrollView) ChaptersScrollView->RefreshChapters();
    playerRankNumber = rank;
    SWRVE::SendEvent("menu.enterGalaxyMap");
    SWRVE::SendUserAttributes(false);
    checkWelcomeOfferButton();
}

// Mirrors the four subscriptions of onEnable(). A handler left out here would be added again at
// the next enable.
void GalaxyMapPanel::onDisable() {
    if (!ChaptersScrollView) return;
    ChaptersScrollView->ChapterChanged.remove(this, &GalaxyMapPanel::onChapterChanged);
    ChaptersScrollView->ChapterGoingToChange.remove(this, &GalaxyMapPanel::onChapterGoingToChange);
    ChaptersScrollView->PlanetSelected.remove(this, &GalaxyMapPanel::onPlanetSelected);
    ChaptersScrollView->UnavailablePlanetSelected.remove(this, &GalaxyMapPanel::onUnavailablePlanetSelected);
}

void GalaxyMapPanel::update() {
    if (WelcomeOfferButton && WelcomeOfferButton->activeSelf()) {
        ShopOffersManager* offers = offerService();
        // A negative remaining time is raised to 0 before the conversion to float.
        const float remaining =
            offers ? static_cast<float>(std::max<std::int64_t>(0, offers->GetSpecialOfferRemainingTime())) : 0.0f;
        updateWelcomeOfferCountdown(remaining);
        // At zero the shop is asked at once, without waiting for the next interval.
        if (remaining <= 0) checkWelcomeOfferButton();
    }
    checkWelcomeOfferTimer += Time::deltaTime();
    // Whole intervals are subtracted so that the remainder carries over. If the timer reaches 1.2
    // seconds in a long frame, two checks run and 0.2 is left.
    while (checkWelcomeOfferTimer >= checkWelcomeOfferInterval) {
        checkWelcomeOfferTimer -= checkWelcomeOfferInterval;
        checkWelcomeOfferButton();
    }
}

ShopOffersManager* GalaxyMapPanel::offerService() {
    if (!shopOfferManager) shopOfferManager = ShopOffersManager::Instance();
    return shopOfferManager.get();
}

void GalaxyMapPanel::updateWelcomeOfferCountdown(float remaining) {
    if (LightweightMaskTimer* timer = WelcomeOfferTimer.get()) timer->SetTime(remaining);
}

// Compares the shop's answer with the button's active flag and animates only when they differ. The
// flag stays true during the shrink and is cleared when that ends.
void GalaxyMapPanel::checkWelcomeOfferButton() {
    GameObject* button = WelcomeOfferButton.get();
    if (!button) return;
    ShopOffersManager* offers = offerService();
    Transform* t = button->transform();
    if (offers && offers->IsWelcomeOfferAvailable()) {
        if (button->activeSelf()) return;
        button->setActive(true);
        // The scale starts at zero because the shrink, or the scene, may have left another value,
        // and the growth needs a fixed starting point.
        t->setLocalScale(Vector3(0, 0, 0));
        DOScale(t, 1.0f, 0.5f)->SetEase(Ease::OutQuad);
        // The countdown is filled in here so the button does not appear with an old time.
        updateWelcomeOfferCountdown(static_cast<float>(std::max<std::int64_t>(0, offers->GetSpecialOfferRemainingTime())));
    } else if (button->activeSelf() && !Tweens::isTweening(t)) {
        // This branch is skipped while a tween runs on the button, since repeated checks during
        // the half second would otherwise start the shrink over and over. The callback goes
        // through a Ref and tests it, as the button may be gone by then.
        Ref<GameObject> shown(button);
        DOScale(t, 0.0f, 0.5f)->SetEase(Ease::InQuad)->OnComplete([shown] {
            if (GameObject* b = shown.get()) b->setActive(false);
        });
    }
}

// The dots move when a change is announced, while the header, helicopter and links wait for
// onChapterChanged().
void GalaxyMapPanel::onChapterGoingToChange(int chapter) {
    if (NavigationDots) NavigationDots->SetChapter(chapter);
}

void GalaxyMapPanel::onChapterChanged(int chapter) {
    if (ChapterHeaderText) {
        ChapterHeaderText->setText(Localizer::text("ZONE") + " " + std::to_string(chapter));
        // A punch still running is finished first, so that quick chapter changes do not build up
        // scale on the header.
        Tweens::complete(ChapterHeaderText->transform());
        DOPunchScale(ChapterHeaderText->transform(), Vector3(0.2f, 0.2f, 0.2f), 0.25f)->SetEase(Ease::OutExpo);
    }
    if (Helicopter && ChaptersScrollView) {
        const GalaxyCampaign* c = campaign();
        // Once all missions are done the player's number can pass the last one, so it is held to
        // the last defined mission.
        const int current = c ? std::min(c->GetPlayerCurrentMissionNumber(), c->GetTotalDefinedMissions()) : 1;
        const Vector3 at = ChaptersScrollView->Get3DPlanetPosition(current);
        // A zero position is read as no planet to stand on, and the helicopter is hidden.
        Helicopter->setActive(at != Vector3::zero());
        Helicopter->transform()->setPosition(at);
    }
    if (ChaptersLinks) ChaptersLinks->SetLinksPositions(chapter);
}

void GalaxyMapPanel::onPlanetSelected(Mission* mission, int planetNumber) {
    if (!PlanetDetailsPopup) return;
    PlanetDetailsPopup->gameObject()->setActive(true);
    PlanetDetailsPopup->SetMission(mission, planetNumber);
}

void GalaxyMapPanel::onUnavailablePlanetSelected() {
    if (NextPlanetToPlayHint) NextPlanetToPlayHint->Show();
}

} // namespace hm::game
