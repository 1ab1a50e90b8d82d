#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/math/Color.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/liveevents/TournamentGameMode.h"
#include "game/objectives/Mission.h"
#include "game/progression/campaign/MathJson.h"

namespace hm::game {

// How a back-end record's mode and mission id map to a game mode and its mission: the key is the
// mode name, "_" and the mission id ("HORDE_1").
struct LiveEventConfig {
    std::string gameModeString;
    TournamentGameMode gameMode = TournamentGameMode::NONE;
    AssetRef<Mission> mission;

    HM_FIELDS(gameModeString, gameMode, mission)
};

// The look of one kind of tournament key (index = tile order - 1).
struct KeyRewardConfig {
    // The sprite's name in the game's atlas.
    std::string keySprite;
    Color textColor = Color(1, 1, 1, 1);

    HM_FIELDS(keySprite, textColor)
};

// The live-event service's authored data: the mode configurations, the leagues' names (they are
// part of remote attribute names) and colours by league index, and the key kinds.
class LiveEventsSettings : public JsonDataAsset<LiveEventsSettings> {
public:
    static constexpr const char* kResourcePath = "Config/LiveEvents/LiveEventsSettings";

    int requestTournamnetsTimeout = 10;
    std::vector<LiveEventConfig> eventConfigs;
    std::vector<std::string> leaguesNames;
    std::vector<Color> leaguesColors;
    std::vector<KeyRewardConfig> keysRewardConfig;

    HM_FIELDS(requestTournamnetsTimeout, eventConfigs, leaguesNames, leaguesColors, keysRewardConfig)
};

} // namespace hm::game
