/*
 * Builds an in-memory text table for the chosen language and answers lookups from it. The first
 * call to Instance() creates the object and loads the table for the profile's language.
 * loadStrings rebuilds the list and its index together, so the positions held in the index stay
 * valid. Lookups through getLocalizedText, including those made while brackets are expanded, also
 * record the id, and flushUsedIds hands that record to a coroutine run on the profile hub. A
 * language change reloads the table first and then opens the main menu.
 */
#include "game/core/Localizer.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/Resources.h"
#include "engine/time/Coroutine.h"
#include "game/backend/SocialSDK.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "engine/ui/Image.h"  // the transition manager keeps a Ref to its fade image
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleCommandManager.h"

namespace hm::game {

namespace {

std::unique_ptr<Localizer> g_instance;

constexpr int kMaxBracketReplacements = 100;

std::string removeLineBreaks(std::string text) {
    std::erase(text, '\r');
    std::erase(text, '\n');
    return text;
}

bool isNotificationTextId(const std::string& id) {
    for (const char* n : Localizer::kNotificationTextIds)
        if (id == n) return true;
    return false;
}

// "Été" comes out as "t": both accented letters vanish and nothing takes their place.
std::string withoutNonAscii(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Every byte of a multi-byte UTF-8 sequence is 0x80 or above: dropping them drops the
    // character whole.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x80) out += c;
    return out;
}

const TextAsset* findTable(const std::string& shortName) {
    return Resources::load<TextAsset>(std::string(Localizer::kTablePrefix) + shortName);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's strings would dangle after the first suspension.
Coroutine redisCommandRoutine(std::string command, Localizer::ReplyAction successAction,
                              std::vector<std::string> arguments) {
    std::shared_ptr<RedisCommandInvokeAsk> ask;
    try {
        ask = SocialSDK::RedisCommandInvoke(Localizer::DEBUG_COMMANDS_REDIS_ID, command,
                                            std::string(Localizer::DEBUG_COMMANDS_LIST_ID),
                                            RedisCommandInvokeAsk::MakeArguments(arguments));
    } catch (const std::exception& e) {
        Debug::logError(std::string("Localizer: the \"") + command + "\" command was not sent: " + e.what());
        co_return;
    }
    if (!ask) co_return;
    co_await ask;
    // A reply without strings ends the routine silently, so a caller cannot count on its action
    // being run.
    if (ask->Result_Strings() && successAction) successAction(*ask->Result_Strings());
}

} // namespace

Localizer* Localizer::Instance() {
    if (!g_instance) {
        // The pointer is set before loading starts, so a nested call to Instance() during the load
        // gets this object instead of creating a second one.
        g_instance.reset(new Localizer());
        GameData* gd = GameData::Instance();
        g_instance->loadStrings(gd ? gd->GetPlayerLanguage() : std::string());
        // The handler asks for Instance() each time it runs rather than capturing a pointer, so it
        // still works after resetForTests has dropped the object it was registered with.
        ConsoleCommandManager::RegisterConsoleCommand(
            "setLang", ConsoleCommandManager::Handler([](const std::string& args) { Instance()->setLangCmd(args); }), "");
    }
    return g_instance.get();
}

void Localizer::resetForTests() { g_instance.reset(); }

Localizer::Localizer() {
    // Both Chinese and ChineseSimplified lead to the zhCN table, but only the second is shown in
    // the list, so the language does not appear there twice.
    supportedLocales = {
        {SystemLanguage::English, {"en", "English", true}},
        {SystemLanguage::French, {"fr", "Français", true}},
        {SystemLanguage::Italian, {"it", "Italiano", true}},
        {SystemLanguage::German, {"de", "Deutsch", true}},
        {SystemLanguage::Spanish, {"es", "Español", true}},
        {SystemLanguage::Portuguese, {"pt", "Português", true}},
        {SystemLanguage::Chinese, {"zhCN", "Chinese", false}},
        {SystemLanguage::ChineseSimplified, {"zhCN", "中国", true}},
        {SystemLanguage::ChineseTraditional, {"zhHK", "中國", true}},
        {SystemLanguage::Korean, {"ko", "한국의", true}},
        {SystemLanguage::Japanese, {"ja", "日本語", true}},
        // The first letter is the Latin capital P.
        {SystemLanguage::Russian, {"ru", "Pусский", true}},
        {SystemLanguage::Polish, {"pl", "Polski", true}},
    };
}

std::string Localizer::text(const std::string& id) { return Instance()->getLocalizedText(id); }

bool Localizer::isSupportedLanguage(const std::string& shortName) const {
    for (const auto& [language, name] : supportedLocales)
        if (name.ShortName == shortName) return true;
    return false;
}

// The result points into supportedLocales, so it is valid only as long as this Localizer exists.
const LanguageName* Localizer::deviceLocale() const {
    const SystemLanguage device = Application::systemLanguage();
    for (const auto& [language, name] : supportedLocales)
        if (language == device) return &name;
    return nullptr;
}

// The stored id is returned unchecked: it may be "x", "string" or an unsupported name, and it can
// differ from the table that was really loaded.
std::string Localizer::currentLanguage() const {
    GameData* gd = GameData::Instance();
    std::string language = gd ? gd->GetPlayerLanguage() : std::string();
    if (!language.empty()) return language;
    if (const LanguageName* device = deviceLocale()) return device->ShortName;
    return kEnglish;
}

// Example: after the header, the row "A;Hi;note" gives id "A" and text "Hi", since anything from
// the second ';' on is dropped. The row "B;" gives "B" with an empty text, which loadStrings can
// later fill from English.
std::vector<std::pair<std::string, std::string>> Localizer::parseTable(const std::string& tableText,
                                                                       const std::string& tableName) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::unordered_set<std::string> seen;
    std::size_t start = 0;
    bool header = true;
    // With a trailing line feed, start ends up equal to the size and one more empty row is read;
    // it has no ';' and is ignored.
    while (start <= tableText.size()) {
        std::size_t end = tableText.find('\n', start);
        if (end == std::string::npos) end = tableText.size();
        std::string_view row(tableText.data() + start, end - start);
        start = end + 1;
        if (header) {
            header = false;
            continue;
        }
        const std::size_t first = row.find(';');
        if (first == std::string_view::npos) continue;
        std::string id(row.substr(0, first));
        const std::size_t second = row.find(';', first + 1);
        std::string text(row.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                  : second - first - 1));
        if (!seen.insert(id).second) {
            // A data error, not a reason to lose the whole language: the first row stays.
            Debug::logError("Localizer: the id \"" + id + "\" appears more than once in " + tableName +
                            "; its first row is kept");
            continue;
        }
        rows.emplace_back(std::move(id), removeLineBreaks(std::move(text)));
        if (end == tableText.size()) break;
    }
    return rows;
}

