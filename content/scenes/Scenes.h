#pragma once

#include <string>

namespace hm::content {

// The names the game's scenes are registered under.
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kGameScene = "Game";
inline constexpr const char* kEmptyTransitionScene = "EmptyTransitionScene";
inline constexpr const char* kMapGeneratorTestScene = "MapGeneratorTest";
inline constexpr const char* kAdsTestScene = "AdsTest";

// Registers the builders of the loading scene (the first scene of the game), "MainMenu", "Game"
// the empty buffer scene of transitions and the developer scenes of the city generator and the ads. Calling it again changes nothing.
void registerScenes();

// The builders themselves (registerScenes uses them).
void buildLoadingScene();
void buildMainMenuScene();
void buildGameScene();
void buildMapGeneratorTestScene();
void buildAdsTestScene();

// The campaign mission a "Game" scene started directly plays, by id; empty (the default): the
// campaign's first mission. An id the campaign does not know is logged and the first is played.
void setDirectStartMission(std::string id);

} // namespace hm::content
