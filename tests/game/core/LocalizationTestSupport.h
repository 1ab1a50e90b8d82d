/*
 * Gives localisation tests a content folder of their own, with an English table, and helpers that
 * add tables and player data. SetUp points Resources at that folder and resets the Localizer, so
 * the first text asked for loads a table from there. Tests therefore write tables and create the
 * player data first; a table changed after that load takes effect only through another
 * loadStrings.
 */
#pragma once

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {

// Tables written into a private content folder, so that each test chooses which languages exist.
class LocalizerFixture : public test::EngineFixture {
protected:
    void SetUp() override {
        // Comes first because contentDir is built from the base fixture's dataDir.
        EngineFixture::SetUp();
        contentDir = dataDir / "content";
        std::filesystem::create_directories(contentDir / "resources" / "Localization");
        Resources::setContentRoot(contentDir.string());
        Resources::collectGarbage();
        Localizer::resetForTests();
        Utils::SetSDKLevelOverride(-1);
        Application::setSystemLanguage(SystemLanguage::English);
        // The BYE row ends in \r\n and the others in \n, so both line endings occur in one table.
        writeTable("en",
                   "ID;English\n"
                   "HELLO;Hello\n"
                   "BYE;Goodbye\r\n"
                   "EMPTY_IN_FRENCH;Only in English\n"
                   "MESSAGE_27;Your chest is ready\n"
                   "MESSAGE_HORDE_END;The horde is over\n"
                   "NAME;Hunter\n");
    }
    void TearDown() override {
        // Destroyed at once, so that the next test does not find this player data through
        // Instance().
        if (GameData* gd = GameData::Instance()) destroyImmediate(gd->gameObject());
        Localizer::resetForTests();
        Utils::SetSDKLevelOverride(-1);
        Resources::setContentRoot("");
        Resources::collectGarbage();
        EngineFixture::TearDown();
    }

    void writeTable(const std::string& shortName, const std::string& text) {
        Files::writeText((contentDir / "resources" / "Localization" / (shortName + ".txt")).string(), text);
        // Lets go of an already loaded copy, so that the next load reads the new file. The
        // Localizer's current texts stay as they are.
        Resources::collectGarbage();
    }

    GameData* makeGameData(const std::string& language) {
        GameObject* go = GameObject::create("GameData");
        go->setActive(false);
        auto* gd = go->addComponent<GameData>();
        go->setActive(true);
        // Written once the component is awake. No text may be asked for before this line, since
        // the first use loads the stored language.
        gd->getPlayerData()->language = language;
        return gd;
    }

    // BYE and NAME are left out while EMPTY_IN_FRENCH has a row without text, so tests can tell a
    // missing id from an empty one.
    void writeFrench() {
        writeTable("fr",
                   "ID;Français\n"
                   "HELLO;Bonjour\n"
                   "EMPTY_IN_FRENCH;\n"
                   "MESSAGE_27;Votre coffre est prêt\n"
                   "MESSAGE_HORDE_END;La horde est terminée\n");
    }

    std::filesystem::path contentDir;
};

} // namespace hm::game
