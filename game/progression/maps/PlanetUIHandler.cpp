/*
 * Draws one planet of the map from the player's progress and reports presses on it. SetMission()
 * stores the mission and its number, asks for the planet's state once and sets colours, visibility
 * and materials from it. A press asks for the state anew, so its answer follows the current
 * progress and not what was last drawn. The materials are set in awake(), which therefore has to
 * run before SetMission().
 */
#include "game/progression/maps/PlanetUIHandler.h"

#include "engine/render/SpriteAtlas.h"
#include "game/core/GameData.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/maps/MapMaterials.h"

namespace hm::game {

void PlanetUIHandler::awake() {
    if (!grayedOutMaterial) grayedOutMaterial = MapMaterials::grayedOut();
    if (!colorMaterial) colorMaterial = MapMaterials::colored();
    // This circle has a single colour, so it is set once here; SetMission() only shows or hides
    // it.
    if (MissionNumberFlawlessCircle) MissionNumberFlawlessCircle->setColor(CompletedFlawlessColor);
    // Bound here so that every copy of a planet answers its own button.
    if (PlanetSelectButton) PlanetSelectButton->onClick.addListener(this, &PlanetUIHandler::PlanetButtonPressed);
}

bool PlanetUIHandler::isMissionAvailable() const {
    GameData* gd = GameData::Instance();
    return gd && gd->isLevelAvailable(_currentMissionNumber - 1);
}

bool PlanetUIHandler::isMissionCompleted() const {
    GameData* gd = GameData::Instance();
    // The highest completed level is an index from 0. If it is 4, planets 1 to 5 count as
    // completed and planet 6 does not.
    return gd && gd->getHighestCompletedLevel() + 1 >= _currentMissionNumber;
}

bool PlanetUIHandler::isMissionCompletedFlawless() const {
    GameData* gd = GameData::Instance();
    // Stars alone are not enough: the mission must also be completed, and then all three stars, 0
    // to 2, must be won.
    if (!gd || !isMissionCompleted()) return false;
    for (int star = 0; star < 3; ++star)
        if (!gd->isMissionStarObtained(_currentMissionNumber - 1, star)) return false;
    return true;
}

bool PlanetUIHandler::isMissionInLockedChapter() const {
    GameData* gd = GameData::Instance();
    GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    // A missing campaign or chapter counts as not locked, which leaves the decision to
    // isMissionAvailable().
    if (!campaign) return false;
    Chapter* chapter = campaign->GetChapter(campaign->GetMissionChapterNumber(_currentMissionNumber));
    return chapter && chapter->IsLockedByRank();
}

void PlanetUIHandler::applyMaterial(Image* image, bool available) {
    if (image) image->setMaterial(available ? colorMaterial : grayedOutMaterial);
}

void PlanetUIHandler::SetMission(Mission* mission, int planetNumber) {
    _currentMission = mission;
    _currentMissionNumber = planetNumber;
    const bool available = isMissionAvailable();
    const bool completed = isMissionCompleted();
    const bool flawless = isMissionCompletedFlawless();
    if (MissionNumberText) {
        MissionNumberText->setText(std::to_string(planetNumber));
        MissionNumberText->setColor(Color::white());
    }
    for (const Ref<MissionStarUIHandler>& star : MissionStars)
        if (star) star->SetStarState(planetNumber);
    // HexBase is not hidden in either state, so it is coloured in both. The glow and the number
    // circle are hidden until completion and need no colour before that.
    if (completed) {
        const Color c = flawless ? CompletedFlawlessColor : CompletedColor;
        for (Image* image : {HexBase.get(), OverlayGlow.get(), MissionNumberCircle.get()})
            if (image) image->setColor(c);
    } else if (HexBase) {
        HexBase->setColor(InfestedColor);
    }
    for (Image* image : {InfestedOverlayGlow.get(), InfestedHexBase.get(), MissionNumberInfestedCircle.get()})
        if (image) image->gameObject()->setActive(!completed);
    for (Image* image : {OverlayGlow.get(), MissionNumberCircle.get()})
        if (image) image->gameObject()->setActive(completed);
    if (MissionNumberFlawlessCircle) MissionNumberFlawlessCircle->gameObject()->setActive(flawless);
    // Greying follows availability, not completion, so an infested planet that can be played keeps
    // its colours. OverlayGlow and MissionNumberCircle are left out, as they show only on
    // completed planets.
    for (Image* image : {InfestedHexBase.get(), InfestedOverlayGlow.get(), MissionNumberInfestedCircle.get(),
                         HexBase.get(), CityMiniature.get()})
        applyMaterial(image, available);
}

void PlanetUIHandler::SetCityMiniatureSprite(const std::string& sprite) {
    if (!CityMiniature) return;
    CityMiniature->gameObject()->setActive(!sprite.empty());
    if (!sprite.empty()) CityMiniature->setSprite(SpriteAtlas::get(sprite));
}

void PlanetUIHandler::PlanetButtonPressed() {
    // In a chapter locked by rank a press raises neither event, even if the level itself is
    // available.
    if (isMissionInLockedChapter()) return;
    if (isMissionAvailable()) PlanetSelected.invoke(_currentMission.get(), _currentMissionNumber);
    else UnavailablePlanetSelected.invoke();
}

} // namespace hm::game
