/*
 * Reads two optional sound names from a JSON object into the asset's fields. Only text that does
 * not parse, or whose root is not an object, makes the load fail; a bad sound name is logged and
 * the load still succeeds.
 */
#include "game/presentation/EnableDisableSoundConfig.h"

#include "engine/app/Debug.h"
#include "game/core/ConfigJson.h"

namespace hm::game {

namespace {

// A missing key is silent and an unknown name is logged; both leave `out` as it was, which on a
// fresh asset is SOUND_NONE.
void readSound(const JsonValue& root, const char* key, SoundIds& out, const std::string& where) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (auto id = ConfigJson::readEnum<SoundIds>(*it)) out = *id;
    else Debug::logError(where + ": '" + key + "' names no sound");
}

} // namespace

bool EnableDisableSoundConfig::loadFromJson(const std::string& json) {
    const auto root = Json::parse(json);
    if (!root || !root->is_object()) return false;
    readSound(*root, "EnableSoundId", EnableSoundId, "EnableDisableSoundConfig " + name());
    readSound(*root, "DisableSoundId", DisableSoundId, "EnableDisableSoundConfig " + name());
    return true;
}

} // namespace hm::game
