/*
 * Declares the view of a single planet, which remembers the mission and number it was given and
 * works out its state from GameData each time it is asked. A press ends in one of the two events
 * or in none. Widgets may be left unassigned, since each is checked before use.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/objectives/Mission.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/maps/MissionStarUIHandler.h"

namespace hm {
class Material;
}

namespace hm::game {

class Mission;

// One planet of a chapter map: its number, stars, city miniature and whether it is infested,
// completed or flawless; greyed while it cannot be played.
class PlanetUIHandler : public Behaviour {
    HM_COMPONENT(PlanetUIHandler)

public:
    // Carries the mission and number of the latest SetMission().
    Event<Mission*, int> PlanetSelected;
    // Raised for a planet that is not available although its chapter is not locked by rank.
    Event<> UnavailablePlanetSelected;

    // Each entry gets the planet's number and uses its own StarIndex to know which star it shows.
    std::vector<Ref<MissionStarUIHandler>> MissionStars;
    Ref<Button> PlanetSelectButton;
    Ref<Text> MissionNumberText;
    Ref<Image> MissionNumberCircle;
    Ref<Image> MissionNumberInfestedCircle;
    // Shown together with MissionNumberCircle, because a flawless planet is also a completed one.
    Ref<Image> MissionNumberFlawlessCircle;
    Ref<Image> HexBase;
    Ref<Image> CityMiniature;
    Ref<Image> InfestedHexBase;
    Ref<Image> OverlayGlow;
    Ref<Image> InfestedOverlayGlow;
    Color InfestedColor{0.55f, 0.75f, 0.3f, 1};
    Color CompletedColor{0.3f, 0.6f, 0.95f, 1};
    Color CompletedFlawlessColor{1.0f, 0.8f, 0.25f, 1};

    void SetMission(Mission* mission, int planetNumber);
    // The miniature's picture by sprite name; empty hides the miniature.
    void SetCityMiniatureSprite(const std::string& sprite);
    void PlanetButtonPressed();

    bool isMissionAvailable() const;
    bool isMissionCompleted() const;
    bool isMissionCompletedFlawless() const;
    bool isMissionInLockedChapter() const;

    Mission* currentMission() const { return _currentMission.get(); }
    int currentMissionNumber() const { return _currentMissionNumber; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void applyMaterial(Image* image, bool available);

    Ref<Mission> _currentMission;
    // Counts from 1 once set; the level index used with GameData is one lower.
    int _currentMissionNumber = 0;
    std::shared_ptr<Material> grayedOutMaterial;
    std::shared_ptr<Material> colorMaterial;
};

} // namespace hm::game
