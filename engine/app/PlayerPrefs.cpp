/*
 * Holds typed settings in memory and stores them as prefs.json in the data folder, with the
 * previous good content beside it as a backup. Getters and setters lock one shared state and go
 * through ready(), which loads on first use and again after the data folder changes. Setters touch
 * memory only and mark it dirty; save() is what writes to disk. Loading falls back from the main
 * file to the backup and then to empty settings, and damaged files are renamed rather than
 * overwritten.
 */
#include "engine/app/PlayerPrefs.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace hm {
namespace {

using Value = std::variant<std::string, int, float>;

// The folder, generation and values belong together and are filled by load(). The helpers load()
// and ready() take no lock themselves, so the caller must already hold the mutex.
struct PrefsState {
    std::recursive_mutex mutex; // a log listener may read settings while we log
    bool loaded = false;
    unsigned generation = 0;
    std::string folder;
    std::map<std::string, Value> values;
    // Set when memory may hold something that prefs.json does not.
    bool dirty = false;
};

PrefsState& state() {
    static PrefsState* s = new PrefsState();
    return *s;
}

std::string prefsPath(const std::string& folder) { return Files::join(folder, "prefs.json"); }

// Each entry carries its type, so that an int 1 and a float 1 stay distinct: a float "volume" of
// 0.5 becomes {"volume":{"t":"f","v":0.5}}. The map is walked in key order, whatever order the
// keys were set in, which lets save() compare texts to see whether anything changed.
std::string serialize(const std::map<std::string, Value>& values) {
    JsonValue root = JsonValue::object();
    for (const auto& [key, v] : values) {
        JsonValue e = JsonValue::object();
        if (auto* s = std::get_if<std::string>(&v)) {
            e["t"] = "s";
            e["v"] = *s;
        } else if (auto* i = std::get_if<int>(&v)) {
            e["t"] = "i";
            e["v"] = *i;
        } else {
            float f = std::get<float>(v);
            e["t"] = "f";
            // JSON has no number for NaN or infinity, so those are stored as text, which parse()
            // accepts for type "f".
            e["v"] = std::isfinite(f) ? Json::toJsonValue(f) : JsonValue(Format::formatFloat(f));
        }
        root[key] = std::move(e);
    }
    return Json::dump(root);
}

// None (with the reason) unless every entry is well formed: a file we wrote
// ourselves that does not read back is damaged, and half of it is not trusted.
// The parser's reason with what it last read cut off: that is the stored text itself, and the
// settings hold the device secret, which never goes into the log.
std::string withoutQuotedText(std::string why) {
    // "bad value; last read: 'abc'" is cut to "bad value; " and the loop below trims it to "bad
    // value". A reason without the marker only loses trailing spaces and semicolons.
    const std::size_t quoted = why.find("last read:");
    if (quoted != std::string::npos) why.erase(quoted);
    while (!why.empty() && (why.back() == ' ' || why.back() == ';')) why.pop_back();
    return why;
}

// Stops at the first bad entry and returns nothing, with the reason in why. An empty object is
// valid and gives an empty map.
std::optional<std::map<std::string, Value>> parse(const std::string& text, std::string& why) {
    auto root = Json::parse(text, &why);
    if (!root) {
        why = withoutQuotedText(why);
        return std::nullopt;
    }
    if (!root->is_object()) {
        why = "top level is not an object";
        return std::nullopt;
    }
    std::map<std::string, Value> out;
    for (auto it = root->begin(); it != root->end(); ++it) {
        const JsonValue& e = it.value();
        // Names the key but not its value, because the reason ends up in the log.
        auto bad = [&](const char* what) {
            why = "entry \"" + it.key() + "\": " + what;
            return std::nullopt;
        };
        if (!e.is_object()) return bad("not an object");
        auto t = e.find("t");
        auto v = e.find("v");
        // The order matters: t may be dereferenced only once it is known to be present.
        if (t == e.end() || v == e.end() || !t->is_string()) return bad("missing type or value");
        std::string type = t->get<std::string>();
        if (type == "s") {
            if (!v->is_string()) return bad("text value expected");
            out[it.key()] = v->get<std::string>();
        } else if (type == "i") {
            int i = 0;
            // Both tests are needed: the first refuses numbers that are not integers, the second
            // those that do not fit an int.
            if (!v->is_number_integer() || !Json::fromJsonValue(*v, i)) return bad("32-bit integer expected");
            out[it.key()] = i;
        } else if (type == "f") {
            float f = 0;
            if (v->is_string()) {
                auto p = Format::parseFloat(v->get<std::string>());
                if (!p) return bad("float expected");
                f = *p;
            } else if (!Json::fromJsonValue(*v, f)) {
                return bad("float expected");
            }
            out[it.key()] = f;
        } else {
            return bad("unknown type");
        }
    }
    return out;
}

// Local time to the second. Two damaged files within one second get the same tag, which is why
// setAside() looks for a free name.
std::string timeTag() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves a damaged file out of the way under a name that is not taken yet.
bool setAside(const std::string& path, std::string& newPath) {
    std::string base = path + ".corrupt-" + timeTag();
    newPath = base;
    // The first try has no number, then "-2", "-3" and so on follow. Renaming onto an existing
    // file would replace it and lose the earlier damaged copy.
    for (int n = 2; Files::exists(newPath) || Files::dirExists(newPath); ++n) newPath = base + "-" + std::to_string(n);
    std::error_code ec;
    if (!Files::rename(path, newPath, &ec)) {
        Debug::logError("PlayerPrefs: cannot set \"" + path + "\" aside: " + ec.message());
        return false;
    }
    return true;
}

enum class ReadResult { Ok, Missing, Bad };

// Missing is kept apart from Bad because a first start has no file and deserves no error, while an
// unreadable or malformed one does. Since out is written only on Ok, load() can pass the live map
// directly.
ReadResult readPrefsFile(const std::string& path, std::map<std::string, Value>& out, std::string& why) {
    std::error_code ec;
    auto text = Files::readText(path, &ec);
    if (!text) {
        if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return ReadResult::Missing;
        why = "cannot read: " + ec.message();
        return ReadResult::Bad;
    }
    auto parsed = parse(*text, why);
    if (!parsed) return ReadResult::Bad;
    out = std::move(*parsed);
    return ReadResult::Ok;
}

void load(PrefsState& s) {
    s.values.clear();
    s.dirty = false;
    // Set before anything is logged: a log listener that reads a setting on this thread comes back
    // into ready(), and would otherwise start a second load inside this one.
    s.loaded = true;
    // Taken before the folder. If another thread changes the folder between the two calls, the
    // older number is kept and the next ready() loads again.
    s.generation = Application::dataFolderGeneration();
    s.folder = Application::dataFolderPath();
    const std::string main = prefsPath(s.folder);
    const std::string bak = main + ".bak";
    // Saves cut short (the app killed mid-write) leave full-size temporary copies behind.
    const int stale = Files::removeStaleTemporaries(main) + Files::removeStaleTemporaries(bak);
    if (stale > 0) Debug::log("PlayerPrefs: removed " + std::to_string(stale) + " temporary files of interrupted saves");

    std::string why;
    ReadResult r = readPrefsFile(main, s.values, why);
    if (r == ReadResult::Ok) return;
    // A file that exists but cannot be read is treated like a malformed one: it is moved away if
    // possible, and the backup is tried.
    if (r == ReadResult::Bad) {
        std::string aside;
        if (setAside(main, aside))
            Debug::logError("PlayerPrefs: \"" + main + "\" is damaged (" + why + "); kept as \"" + aside + "\"");
        else
            Debug::logError("PlayerPrefs: \"" + main + "\" is damaged (" + why + ")");
    }

    std::string bakWhy;
    std::map<std::string, Value> fromBak;
    ReadResult rb = readPrefsFile(bak, fromBak, bakWhy);
    // Reached when the main file was missing as well as when it was bad; only the message differs.
    if (rb == ReadResult::Ok) {
        s.values = std::move(fromBak);
        s.dirty = true; // so the next save puts a good prefs.json back
        if (r == ReadResult::Bad)
            Debug::logError("PlayerPrefs: using the backup \"" + bak + "\"");
        else
            Debug::logWarning("PlayerPrefs: \"" + main + "\" is missing; using the backup \"" + bak + "\"");
        return;
    }
    if (rb == ReadResult::Bad) {
        std::string aside;
        if (setAside(bak, aside))
            Debug::logError("PlayerPrefs: the backup \"" + bak + "\" is damaged too (" + bakWhy + "); kept as \"" + aside +
                            "\"; starting with empty settings");
        else
            Debug::logError("PlayerPrefs: the backup \"" + bak + "\" is damaged too (" + bakWhy +
                            "); starting with empty settings");
        return;
    }
    // When both files are simply missing, as on a first start, the settings begin empty and
    // nothing is logged.
    if (r == ReadResult::Bad) Debug::logError("PlayerPrefs: no backup to fall back on; starting with empty settings");
}

// If the values were loaded at generation 3 and setDataFolder has since made it 4, they belong to
// another folder and are loaded anew. Unsaved changes are dropped with a warning instead of being
// carried into the new folder.
PrefsState& ready() {
    auto& s = state();
    if (s.loaded && s.generation != Application::dataFolderGeneration()) {
        if (s.dirty)
            Debug::logWarning("PlayerPrefs: the data folder changed; unsaved settings of \"" + s.folder + "\" are dropped");
        s.loaded = false;
    }
    if (!s.loaded) load(s);
    return s;
}

// The default is returned for a missing key and also for one stored under another type: getInt on
// a stored float does not convert it. The result is a copy, so it stays valid after the lock is
// released.
template <class T>
T getTyped(const std::string& key, const T& def) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto& r = ready();
    auto it = r.values.find(key);
    if (it == r.values.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

// Storing an equal value of the same type leaves dirty alone and so spares a disk write. A value
// of another type replaces the old one together with its type.
template <class T>
void setTyped(const std::string& key, const T& value) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto& r = ready();
    auto it = r.values.find(key);
    if (it != r.values.end()) {
        if (auto* v = std::get_if<T>(&it->second); v && *v == value) return;
        it->second = value;
    } else {
        r.values.emplace(key, value);
    }
    r.dirty = true;
}

} // namespace