// The index entry is made first, while the size still equals the position the new text will take:
// the first text gets 0. The id must be new, because emplace would keep the old position;
// parseTable's removal of repeated ids ensures that here.
void Localizer::addText(const std::string& id, std::string text) {
    _index.emplace(id, localizedTexts.size());
    localizedTexts.emplace_back(id, std::move(text));
}

// Both containers are emptied before any table is looked up, so if none is found every lookup
// misses. The record of used ids is kept across a reload.
void Localizer::loadStrings(const std::string& languageId) {
    localizedTexts.clear();
    _index.clear();

    // Only a supported language becomes part of a resource path: the stored id may come from a
    // downloaded profile.
    std::string table;
    const TextAsset* asset = nullptr;
    if (!languageId.empty() && isSupportedLanguage(languageId)) {
        asset = findTable(languageId);
        if (asset) table = languageId;
    } else if (!languageId.empty() && languageId != "x" && languageId != "string") {
        Debug::logWarning("Localizer: \"" + languageId + "\" is not a supported language; the device's is used");
    }
    if (!asset) {
        if (const LanguageName* device = deviceLocale()) {
            asset = findTable(device->ShortName);
            if (asset) table = device->ShortName;
        }
    }
    if (!asset) {
        asset = findTable(kEnglish);
        table = kEnglish;
    }

    // This comes before the return for a missing table, so the choice is stored even when no text
    // could be loaded.
    if (GameData* gd = GameData::Instance()) gd->SetPlayerLanguage(languageId);

    if (!asset) {
        Debug::logError(std::string("Localizer: the English table ") + kTablePrefix + kEnglish +
                        " is missing; every text shows its id as not found");
        _loadedTable.clear();
        return;
    }
    _loadedTable = std::string(kTablePrefix) + table;

    std::unordered_map<std::string, std::string> english;
    // When English is itself the chosen table, its asset is reused instead of being loaded again.
    // If there is no English table, the map stays empty and empty texts remain empty.
    if (const TextAsset* englishAsset = table == kEnglish ? asset : findTable(kEnglish))
        for (auto& [id, text] : parseTable(englishAsset->text, std::string(kTablePrefix) + kEnglish))
            english.emplace(std::move(id), std::move(text));

    const int apiLevel = Utils::GetSDKLevel();
    // Levels 1 to 22 count as old: 22 gets plain notifications and 23 does not. A level of 0 or
    // below also leaves this off.
    const bool plainNotifications = apiLevel >= 1 && apiLevel <= 22;
    for (auto& [id, raw] : parseTable(asset->text, _loadedTable)) {
        std::string text;
        if (languageId == "x") text = "XXXX";
        else if (languageId == "string") text = id;
        else text = std::move(raw);

        auto en = english.find(id);
        // Tested first, so on old levels these ids get the stripped English text even under "x" or
        // "string". An id that English lacks keeps its current text, stripped in the same way.
        if (plainNotifications && isNotificationTextId(id)) {
            text = en != english.end() ? withoutNonAscii(en->second) : withoutNonAscii(text);
        } else if (text.empty() && en != english.end()) {
            text = en->second;
        }
        addText(id, std::move(text));
    }
}

