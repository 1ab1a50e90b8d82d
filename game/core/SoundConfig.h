#pragma once

#include <string>

#include "game/core/ListConfig.h"
#include "game/core/SoundSpecs.h"

namespace hm {
class AudioMixer;
}

namespace hm::game {

// The sounds. Unlike the other tables it makes its pools as soon as it exists: each row's pooled
// objects become that row's audio sources, kept under the table so they persist with it.
class SoundConfig : public ListConfig<SoundConfig, SoundSpecs, SoundIds> {
    HM_COMPONENT(SoundConfig)

public:
    static constexpr const char* idTypeName = "SoundIds";

    // Resource path of the mixer whose groups the rows name.
    std::string audioMixerPath;

protected:
    void onCreated() override;
    void readTableSettings(const JsonValue& table, const std::string& source) override;
    void onSpecsEdited() override;
};

} // namespace hm::game
