/*
 * Checks the Localizer itself: how a table is parsed, which table is chosen, how missing texts and
 * placeholders are handled, and which ids count as used. Most tests write tables, set the device
 * language, create player data and then ask for a text, which makes the Localizer load. Later
 * changes of language go through loadStrings or the console command. The last test reads the
 * shipped English table instead of a written one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "tests/game/core/LocalizationTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// ---------------------------------------------------------------------------------------------
// Table format

TEST_F(LocalizerFixture, RowsAreCutAtSemicolonsAndTheHeaderIsSkipped) {
    // Each row tries one rule. "A;x;y" keeps only "x", a line without a semicolon is dropped, \r
    // is removed from "line", "C;" gives an empty text, ";orphan" keeps its empty id, and the last
    // row counts without a line break at its end.
    const auto rows = Localizer::parseTable("ID;TEXT\nA;x;y\nno separator\nB;line\r\nC;\n;orphan\nD;last", "T");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"A", "x"}, {"B", "line"}, {"C", ""}, {"", "orphan"}, {"D", "last"}};
    EXPECT_EQ(rows, expected);
}

TEST_F(LocalizerFixture, ARepeatedIdKeepsItsFirstRowAndIsLogged) {
    // The second argument is the table name that appears in the log message.
    const auto rows = Localizer::parseTable("ID;TEXT\nA;first\nB;b\nA;second\n", "Localization/en");
    // Stops the test here if the count is wrong, as the next check reads rows[0].
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].second, "first");
    EXPECT_TRUE(log->containsError("\"A\" appears more than once in Localization/en"));

    // The same rule seen through a real load: the repeated HELLO neither replaces the first text
    // nor keeps BYE from being read.
    writeTable("en", "ID;English\nHELLO;Hello\nHELLO;Again\nBYE;Goodbye\n");
    makeGameData("");
    EXPECT_EQ(Localizer::text("HELLO"), "Hello");
    EXPECT_EQ(Localizer::text("BYE"), "Goodbye") << "the load goes on past the repeated row";
}

// ---------------------------------------------------------------------------------------------
// Choosing the table

TEST_F(LocalizerFixture, ANewProfileFollowsTheDeviceLanguage) {
    writeFrench();
    Application::setSystemLanguage(SystemLanguage::French);
    GameData* gd = makeGameData("");
    EXPECT_EQ(Localizer::text("HELLO"), "Bonjour");
    EXPECT_EQ(Localizer::Instance()->loadedTable(), "Localization/fr");
    // Following the device language does not turn into a stored choice, so the profile would
    // follow a later change of the device language as well.
    EXPECT_EQ(gd->GetPlayerLanguage(), "") << "the empty choice is stored as it was";
}

TEST_F(LocalizerFixture, AnUnsupportedDeviceLanguageGetsEnglish) {
    writeFrench();
    // A French table is present, but an unsupported device language leads to English and not to
    // whichever other table exists.
    Application::setSystemLanguage(SystemLanguage::Thai);
    makeGameData("");
    EXPECT_EQ(Localizer::text("HELLO"), "Hello");
}

TEST_F(LocalizerFixture, AMissingTableFallsBackToTheDeviceLanguageAndKeepsTheRequestedId) {
    writeFrench();
    Application::setSystemLanguage(SystemLanguage::French);
    GameData* gd = makeGameData("");
    // German is a supported language without a table here. The device's French is shown instead,
    // while "de" is stored and marked for saving.
    Localizer::Instance()->loadStrings("de");
    EXPECT_EQ(Localizer::text("HELLO"), "Bonjour");
    EXPECT_EQ(gd->GetPlayerLanguage(), "de");
    EXPECT_TRUE(gd->isSavePending());
}

TEST_F(LocalizerFixture, AnUnknownStoredLanguageNeverBecomesAResourcePath) {
    // A downloaded profile can carry any text as its language.
    std::filesystem::create_directories(contentDir / "resources" / "Secret");
    // A well-formed table with its own HELLO, placed outside the Localization folder. If an id
    // were used as a path unchecked, the text would read "leaked" instead of "Hello".
    Files::writeText((contentDir / "resources" / "Secret" / "keys.txt").string(), "ID;X\nHELLO;leaked\n");
    Resources::collectGarbage();
    GameData* gd = makeGameData("");
    // Ids must match a supported one exactly: "EN" differs only in case and "en " only by a space,
    // and both get English. The stored id stays as it was given.
    for (const std::string id : {"../Secret/keys", "EN", "fr/../../Secret/keys", "en "}) {
        Localizer::Instance()->loadStrings(id);
        EXPECT_EQ(Localizer::text("HELLO"), "Hello") << id;
        EXPECT_EQ(gd->GetPlayerLanguage(), id);
    }
    EXPECT_TRUE(log->contains("is not a supported language", LogType::Warning));
}

TEST_F(LocalizerFixture, TheStoredLanguageIsLoadedOnFirstUse) {
    writeFrench();
    // Nothing calls loadStrings here; the first text() has to load the stored language by itself.
    makeGameData("fr");
    EXPECT_EQ(Localizer::text("HELLO"), "Bonjour");
}

TEST_F(LocalizerFixture, EmptyTextsFallBackToEnglishAndMissingIdsShowNotFound) {
    writeFrench();
    makeGameData("fr");
    // The row exists in French but has no text, so the English one is used. An id found in neither
    // table comes back behind the #NOTFOUND# mark.
    EXPECT_EQ(Localizer::text("EMPTY_IN_FRENCH"), "Only in English");
    EXPECT_EQ(Localizer::text("NOPE"), "#NOTFOUND#NOPE");
    EXPECT_EQ(log->count(LogType::Error), 0u) << "a missing id is not logged";
    EXPECT_FALSE(Localizer::Instance()->hasLocalizationFor("BYE")) << "only the French table's ids";
    // The reverse lookup goes from a text of the current table to its id, and gives nullopt when
    // no row has that text.
    EXPECT_EQ(Localizer::Instance()->getLocalizedTextId("Bonjour"), std::optional<std::string>("HELLO"));
    EXPECT_EQ(Localizer::Instance()->getLocalizedTextId("Hola"), std::nullopt);
}

TEST_F(LocalizerFixture, DebugLanguagesReplaceEveryTextAndAreStoredLikeAnyOther) {
    GameData* gd = makeGameData("");
    Localizer::Instance();  // made on first use; its developer command comes with it
    // The language "x" turns every text into XXXX, while "string" shows the id in place of its
    // text. Both are stored as the player's language.
    ConsoleCommandManager::CallConsoleCommand("setLang x");
    EXPECT_EQ(Localizer::text("HELLO"), "XXXX");
    EXPECT_EQ(Localizer::text("BYE"), "XXXX");
    EXPECT_EQ(gd->GetPlayerLanguage(), "x");
    ConsoleCommandManager::CallConsoleCommand("setLang string");
    EXPECT_EQ(Localizer::text("HELLO"), "HELLO");
    EXPECT_EQ(gd->GetPlayerLanguage(), "string");
}

TEST_F(LocalizerFixture, OldAndroidVersionsShowNotificationTextsInPlainEnglish) {
    writeTable("en", "ID;English\nMESSAGE_27;Your chest is ready – open it\nHELLO;Hello\n");
    writeFrench();
    makeGameData("fr");
    Utils::SetSDKLevelOverride(22);
    // Each change of the SDK level is followed by a reload, so that the table is built under the
    // new level. At 22 the notification text is English although French is loaded, and HELLO stays
    // French; at 23 both come from the French table.
    Localizer::Instance()->loadStrings("fr");
    // Two spaces remain where the dash stood between them, because only the character outside
    // plain ASCII is removed.
    EXPECT_EQ(Localizer::text("MESSAGE_27"), "Your chest is ready  open it") << "the dash is dropped, not replaced";
    EXPECT_EQ(Localizer::text("HELLO"), "Bonjour");
    Utils::SetSDKLevelOverride(23);
    Localizer::Instance()->loadStrings("fr");
    EXPECT_EQ(Localizer::text("MESSAGE_27"), "Votre coffre est prêt");
}

// ---------------------------------------------------------------------------------------------
// Placeholders and used ids

TEST_F(LocalizerFixture, PlaceholdersAreExpandedAgainAndAgain) {
    writeTable("en", "ID;English\nA;Alpha\nB;Beta {C}\nC;Gamma\nLOOP;again {LOOP}\n");
    makeGameData("");
    // Takes more than one round: {B} becomes "Beta {C}", and the {C} it brought in then becomes
    // "Gamma".
    EXPECT_EQ(Localizer::LocalizeBracketsText("{A} and {B}!"), "Alpha and Beta Gamma!");
    EXPECT_EQ(Localizer::LocalizeBracketsText("no braces"), "no braces");
    EXPECT_EQ(Localizer::LocalizeBracketsText("{open\n} {A}"), "{open\n} Alpha") << "a placeholder stays on one line";
    EXPECT_FALSE(log->containsError("Error while translating multiple strings"));

    // LOOP contains itself, so expansion would never end without a limit. Each round adds one
    // "again" and leaves a new {LOOP} behind; 101 of them are counted when it gives up and logs
    // the error.
    const std::string looped = Localizer::LocalizeBracketsText("{LOOP}");
    EXPECT_TRUE(log->containsError("Error while translating multiple strings"));
    std::size_t count = 0;
    for (std::size_t pos = looped.find("again"); pos != std::string::npos; pos = looped.find("again", pos + 1)) ++count;
    EXPECT_EQ(count, 101u);
}

TEST_F(LocalizerFixture, EachUsedIdIsRecordedOnceInFirstUseOrder) {
    makeGameData("");
    Localizer* localizer = Localizer::Instance();
    localizer->getLocalizedText("BYE");
    localizer->getLocalizedText("HELLO");
    localizer->getLocalizedText("BYE");
    // Asking whether a text exists does not count as using it, so NAME must not show up in the
    // list.
    localizer->hasLocalizationFor("NAME");
    EXPECT_EQ(localizer->usedIds(), (std::vector<std::string>{"BYE", "HELLO"}));
    localizer->flushUsedIds();
    EXPECT_TRUE(localizer->usedIds().empty()) << "forgotten at once, even without a back end";
}

TEST_F(LocalizerFixture, TheLanguageListIsInItsOrderWithTheHiddenChineseEntry) {
    const auto& locales = Localizer::Instance()->GetSupportedLocales();
    std::vector<std::string> names;
    for (const auto& [language, name] : locales) names.push_back(name.ShortName);
    // zhCN stands here twice: entry 6 is the hidden one for SystemLanguage::Chinese, entry 7 the
    // one shown in the list. The tests for the language popup depend on this order.
    EXPECT_EQ(names, (std::vector<std::string>{"en", "fr", "it", "de", "es", "pt", "zhCN", "zhCN", "zhHK", "ko", "ja",
                                               "ru", "pl"}));
    EXPECT_FALSE(locales[6].second.ShownInList);
    EXPECT_EQ(locales[6].first, SystemLanguage::Chinese);
    // Takes a single byte. A Cyrillic first letter needs two bytes in UTF-8, so it could not equal
    // "P".
    EXPECT_EQ(locales[11].second.LocalName.substr(0, 1), "P") << "a Latin P";
}

// ---------------------------------------------------------------------------------------------
// The shipped English table

using ShippedEnglishTable = test::EngineFixture;

TEST_F(ShippedEnglishTable, HoldsTheNotificationTextsAndTheLoadingTipsWithoutRepeats) {
    Resources::setContentRoot("");
    const TextAsset* table = Resources::load<TextAsset>("Localization/en");
    ASSERT_NE(table, nullptr) << "content/resources/Localization/en.txt";
    const auto rows = Localizer::parseTable(table->text, "Localization/en");
    // Repeated ids are logged as errors while parsing, so a count of zero shows that the table has
    // none.
    EXPECT_EQ(log->count(LogType::Error), 0u);
    std::map<std::string, std::string> texts(rows.begin(), rows.end());
    std::vector<std::string> needed(std::begin(Localizer::kNotificationTextIds), std::end(Localizer::kNotificationTextIds));
    // Thirty loading tips, numbered 0 to 29.
    for (int i = 0; i <= 29; ++i) needed.push_back("ZOMBIE_COMMENTS_" + std::to_string(i));
    for (const char* id : {"MAINTENANCE_SERVER", "MAINTENANCE_PLANNED", "OK", "CANCEL", "REPORT_ISSUE"}) needed.push_back(id);
    for (const auto& id : needed) {
        auto it = texts.find(id);
        // Has to stop the test on a missing id, because the next line reads through the iterator.
        ASSERT_NE(it, texts.end()) << id;
        EXPECT_FALSE(it->second.empty()) << id;
    }
    // The text must keep its {0} placeholder, or there would be no place left for the value put in
    // there.
    EXPECT_NE(texts["MAINTENANCE_PLANNED"].find("{0}"), std::string::npos);
}

} // namespace
} // namespace hm::game
