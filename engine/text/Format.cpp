/*
 * Turns values into text and text back into numbers, independent of the locale. Decimal formats
 * work on a Dec: the number becomes a digit string, is scaled and rounded there, and then a layout
 * function writes it as fixed, general, exponent or custom text. formatArgs() splits the braces
 * and gives each argument to formatValue(), which tries standardFormat() and then customFormat().
 * The strict number parsers trim blanks, need the whole remaining text to be a number and answer
 * with none otherwise; the lenient ones build on them and return a fallback.
 */
#include "engine/text/Format.h"

#include "engine/app/Debug.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace hm {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A decimal number as a digit string: value = 0.d1d2d3... x 10^point.
// No leading zeros in digits; empty digits is zero.
struct Dec {
    // May stay set when the digits round away to nothing, so code that writes a sign decides for
    // itself whether zero gets one.
    bool negative = false;
    std::string digits;
    // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
    int point = 0;

    bool isZero() const { return digits.empty(); }

    // Dropping a leading zero moves the point, dropping a trailing one does not: "00500" with
    // point 3 becomes "5" with point 1, still 5. Code that lays out digits must therefore put the
    // missing zeros back.
    void normalise() {
        std::size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        digits.erase(0, lead);
        point -= static_cast<int>(lead);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) point = 0;
    }

    // Keeps `frac` digits after the point, halves away from zero (what players
    // expect from "0.5" -> "1", and what the numeric formats have always done).
    void roundTo(int frac) {
        // Number of leading digits that survive. It can be 0 and still round up: 0.05 to one place
        // keeps nothing, sees '5' and becomes 0.1.
        long keep = static_cast<long>(point) + frac;
        // The first digit lies past the one that decides, so the value is under half a unit, as
        // with 0.05 to zero places.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        if (keep >= static_cast<long>(digits.size())) return;
        bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // Carries through nines. 9.96 to one place keeps "99", which turns to "00" and gets a
            // '1' in front with the point moved to 2; normalise() then leaves "1", which is 10.
            long i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        normalise();
    }

    // Cancels the point out, so at most n digits are kept; the places may be negative, as for 1234
    // to two digits, which gives 1200.
    void roundToSignificant(int n) { roundTo(n - point); }
};

Dec decFromUnsigned(std::uint64_t v, bool negative) {
    Dec d;
    d.negative = negative;
    d.digits = std::to_string(v);
    d.point = static_cast<int>(d.digits.size());
    d.normalise();
    return d;
}

Dec decFromSigned(std::int64_t v) {
    // Negated as unsigned because the magnitude of the smallest int64 does not fit a signed one.
    std::uint64_t mag = v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return decFromUnsigned(mag, v < 0);
}

// Parses "d.ddde+XX" (to_chars scientific output, without sign).
Dec decFromScientific(std::string_view s, bool negative) {
    Dec d;
    d.negative = negative;
    auto e = s.find_first_of("eE");
    std::string_view mant = s.substr(0, e);
    int exp = 0;
    if (e != std::string_view::npos) {
        std::string_view es = s.substr(e + 1);
        // from_chars() reads a '-' but refuses a '+', and to_chars() writes "e+03".
        if (!es.empty() && es.front() == '+') es.remove_prefix(1);
        std::from_chars(es.data(), es.data() + es.size(), exp);
    }
    for (char c : mant)
        if (c != '.') d.digits.push_back(c);
    // The mantissa has one digit before its dot while Dec has none, so the point is one higher:
    // "1.5e+03" is "15" with point 4.
    d.point = exp + 1;
    d.normalise();
    return d;
}

// Digits of a finite double, exact enough to round at `frac` places after the
// point: 20 guard digits keep ties that are not true ties from rounding up.
Dec decFromDouble(double v, int frac) {
    // Negative zero loses its sign here, while decShortest() keeps it.
    bool neg = std::signbit(v) && v != 0.0;
    double a = std::fabs(v);
    // 2.675 is stored slightly below that value, and the guard digits show it as 2.67499..., so
    // two places give 2.67. The cap loses nothing, as no double has a non-zero digit past 1074
    // places.
    int precision = std::clamp(frac, 0, 1100) + 20;
    // The largest double has 309 digits before the dot, so 330 extra characters leave room for
    // them and the dot.
    std::vector<char> buf(static_cast<std::size_t>(precision) + 330);
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, precision);
    Dec d;
    d.negative = neg;
    if (r.ec != std::errc()) return d;
    std::string_view s(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    auto dot = s.find('.');
    d.point = static_cast<int>(dot == std::string_view::npos ? s.size() : dot);
    for (char c : s)
        if (c != '.') d.digits.push_back(c);
    d.normalise();
    return d;
}