std::string PlayerPrefs::getString(const std::string& key, const std::string& defaultValue) {
    return getTyped<std::string>(key, defaultValue);
}
void PlayerPrefs::setString(const std::string& key, const std::string& value) { setTyped<std::string>(key, value); }
int PlayerPrefs::getInt(const std::string& key, int defaultValue) { return getTyped<int>(key, defaultValue); }
void PlayerPrefs::setInt(const std::string& key, int value) { setTyped<int>(key, value); }
float PlayerPrefs::getFloat(const std::string& key, float defaultValue) { return getTyped<float>(key, defaultValue); }

// Does not use setTyped, whose == would mark the settings dirty each time NaN is stored over NaN
// and would ignore a change from 0 to -0. Here the first counts as unchanged when the signs match,
// and the second is stored.
void PlayerPrefs::setFloat(const std::string& key, float value) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto& r = ready();
    auto it = r.values.find(key);
    // Compare bits, not values: NaN never equals itself and -0 equals 0.
    if (it != r.values.end())
        if (auto* v = std::get_if<float>(&it->second); v && std::signbit(*v) == std::signbit(value) &&
                                                       (*v == value || (std::isnan(*v) && std::isnan(value))))
            return;
    r.values[key] = value;
    r.dirty = true;
}

bool PlayerPrefs::hasKey(const std::string& key) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // True for a value of any type, so a typed getter may still return its default for this key.
    return ready().values.count(key) != 0;
}

