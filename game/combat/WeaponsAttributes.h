#pragma once

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/text/Json.h"

namespace hm::game {

// How wide a weapon spreads its shots (degrees between pellets, or the machine gun's scatter) as
// a function of how long the current attack has lasted. Held by the weapon rows by resource path.
// The JSON names its kind: {"kind": "ConstSystem", "value": 4} or
// {"kind": "CurveSystem", "curveValues": [[0, 1], [1.5, 6]]} (keys as [time, value] or
// [time, value, inTangent, outTangent]).
class WeaponsAttributes : public DataAsset {
public:
    // The spread step after the current attack has lasted `time` seconds.
    virtual float GetValue(float time) const = 0;

    // The asset at a resource path, made of the kind its JSON names the first time it is asked
    // for; none (logged) when the file is missing, not JSON or names no known kind.
    static WeaponsAttributes* load(const std::string& path);
    // The asset a JSON text describes; none (logged with `where`) for an unknown kind.
    static std::unique_ptr<WeaponsAttributes> fromJson(const std::string& text, const std::string& where);
};

} // namespace hm::game
