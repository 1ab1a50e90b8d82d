#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/objectives/Mission.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::test {

// A profile hub over a campaign built in code: the fixture owns every chapter and mission.
class SessionFixture : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Time::setTimeScale(1.0f);
    }
    void TearDown() override {
        // The time scale is process-wide: a paused test must not pause the next one.
        Time::setTimeScale(1.0f);
        EngineFixture::TearDown();
    }

    GameData* startProfile() {
        GameObject* go = GameObject::create("GameData");
        gd = go->addComponent<GameData>();
        gd->setCampaign(&campaign);
        return gd;
    }

    Mission* mission(const std::string& id, MissionType type = MissionType::Campaign) {
        auto m = std::make_unique<Mission>();
        m->setName(id);
        m->id = id;
        m->MissionType = type;
        missions.push_back(std::move(m));
        return missions.back().get();
    }

    // A chapter with `planets` planet missions "<tag>_P<i>" and, on its 3x3 city grid, `cityMissions`
    // missions "<tag>_C<i>" placed column by column; `rank` is the rank that unlocks it.
    Chapter* chapter(const std::string& tag, int planets, int cityMissions = 0, int rank = 0) {
        auto c = std::make_unique<Chapter>();
        c->setName(tag);
        c->RankNeededToUnlock = rank;
        for (int i = 1; i <= planets; ++i) c->Missions.emplace_back(mission(tag + "_P" + std::to_string(i)));
        for (int i = 0; i < cityMissions; ++i)
            c->tileArray[static_cast<std::size_t>(i / 3)][static_cast<std::size_t>(i % 3)].mission =
                mission(tag + "_C" + std::to_string(i + 1));
        chapters.push_back(std::move(c));
        return chapters.back().get();
    }

    void build(const std::vector<Chapter*>& list) {
        for (Chapter* c : list) campaign.Chapters.emplace_back(c);
        campaign.buildMaps();
    }

    Mission* find(const std::string& id) {
        for (auto& m : missions)
            if (m->id == id) return m.get();
        return nullptr;
    }

    void startRemote(const std::string& json) {
        Files::writeText((dataDir / "remote-config.json").string(), json);
        GameObject* go = GameObject::create("SWRVE");
        go->addComponent<platform::AnalyticsSDK>();
        go->addComponent<SWRVE>();
        stepSeconds(0.5f);
    }

    std::vector<std::unique_ptr<Mission>> missions;
    std::vector<std::unique_ptr<Chapter>> chapters;
    GalaxyCampaign campaign;
    GameData* gd = nullptr;
};

} // namespace hm::game::test
