#include "engine/text/Json.h"

#include "engine/text/Format.h"

#include <charconv>
#include <exception>

namespace hm {
namespace json_detail {

double floatToNumber(float f) {
    if (!std::isfinite(f)) return std::numeric_limits<double>::quiet_NaN(); // written as null
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

JsonValue numberValue(double d) {
    constexpr double kExactInts = 9007199254740992.0; // 2^53
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < kExactInts && !(d == 0.0 && std::signbit(d)))
        return JsonValue(static_cast<std::int64_t>(d));
    return JsonValue(d);
}

std::optional<float> numberToFloat(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    // The shortest text of the double is the text that was written (for
    // anything up to 15 digits), so reading it as a float rounds once, from
    // the decimal value, instead of twice through the double.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return Format::parseFloat(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

std::string keyText(std::int64_t k) { return std::to_string(k); }

std::optional<std::int64_t> keyInt(const std::string& k) {
    std::int64_t v = 0;
    auto r = std::from_chars(k.data(), k.data() + k.size(), v);
    if (k.empty() || r.ec != std::errc() || r.ptr != k.data() + k.size()) return std::nullopt;
    return v;
}

std::optional<std::uint64_t> keyUInt(const std::string& k) {
    std::uint64_t v = 0;
    auto r = std::from_chars(k.data(), k.data() + k.size(), v);
    if (k.empty() || r.ec != std::errc() || r.ptr != k.data() + k.size()) return std::nullopt;
    return v;
}

} // namespace json_detail

std::optional<JsonValue> Json::parse(std::string_view text, std::string* error) {
    try {
        JsonValue j = JsonValue::parse(text.begin(), text.end());
        return j;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string Json::dump(const JsonValue& value) {
    try {
        return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null"; // only an allocation failure gets here
    }
}

std::string Json::dumpPretty(const JsonValue& value, int indent) {
    try {
        return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";
    }
}

} // namespace hm