// A template so that a float is printed with its own shortest digits: 0.1f gives "1e-01", where
// the same value widened to double would give 0.10000000149011612. The value must be finite, which
// both callers check first.
template <class F>
Dec decShortest(F v) {
    bool neg = std::signbit(v);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return decFromScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), neg);
}

bool isNumeric(const FormatArg& a) {
    using K = FormatArg::Kind;
    return a.kind() == K::Int || a.kind() == K::UInt || a.kind() == K::Float || a.kind() == K::Double;
}

bool isFloating(const FormatArg& a) {
    return a.kind() == FormatArg::Kind::Float || a.kind() == FormatArg::Kind::Double;
}

// For numeric kinds only, as the default branch reads a double. Integers are exact, so frac
// matters just to the floating kinds.
Dec decOf(const FormatArg& a, int frac) {
    switch (a.kind()) {
    case FormatArg::Kind::Int: return decFromSigned(a.intValue());
    case FormatArg::Kind::UInt: return decFromUnsigned(a.uintValue(), false);
    default: return decFromDouble(a.doubleValue(), frac);
    }
}

std::string nonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

std::string exponentText(int e, int minDigits, bool plusSign, char letter) {
    std::string s(1, letter);
    if (e < 0) s += '-';
    else if (plusSign) s += '+';
    std::string n = std::to_string(e < 0 ? -static_cast<long>(e) : static_cast<long>(e));
    if (static_cast<int>(n.size()) < minDigits) s.append(static_cast<std::size_t>(minDigits) - n.size(), '0');
    return s + n;
}

// Integer part of d, with ',' between groups of three when asked.
std::string integerPart(const Dec& d, bool group) {
    std::string s;
    if (d.point <= 0 || d.digits.empty()) {
        s = "0";
    } else {
        for (int i = 0; i < d.point; ++i)
            s.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
    }
    if (!group) return s;
    std::string out;
    int n = static_cast<int>(s.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(s[static_cast<std::size_t>(i)]);
        // Digits still to come; a comma follows whenever they form whole groups, so 1234567 gets
        // one after the 1 and one after the 4.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

std::string fractionPart(const Dec& d, int frac) {
    std::string s;
    for (int i = 0; i < frac; ++i) {
        // Negative for the zeros right behind the point: 0.05 has point -1, so two places read
        // index -1 as '0' and index 0 as '5'.
        int idx = d.point + i;
        s.push_back(idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(idx)] : '0');
    }
    return s;
}

std::string fixedText(Dec d, int frac, bool group) {
    // Rounding comes before the sign test, so -0.001 with two places is "0.00" without a minus. d
    // is a copy, and the caller's value is unchanged.
    d.roundTo(frac);
    std::string s = integerPart(d, group);
    if (frac > 0) s += "." + fractionPart(d, frac);
    if (d.negative && !d.isZero()) s.insert(s.begin(), '-');
    return s;
}

// General format: fixed notation unless the exponent is at least `threshold`
// digits or the value is below 1e-4 (then "1E-05").
std::string generalText(const Dec& d, int threshold, char expLetter) {
    if (d.isZero()) return d.negative ? "-0" : "0";
    std::string s = d.negative ? "-" : "";
    int n = static_cast<int>(d.digits.size());
    // Taking the larger of both keeps a number whose digits all fall before the point in fixed
    // form: 16777216 as a float has 8 digits and stays whole with threshold 7, while 10000000 has
    // 1 digit and becomes "1E+07".
    if (d.point > std::max(n, threshold) || d.point < -3) {
        s += d.digits[0];
        if (n > 1) s += "." + d.digits.substr(1);
        s += exponentText(d.point - 1, 2, true, expLetter);
        return s;
    }
    if (d.point <= 0) {
        s += "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    } else if (d.point >= n) {
        s += d.digits + std::string(static_cast<std::size_t>(d.point - n), '0');
    } else {
        s += d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." + d.digits.substr(static_cast<std::size_t>(d.point));
    }
    return s;
}

// ---- custom numeric formats ("0.00", "###0.##", "#,##0;(#,##0);zero") ----

struct Section {
    int intPlaceholders = 0;
    // Digits written at least, counted from the first '0' to the point: "#00" gives 2.
    int minInt = 0;
    int maxFrac = 0;
    int minFrac = 0;
    bool group = false;
    int scale = 0; // power of ten applied before rounding ('%' is +2, a scaling ',' is -3)
};

// Cuts at each ';' outside quotes and escapes. There is at least one section, even for an empty
// format, so sections[0] can be read without a test.
std::vector<std::string_view> splitSections(std::string_view f) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(start));
    return out;
}

