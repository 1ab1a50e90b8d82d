#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace hm {

// One argument of a composite format, captured by value with its kind so a
// float prints with float precision and an int with its own width for "X".
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, Char, Text };

    FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}
    FormatArg(char v) : kind_(Kind::Char), text_(1, v) {}
    FormatArg(float v) : kind_(Kind::Float), d_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(long double v) : kind_(Kind::Double), d_(static_cast<double>(v)) {}
    template <std::signed_integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    FormatArg(T v) : kind_(Kind::Int), i_(static_cast<std::int64_t>(v)), bits_(sizeof(T) * 8) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    FormatArg(T v) : kind_(Kind::UInt), u_(static_cast<std::uint64_t>(v)), bits_(sizeof(T) * 8) {}
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    // Any type with a `toString()` member prints through it.
    template <class T>
        requires requires(const T& t) {
            { t.toString() } -> std::convertible_to<std::string>;
        }
    FormatArg(const T& v) : kind_(Kind::Text), text_(v.toString()) {}

    Kind kind() const { return kind_; }
    std::int64_t intValue() const { return i_; }
    std::uint64_t uintValue() const { return u_; }
    double doubleValue() const { return d_; }
    const std::string& text() const { return text_; }
    int bits() const { return bits_; }

private:
    Kind kind_;
    std::int64_t i_ = 0;
    std::uint64_t u_ = 0;
    double d_ = 0;
    std::string text_;
    int bits_ = 64;
};

// Locale-independent number text and composite formatting. The game's texts
// and saved data must read the same on every device whatever its language, so
// nothing here looks at the C or C++ locale.
class Format {
public:
    // Composite format: "{index[,alignment][:format]}", "{{" and "}}" for braces.
    // Formats: D[n] E[n] F[n] G[n] N[n] P[n] R X[n] and custom numeric formats
    // ("00", "0.00", "###0.##", "#,##0", "0%", sections split by ';').
    // A bad placeholder is kept as written and logged.
    template <class... A>
    static std::string format(std::string_view fmt, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            return formatArgs(fmt, nullptr, 0);
        } else {
            const FormatArg list[] = {FormatArg(args)...};
            return formatArgs(fmt, list, sizeof...(A));
        }
    }
    static std::string formatArgs(std::string_view fmt, const FormatArg* args, std::size_t count);
    // One value with one format string (the part after ':' in a placeholder).
    static std::string formatValue(const FormatArg& arg, std::string_view format);

    // Custom or standard numeric format of one number ("0.00", "###0.##", "N2").
    static std::string formatNumber(double value, std::string_view format);
    static std::string formatNumber(std::int64_t value, std::string_view format);

    // Shortest text that parses back to the same value: "30", "22.5", "1E-07",
    // "NaN", "Infinity", "-Infinity". Exponent form only below 1e-5 or from 1e15.
    static std::string formatFloat(float value);
    static std::string formatDouble(double value);

    // Decimal digits in groups of three separated by a blank: "1 234 567".
    static std::string thousandsWithBlanks(std::int64_t value);

    // Invariant parse: surrounding blanks and one leading sign allowed, nothing
    // else around the number. Failure (empty, garbage, out of range) gives none.
    // Floats accept "NaN", "Infinity", "-Infinity" (any case) and exponents; a
    // value too small for the type reads as zero, one too large fails.
    static std::optional<int> parseInt(std::string_view text);
    static std::optional<std::int64_t> parseInt64(std::string_view text);
    static std::optional<std::uint64_t> parseUInt64(std::string_view text);
    static std::optional<float> parseFloat(std::string_view text);
    static std::optional<double> parseDouble(std::string_view text);
    static std::optional<bool> parseBool(std::string_view text); // "true"/"false", any case

    // For developer input typed on a phone: ',' also works as the decimal point
    // and failure gives the fallback.
    static float parseFloatLenient(std::string_view text, float fallback = 0.0f);
    static int parseIntLenient(std::string_view text, int fallback = 0);
};

} // namespace hm
