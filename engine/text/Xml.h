/*
 * Turns values into XML and back by choosing, at compile time, one branch per type in write and
 * read, which recurse into entries and fields. The traits at the top steer that choice, and
 * visitFields walks a record's members. Xml is the public entry: toXml builds a pugixml tree and
 * prints it, while fromXml and fromXmlList load the text and then read from the document element.
 * Only text that fails to load is reported; a value that does not fit is passed over without an
 * error.
 */
#pragma once

// XML through the same field tables as JSON (Fields.h).
//
// Writing: one element per field, named after the field; a nested record is a
// nested element; a list is an element holding one child per entry, named
// after the entry type ("int", "string", "float", "boolean", or a record's
// `static constexpr const char* xmlName`, else "item"); a map is an element
// holding <entry key="...">value</entry>; an empty optional is an element with
// nil="true". Enums are written by name when HM_ENUM_NAMES lists them, else as
// ints. Floats use the shortest round-trip text, with "INF", "-INF", "NaN".
//
// Reading: elements are matched to fields by local name (any namespace prefix
// is ignored) and in any order; unknown elements are skipped. Empty text or
// nil="true" reads as empty (text ""), none (optional), or keeps the field's
// initial value (numbers, enums, records). Text that does not fit the field's
// type keeps the initial value. Enums read by name (when listed) or by int.

#include "engine/text/Fields.h"
#include "engine/text/Format.h"

#include <pugixml.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace hm {

namespace xml_detail {

template <class T> struct IsSequence : std::false_type {};
template <class T, class A> struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A> struct IsSequence<std::list<T, A>> : std::true_type {};
template <class T, class A> struct IsSequence<std::deque<T, A>> : std::true_type {};

template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A> struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// Depends on T, so the static_assert using it fires only when that last branch is instantiated,
// not whenever the template is parsed.
template <class T> inline constexpr bool kUnsupported = false;

std::string_view localName(const char* name);
pugi::xml_node child(pugi::xml_node node, std::string_view name);
bool isNil(pugi::xml_node node);
std::string floatText(double v, bool isFloat);
std::optional<double> parseFloatText(std::string_view text);
std::string documentText(const pugi::xml_document& doc);
bool load(pugi::xml_document& doc, std::string_view text, std::string* error);

// Order matters: bool and the 64-bit types are integral too, so they must be tested before the
// general "int" case, which also takes short and char. The name is for other readers of the XML;
// read accepts any element as an entry.
template <class T>
const char* itemName() {
    if constexpr (requires { T::xmlName; }) return T::xmlName;
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::int64_t>) return "long";
    else if constexpr (std::is_same_v<T, std::uint64_t>) return "unsignedLong";
    else if constexpr (std::is_same_v<T, unsigned>) return "unsignedInt";
    else if constexpr (std::is_integral_v<T>) return "int";
    else return "item";
}

// Enum keys are written as numbers even when their names are listed, because read parses map keys
// of enum type only as integers.
template <class K>
std::string keyText(const K& k) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) return std::string(std::string_view(k));
    else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::int64_t>(k));
    else return std::to_string(k);
}

template <class T>
void write(pugi::xml_node node, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        node.text().set(v ? "true" : "false");
    } else if constexpr (std::is_enum_v<T>) {
        if (auto name = enumToName(v)) node.text().set(std::string(*name).c_str());
        else node.text().set(std::to_string(static_cast<std::int64_t>(v)).c_str());
    } else if constexpr (std::is_integral_v<T>) {
        node.text().set(std::to_string(v).c_str());
    } else if constexpr (std::is_floating_point_v<T>) {
        node.text().set(floatText(static_cast<double>(v), std::is_same_v<T, float>).c_str());
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        std::string_view s(v);
        node.text().set(std::string(s).c_str());
    } else if constexpr (IsOptional<T>::value) {
        if (v) write(node, *v);
        else node.append_attribute("nil") = "true";
    } else if constexpr (IsSequence<T>::value || IsStdArray<T>::value) {
        using E = typename T::value_type;
        for (const auto& e : v) write(node.append_child(itemName<E>()), static_cast<const E&>(e));
    } else if constexpr (IsMap<T>::value) {
        for (const auto& [k, e] : v) {
            pugi::xml_node entry = node.append_child("entry");
            entry.append_attribute("key") = keyText(k).c_str();
            write(entry, e);
        }
    } else if constexpr (FieldRecord<T>) {
        visitFields(v, [&node](const char* name, const auto& field) { write(node.append_child(name), field); });
    } else {
        static_assert(kUnsupported<T>, "no XML form for this type: give it HM_FIELDS");
    }
}