Section parseSection(std::string_view f) {
    Section s;
    bool afterPoint = false;
    int firstZero = -1;
    int fracIndex = 0;
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        switch (c) {
        case '\'':
        case '"': quote = c; break;
        case '\\': ++i; break;
        case '0':
        case '#':
            if (afterPoint) {
                ++fracIndex;
                s.maxFrac = fracIndex;
                // Overwritten by each later '0', so a '#' in front of one is required as well:
                // "0.0#0" has a minFrac of 3.
                if (c == '0') s.minFrac = fracIndex;
            } else {
                if (c == '0' && firstZero < 0) firstZero = s.intPlaceholders;
                ++s.intPlaceholders;
            }
            break;
        case '.':
            afterPoint = true;
            break;
        case ',':
            // A run of commas groups when a placeholder follows directly and scales otherwise:
            // "#,##0" writes 1,234, and "0,," sets scale to -6, so 12000000 becomes 12. Commas
            // before the first placeholder do nothing.
            if (!afterPoint && s.intPlaceholders > 0) {
                std::size_t j = i;
                int commas = 0;
                while (j < f.size() && f[j] == ',') {
                    ++commas;
                    ++j;
                }
                if (j < f.size() && (f[j] == '0' || f[j] == '#')) s.group = true;
                else s.scale -= 3 * commas;
                i = j - 1;
            }
            break;
        case '%': s.scale += 2; break;
        default: break;
        }
    }
    s.minInt = firstZero < 0 ? 0 : s.intPlaceholders - firstZero;
    return s;
}

std::string renderSection(std::string_view f, const Section& sec, const Dec& d, bool minus) {
    // Empty for a value below 1 unless minInt asks for zeros, so "#.00" writes 0.5 as ".50".
    std::string intDigits;
    if (d.point > 0)
        for (int i = 0; i < d.point; ++i)
            intDigits.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
    if (static_cast<int>(intDigits.size()) < sec.minInt)
        intDigits.insert(0, static_cast<std::size_t>(sec.minInt) - intDigits.size(), '0');
    std::string fracDigits = fractionPart(d, sec.maxFrac);
    while (static_cast<int>(fracDigits.size()) > sec.minFrac && fracDigits.back() == '0') fracDigits.pop_back();

    std::string out = minus ? "-" : "";
    const int len = static_cast<int>(intDigits.size());
    auto emitDigit = [&](int posFromRight) {
        out.push_back(intDigits[static_cast<std::size_t>(len - 1 - posFromRight)]);
        if (sec.group && posFromRight > 0 && posFromRight % 3 == 0) out.push_back(',');
    };
    auto emitAllInt = [&] {
        for (int p = len - 1; p >= 0; --p) emitDigit(p);
    };
    int intIndex = 0;
    int fracIndex = 0;
    bool afterPoint = false;
    bool intPending = sec.intPlaceholders == 0; // no placeholders: digits go where the point is
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '\'' || c == '"') {
            std::size_t j = f.find(c, i + 1);
            if (j == std::string_view::npos) j = f.size();
            out.append(f.substr(i + 1, j - i - 1));
            i = j;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < f.size()) out.push_back(f[++i]);
            continue;
        }
        if ((c == '0' || c == '#') && !afterPoint) {
            // Position from the right of the digit this placeholder stands for, so literals can
            // sit between digits: "000-0000" writes 5551234 as 555-1234. When pos is not below
            // len, the number has no such digit and nothing is written.
            int pos = sec.intPlaceholders - 1 - intIndex;
            if (intIndex == 0)
                for (int p = len - 1; p > pos; --p) emitDigit(p); // digits beyond the placeholders lead
            if (pos < len) emitDigit(pos);
            ++intIndex;
            continue;
        }
        if ((c == '0' || c == '#') && afterPoint) {
            if (fracIndex < static_cast<int>(fracDigits.size())) out.push_back(fracDigits[static_cast<std::size_t>(fracIndex)]);
            ++fracIndex;
            continue;
        }
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            // ".00" has no placeholder in front, so the 12 of 12.5 is written here, before the
            // point.
            if (intPending) {
                emitAllInt();
                intPending = false;
            }
            // "0.##" writes 3 without a dangling point.
            if (!fracDigits.empty()) out.push_back('.');
            continue;
        }
        if (c == ',' && !afterPoint) continue; // grouping or scaling, already applied
        out.push_back(c);
    }
    return out;
}