PlayerPrefs::Type PlayerPrefs::typeOf(const std::string& key) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto& r = ready();
    auto it = r.values.find(key);
    if (it == r.values.end()) return Type::None;
    if (std::holds_alternative<std::string>(it->second)) return Type::String;
    if (std::holds_alternative<int>(it->second)) return Type::Int;
    return Type::Float;
}

std::string PlayerPrefs::valueText(const std::string& key) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto& r = ready();
    auto it = r.values.find(key);
    // A missing key and a stored empty text look alike here; typeOf() tells them apart.
    if (it == r.values.end()) return {};
    if (auto* text = std::get_if<std::string>(&it->second)) return *text;
    if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    return Format::formatFloat(std::get<float>(it->second));
}

void PlayerPrefs::deleteKey(const std::string& key) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto& r = ready();
    if (r.values.erase(key)) r.dirty = true;
}

void PlayerPrefs::deleteAll() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto& r = ready();
    // Tested before the clear, so that emptying settings that are already empty does not cause a
    // write.
    if (!r.values.empty()) r.dirty = true;
    r.values.clear();
}

std::vector<std::string> PlayerPrefs::keys() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    for (const auto& [k, v] : ready().values) out.push_back(k);
    return out;
}

bool PlayerPrefs::isDirty() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Can be true before any setter has run, when loading had to use the backup.
    return ready().dirty;
}