void Localizer::setLangCmd(const std::string& args) {
    // The load must come before the transition, since labels read the table as they wake in the
    // rebuilt menu.
    loadStrings(args);
    // Labels are never localised again in place: the menu is built anew in the new language.
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("MainMenu");
    else Debug::logWarning("Localizer: no transition manager to reload the main menu with");
}

std::string Localizer::getLocalizedText(const std::string& id) {
    // Recorded before the lookup, so ids missing from the table are reported too. The search keeps
    // each id in the list once, in order of first use.
    if (std::find(_usedIds.begin(), _usedIds.end(), id) == _usedIds.end()) _usedIds.push_back(id);
    auto it = _index.find(id);
    if (it == _index.end()) return LOCALIZATION_NOTFOUND + id;
    return localizedTexts[it->second].second;
}

bool Localizer::hasLocalizationFor(const std::string& id) const { return _index.count(id) != 0; }

// A linear scan, unlike the indexed lookup by id; texts shared by several ids make the reverse
// lookup ambiguous, hence the fixed table order.
std::optional<std::string> Localizer::getLocalizedTextId(const std::string& localizedText) const {
    for (const auto& [id, text] : localizedTexts)
        if (text == localizedText) return id;
    return std::nullopt;
}

// Example: if A is "Hi {B}" and B is "Bob", "{A}!" becomes "Hi {B}!" and then "Hi Bob!". Each pass
// searches from the beginning again, which is how placeholders brought in by a replacement are
// found.
std::string Localizer::LocalizeBracketsText(const std::string& text) {
    std::string current = text;
    int replacements = 0;
    while (true) {
        // The first '{' that has a '}' after it on the same line, and that nearest '}'.
        std::size_t open = std::string::npos, close = std::string::npos;
        for (std::size_t i = current.find('{'); i != std::string::npos; i = current.find('{', i + 1)) {
            const std::size_t end = current.find_first_of("}\n", i + 1);
            if (end != std::string::npos && current[end] == '}') {
                open = i;
                close = end;
                break;
            }
        }
        if (open == std::string::npos) return current;
        const std::string id = current.substr(open + 1, close - open - 1);
        current.replace(open, close - open + 1, Localizer::text(id));
        // Counted after the replacement is made, so the 101st still takes effect before the loop
        // gives up. Without the limit, a text containing its own placeholder would expand forever.
        if (++replacements > kMaxBracketReplacements) {
            Debug::logError("Error while translating multiple strings");
            return current;
        }
    }
}

void Localizer::flushUsedIds() {
    // The list is passed by value, so the routine owns a copy that the clear below cannot touch.
    callRedisCommand("SADD", nullptr, _usedIds);
    // Forgotten at once: ids used while the request is out go with the next report.
    _usedIds.clear();
}

void Localizer::callRedisCommand(const std::string& command, ReplyAction successAction,
                                 std::vector<std::string> arguments) {
    GameData* gd = GameData::Instance();
    // The routine runs on the hub's object, so without an active hub the command is dropped with a
    // warning and is not queued for later.
    if (!gd || !gd->isActiveAndEnabled()) {
        Debug::logWarning("Localizer: no profile hub to run the \"" + command + "\" command on");
        return;
    }
    gd->startCoroutine(redisCommandRoutine(command, std::move(successAction), std::move(arguments)));
}

} // namespace hm::game
