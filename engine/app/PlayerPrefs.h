#pragma once

#include <string>
#include <vector>

namespace hm {

// Stored settings, kept in <data folder>/prefs.json as one JSON object whose
// values carry their type:
//   {"music":{"t":"i","v":1},"name":{"t":"s","v":"Ann"},"volume":{"t":"f","v":0.8}}
// ("s" text, "i" 32-bit int, "f" float; a non-finite float is written as its
// text, "NaN" / "Infinity" / "-Infinity"). A getter of another type than the
// stored one gives its default, as a missing key does.
//
// Loaded on first use. save() writes a temporary file, syncs it and renames it
// over prefs.json, after copying the previous good prefs.json to
// prefs.json.bak. On load a corrupt prefs.json is reported, set aside as
// prefs.json.corrupt-<time> (never deleted) and the backup is used; a corrupt
// backup is set aside the same way and the settings start empty. Every failure
// is logged as an error.
//
// Changing Application's data folder makes the next call read the new
// folder's settings (unsaved changes to the old ones are dropped, with a
// warning). Safe to call from any thread.
class PlayerPrefs {
public:
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static void setString(const std::string& key, const std::string& value);
    static int getInt(const std::string& key, int defaultValue = 0);
    static void setInt(const std::string& key, int value);
    static float getFloat(const std::string& key, float defaultValue = 0.0f);
    static void setFloat(const std::string& key, float value);

    static bool hasKey(const std::string& key);
    enum class Type { None, String, Int, Float };
    // The kind of value stored under the key (None when there is none).
    static Type typeOf(const std::string& key);
    // The stored value as text, whatever its kind ("5", "0.25", the text itself; empty for none).
    static std::string valueText(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    static std::vector<std::string> keys();

    // True when the settings are on disk. False (and an error logged) otherwise;
    // the changes stay in memory for the next try.
    static bool save();
    static bool isDirty();
    // Forgets what is in memory and reads the file again on next use.
    static void reload();

    static std::string filePath();
};

} // namespace hm
