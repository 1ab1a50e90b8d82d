#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "content/templates/Templates.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/combat/HealthHandler.h"
#include "game/core/PoolConfig.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::test {

// A subscriber with member-function callbacks, so subscriptions compare equal and can be removed
// with a freshly made callback; every call is appended to a shared log.
class Watcher : public Behaviour {
    HM_COMPONENT(Watcher)

public:
    std::vector<std::string>* log = nullptr;
    std::string tag = "w";

    void died(GameObject* /*dying*/) { add("death"); }
    void disabled() { add("disable"); }
    void hit(float e) { add("hit " + std::to_string(e)); }
    void attacked(GameObject* attacker) { add(std::string("attacked by ") + (attacker ? attacker->name() : "none")); }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    void add(const std::string& what) {
        if (log) log->push_back(tag + ":" + what);
    }
};

// A mission with its coordinator and hero: the coordinator sits on an inactive object so that its
// own mission start (tables, pools, skill slots) stays out of these tests, while Instance() finds
// it and the running flag is ours to set.
class MissionFixture : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* lcObject = GameObject::create("LevelController");
        lcObject->setActive(false);
        lc = lcObject->addComponent<LevelController>();
        lc->gameRunning = true;
        hero = GameObject::create("Hero");
        lc->player = hero;
    }

    // An actor with a health component of that much health (awake has run; start runs on the next
    // frame unless `start` is false).
    // `before` adds components while the object is still inactive (the health component links its
    // neighbours when it is made).
    template <class H = HealthHandler>
    H* makeActor(const std::string& name, float health, HealthType type = HealthType::TYPE_HOSTILE,
                 Vector3 position = Vector3::zero(), bool start = true,
                 const std::function<void(GameObject*)>& before = {}) {
        GameObject* go = GameObject::create(name);
        go->setActive(false);
        go->transform()->setPosition(position);
        if (before) before(go);
        auto* h = go->addComponent<H>();
        h->healthBase = health;
        h->type = type;
        h->useGenericDeath = true;
        go->setActive(true);
        if (start) stepFrames(1);
        return h;
    }

    Watcher* makeWatcher(const std::string& tag) {
        auto* w = GameObject::create("Watcher_" + tag)->addComponent<Watcher>();
        w->log = &calls;
        w->tag = tag;
        return w;
    }

    LevelInfo* makeRegistry() {
        auto* info = GameObject::create("LevelInfo")->addComponent<LevelInfo>();
        stepFrames(1);
        return info;
    }

    // A pool table with these rows, each a pooled copy of a bare object registered at `path`.
    void makePools(const std::vector<std::pair<PoolIds, int>>& rows) {
        std::vector<PoolSpecs> specs;
        for (auto [id, size] : rows) {
            const std::string path = "Tests/Health/Pooled" + std::to_string(static_cast<int>(id));
            Resources::registerTemplate(path, [id] { return GameObject::create("Pooled" + std::to_string(static_cast<int>(id))); });
            PoolSpecs r;
            r.id = id;
            r.resourcePath = path;
            r.poolSize = size;
            r.initialPoolSize = size;
            r.SetName();
            specs.push_back(r);
        }
        auto* table = GameObject::create("PoolConfig")->addComponent<PoolConfig>();
        table->specs = std::move(specs);
        table->preventPoolIncrease = true;
        PoolConfig::createPools();
    }

    LevelController* lc = nullptr;
    GameObject* hero = nullptr;
    std::vector<std::string> calls;
};

// The same with the game's real templates, tables and profile hub.
class ContentMissionFixture : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        content::registerTemplates();
        content::createConfigTables();
        createCoreServices();
        stepFrames(1);
        gd = GameData::Instance();
        ASSERT_NE(gd, nullptr);
    }

    GameData* gd = nullptr;
};

} // namespace hm::game::test
