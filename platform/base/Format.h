#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

namespace detail {
template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFormattedToString = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};
}  // namespace detail

// One argument of a composite format: a number, a boolean, a character, a text, or any object with
// a ToString() member (which is used as is, or ToString(format) when the object has that too).
// Enums have no conversion on purpose: their printed names live in the type registry.
// A FormatArg refers to the caller's text or object without copying; it lives for one call.
class FormatArg {
public:
    enum class Kind { Int32, Int64, UInt64, Float, Double, Bool, Char, Text, Object };

    FormatArg(bool value) : m_kind(Kind::Bool), m_bool(value) {}
    FormatArg(char value) : m_kind(Kind::Char), m_char(value) {}

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            // Negative numbers print in hexadecimal as two's complement of their own width.
            m_kind = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            m_int = static_cast<std::int64_t>(value);
        } else {
            m_kind = Kind::UInt64;
            m_uint = static_cast<std::uint64_t>(value);
        }
    }

    FormatArg(float value) : m_kind(Kind::Float), m_float(value) {}
    FormatArg(double value) : m_kind(Kind::Double), m_double(value) {}
    FormatArg(const char* value) : m_kind(Kind::Text), m_text(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    FormatArg(const std::string& value) : m_kind(Kind::Text), m_text(value) {}

    template <class T>
        requires(detail::HasToString<T> && !std::is_convertible_v<const T&, std::string_view>)
    FormatArg(const T& object) : m_kind(Kind::Object), m_object{&object, &CallToString<T>} {}

    Kind kind() const { return m_kind; }

    // The value printed with one format string ("" for the general form).
    std::string ToString(std::string_view format = {}) const;

private:
    template <class T>
    static std::string CallToString(const void* object, std::string_view format) {
        const T& value = *static_cast<const T*>(object);
        if constexpr (detail::HasFormattedToString<T>) {
            if (!format.empty()) return std::string(value.ToString(format));
        }
        return std::string(value.ToString());
    }

    struct ObjectRef {
        const void* pointer;
        std::string (*toString)(const void*, std::string_view);
    };

    Kind m_kind = Kind::Int32;
    union {
        bool m_bool;
        char m_char;
        std::int64_t m_int;
        std::uint64_t m_uint;
        float m_float;
        double m_double;
        ObjectRef m_object;
    };
    std::string_view m_text;
};

// The one text-format helper of the engine and the game. Numbers print the same whatever the
// machine's locale: "." for decimals, "," for groups, "True"/"False" for booleans, and the general
// form of a float or double is the shortest text that reads back as the same value.
//
// Standard format strings, a letter and an optional precision:
//   D/Dn   integers, at least n digits after the sign (-1 with D2 is "-01")
//   Fn     fixed, n decimals (2 when omitted)
//   Nn     fixed with "," between groups of three digits, n decimals (2)
//   Pn     percent: the value times 100 with groups, n decimals (2), then " %"
//   En/en  d.dddE+ddd, n decimals (6)
//   Gn/gn  general: n significant digits; without n the shortest round-trip form; "E+dd" notation
//          when the exponent is below -5 or beyond the digits shown (1E+20, 1E-05)
//   R      the shortest round-trip form
//   Xn/xn  integers in upper- or lower-case hexadecimal, at least n digits; negative values as
//          two's complement of their own width (32 bits for int)
//   Cn     currency with the neutral sign "¤"
// Floating values round to the nearest on their exact binary value, ties to even (0.125 with F2 is
// "0.12", 1.005 is "1.00" because its binary value lies below the half); a result that shows as
// zero prints without a sign. Anything else is a custom pattern: '0' and '#' digit places, '.',
// ',' (groups, or thousands scaling just before the point), '%', quoted literals, '\' escapes and
// ';' sections for positive;negative;zero ("00", "0.00", "#,##0"). A pattern first takes a float
// to 7 significant digits and a double to 15, then rounds half away from zero, so 1.005 with
// "0.00" is "1.01". Exponents in patterns are not supported.
class Format {
public:
    // C#-style composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces.
    // A malformed format or a missing argument is logged as an error and gives "".
    template <class... Args>
    static std::string Composite(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return CompositeList(format, std::span<const FormatArg>(list));
    }
    static std::string CompositeList(std::string_view format, std::span<const FormatArg> args);

    // One value, in the general form or with one of the format strings above.
    static std::string ToString(const FormatArg& value, std::string_view format = {});

    // Tolerant parsers for numbers read from text: surrounding white space and a leading "+" or "-"
    // are accepted, nothing else may follow the number. They return false (and leave out alone) for
    // anything that is not a number, or an integer outside the type's range.
    static bool ParseInt(std::string_view text, int& out);
    static bool ParseLong(std::string_view text, std::int64_t& out);
    // Also accept exponents, "," group separators before the point, "Infinity" and "NaN"; values
    // beyond the type's range give infinity.
    static bool ParseFloat(std::string_view text, float& out);
    static bool ParseDouble(std::string_view text, double& out);
};

}  // namespace platform
