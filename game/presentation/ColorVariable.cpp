/*
 * Reads the colour from JSON text; text that does not parse to an object is refused and leaves
 * Value as it was.
 */
#include "game/presentation/ColorVariable.h"

#include "engine/text/Json.h"
#include "game/core/ConfigJson.h"

namespace hm::game {

bool ColorVariable::loadFromJson(const std::string& json) {
    JsonValue j = JsonValue::parse(json, nullptr, false);
    if (!j.is_object()) return false;
    ConfigJson::readColorField(j, "Value", Value, "ColorVariable");
    return true;
}

} // namespace hm::game