// Drops unsaved changes without a warning. The file is not read here but on the next access.
void PlayerPrefs::reload() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.values.clear();
    s.dirty = false;
}

// Uses the current data folder and loads nothing, so after a folder change it names the new file
// even before the values follow.
std::string PlayerPrefs::filePath() { return prefsPath(Application::dataFolderPath()); }

// Moves the good main file to the backup, then replaces it with the new content. Each failure
// returns with dirty unchanged, so pending changes stay in memory and a later call can try again.
bool PlayerPrefs::save() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto& r = ready();
    const std::string main = prefsPath(r.folder);
    const std::string bak = main + ".bak";
    // Unchanged settings are still written when prefs.json does not exist, even if they are empty.
    if (!r.dirty && Files::exists(main)) return true;

    std::error_code ec;
    if (!Files::createDirs(r.folder, &ec)) {
        Debug::logError("PlayerPrefs: save failed, cannot create the data folder \"" + r.folder + "\": " + ec.message());
        return false;
    }
    const std::string text = serialize(r.values);

    // Keep the current file as the backup, but only when it is good: a damaged
    // one is set aside instead of replacing a good backup.
    std::error_code rec;
    if (auto existing = Files::readText(main, &rec)) {
        // A value changed from 1 to 2 and back to 1 ends here. Going on would copy the same
        // content over the backup and lose the older one it holds.
        if (*existing == text) {
            r.dirty = false;
            return true;
        }
        std::string why;
        // Parsed only to judge the file; the values are discarded.
        if (parse(*existing, why)) {
            std::error_code bec;
            // The backup must be complete before the main file is touched. With A on disk and B in
            // memory, the backup becomes A first and then the main file becomes B, so a stop
            // between the two steps still leaves A in both.
            if (!Files::writeText(bak, *existing, &bec)) {
                Debug::logError("PlayerPrefs: save failed, cannot write the backup \"" + bak + "\": " + bec.message());
                return false;
            }
        } else {
            std::string aside;
            // Without this move the write below would destroy the damaged file. The existing
            // backup is left as it is.
            if (!setAside(main, aside)) {
                Debug::logError("PlayerPrefs: save failed, \"" + main + "\" is damaged and cannot be set aside");
                return false;
            }
            Debug::logError("PlayerPrefs: \"" + main + "\" was damaged (" + why + "); kept as \"" + aside + "\"");
        }
    } else if (rec != std::errc::no_such_file_or_directory) {
        // A file that exists but cannot be read may still hold good settings, so it is not
        // overwritten.
        Debug::logError("PlayerPrefs: save failed, cannot read \"" + main + "\": " + rec.message());
        return false;
    }

    std::error_code wec;
    if (!Files::writeText(main, text, &wec)) {
        Debug::logError("PlayerPrefs: save failed, cannot write \"" + main + "\": " + wec.message());
        return false;
    }
    r.dirty = false;
    return true;
}

} // namespace hm
