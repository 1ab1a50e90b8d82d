/*
 * Supplies the non-template half of the XML support: name and nil matching, float text in both
 * directions, and loading and saving through pugixml. The templates in Xml.h call these while
 * walking a document, so lookups there ignore namespace prefixes.
 */
#include "engine/text/Xml.h"

#include <sstream>

namespace hm::xml_detail {

// Cuts at the first colon: "x:nil" gives "nil", a name without a colon is returned whole, and null
// gives an empty view. The view points into the caller's string.
std::string_view localName(const char* name) {
    std::string_view n(name ? name : "");
    auto colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

pugi::xml_node child(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c.name()) == name) return c;
    return {};
}

// The first attribute with this local name decides, so nil="0" means not nil.
bool isNil(pugi::xml_node node) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (localName(a.name()) == "nil") return std::string_view(a.value()) == "true" || std::string_view(a.value()) == "1";
    return false;
}

std::string floatText(double v, bool isFloat) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    // Narrowing back to float gives the short form; 0.1f widened to double would otherwise print
    // its extra digits.
    return isFloat ? Format::formatFloat(static_cast<float>(v)) : Format::formatDouble(v);
}

std::optional<double> parseFloatText(std::string_view text) {
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
    if (t == "INF") return std::numeric_limits<double>::infinity();
    if (t == "-INF") return -std::numeric_limits<double>::infinity();
    return Format::parseDouble(t);
}

std::string documentText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool load(pugi::xml_document& doc, std::string_view text, std::string* error) {
    // load_buffer copies the text, so the view needs no terminator and need not outlive doc.
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
        return false;
    }
    if (!doc.document_element()) {
        if (error) *error = "no document element";
        return false;
    }
    return true;
}

} // namespace hm::xml_detail
