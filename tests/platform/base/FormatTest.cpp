/*
 * Checks number formatting, composite text and number parsing by running tables of inputs against
 * exact expected strings. A case holds its argument in a variant, which is turned into a FormatArg
 * just before the call, so one table can mix integers, floats, text and booleans. The
 * parameterised tests also capture the log, because a format that is not supported still returns
 * text and would otherwise go unnoticed. Later tests close the loop by printing floats and doubles
 * and parsing them back, and the parsing tables check that a failed parse leaves the output
 * variable alone.
 */
#include "platform/base/Format.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/LogCapture.h"

namespace platform {
namespace {

// A value of one of the argument types the game passes.
using Value = std::variant<int, std::int64_t, unsigned, float, double, bool, char, std::string, const char*>;

// The generic lambda is instantiated once per alternative, so the FormatArg constructor is picked
// by the held type. An int and an int64 of the same value therefore stay different arguments,
// which the hexadecimal cases depend on.
FormatArg ToArg(const Value& value) {
    return std::visit([](const auto& v) { return FormatArg(v); }, value);
}

// Used for failure messages only. The suffixes and quotes show which alternative was held, since
// 1.0f and 1.0 may format differently while looking alike in a message.
std::string Describe(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // A char needs its own branch because std::to_string would promote it and print its
            // code, such as 99 for 'c'. Int, unsigned, double and bool share the last branch, so
            // true is described as 1.
            if constexpr (std::is_same_v<T, std::string>) return "\"" + v + "\"";
            else if constexpr (std::is_same_v<T, const char*>) return v ? std::string("\"") + v + "\"" : "null";
            else if constexpr (std::is_same_v<T, float>) return std::to_string(v) + "f";
            else if constexpr (std::is_same_v<T, char>) return std::string("'") + v + "'";
            else if constexpr (std::is_same_v<T, std::int64_t>) return std::to_string(v) + "L";
            else return std::to_string(v);
        },
        value);
}

struct OneValueCase {
    Value value;
    const char* format;
    const char* expected;
};

class FormatOneValue : public ::testing::TestWithParam<OneValueCase> {};

