#pragma once

#include <string>

#include "engine/core/Resources.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// The sounds a panel or popup makes when it is switched on and off (Config/Sounds/<name>.json:
// {"EnableSoundId": "SOUND_POPUP_ENABLE", "DisableSoundId": "SOUND_POPUP_DISABLE"}).
class EnableDisableSoundConfig : public DataAsset {
public:
    SoundIds EnableSoundId = SoundIds::SOUND_NONE;
    SoundIds DisableSoundId = SoundIds::SOUND_NONE;

    // An unknown sound name is logged and leaves that sound at SOUND_NONE.
    bool loadFromJson(const std::string& json) override;
};

} // namespace hm::game
