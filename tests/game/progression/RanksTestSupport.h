#pragma once

// The profile hub with the shipped rank lists and tables, and the rank-up panel with the chest
// panel it hands chests to, each on an object of its own.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/progression/ranks/RankUpPanelHandler.h"
#include "tests/game/progression/ChestTestSupport.h"

namespace hm::game::test {

class RanksFixture : public ChestFixture {
protected:
    void TearDown() override {
        if (DrovanLevels* main = savedMain ? gd->getDrovanLevels() : nullptr) main->Levels = *savedMain;
        ChestFixture::TearDown();
    }

    void startRanks() {
        startChests();
        profile().progressionClaimedRankNumber = 1;
        gd->setPlayerLevelDebug(1);
    }

    // Changes to the shared main list are undone after the test.
    std::vector<Rank>& mainLevels() {
        DrovanLevels* main = gd->getDrovanLevels();
        if (!savedMain) savedMain = std::make_unique<std::vector<Rank>>(main->Levels);
        return main->Levels;
    }

    RankUpPanelHandler* makeRankUp() {
        makePanel();
        panel->SceneToLoad = SceneManager::getActiveScene().name();
        GameObject* go = GameObject::create("RankUpPanel");
        go->setActive(false);
        rankUp = go->addComponent<RankUpPanelHandler>();
        GameObject* button = GameObject::create("ContinueButton", go->transform());
        rankUp->ContinueButton = button;
        rankUp->ChestOpeningPanelHandlerRef = panel;
        return rankUp;
    }

    void pending(int level, int claimed) {
        gd->setPlayerLevelDebug(level);
        profile().progressionClaimedRankNumber = claimed;
    }

    int claimed() { return gd->getPlayerProgressionClaimedLevelNumber(); }

    bool waitForContinue() {
        for (int i = 0; i < 200 && !rankUp->continueOffered(); ++i) stepFrames(1);
        return rankUp->continueOffered();
    }

    // Through the chest panel to its Continue.
    void continueChest() {
        skipToResult();
        panel->OnContinueClicked();
        stepFrames(1);
    }

    RankUpPanelHandler* rankUp = nullptr;
    std::unique_ptr<std::vector<Rank>> savedMain;
};

} // namespace hm::game::test
