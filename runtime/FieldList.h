// RT_FIELDS (a field list whose JSON names are the member names, see Object.h for Reflect) and the test for
// a field list: naming a record's fields needs none of the JSON code.
#pragma once

namespace rt {
namespace detail {
struct ProbeVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};
}  // namespace detail

// A record with a field list.
template <class T>
concept Reflectable = requires(T& t, detail::ProbeVisitor& v) {
    t.Reflect(v);
};
}  // namespace rt

#define RT_FIELD_VISIT_(field) v(#field, field);
#define RT_FIELDS_EXPAND_(...) __VA_ARGS__
#define RT_FOR_EACH_1_(m, x) m(x)
#define RT_FOR_EACH_2_(m, x, ...) m(x) RT_FOR_EACH_1_(m, __VA_ARGS__)
#define RT_FOR_EACH_3_(m, x, ...) m(x) RT_FOR_EACH_2_(m, __VA_ARGS__)
#define RT_FOR_EACH_4_(m, x, ...) m(x) RT_FOR_EACH_3_(m, __VA_ARGS__)
#define RT_FOR_EACH_5_(m, x, ...) m(x) RT_FOR_EACH_4_(m, __VA_ARGS__)
#define RT_FOR_EACH_6_(m, x, ...) m(x) RT_FOR_EACH_5_(m, __VA_ARGS__)
#define RT_FOR_EACH_7_(m, x, ...) m(x) RT_FOR_EACH_6_(m, __VA_ARGS__)
#define RT_FOR_EACH_8_(m, x, ...) m(x) RT_FOR_EACH_7_(m, __VA_ARGS__)
#define RT_FOR_EACH_9_(m, x, ...) m(x) RT_FOR_EACH_8_(m, __VA_ARGS__)
#define RT_FOR_EACH_10_(m, x, ...) m(x) RT_FOR_EACH_9_(m, __VA_ARGS__)
#define RT_FOR_EACH_11_(m, x, ...) m(x) RT_FOR_EACH_10_(m, __VA_ARGS__)
#define RT_FOR_EACH_12_(m, x, ...) m(x) RT_FOR_EACH_11_(m, __VA_ARGS__)
#define RT_FOR_EACH_13_(m, x, ...) m(x) RT_FOR_EACH_12_(m, __VA_ARGS__)
#define RT_FOR_EACH_14_(m, x, ...) m(x) RT_FOR_EACH_13_(m, __VA_ARGS__)
#define RT_FOR_EACH_15_(m, x, ...) m(x) RT_FOR_EACH_14_(m, __VA_ARGS__)
#define RT_FOR_EACH_16_(m, x, ...) m(x) RT_FOR_EACH_15_(m, __VA_ARGS__)
#define RT_GET_17_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, N, ...) N
#define RT_FOR_EACH_(m, ...)                                                                      \
    RT_GET_17_(__VA_ARGS__, RT_FOR_EACH_16_, RT_FOR_EACH_15_, RT_FOR_EACH_14_, RT_FOR_EACH_13_,   \
               RT_FOR_EACH_12_, RT_FOR_EACH_11_, RT_FOR_EACH_10_, RT_FOR_EACH_9_, RT_FOR_EACH_8_, \
               RT_FOR_EACH_7_, RT_FOR_EACH_6_, RT_FOR_EACH_5_, RT_FOR_EACH_4_, RT_FOR_EACH_3_,    \
               RT_FOR_EACH_2_, RT_FOR_EACH_1_)                                                    \
    (m, __VA_ARGS__)

// Field list whose JSON names are the member names (up to 16 per call; use several Reflect lines for more).
#define RT_FIELDS(...)                             \
    template <class V>                             \
    void Reflect(V& v) {                           \
        RT_FOR_EACH_(RT_FIELD_VISIT_, __VA_ARGS__) \
    }
