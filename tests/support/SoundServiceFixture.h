#pragma once

#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/presentation/AudioManager.h"
#include "tests/support/EngineFixture.h"

namespace hm::test {

// The authored sound table, the profile hub and the sound service, as the loading scene makes
// them, so that played sound ids can be counted through the service's tracked sources.
class SoundServiceFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Random::initState(7);
        content::registerTemplates();
        content::createConfigTables();
        GameObject::create("GameData")->addComponent<game::GameData>();
        content::createSoundService();
        stepFrames(1);
        audio = game::AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override {
        Time::setTimeScale(1);
        EngineFixture::TearDown();
    }

    // Sounds started since the service's last clean-up (every play is tracked once).
    size_t playedSounds() const { return audio->sounds().size(); }

    game::AudioManager* audio = nullptr;
};

}  // namespace hm::test