// Parses at 64 bits and then checks the range of I, so nothing is cut off: "200" for an int8_t
// exceeds 127 and returns false with out unchanged. Unsigned types take their own parser because
// values above the int64_t maximum would not fit the signed one.
template <class I>
bool readInt(std::string_view text, I& out) {
    if constexpr (std::is_signed_v<I>) {
        auto v = Format::parseInt64(text);
        if (!v || *v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            *v > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
            return false;
        out = static_cast<I>(*v);
    } else {
        auto v = Format::parseUInt64(text);
        if (!v || *v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(*v);
    }
    return true;
}

// Overwrites out from one element. Scalars that fail to parse leave out alone, lists and maps are
// replaced as a whole, and records are updated field by field, so the result can depend on what
// out held before the call.
template <class T>
void read(pugi::xml_node node, T& out) {
    const char* raw = node.child_value();
    std::string_view text = raw ? std::string_view(raw) : std::string_view();
    // A record or list has no text of its own, so a first child that is an element keeps it from
    // counting as empty.
    bool empty = isNil(node) || (node.first_child().type() != pugi::node_element && text.empty());
    if constexpr (IsOptional<T>::value) {
        using V = typename T::value_type;
        // Only scalars treat missing text as none. An optional list with an empty element becomes
        // an engaged, empty list, while an optional number or string becomes none.
        constexpr bool scalar = !FieldRecord<V> && !IsSequence<V>::value && !IsMap<V>::value && !IsStdArray<V>::value;
        if (isNil(node) || (scalar && empty)) {
            out.reset();
            return;
        }
        // Starts from the present value so fields absent from the XML survive: with a = 1 and b =
        // 2 held, an element giving only b = 5 yields a = 1, b = 5.
        V tmp = out ? *out : V{};
        read(node, tmp);
        out = std::move(tmp);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = empty ? std::string() : std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (empty) return;
        if (auto b = Format::parseBool(text)) out = *b;
        else if (text == "1") out = true;
        else if (text == "0") out = false;
    } else if constexpr (std::is_enum_v<T>) {
        if (empty) return;
        // Names win over numbers. A number is checked against the range of the underlying type,
        // not against the listed values, so an unlisted one is accepted.
        if (auto e = enumFromName<T>(text)) {
            out = *e;
        } else {
            std::underlying_type_t<T> u{};
            if (readInt(text, u)) out = static_cast<T>(u);
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (!empty) readInt(text, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (empty) return;
        if (auto d = parseFloatText(text)) {
            if constexpr (std::is_same_v<T, float>) {
                // Parsing straight to float avoids rounding twice. When that fails, only a
                // non-finite double is used, so a finite number the float parser refuses leaves
                // out unchanged.
                if (auto f = Format::parseFloat(text)) out = *f;
                else if (!std::isfinite(*d)) out = static_cast<float>(*d);
            } else {
                out = static_cast<T>(*d);
            }
        }
    } else if constexpr (IsSequence<T>::value) {
        if (isNil(node)) {
            out.clear();
            return;
        }
        T tmp;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            // A fresh item per element: an entry whose text does not parse is still added with its
            // default, so "1", "x", "3" read as ints gives 1, 0, 3.
            typename T::value_type item{};
            read(c, item);
            tmp.push_back(std::move(item));
        }
        out = std::move(tmp);
    } else if constexpr (IsStdArray<T>::value) {
        std::size_t i = 0;
        // The index advances on elements only and stops at the array's size: extra entries are
        // ignored, and with two entries for three slots the third keeps its value.
        for (pugi::xml_node c = node.first_child(); c && i < out.size(); c = c.next_sibling())
            if (c.type() == pugi::node_element) read(c, out[i++]);
    } else if constexpr (IsMap<T>::value) {
        if (isNil(node)) {
            out.clear();
            return;
        }
        T tmp;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            typename T::key_type key{};
            std::string_view k = c.attribute("key").value();
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                key = std::string(k);
            } else if constexpr (std::is_enum_v<typename T::key_type>) {
                std::underlying_type_t<typename T::key_type> u{};
                // An entry without a readable key has no place in the map, so it is dropped whole,
                // unlike a list item.
                if (!readInt(k, u)) continue;
                key = static_cast<typename T::key_type>(u);
            } else {
                if (!readInt(k, key)) continue;
            }
            typename T::mapped_type value{};
            read(c, value);
            // With a repeated key the last entry wins.
            tmp.insert_or_assign(std::move(key), std::move(value));
        }
        out = std::move(tmp);
    } else if constexpr (FieldRecord<T>) {
        if (isNil(node)) return;
        visitFields(out, [&node](const char* name, auto& field) {
            // Looks each field up from the start of the record, which is what makes order
            // irrelevant; if a name occurs twice, the first element is used.
            if (pugi::xml_node c = child(node, name)) read(c, field);
        });
    } else {
        static_assert(kUnsupported<T>, "no XML form for this type: give it HM_FIELDS");
    }
}

} // namespace xml_detail

class Xml {
public:
    // Indented document with an XML declaration.
    template <class T>
    static std::string toXml(const T& value, std::string_view rootName) {
        pugi::xml_document doc;
        // Added first so that it leads the document; pugixml then does not write a declaration of
        // its own.
        auto decl = doc.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "utf-8";
        xml_detail::write(doc.append_child(std::string(rootName).c_str()), value);
        return xml_detail::documentText(doc);
    }

    // A list of records: every element child of the document element is one
    // record. None when the text is not well-formed XML.
    template <class T>
    static std::optional<std::vector<T>> fromXmlList(std::string_view text, std::string* error = nullptr) {
        pugi::xml_document doc;
        if (!xml_detail::load(doc, text, error)) return std::nullopt;
        std::vector<T> out;
        for (pugi::xml_node c = doc.document_element().first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            // A nil record stays in the list as a default-built T, so positions still match the
            // elements.
            T item{};
            xml_detail::read(c, item);
            out.push_back(std::move(item));
        }
        return out;
    }

    // One record from the document element; false when the text is not XML.
    template <class T>
    static bool fromXml(std::string_view text, T& out, std::string* error = nullptr) {
        pugi::xml_document doc;
        if (!xml_detail::load(doc, text, error)) return false;
        // Reached only after a successful load, so a false result leaves out untouched. The root
        // element's name is not checked, and true does not mean that any field was found.
        xml_detail::read(doc.document_element(), out);
        return true;
    }
};

} // namespace hm
