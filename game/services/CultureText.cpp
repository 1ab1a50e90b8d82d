/*
 * Turns a float or double into text through Format, then swaps the point for the separator of the
 * device's culture. The culture is looked up on each call, so a changed culture takes effect with
 * the next number.
 */
#include "game/services/CultureText.h"

#include <algorithm>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/text/Format.h"

namespace hm::game {

namespace {

// Languages whose cultures write a decimal comma (by their language part: "de-DE" -> "de").
constexpr std::string_view kCommaLanguages[] = {"af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es",
                                                 "et", "eu", "fi", "fo", "fr", "gl", "hr", "hu", "hy", "id", "is",
                                                 "it", "ka", "kk", "ky", "lt", "lv", "mk", "mn", "nb", "nl", "nn",
                                                 "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr",
                                                 "uk", "uz", "vi"};

std::string withSeparator(std::string text) {
    const char sep = CultureText::decimalSeparator();
    if (sep != '.') std::replace(text.begin(), text.end(), '.', sep);
    return text;
}

} // namespace

// Cuts the culture name at the first '-' or '_' and lowers ASCII letters before the table lookup:
// "PT_br" gives "pt" and so ','. A name with neither mark is compared whole, and an unlisted or
// empty one gets '.'.
char CultureText::decimalSeparator() {
    std::string culture = Application::cultureName();
    std::string language = culture.substr(0, culture.find_first_of("-_"));
    for (auto& c : language) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (auto l : kCommaLanguages)
        if (language == l) return ',';
    return '.';
}

std::string CultureText::generalNumber(float value) { return withSeparator(Format::formatFloat(value)); }
std::string CultureText::generalNumber(double value) { return withSeparator(Format::formatDouble(value)); }

} // namespace hm::game
