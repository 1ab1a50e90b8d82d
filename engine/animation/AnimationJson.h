#pragma once
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/text/Json.h"

// Lenient readers for the animation and particle content formats: a value of the wrong type is
// reported (with where it was found) and the default is kept, so one typo never loses a whole asset.
namespace hm::animjson {

float number(const JsonValue& obj, const char* key, float def, const std::string& where);
int integer(const JsonValue& obj, const char* key, int def, const std::string& where);
bool boolean(const JsonValue& obj, const char* key, bool def, const std::string& where);
std::string text(const JsonValue& obj, const char* key, const std::string& def, const std::string& where);
// An array under `key`, or null (reported when present but not an array).
const JsonValue* array(const JsonValue& obj, const char* key, const std::string& where);

// Keys as [time, value] (tangents smoothed from the neighbours) or [time, value, in, out].
// A bare number is a constant curve. False (and reported) when nothing usable is there.
bool curve(const JsonValue& value, AnimationCurve& out, const std::string& where);

}  // namespace hm::animjson
