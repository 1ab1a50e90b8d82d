#pragma once

// Field tables for plain records: one visitor per record type drives JSON,
// XML and anything else that walks a record's fields by name.
//
//   struct Reward { int kind = 0; std::string id; HM_FIELDS(kind, id) };
//
// gives Reward::visitFields(v), calling v("kind", kind) then v("id", id), in
// declaration order, for mutable and for const records. A type that cannot be
// edited gets the same table from outside, in its own namespace:
//
//   HM_FIELDS_OF(Vector3, x, y, z)
//
// Enumerations that are read or written by name list their values once, at
// global scope:
//
//   HM_ENUM_NAMES(game::Rarity, Common, Rare, Epic)

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// ---- FOR_EACH over up to 256 arguments (C++20 __VA_OPT__) ----
#define HM_DETAIL_PARENS ()
#define HM_DETAIL_EXPAND(...) HM_DETAIL_EXPAND4(HM_DETAIL_EXPAND4(HM_DETAIL_EXPAND4(HM_DETAIL_EXPAND4(__VA_ARGS__))))
#define HM_DETAIL_EXPAND4(...) HM_DETAIL_EXPAND3(HM_DETAIL_EXPAND3(HM_DETAIL_EXPAND3(HM_DETAIL_EXPAND3(__VA_ARGS__))))
#define HM_DETAIL_EXPAND3(...) HM_DETAIL_EXPAND2(HM_DETAIL_EXPAND2(HM_DETAIL_EXPAND2(HM_DETAIL_EXPAND2(__VA_ARGS__))))
#define HM_DETAIL_EXPAND2(...) HM_DETAIL_EXPAND1(HM_DETAIL_EXPAND1(HM_DETAIL_EXPAND1(HM_DETAIL_EXPAND1(__VA_ARGS__))))
#define HM_DETAIL_EXPAND1(...) __VA_ARGS__

#define HM_FOR_EACH(macro, ...) __VA_OPT__(HM_DETAIL_EXPAND(HM_DETAIL_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define HM_DETAIL_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(HM_DETAIL_FOR_EACH_AGAIN HM_DETAIL_PARENS(macro, __VA_ARGS__))
#define HM_DETAIL_FOR_EACH_AGAIN() HM_DETAIL_FOR_EACH_HELPER

// Same with one fixed argument passed first to every call.
#define HM_FOR_EACH_ARG(macro, arg, ...) \
    __VA_OPT__(HM_DETAIL_EXPAND(HM_DETAIL_FOR_EACH_ARG_HELPER(macro, arg, __VA_ARGS__)))
#define HM_DETAIL_FOR_EACH_ARG_HELPER(macro, arg, a1, ...) \
    macro(arg, a1) __VA_OPT__(HM_DETAIL_FOR_EACH_ARG_AGAIN HM_DETAIL_PARENS(macro, arg, __VA_ARGS__))
#define HM_DETAIL_FOR_EACH_ARG_AGAIN() HM_DETAIL_FOR_EACH_ARG_HELPER

#define HM_DETAIL_VISIT_MEMBER(f) hmVisitor(#f, f);
#define HM_DETAIL_VISIT_OUTSIDE(f) hmVisitor(#f, hmObject.f);

#define HM_FIELDS(...)                                                   \
    template <class HmVisitor>                                           \
    void visitFields(HmVisitor&& hmVisitor) {                            \
        HM_FOR_EACH(HM_DETAIL_VISIT_MEMBER, __VA_ARGS__)                 \
    }                                                                    \
    template <class HmVisitor>                                           \
    void visitFields(HmVisitor&& hmVisitor) const {                      \
        HM_FOR_EACH(HM_DETAIL_VISIT_MEMBER, __VA_ARGS__)                 \
    }

#define HM_FIELDS_OF(Type, ...)                                          \
    template <class HmVisitor>                                           \
    void hmVisitFields(Type& hmObject, HmVisitor&& hmVisitor) {          \
        HM_FOR_EACH(HM_DETAIL_VISIT_OUTSIDE, __VA_ARGS__)                \
    }                                                                    \
    template <class HmVisitor>                                           \
    void hmVisitFields(const Type& hmObject, HmVisitor&& hmVisitor) {    \
        HM_FOR_EACH(HM_DETAIL_VISIT_OUTSIDE, __VA_ARGS__)                \
    }

namespace hm {

namespace fields_detail {
struct Probe {
    template <class T>
    void operator()(const char*, T&) const {}
};
} // namespace fields_detail

template <class T>
concept FieldRecord = requires(T& t) { t.visitFields(fields_detail::Probe{}); } ||
                      requires(T& t) { hmVisitFields(t, fields_detail::Probe{}); };

// Calls v(name, field) for every field of a record, in declaration order.
template <class T, class V>
    requires FieldRecord<std::remove_const_t<T>>
void visitFields(T& record, V&& v) {
    if constexpr (requires { record.visitFields(std::forward<V>(v)); }) record.visitFields(std::forward<V>(v));
    else hmVisitFields(record, std::forward<V>(v));
}

// Name table of an enumeration; specialise with HM_ENUM_NAMES.
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

template <class E>
std::optional<std::string_view> enumToName(E value) {
    if constexpr (EnumNames<E>::defined) {
        for (const auto& [v, name] : EnumNames<E>::names)
            if (v == value) return name;
    }
    return std::nullopt;
}

template <class E>
std::optional<E> enumFromName(std::string_view name) {
    if constexpr (EnumNames<E>::defined) {
        for (const auto& [v, n] : EnumNames<E>::names)
            if (n == name) return v;
    }
    return std::nullopt;
}

} // namespace hm

#define HM_DETAIL_ENUM_ENTRY(E, v) std::pair<E, std::string_view>{E::v, #v},
#define HM_ENUM_NAMES(E, ...)                                                                     \
    template <>                                                                                   \
    struct hm::EnumNames<E> {                                                                     \
        static constexpr bool defined = true;                                                     \
        static constexpr std::pair<E, std::string_view> names[] = {                               \
            HM_FOR_EACH_ARG(HM_DETAIL_ENUM_ENTRY, E, __VA_ARGS__)};                               \
    };
