#pragma once

// The profile hub with the shipped tables and skills, a chest built in code and the chest panel
// on an object of its own, for the tests of the chest opening and the chest views.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/CharacterConfig.h"
#include "game/core/GameData.h"
#include "game/core/RarityConfig.h"
#include "game/core/WeaponConfig.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {

class ChestFixture : public LedgerFixture {
protected:
    template <class Table>
    void table(const char* name) {
        auto* t = GameObject::create(name)->addComponent<Table>();
        const std::string path = std::string("resources/Config/Tables/") + name + ".json";
        auto text = Resources::readContentFile(path);
        ASSERT_TRUE(text) << path;
        ASSERT_TRUE(t->loadSpecsFromJson(*text, path));
    }

    // Services, tables and skills; a player past the tutorial for whom every skill is unlocked.
    void startChests(const std::string& overlay = {}) {
        start(overlay);
        table<CharacterConfig>("CharacterConfig");
        table<WeaponConfig>("WeaponConfig");
        table<RarityConfig>("RarityConfig");
        stepFrames(1);
        // The rank lists lock the skills of ranks not reached yet.
        ASSERT_NE(gd->getDrovanLevels(), nullptr);
        skills = gd->getSkills();
        ASSERT_NE(skills, nullptr);
        profile().progressionClaimedRankNumber = 1000;
        gd->completeTutorialWithoutUltraBossAnimation();
        profile().tokens.clear();
        profile().skills.clear();
        chest.setName("TEST_CHEST");
        chest.ChestName = "TEST_CHEST";
        setChest(3, 10, 0, 60, 30, 10, 0);
        chest.GemsCost = 100;
        chest.CoinsCost = 1000;
    }

    void setChest(int cards, int tokens, int coins, float c, float r, float e, float g) {
        ChestRewardScalling row;
        row.DrovanLevel = 1;
        row.DisplayedCardsAmount = cards;
        row.TotalTokenAmount = tokens;
        row.CoinsAmount = coins;
        chest.RewardsScalling = {row};
        chest.CommonTokenFrequency = c;
        chest.RareTokenFrequency = r;
        chest.EpicTokenFrequency = e;
        chest.GalacticTokenFrequency = g;
    }

    // The panel, switched off, with plain buttons so that the offers can be seen.
    ChestOpeningPanelHandler* makePanel() {
        GameObject* go = GameObject::create("ChestOpeningPanel");
        go->setActive(false);
        panel = go->addComponent<ChestOpeningPanelHandler>();
        auto button = [&](const char* name) {
            GameObject* b = GameObject::create(name, go->transform());
            b->setActive(false);
            return b->addComponent<Button>();
        };
        panel->ContinueButton = button("Continue");
        panel->DoubleChestButton = button("AnotherChest");
        panel->DoubleChestButtonByGems = button("AnotherChestByGems");
        return panel;
    }

    void open(std::vector<TokenCurrencyChest*> chests) {
        panel->ChestsConfigs.clear();
        for (TokenCurrencyChest* c : chests) panel->ChestsConfigs.emplace_back(c);
        panel->gameObject()->setActive(true);
    }

    // Through the chest and the cards to the result.
    void skipToResult() {
        panel->TapToOpenClicked();
        panel->SkipAnimationClicked();
        panel->SkipAnimationClicked();
        ASSERT_TRUE(panel->resultShown());
    }

    Skill* skill(const std::string& id) {
        Skill* s = skills->findSkill(id);
        EXPECT_NE(s, nullptr) << id;
        return s;
    }

    // Every skill but the listed ones has all its cards.
    void fillAllBut(const std::vector<std::string>& keep) {
        for (const auto& [id, s] : skills->SkillsDictionary) {
            if (std::find(keep.begin(), keep.end(), id) != keep.end()) continue;
            gd->addTokens(id, s->GetAmountOfTokensNeededToMax() + 5);
        }
    }

    int tokensOf(const std::string& id) const { return gd->getTokenCount(id); }

    // The purchases the analytics stand-in was told of.
    std::vector<std::string> purchases() const {
        std::vector<std::string> items;
        auto text = Files::readText(platform::AnalyticsSDK::eventsFilePath());
        if (!text) return items;
        for (const std::string& line : Strings::split(*text, '\n')) {
            auto j = Json::parse(line);
            if (j && j->value("kind", std::string()) == "purchase") items.push_back(j->dump());
        }
        return items;
    }

    DrovanSkills* skills = nullptr;
    TokenCurrencyChest chest;
    ChestOpeningPanelHandler* panel = nullptr;
};

} // namespace hm::game::test