bool hasDigitPlaceholder(std::string_view f) {
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == '0' || c == '#') {
            return true;
        }
    }
    return false;
}

Dec scaledRounded(const FormatArg& a, const Section& sec) {
    // Moving the point right uses up decimals, so they are requested in advance: "0.0%" needs
    // three places to show 0.1234 as 12.3%.
    Dec d = decOf(a, sec.maxFrac + std::max(0, sec.scale));
    // Zero must keep point 0; with point 2, renderSection() would write "00".
    if (!d.isZero()) d.point += sec.scale;
    d.roundTo(sec.maxFrac);
    return d;
}

std::string customFormat(const FormatArg& a, std::string_view format) {
    if (isFloating(a) && !std::isfinite(a.doubleValue())) return nonFiniteText(a.doubleValue());
    auto sections = splitSections(format);
    Dec probe = decOf(a, 0);
    bool negative = probe.negative && !probe.isZero();
    // decOf() with frac 0 stops at 20 places, so -1e-30 has no digits left there and the double
    // itself is asked.
    if (!negative && isFloating(a)) negative = a.doubleValue() < 0;
    bool zero = isFloating(a) ? a.doubleValue() == 0.0 : probe.isZero();

    std::string_view chosen = sections[0];
    bool addMinus = false;
    if (sections.size() == 1) {
        addMinus = negative;
    } else if (zero && sections.size() >= 3 && !sections[2].empty()) {
        chosen = sections[2];
    } else if (negative) {
        // A negative section writes its own marks and gets no minus, so "0;(0)" shows -5 as (5).
        // An empty one falls back to the first section with a minus.
        if (sections[1].empty()) addMinus = true;
        else chosen = sections[1];
    }
    Section sec = parseSection(chosen);
    Dec d = scaledRounded(a, sec);
    // The value can become zero only after rounding in its own section: with "0.0;-0.0;none", 0.04
    // ends up as "none".
    if (!zero && d.isZero() && sections.size() >= 3 && !sections[2].empty()) {
        chosen = sections[2];
        sec = parseSection(chosen);
        d = scaledRounded(a, sec);
        addMinus = false;
    }
    if (d.isZero()) addMinus = false; // no "-0.00" for a value that rounds to nothing
    // A section without placeholders shows text only; otherwise renderSection() would write the
    // integer digits at its first '.'.
    if (!hasDigitPlaceholder(chosen)) d = Dec{};
    return renderSection(chosen, sec, d, addMinus);
}

std::string hexText(const FormatArg& a, bool upper, int width) {
    std::uint64_t v;
    if (a.kind() == FormatArg::Kind::Int) {
        v = static_cast<std::uint64_t>(a.intValue());
        // Cuts the sign extension to the argument's own width, so -1 in 32 bits is FFFFFFFF. 64 is
        // left out because shifting by the full width is undefined.
        if (a.bits() < 64) v &= (std::uint64_t{1} << a.bits()) - 1;
    } else {
        v = a.uintValue();
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string s(buf, r.ptr);
    if (upper) std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c; });
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