// The capture has to exist before the call to see what it logs. Expecting no error separates a
// format that is really handled from one that falls back to the general form and happens to give
// the right text.
TEST_P(FormatOneValue, PrintsAsTheGameExpects) {
    const OneValueCase& c = GetParam();
    ScopedLogCapture log;
    EXPECT_EQ(Format::ToString(ToArg(c.value), c.format), c.expected)
        << Describe(c.value) << " with \"" << c.format << "\"";
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// D pads the digits and leaves the sign out of the count, so -1 with D2 is -01. X prints two's
// complement at the argument's own width: -1 gives eight F digits as an int and sixteen as an
// int64. G3 turns 123456 into 1.23E+05 because its exponent 5 is not below the precision 3.
INSTANTIATE_TEST_SUITE_P(Integers, FormatOneValue, ::testing::Values(
    OneValueCase{42, "", "42"},
    OneValueCase{-42, "G", "-42"},
    OneValueCase{5, "D2", "05"},
    OneValueCase{-1, "D2", "-01"},
    OneValueCase{2024, "D4", "2024"},
    OneValueCase{12345, "D2", "12345"},
    OneValueCase{0, "D3", "000"},
    OneValueCase{std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
    OneValueCase{std::numeric_limits<int>::min(), "", "-2147483648"},
    OneValueCase{4294967295u, "", "4294967295"},
    OneValueCase{255, "X", "FF"},
    OneValueCase{255, "x4", "00ff"},
    OneValueCase{10, "X2", "0A"},
    OneValueCase{-1, "X", "FFFFFFFF"},
    OneValueCase{-2, "x", "fffffffe"},
    OneValueCase{std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
    OneValueCase{1234567, "N0", "1,234,567"},
    OneValueCase{-1234567, "N", "-1,234,567.00"},
    OneValueCase{999, "N0", "999"},
    OneValueCase{123, "F2", "123.00"},
    OneValueCase{123456, "G3", "1.23E+05"},
    OneValueCase{12355, "E2", "1.24E+004"},
    OneValueCase{5, "P0", "500 %"},
    OneValueCase{1234, "C", "\u00A41,234.00"}));

// Without a precision the result is the shortest text that reads back as the same value, so one
// third takes 8 digits as a float and 16 as a double. 123456789.0f is stored as 123456792, needs
// the digits 12345679 and is filled up with a zero to 123456790. The switch to an exponent depends
// on the type: 1e9f already uses one while the double 1e15 does not. Negative zero prints without
// its sign.
INSTANTIATE_TEST_SUITE_P(GeneralForm, FormatOneValue, ::testing::Values(
    OneValueCase{1.0f, "", "1"},
    OneValueCase{0.5f, "", "0.5"},
    OneValueCase{0.1f, "", "0.1"},
    OneValueCase{1.0f / 3.0f, "", "0.33333334"},
    OneValueCase{1.0 / 3.0, "", "0.3333333333333333"},
    OneValueCase{0.1 + 0.2, "", "0.30000000000000004"},
    OneValueCase{-60.0f, "", "-60"},
    OneValueCase{123456789.0f, "", "123456790"},
    OneValueCase{1e8f, "", "100000000"},
    OneValueCase{1e9f, "", "1E+09"},
    OneValueCase{1e20, "", "1E+20"},
    OneValueCase{1e-5, "", "1E-05"},
    OneValueCase{1.5e-7f, "G", "1.5E-07"},
    OneValueCase{0.0001, "", "0.0001"},
    OneValueCase{1e15, "", "1000000000000000"},
    OneValueCase{1e17, "", "1E+17"},
    OneValueCase{3.4028235e38f, "", "3.4028235E+38"},
    OneValueCase{1e20, "g", "1e+20"},
    OneValueCase{0.1, "R", "0.1"},
    OneValueCase{-0.0, "", "0"},
    OneValueCase{std::nan(""), "", "NaN"},
    OneValueCase{kInf, "", "Infinity"},
    OneValueCase{-kInf, "F2", "-Infinity"},
    OneValueCase{1234.5678, "G3", "1.23E+03"},
    OneValueCase{1234.5678, "G6", "1234.57"},
    OneValueCase{1234.5, "G4", "1234"},
    OneValueCase{0.00012345, "G2", "0.00012"},
    OneValueCase{100.0, "G2", "1E+02"}));

// These forms round the exact binary value, and a true tie goes to the even digit: 2.5 becomes 2
// and 3.5 becomes 4. A carry may open a new group, as 999.996 becomes 1,000.00, and a negative
// value that rounds to zero loses its minus. P multiplies by 100 before rounding, so 12.3456 gives
// 1,234.6 %. E writes at least three exponent digits where G writes two.
INSTANTIATE_TEST_SUITE_P(FixedAndGrouped, FormatOneValue, ::testing::Values(
    OneValueCase{1.5f, "F1", "1.5"},
    OneValueCase{2.0f, "F", "2.00"},
    OneValueCase{3.14159, "F2", "3.14"},
    OneValueCase{0.125, "F2", "0.12"},  // an exact tie goes to the even digit
    OneValueCase{0.375, "F2", "0.38"},
    OneValueCase{2.5, "F0", "2"},
    OneValueCase{3.5, "F0", "4"},
    OneValueCase{-1.25, "F1", "-1.2"},
    OneValueCase{1.005, "F2", "1.00"},  // its binary value lies just below 1.005
    OneValueCase{0.1f, "F10", "0.1000000015"},
    OneValueCase{-0.001, "F2", "0.00"},
    OneValueCase{1e20, "F0", "100000000000000000000"},
    OneValueCase{1234.5, "N", "1,234.50"},
    OneValueCase{-1234567.891, "N2", "-1,234,567.89"},
    OneValueCase{999.996, "N2", "1,000.00"},
    OneValueCase{0.125, "P", "12.50 %"},
    OneValueCase{0.45f, "P2", "45.00 %"},
    OneValueCase{12.3456, "P1", "1,234.6 %"},
    OneValueCase{1234.5678, "E", "1.234568E+003"},
    OneValueCase{1234.5678, "e2", "1.23e+003"},
    OneValueCase{0.0, "E2", "0.00E+000"},
    OneValueCase{-0.000123, "E1", "-1.2E-004"}));

INSTANTIATE_TEST_SUITE_P(CustomPatterns, FormatOneValue, ::testing::Values(
    OneValueCase{7, "00", "07"},
    OneValueCase{123, "00", "123"},
    OneValueCase{-7, "00", "-07"},
    OneValueCase{7.5f, "00", "08"},
    OneValueCase{0.5, "00", "01"},
    OneValueCase{1.005, "0.00", "1.01"},
    OneValueCase{2.675f, "0.00", "2.68"},
    OneValueCase{12.5, "000.000", "012.500"},
    OneValueCase{1.23456, "0.##", "1.23"},
    OneValueCase{2.0, "0.#", "2"},
    OneValueCase{0.5, "#.##", ".5"},
    OneValueCase{5.5, ".00", "5.50"},
    OneValueCase{1234, "00-00", "12-34"},
    OneValueCase{0, "#", ""},
    OneValueCase{1234567, "#,##0", "1,234,567"},
    OneValueCase{1234567.891, "#,##0.00", "1,234,567.89"},
    OneValueCase{1234567, "#,##0,", "1,235"},
    OneValueCase{0.256, "0.0%", "25.6%"},
    OneValueCase{3.14159, "'pi='0.00", "pi=3.14"},
    OneValueCase{5, "\\#0", "#5"},
    OneValueCase{-0.001, "0.00", "0.00"},
    OneValueCase{-5, "0;(0)", "(5)"},
    OneValueCase{-1.5, "0.0;minus 0.0", "minus 1.5"},
    OneValueCase{0, "0;(0);zero", "zero"}));

// Booleans and text ignore the format, and doing so is not an error: D2 on false still gives
// False. A null C string prints as empty text.
INSTANTIATE_TEST_SUITE_P(OtherValues, FormatOneValue, ::testing::Values(
    OneValueCase{true, "", "True"},
    OneValueCase{false, "D2", "False"},
    OneValueCase{'c', "", "c"},
    OneValueCase{std::string("text"), "F2", "text"},
    OneValueCase{static_cast<const char*>(nullptr), "", ""}));

struct CompositeCase {
    const char* format;
    std::vector<Value> args;
    const char* expected;
};

class FormatComposite : public ::testing::TestWithParam<CompositeCase> {};

// The list overload takes arguments built at run time, which a table needs because its cases
// differ in argument count.
TEST_P(FormatComposite, FillsTheItems) {
    const CompositeCase& c = GetParam();
    std::vector<FormatArg> args;
    for (const Value& v : c.args) args.push_back(ToArg(v));
    ScopedLogCapture log;
    EXPECT_EQ(Format::CompositeList(c.format, args), c.expected) << c.format;
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
}

// A positive width aligns right, a negative one aligns left, and text longer than the width is
// kept whole. Width counts characters and not bytes: the accented letter takes two bytes in UTF-8
// yet gets three spaces for a width of 4. Doubled braces stand for one literal brace.
INSTANTIATE_TEST_SUITE_P(Items, FormatComposite, ::testing::Values(
    CompositeCase{"{0} and {1:D2} {2:F1}", {7, 3, 2.25f}, "7 and 03 2.2"},
    CompositeCase{"{0:D4}{1:D2}{2:D2}{3:D2}{4:D2}{5:D2}{6}", {2024, 1, 5, 9, 3, 7, ".png"}, "20240105090307.png"},
    CompositeCase{"{1} {0} {1}", {"a", "b"}, "b a b"},
    CompositeCase{"{0} {1} {2}", {true, false, std::string("text")}, "True False text"},
    CompositeCase{"{{0}} is {0}", {5}, "{0} is 5"},
    CompositeCase{"}}{{", {}, "}{"},
    CompositeCase{"no items", {1}, "no items"},
    CompositeCase{"[{0,5}|{1,-5}]", {42, "ab"}, "[   42|ab   ]"},
    CompositeCase{"[{0,-6:F1}]", {1.5}, "[1.5   ]"},
    CompositeCase{"[{0 , 3}]", {7}, "[  7]"},
    CompositeCase{"[{0,4}]", {"\u00E9"}, "[   \u00E9]"},
    CompositeCase{"[{0,2}]", {"long"}, "[long]"},
    CompositeCase{"<color=red>{0}</color>", {"error"}, "<color=red>error</color>"},
    CompositeCase{"({0},{1},{2})", {3, "Icon", "http://host/a.png"}, "(3,Icon,http://host/a.png)"}));

class FormatCompositeMalformed : public ::testing::TestWithParam<const char*> {};

// One argument is passed, so {1} is a well-formed item whose index is out of range. The whole
// result is dropped rather than filled in partly, and the single error must quote the format so
// that the faulty text can be found.
TEST_P(FormatCompositeMalformed, GivesEmptyTextAndLogsAnError) {
    ScopedLogCapture log;
    EXPECT_EQ(Format::Composite(GetParam(), 1), "");
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains(GetParam()));
}

// Spaces are accepted around the comma but not before the index, so { 0} belongs here while {0 ,
// 3} is a valid item. In {0}} the item is complete and the leftover brace is what makes it
// malformed.
INSTANTIATE_TEST_SUITE_P(Items, FormatCompositeMalformed,
                         ::testing::Values("{0", "{0}}", "}", "{}", "{a}", "{ 0}", "{1}", "{0,}", "{0:F2", "{0,x}"));

// The narrow types are the risk here: an 8-bit integer is a character type in C++, yet 200 must
// print as a number while 'x' prints as a letter. The big value does not fit in 32 bits, so a
// narrowing step would change it.
TEST(Format, CompositeTakesArgumentsOfEveryKindDirectly) {
    std::string owned = "owned";
    std::int64_t big = 5000000000;
    short small = -3;
    std::uint8_t byte = 200;
    EXPECT_EQ(Format::Composite("{0}|{1}|{2}|{3}|{4}|{5:F1}|{6}", owned, std::string_view("view"), big, small, byte, 0.25, 'x'),
              "owned|view|5000000000|-3|200|0.2|x");
}

// Has no overload that takes a format, so it covers items written without one.
struct Point {
    int x, y;
    std::string ToString() const { return Format::Composite("({0}, {1})", x, y); }
};

struct Speed {
    float value;
    std::string ToString() const { return Format::ToString(value); }
    // The added unit makes it visible in the output which of the two overloads was called.
    std::string ToString(std::string_view format) const { return Format::ToString(value, format) + " km/h"; }
};

// The item without a format calls the plain ToString and gives 12.25. The one with F1 calls the
// other overload, where the tie in 12.25 goes to the even digit, giving 12.2 km/h.
TEST(Format, ObjectsPrintThroughTheirOwnToString) {
    EXPECT_EQ(Format::Composite("at {0}", Point{1, -2}), "at (1, -2)");
    EXPECT_EQ(Format::Composite("{0} / {0:F1}", Speed{12.25f}), "12.25 / 12.2 km/h");
}

// D and X need an integer and Q is no known format. Each call logs one error and still returns
// usable text, so the three calls add up to 3.
TEST(Format, UnsupportedFormatsAreLoggedAndFallBackToTheGeneralForm) {
    ScopedLogCapture log;
    EXPECT_EQ(Format::ToString(1.5f, "D2"), "1.5");
    EXPECT_EQ(Format::ToString(2.5, "X"), "2.5");
    EXPECT_EQ(Format::ToString(3, "Q"), "3");
    EXPECT_EQ(log->Count(LogLevel::Error), 3u);
}

// Every float's general form must read back as the same float: this walks bit patterns over the
// whole range, where a mistake in the exponent or digit layout would show.
TEST(Format, GeneralFormOfFloatsAndDoublesReadsBackExactly) {
    // The seed is fixed and the unsigned arithmetic wraps at 32 bits, so each run walks the same
    // sequence and a failure can be repeated.
    std::uint32_t state = 12345;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t bits = next();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // NaN would fail the equality check even when read back correctly, and infinities and
        // zeros are covered by the tables. The continue also skips the double half of this round.
        if (!std::isfinite(f) || f == 0.0f) continue;
        std::string text = Format::ToString(f);
        float back = 0;
        ASSERT_TRUE(Format::ParseFloat(text, back)) << text;
        ASSERT_EQ(back, f) << text;

        std::uint64_t wide = (static_cast<std::uint64_t>(next()) << 32) | next();
        double d;
        std::memcpy(&d, &wide, sizeof d);
        if (!std::isfinite(d) || d == 0.0) continue;
        text = Format::ToString(d);
        double backDouble = 0;
        ASSERT_TRUE(Format::ParseDouble(text, backDouble)) << text;
        ASSERT_EQ(backDouble, d) << text;
    }
}

struct IntParseCase {
    const char* text;
    bool ok;
    int value;
};

class FormatParseInt : public ::testing::TestWithParam<IntParseCase> {};

// The start value -999 appears in no case, so finding it afterwards proves that a failed parse did
// not write to the output.
TEST_P(FormatParseInt, AcceptsOnlyWholeNumbersInRange) {
    const IntParseCase& c = GetParam();
    int out = -999;
    EXPECT_EQ(Format::ParseInt(c.text, out), c.ok) << "\"" << c.text << "\"";
    EXPECT_EQ(out, c.ok ? c.value : -999) << "\"" << c.text << "\"";
}

// The two int limits pass and their neighbours one step outside fail, so overflow is refused
// rather than wrapped or clamped. White space is trimmed at the ends, including a newline, but not
// between sign and digits. Thousands separators are refused here although ParseFloat takes them.
INSTANTIATE_TEST_SUITE_P(Texts, FormatParseInt, ::testing::Values(
    IntParseCase{"42", true, 42},
    IntParseCase{" -7 \n", true, -7},
    IntParseCase{"+3", true, 3},
    IntParseCase{"007", true, 7},
    IntParseCase{"2147483647", true, 2147483647},
    IntParseCase{"-2147483648", true, std::numeric_limits<int>::min()},
    IntParseCase{"2147483648", false, 0},
    IntParseCase{"-2147483649", false, 0},
    IntParseCase{"99999999999999999999", false, 0},
    IntParseCase{"", false, 0},
    IntParseCase{"  ", false, 0},
    IntParseCase{"-", false, 0},
    IntParseCase{"12a", false, 0},
    IntParseCase{"1.5", false, 0},
    IntParseCase{"- 5", false, 0},
    IntParseCase{"+-5", false, 0},
    IntParseCase{"0x10", false, 0},
    IntParseCase{"1,000", false, 0}));

// The minimum has no positive counterpart in 64 bits, so a parser that reads the digits first and
// negates afterwards would overflow on it.
TEST(Format, ParseLongCoversSixtyFourBits) {
    std::int64_t out = 0;
    EXPECT_TRUE(Format::ParseLong("-9223372036854775808", out));
    EXPECT_EQ(out, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(Format::ParseLong("9223372036854775807", out));
    EXPECT_EQ(out, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(Format::ParseLong("9223372036854775808", out));
}

struct FloatParseCase {
    const char* text;
    bool ok;
    float value;
};

class FormatParseFloat : public ::testing::TestWithParam<FloatParseCase> {};

TEST_P(FormatParseFloat, ReadsNumbersTheInvariantWay) {
    const FloatParseCase& c = GetParam();
    float out = -999.0f;
    EXPECT_EQ(Format::ParseFloat(c.text, out), c.ok) << "\"" << c.text << "\"";
    // Plain equality also works for the infinite cases, since infinity equals itself. NaN does
    // not, which is why it has its own test.
    if (c.ok) {
        EXPECT_EQ(out, c.value) << "\"" << c.text << "\"";
    } else {
        EXPECT_EQ(out, -999.0f) << "\"" << c.text << "\"";
    }
}

// Going out of range is not a failure for floats: 1e40 gives infinity and 1e-50 gives zero, both
// with true. Commas are accepted between digits before the point, but not in front of the number
// or after the point.
INSTANTIATE_TEST_SUITE_P(Texts, FormatParseFloat, ::testing::Values(
    FloatParseCase{"1.5", true, 1.5f},
    FloatParseCase{"0.1", true, 0.1f},
    FloatParseCase{" -2 ", true, -2.0f},
    FloatParseCase{"+4.25", true, 4.25f},
    FloatParseCase{"1e3", true, 1000.0f},
    FloatParseCase{"2.5E-1", true, 0.25f},
    FloatParseCase{".5", true, 0.5f},
    FloatParseCase{"5.", true, 5.0f},
    FloatParseCase{"1,234.5", true, 1234.5f},
    FloatParseCase{"Infinity", true, kInf},
    FloatParseCase{"-infinity", true, -kInf},
    FloatParseCase{"1e40", true, kInf},
    FloatParseCase{"-1e400", true, -kInf},
    FloatParseCase{"1e-50", true, 0.0f},
    FloatParseCase{"", false, 0},
    FloatParseCase{"abc", false, 0},
    FloatParseCase{"1.5x", false, 0},
    FloatParseCase{"1.2.3", false, 0},
    FloatParseCase{"--1", false, 0},
    FloatParseCase{",5", false, 0},
    FloatParseCase{"1.5,0", false, 0},
    FloatParseCase{"0x1p3", false, 0}));

TEST(Format, ParseFloatReadsNaN) {
    float out = 0;
    ASSERT_TRUE(Format::ParseFloat("NaN", out));
    EXPECT_TRUE(std::isnan(out));
}

}  // namespace
}  // namespace platform
