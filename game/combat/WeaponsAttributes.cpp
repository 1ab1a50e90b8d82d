/*
 * Builds weapon spread assets from JSON and answers what the spread is at a given attack time.
 * load is the entry point for a resource path: on first use it reads the file, checks it through
 * fromJson and registers a factory, and later calls go straight to the resource cache. fromJson
 * picks the concrete class by its "kind" and hands the same text to that class's loadFromJson,
 * which fills in the values.
 */
#include "game/combat/WeaponsAttributes.h"

#include <algorithm>
#include <vector>

#include "engine/app/Debug.h"
#include "game/combat/ConstSystem.h"
#include "game/combat/CurveSystem.h"

namespace hm::game {

std::unique_ptr<WeaponsAttributes> WeaponsAttributes::fromJson(const std::string& text, const std::string& where) {
    std::string error;
    auto j = Json::parse(text, &error);
    if (!j || !j->is_object()) {
        Debug::logError(where + ": not a spread asset (" + (j ? "not an object" : error) + ")");
        return nullptr;
    }
    const std::string kind = j->value("kind", std::string());
    std::unique_ptr<WeaponsAttributes> asset;
    if (kind == "ConstSystem") asset = std::make_unique<ConstSystem>();
    else if (kind == "CurveSystem") asset = std::make_unique<CurveSystem>();
    else {
        Debug::logError(where + ": unknown spread kind '" + kind + "' (ConstSystem or CurveSystem)");
        return nullptr;
    }
    // Bad values are logged but the asset is still returned, so only unreadable JSON or an unknown
    // kind yields null.
    if (!asset->loadFromJson(text)) Debug::logError(where + ": bad spread values; using the kind's defaults");
    return asset;
}

WeaponsAttributes* WeaponsAttributes::load(const std::string& path) {
    if (path.empty()) return nullptr;
    if (!Resources::isRegistered(path)) {
        auto text = Resources::readContentFile("resources/" + path + ".json");
        if (!text) {
            Debug::logError("No spread asset at '" + path + "'");
            return nullptr;
        }
        // A trial build that is thrown away: a text that cannot make an asset is never registered,
        // so the next load of this path reads the file again.
        std::unique_ptr<WeaponsAttributes> probe = fromJson(*text, path);
        if (!probe) return nullptr;
        // The asset is made by the resource cache (once), from the text read now.
        const std::string json = *text;
        Resources::registerAsset(path, [json, path] {
            std::unique_ptr<WeaponsAttributes> made = fromJson(json, path);
            return std::unique_ptr<Object>(made.release());
        });
    }
    return Resources::load<WeaponsAttributes>(path);
}

bool ConstSystem::loadFromJson(const std::string& json) {
    auto j = Json::parse(json);
    if (!j || !j->is_object()) return false;
    auto it = j->find("value");
    // A missing "value" is not an error; the default stays.
    if (it == j->end()) return true;
    if (!it->is_number()) return false;
    value = it->get<float>();
    return true;
}

float CurveSystem::GetValue(float time) const {
    // A curve without keys gives a constant spread of 1.
    if (curveValues.length() == 0) return 1.0f;
    const float last = curveValues[curveValues.length() - 1].time;
    // Time is held within the curve: with keys at 0 and 1.5, an attack lasting 4 seconds is
    // evaluated at 1.5. The inner max keeps the upper bound from falling below 0, since std::clamp
    // is undefined when its bounds are reversed.
    return curveValues.evaluate(std::clamp(time, 0.0f, std::max(0.0f, last)));
}

bool CurveSystem::loadFromJson(const std::string& json) {
    auto j = Json::parse(json);
    if (!j || !j->is_object()) return false;
    auto it = j->find("curveValues");
    if (it == j->end()) return true;
    if (!it->is_array()) return false;
    std::vector<Keyframe> keys;
    bool ok = true;
    for (const JsonValue& k : *it) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4) ||
            !std::all_of(k.begin(), k.end(), [](const JsonValue& n) { return n.is_number(); })) {
            // A malformed key is skipped and the readable ones are kept; the false result only
            // makes the caller log it.
            ok = false;
            continue;
        }
        Keyframe key(k[0].get<float>(), k[1].get<float>());
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        keys.push_back(key);
    }
    curveValues.setKeys(std::move(keys));
    return ok;
}

} // namespace hm::game