std::string defaultText(const FormatArg& a) {
    switch (a.kind()) {
    case FormatArg::Kind::Int: return std::to_string(a.intValue());
    case FormatArg::Kind::UInt: return std::to_string(a.uintValue());
    case FormatArg::Kind::Float: return Format::formatFloat(static_cast<float>(a.doubleValue()));
    case FormatArg::Kind::Double: return Format::formatDouble(a.doubleValue());
    case FormatArg::Kind::Bool: return a.intValue() ? "True" : "False";
    case FormatArg::Kind::Char:
    case FormatArg::Kind::Text: return a.text();
    }
    return {};
}

std::string shortestText(const FormatArg& a) {
    if (a.kind() == FormatArg::Kind::Float) return Format::formatFloat(static_cast<float>(a.doubleValue()));
    if (a.kind() == FormatArg::Kind::Double) return Format::formatDouble(a.doubleValue());
    return defaultText(a);
}

// Standard format "L" or "Lnn": returns none when `format` is not one.
std::optional<std::string> standardFormat(const FormatArg& a, std::string_view format) {
    // One letter and up to two digits, so precision is at most 99 and cannot overflow. A short
    // custom format such as "000" gets past this and is turned away by the letter test.
    if (format.empty() || format.size() > 3) return std::nullopt;
    char letter = format[0];
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            precision = precision * 10 + (c - '0');
        }
    }
    char L = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 32 : letter);
    if (std::string_view("DEFGNPRX").find(L) == std::string_view::npos) return std::nullopt;
    if (isFloating(a) && !std::isfinite(a.doubleValue())) return nonFiniteText(a.doubleValue());
    switch (L) {
    case 'D': {
        Dec d = decOf(a, 0);
        d.roundTo(0);
        std::string s = integerPart(d, false);
        if (precision > 0 && static_cast<int>(s.size()) < precision) s.insert(0, static_cast<std::size_t>(precision) - s.size(), '0');
        // Added after the padding, so the sign does not use up a digit: "D5" writes -42 as -00042.
        if (d.negative && !d.isZero()) s.insert(s.begin(), '-');
        return s;
    }
    case 'F': return fixedText(decOf(a, precision < 0 ? 2 : precision), precision < 0 ? 2 : precision, false);
    case 'N': return fixedText(decOf(a, precision < 0 ? 2 : precision), precision < 0 ? 2 : precision, true);
    case 'P': {
        int p = precision < 0 ? 2 : precision;
        Dec d = decOf(a, p + 2);
        if (!d.isZero()) d.point += 2;
        return fixedText(d, p, true) + " %";
    }
    case 'E': {
        int p = precision < 0 ? 6 : precision;
        // Significant digits of a tiny double can start hundreds of places after the point, so it
        // is expanded in full.
        Dec d = isFloating(a) ? decFromDouble(a.doubleValue(), 1100) : decOf(a, 0);
        d.roundToSignificant(p + 1);
        std::string s = d.negative && !d.isZero() ? "-" : "";
        std::string digits = d.digits.empty() ? "0" : d.digits;
        // Restores zeros that normalise() removed: 1500 as "E2" has "15", becomes "150" and prints
        // 1.50E+003.
        digits.resize(static_cast<std::size_t>(p) + 1, '0');
        s += digits[0];
        if (p > 0) s += "." + digits.substr(1);
        // Zero has point 0 and would otherwise show exponent -1.
        s += exponentText(d.isZero() ? 0 : d.point - 1, 3, true, letter == 'e' ? 'e' : 'E');
        return s;
    }
    case 'G': {
        if (precision <= 0) return shortestText(a);
        Dec d = isFloating(a) ? decFromDouble(a.doubleValue(), 1100) : decOf(a, 0);
        d.roundToSignificant(precision);
        return generalText(d, precision, letter == 'g' ? 'e' : 'E');
    }
    case 'R': return shortestText(a);
    case 'X':
        if (isFloating(a)) return std::nullopt;
        return hexText(a, letter == 'X', precision);
    }
    return std::nullopt;
}

