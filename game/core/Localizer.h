#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/Application.h"

namespace hm::game {

// A language the game offers: its table's resource name (also what the profile stores), its own
// name as the language list shows it, and whether the list shows it.
struct LanguageName {
    std::string ShortName;
    std::string LocalName;
    bool ShownInList = true;
};

// Every text the player reads is looked up here by id in the string table of the current language.
// Tables are text resources "Localization/<short name>": rows of an id, ';' and the text, one row
// per line, the first line a header. The English table is the fallback for a missing table and
// for empty texts. Ids looked up are remembered until the next report to the back end (once per
// active-scene change).
//
// A plain process-wide object, created (and loaded in the profile's language) on first use.
class Localizer {
public:
    static constexpr const char* LOCALIZATION_NOTFOUND = "#NOTFOUND#";
    static constexpr int DEBUG_COMMANDS_REDIS_ID = 1;
    static constexpr const char* DEBUG_COMMANDS_LIST_ID = "LOCKIT_IDS";
    static constexpr const char* kTablePrefix = "Localization/";
    static constexpr const char* kEnglish = "en";
    // The texts of local notifications: on old Android versions they are shown in plain English.
    static constexpr const char* kNotificationTextIds[] = {"MESSAGE_27", "MESSAGE_26", "MESSAGE_24",
                                                           "BASE_BUILDING_UPGRADED", "LIVE_EVENTS_NOTIFICATION",
                                                           "MESSAGE_HORDE_END"};

    using SupportedLocales = std::vector<std::pair<SystemLanguage, LanguageName>>;
    using ReplyAction = std::function<void(const std::vector<std::string>&)>;

    // Never null.
    static Localizer* Instance();
    // Instance().getLocalizedText(id).
    static std::string text(const std::string& id);
    // Expands every {id} placeholder (also those a replacement brings in) with its text; stops
    // after 101 replacements with a logged error.
    static std::string LocalizeBracketsText(const std::string& text);

    // Records the id (once until the next report) and returns its text, or "#NOTFOUND#" + id.
    std::string getLocalizedText(const std::string& id);
    // Whether the current table has the id; records nothing.
    bool hasLocalizationFor(const std::string& id) const;
    // Loads the table of a language: the language's own when it is one of the supported ones and
    // exists, else the device language's, else English. The id is stored in the profile as given.
    // "x" makes every text "XXXX"; "string" makes every text its own id.
    void loadStrings(const std::string& languageId);
    // loadStrings, then the main menu again (the developer command "setLang" and the language list).
    void setLangCmd(const std::string& args);
    const SupportedLocales& GetSupportedLocales() const { return supportedLocales; }
    // The first id (in table order) whose text equals the given text.
    std::optional<std::string> getLocalizedTextId(const std::string& localizedText) const;
    // Sends the ids used since the last report to the back end's set "LOCKIT_IDS" and forgets them.
    void flushUsedIds();
    // One command on the back end's set "LOCKIT_IDS", run as a routine on the profile hub's
    // object; the action gets the reply's texts when there are any.
    static void callRedisCommand(const std::string& command, ReplyAction successAction,
                                 std::vector<std::string> arguments);

    const std::vector<std::string>& usedIds() const { return _usedIds; }
    // The table in use (its resource name), after the fallbacks.
    const std::string& loadedTable() const { return _loadedTable; }
    std::size_t textCount() const { return localizedTexts.size(); }

    // The language as the language list sees it: the profile's, else the device's when it is
    // supported, else "en".
    std::string currentLanguage() const;
    // A short name of a supported locale.
    bool isSupportedLanguage(const std::string& shortName) const;
    // The supported locale of the device's system language, if any.
    const LanguageName* deviceLocale() const;

    // The rows of a table text, in order: header skipped, rows without ';' ignored, CR and LF
    // removed from texts. A repeated id keeps its first row (the others are logged).
    static std::vector<std::pair<std::string, std::string>> parseTable(const std::string& tableText,
                                                                       const std::string& tableName);

    // Forgets the instance; the next use creates and loads it again.
    static void resetForTests();

private:
    Localizer();
    void addText(const std::string& id, std::string text);

    SupportedLocales supportedLocales;
    // id -> text, in table order for getLocalizedTextId.
    std::vector<std::pair<std::string, std::string>> localizedTexts;
    std::unordered_map<std::string, std::size_t> _index;
    std::vector<std::string> _usedIds;
    std::string _loadedTable;
};

} // namespace hm::game