std::optional<double> parseFloating(std::string_view text, bool asFloat) {
    std::string_view s = trimBlanks(text);
    if (s.empty()) return std::nullopt;
    bool neg = false;
    // The sign is taken off here because from_chars() refuses '+'. A second sign or a blank after
    // it is refused below, as "+-5" would otherwise pass.
    if (s.front() == '+' || s.front() == '-') {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() == '+' || s.front() == '-' || isBlank(s.front())) return std::nullopt;
    // "nan(...)" payloads and hexadecimal are not number text the game writes.
    if (s.find('(') != std::string_view::npos) return std::nullopt;
    double value = 0;
    std::errc ec;
    const char* end;
    if (asFloat) {
        // Parsed straight to float: going through double would round twice and could miss the
        // nearest float.
        float f = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), f, std::chars_format::general);
        ec = r.ec;
        end = r.ptr;
        value = f;
    } else {
        auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
        ec = r.ec;
        end = r.ptr;
    }
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: decide by the decimal exponent of the text.
        // Too small reads as zero; too large is a failure, not infinity.
        std::string_view m = s;
        long exp10 = 0;
        auto e = s.find_first_of("eE");
        if (e != std::string_view::npos) {
            m = s.substr(0, e);
            std::string_view es = s.substr(e + 1);
            bool eneg = false;
            if (!es.empty() && (es.front() == '+' || es.front() == '-')) {
                eneg = es.front() == '-';
                es.remove_prefix(1);
            }
            for (char c : es) {
                if (c < '0' || c > '9') return std::nullopt;
                // Capped so that a long row of exponent digits cannot overflow.
                exp10 = std::min(exp10 * 10 + (c - '0'), 100000L);
            }
            if (eneg) exp10 = -exp10;
        }
        // Decimal place of the first non-zero digit, as in Dec: "123" gives 3 and "0.001" gives
        // -2. Adding the exponent tells the direction: "1e-400" sums to -399 and reads as zero,
        // "1e400" sums to 401 and fails.
        long magnitude = 0;
        auto dot = m.find('.');
        std::string_view ip = m.substr(0, dot);
        std::size_t firstNz = ip.find_first_not_of('0');
        if (firstNz != std::string_view::npos) {
            magnitude = static_cast<long>(ip.size() - firstNz);
        } else if (dot != std::string_view::npos) {
            std::string_view fp = m.substr(dot + 1);
            std::size_t nz = fp.find_first_not_of('0');
            magnitude = nz == std::string_view::npos ? -100000L : -static_cast<long>(nz);
        }
        if (magnitude + exp10 <= 0) return neg ? -0.0 : 0.0;
        return std::nullopt;
    }
    // Leftover characters fail the whole text, so "12abc" is not 12.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return neg ? -value : value;
}

} // namespace

std::string Format::formatFloat(float value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    return generalText(decShortest(value), 7, 'E');
}

std::string Format::formatDouble(double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    return generalText(decShortest(value), 15, 'E');
}

std::string Format::formatValue(const FormatArg& arg, std::string_view format) {
    if (format.empty() || !isNumeric(arg)) return defaultText(arg);
    // Must come first: customFormat() would take the letter in "F2" for literal text.
    if (auto s = standardFormat(arg, format)) return *s;
    return customFormat(arg, format);
}

std::string Format::formatNumber(double value, std::string_view format) { return formatValue(FormatArg(value), format); }

std::string Format::formatNumber(std::int64_t value, std::string_view format) {
    return formatValue(FormatArg(value), format);
}

std::string Format::formatArgs(std::string_view fmt, const FormatArg* args, std::size_t count) {
    std::string out;
    out.reserve(fmt.size() + 16 * count);
    // One log line per call, however many placeholders are wrong.
    bool reported = false;
    auto bad = [&](std::string_view what) {
        if (!reported)
            Debug::logError("Format: " + std::string(what) + " in \"" + std::string(fmt) + "\" (" + std::to_string(count) +
                            " argument(s))");
        reported = true;
    };
    std::size_t i = 0;
    while (i < fmt.size()) {
        char c = fmt[i];
        if (c == '}') {
            if (i + 1 < fmt.size() && fmt[i + 1] == '}') ++i;
            else bad("unmatched '}'");
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        std::size_t close = fmt.find('}', i + 1);
        if (close == std::string_view::npos) {
            bad("unclosed '{'");
            out.append(fmt.substr(i));
            break;
        }
        std::string_view item = fmt.substr(i + 1, close - i - 1);
        std::string_view formatPart;
        // Split at the colon before the comma, because the format may hold commas of its own, as
        // in "{0:#,##0}".
        auto colon = item.find(':');
        if (colon != std::string_view::npos) {
            formatPart = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        std::string_view alignPart;
        auto comma = item.find(',');
        if (comma != std::string_view::npos) {
            alignPart = trimBlanks(item.substr(comma + 1));
            item = item.substr(0, comma);
        }
        auto index = parseInt(item);
        std::optional<int> align = alignPart.empty() ? std::optional<int>(0) : parseInt(alignPart);
        // parseInt() accepts a sign, so "{+0}" has to be refused here.
        bool digitsOnly = !trimBlanks(item).empty() &&
                          std::all_of(trimBlanks(item).begin(), trimBlanks(item).end(), [](char ch) { return ch >= '0' && ch <= '9'; });
        if (!index || !digitsOnly || *index < 0 || static_cast<std::size_t>(*index) >= count || !align) {
            bad(index && digitsOnly ? "argument index out of range" : "bad placeholder");
            // A faulty placeholder is copied as written, so it can be seen in the output and the
            // rest is still formatted.
            out.append(fmt.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = formatValue(args[*index], formatPart);
        // Clamping bounds the padding and keeps abs() away from the smallest int, which has no
        // positive counterpart.
        int width = std::abs(std::clamp(*align, -1000, 1000));
        if (static_cast<int>(text.size()) < width) {
            std::string pad(static_cast<std::size_t>(width) - text.size(), ' ');
            // A positive width pads on the left, a negative one on the right: 42 gets three blanks
            // in front for 5 and three behind for -5. Width counts bytes.
            text = *align > 0 ? pad + text : text + pad;
        }
        out += text;
        i = close + 1;
    }
    return out;
}

std::string Format::thousandsWithBlanks(std::int64_t value) {
    Dec d = decFromSigned(value);
    std::string s = integerPart(d, true);
    std::replace(s.begin(), s.end(), ',', ' ');
    if (d.negative) s.insert(s.begin(), '-');
    return s;
}

std::optional<std::int64_t> Format::parseInt64(std::string_view text) {
    std::string_view s = trimBlanks(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // from_chars() reads '-' itself, so "+-5" has to be stopped here.
        if (s.empty() || s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    std::int64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<std::uint64_t> Format::parseUInt64(std::string_view text) {
    std::string_view s = trimBlanks(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    std::uint64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> Format::parseInt(std::string_view text) {
    auto v = parseInt64(text);
    // A number such as 3000000000 fits int64 but not int, and gives none instead of wrapping.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<float> Format::parseFloat(std::string_view text) {
    auto v = parseFloating(text, true);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<double> Format::parseDouble(std::string_view text) { return parseFloating(text, false); }

std::optional<bool> Format::parseBool(std::string_view text) {
    std::string_view s = trimBlanks(text);
    auto eq = [&](std::string_view w) {
        // Setting bit 0x20 lower-cases ASCII letters, so w must be given in lower case.
        return s.size() == w.size() &&
               std::equal(s.begin(), s.end(), w.begin(), [](char a, char b) { return (a | 0x20) == b; });
    };
    if (eq("true")) return true;
    if (eq("false")) return false;
    return std::nullopt;
}

float Format::parseFloatLenient(std::string_view text, float fallback) {
    std::string s(trimBlanks(text));
    // "1,5" reads as 1.5. With a point present the commas stay, so "1,234.5" fails and gives the
    // fallback.
    if (s.find('.') == std::string::npos) std::replace(s.begin(), s.end(), ',', '.');
    auto v = parseFloat(s);
    return v ? *v : fallback;
}

int Format::parseIntLenient(std::string_view text, int fallback) {
    if (auto v = parseInt(text)) return *v;
    // NaN as fallback marks a failed parse, which isfinite() then rejects.
    auto f = parseFloatLenient(text, std::numeric_limits<float>::quiet_NaN());
    // INT_MAX becomes 2147483648 as a float, one too many, hence '<' and not '<='. Halves go away
    // from zero: "2.5" gives 3.
    if (std::isfinite(f) && f >= static_cast<float>(INT_MIN) && f < static_cast<float>(INT_MAX))
        return static_cast<int>(std::lround(f));
    return fallback;
}

} // namespace hm
