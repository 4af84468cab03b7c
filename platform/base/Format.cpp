/*
 * Fills "{index,alignment:format}" templates, turns single values into text and reads numbers back
 * from text. CompositeList walks the template and asks FormatArg::ToString for each item's text;
 * numeric kinds become a Number and reach FormatNumber, which picks a one-letter layout or hands
 * the format to FormatCustom as a digit pattern. On the way most numbers travel as Digits, decimal
 * text with a scale, so that shifting, padding and grouping need no binary arithmetic. A faulty
 * template is logged and gives an empty string, while an unsuitable one-letter format is logged
 * and mostly falls back to the general layout. The parsers answer false and leave the caller's
 * variable unchanged.
 */
#include "platform/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace platform {

namespace {

// ParseStandard lets nine digits through, so without this cap "F999999999" would build close to a
// gigabyte of zeros.
constexpr int kMaxPrecision = 1000;  // a format asking for more is a mistake, not a need

// A finite number as decimal digits: value = 0.d1d2d3... x 10^scale. No leading or trailing zeros;
// zero has no digits.
struct Digits {
    std::string digits;
    // 123.45 is "12345" with scale 3, 1500 is "15" with scale 4, and 0.001 is "1" with scale -2. A
    // positive scale is the number of digits before the point.
    int scale = 0;
    bool negative = false;

    bool isZero() const { return digits.empty(); }
    // The digit at a position counted from the first significant one; '0' outside the digits.
    char At(int index) const {
        // Positions outside the string stand for the zeros that Normalise strips, so the layouts
        // can ask for a place without checking bounds.
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

// Layouts and rounding rely on this form, and isZero works only because zero ends up with no
// digits. "0001" with scale 1 becomes "1" with scale -2.
void Normalise(Digits& d) {
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, lead);
    // Each leading zero removed moves the first digit one place nearer the point. Trailing zeros
    // leave the scale alone, as it counts from the front.
    d.scale -= static_cast<int>(lead);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Reads what fmt printed for a non-negative finite value: "123.45", "0.001", "1.5e-05", "1e+20".
Digits ParsePrinted(std::string_view text) {
    Digits d;
    int exponent = 0;
    std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // from_chars accepts a '-' but not a '+', so "+20" would otherwise leave the exponent at
        // 0.
        if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
        text = text.substr(0, e);
    }
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    d.digits.assign(whole);
    if (point != std::string_view::npos) d.digits.append(text.substr(point + 1));
    // For "1.5e-05" the whole part has one digit and the exponent is -5, so "15" gets scale -4,
    // that is 0.15 x 10^-4.
    d.scale = static_cast<int>(whole.size()) + exponent;
    Normalise(d);
    return d;
}

Digits FromUnsigned(std::uint64_t magnitude, bool negative) {
    Digits d;
    // The largest 64-bit value has 20 digits, so to_chars cannot run out of room.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.digits.assign(buffer, result.ptr);
    d.scale = static_cast<int>(d.digits.size());
    Normalise(d);
    d.negative = negative && !d.isZero();
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero. The digits must be exact.
void RoundDigits(Digits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least one place beyond the rounding position, so the value is under
    // half a unit there: 0.0009 at two places has keep -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry runs left through the nines: "1996" kept to 3 becomes "200".
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            // The carry ran off the front. 99.6 kept to 2 digits turns "99" into "00", then "100"
            // with scale 3. This also serves keep 0: 0.006 at two places loses its only digit and
            // becomes "1" with scale -1, which is 0.01.
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        }
    }
    // Removes the zeros the carry left behind, and resets the scale if no digit remains.
    Normalise(d);
}

// A number to be printed: an exact integer, or a binary floating-point value. Floating values
// round to the nearest on their exact binary value, ties to even, which is what fmt does; integer
// digits round half away from zero.
class Number {
public:
    // Sign and magnitude come apart so that both the lowest signed and the highest unsigned 64-bit
    // value fit.
    static Number Integer(std::uint64_t magnitude, bool negative) {
        Number n;
        n.m_isInteger = true;
        n.m_magnitude = magnitude;
        n.m_negative = negative;
        return n;
    }
    static Number Floating(double value, bool isSingle) {
        Number n;
        // The value must be finite; FormatFloating filters the rest. The sign is split off because
        // ParsePrinted does not read one.
        n.m_value = std::fabs(value);
        n.m_negative = std::signbit(value);
        n.m_isSingle = isSingle;
        return n;
    }

    bool isInteger() const { return m_isInteger; }
    bool isSingle() const { return m_isSingle; }

    // Rounded to `decimals` places after the point.
    Digits Fixed(int decimals) const {
        Digits d;
        // An integer returns its full digits whatever `decimals` says; the layouts add the zeros
        // after the point.
        if (m_isInteger) {
            d = FromUnsigned(m_magnitude, false);
        } else if (m_value != 0.0) {
            d = ParsePrinted(fmt::format("{:.{}f}", m_value, decimals));
        }
        return Signed(std::move(d));
    }

    // Rounded to `count` (at least 1) significant digits.
    Digits Significant(int count) const {
        Digits d;
        if (m_isInteger) {
            d = FromUnsigned(m_magnitude, false);
            RoundDigits(d, count);
        } else if (m_value != 0.0) {
            // The "e" form prints one digit before the point, hence count - 1: 1234.5 to three
            // digits prints "1.23e+03" and is read back as "123" with scale 4.
            d = ParsePrinted(fmt::format("{:.{}e}", m_value, count - 1));
        }
        return Signed(std::move(d));
    }

    // The fewest digits that read back as the same value (of the float itself for a float).
    Digits Shortest() const {
        Digits d;
        if (m_isInteger) {
            d = FromUnsigned(m_magnitude, false);
        } else if (m_value != 0.0) {
            // A float is narrowed back before printing. As a double, 0.1f would show its widened
            // value, 0.10000000149011612, instead of 0.1.
            d = m_isSingle ? ParsePrinted(fmt::format("{}", static_cast<float>(m_value)))
                           : ParsePrinted(fmt::format("{}", m_value));
        }
        return Signed(std::move(d));
    }

private:
    // A result that shows as zero carries no sign: a timer at -0.001 reads "0.00", not "-0.00".
    Digits Signed(Digits d) const {
        // Set after rounding, since only then is it known whether any digit is left.
        d.negative = m_negative && !d.isZero();
        return d;
    }

    // Selects which field holds the number, m_magnitude when true and m_value when false; both are
    // absolute values.
    bool m_isInteger = false;
    bool m_isSingle = false;
    bool m_negative = false;
    std::uint64_t m_magnitude = 0;
    double m_value = 0.0;
};

void AppendGrouped(std::string& out, std::string_view integerDigits) {
    std::size_t n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes where the digits still to come are a multiple of three: in "1234567" before
        // the 2 and the 5. The test on i keeps "123" from starting with a comma.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integerDigits[i];
    }
}

std::string IntegerPart(const Digits& d) {
    if (d.scale <= 0) return "0";
    std::string part;
    part.reserve(static_cast<std::size_t>(d.scale));
    // Asks for `scale` places, so 1500, stored as "15", gets its two zeros back.
    for (int i = 0; i < d.scale; ++i) part += d.At(i);
    return part;
}

std::string LayoutFixed(const Digits& d, int decimals, bool grouped) {
    std::string out;
    if (d.negative) out += '-';
    std::string whole = IntegerPart(d);
    if (grouped) {
        AppendGrouped(out, whole);
    } else {
        out += whole;
    }
    if (decimals > 0) {
        out += '.';
        // Index `scale` is the first place after the point. For 0.05, "5" with scale -1, positions
        // -1 and 0 give "05". Digits beyond `decimals` are cut, so the value must arrive already
        // rounded.
        for (int i = 0; i < decimals; ++i) out += d.At(d.scale + i);
    }
    return out;
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    // Pads with zeros up to the minimum: exponent 5 is "+005" in the scientific layout and "+05"
    // in the general one.
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

std::string LayoutScientific(const Digits& d, int decimals, char letter) {
    std::string out;
    if (d.negative) out += '-';
    out += d.isZero() ? '0' : d.At(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += d.At(i);
    }
    // The scale puts the point before the first digit and this notation puts it after, so the
    // exponent is one less. Zero has scale 0 and would otherwise show -1.
    AppendExponent(out, d.isZero() ? 0 : d.scale - 1, letter, 3);
    return out;
}

// The general form: plain notation unless the exponent is beyond `maxDigits` or below -5.
std::string LayoutGeneral(const Digits& d, int maxDigits, char letter) {
    if (d.isZero()) return "0";
    std::string out;
    if (d.negative) out += '-';
    const int count = static_cast<int>(d.digits.size());
    // 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and becomes "1E-05". At the
    // upper end 123456 with "G5" is rounded to "12346" with scale 6, above 5, and prints
    // "1.2346E+05".
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        AppendExponent(out, d.scale - 1, letter, 2);
    } else if (d.scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.scale), '0');
        out += d.digits;
    } else {
        out += IntegerPart(d);
        // Digits remain past the whole part only if there are more of them than the scale;
        // otherwise no point is written.
        if (count > d.scale) {
            out += '.';
            out.append(d.digits, static_cast<std::size_t>(d.scale));
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Custom patterns ("00", "#,##0.00", "0.0%;(0.0%);zero")

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            // Steps over the escaped character, so that "\;" does not end a section.
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // Runs even for an empty rest, so the result has at least one section and FormatCustom may
    // read sections[0]. The sections are views into the pattern and must not outlive it.
    sections.push_back(pattern.substr(start));
    return sections;
}

struct PatternShape {
    int integerZeros = 0;     // '0' places from the first '0' before the point
    int decimalPlaces = 0;    // digit places after the point
    int decimalZeros = 0;     // digit places after the point up to the last '0'
    // Set by a comma with digit places on both sides, before the point.
    bool grouped = false;
    int scaleShift = 0;       // powers of ten: +2 per '%', -3 per thousands comma before the point
};

// Gathers what must be known before any digit is written. In "#,##0," the first comma has a digit
// place after it and turns grouping on, while the last has none and divides by a thousand, so
// 1234567 shows as "1,235".
PatternShape Analyse(std::string_view section) {
    PatternShape shape;
    bool afterPoint = false;
    bool seenZero = false;
    int pendingCommas = 0;  // commas after the last digit place before the point
    bool sawDigitBeforePoint = false;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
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
                    ++shape.decimalPlaces;
                    // A '0' also fixes the '#' places ahead of it: ".0#0#" has four places, of
                    // which three are always shown.
                    if (c == '0') shape.decimalZeros = shape.decimalPlaces;
                } else {
                    // A further digit place shows that the waiting commas were group marks, so
                    // they no longer count for scaling.
                    if (pendingCommas > 0 && sawDigitBeforePoint) shape.grouped = true;
                    pendingCommas = 0;
                    sawDigitBeforePoint = true;
                    if (c == '0') seenZero = true;
                    // Once a '0' has been seen, later '#' places pad as well: "0##" shows 5 as
                    // "005".
                    if (seenZero) ++shape.integerZeros;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    if (sawDigitBeforePoint) shape.scaleShift -= 3 * pendingCommas;
                    pendingCommas = 0;
                }
                break;
            case ',':
                if (!afterPoint) ++pendingCommas;
                break;
            case '%': shape.scaleShift += 2; break;
            default: break;
        }
    }
    // Without a point the end of the section closes the whole part, so trailing commas are settled
    // here.
    if (!afterPoint && sawDigitBeforePoint) shape.scaleShift -= 3 * pendingCommas;
    return shape;
}

Digits Shift(Digits d, int powers) {
    // Moving the scale multiplies by a power of ten exactly. Zero is left alone to keep its scale
    // at 0.
    if (!d.isZero()) d.scale += powers;
    return d;
}

// Lays the digits of a rounded, non-negative value into one section's places and literals.
std::string ApplySection(std::string_view section, const PatternShape& shape, const Digits& value) {
    // A value below one has no whole part here, unlike in LayoutFixed: 0.5 shows as ".5" with
    // "#.##", and "0.##" gets its zero from the padding below.
    std::string whole = value.scale > 0 ? IntegerPart(value) : std::string();
    if (static_cast<int>(whole.size()) < shape.integerZeros) {
        whole.insert(0, static_cast<std::size_t>(shape.integerZeros) - whole.size(), '0');
    }
    // Grouping follows the padding, so the added zeros are grouped too: 7 with "0,000" is "0,007".
    if (shape.grouped && !whole.empty()) {
        std::string grouped;
        AppendGrouped(grouped, whole);
        whole = std::move(grouped);
    }
    // Fraction digits actually shown: all places up to the last '0', more while digits remain.
    std::string fraction;
    for (int i = 0; i < shape.decimalPlaces; ++i) fraction += value.At(value.scale + i);
    int shown = static_cast<int>(fraction.size());
    while (shown > shape.decimalZeros && fraction[static_cast<std::size_t>(shown) - 1] == '0') --shown;
    fraction.resize(static_cast<std::size_t>(shown));

    // Counts the digit places before the point again, because shape.integerZeros leaves out any
    // '#' ahead of the first '0'.
    int integerPlaces = 0;
    {
        char quote = 0;
        for (std::size_t i = 0; i < section.size(); ++i) {
            char c = section[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '\\') {
                ++i;
            } else if (c == '.') {
                break;
            } else if (c == '0' || c == '#') {
                ++integerPlaces;
            }
        }
    }
    // One unit per integer digit, carrying the group comma in front of it.
    std::vector<std::string> units;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] == ',') continue;
        std::string unit;
        // The comma travels with the digit after it, so it stays next to that digit even when the
        // pattern has a literal between two places.
        if (i > 0 && whole[i - 1] == ',') unit += ',';
        unit += whole[i];
        units.push_back(std::move(unit));
    }
    // Digits line up with the integer places from the right: places left of `firstFilled` stay
    // empty, and the first place also takes the digits beyond the places.
    const int firstFilled = integerPlaces - static_cast<int>(units.size());

    std::string out;
    int placeIndex = 0;
    std::size_t unitIndex = 0;
    std::size_t fractionIndex = 0;
    bool afterPoint = false;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out += c;
            }
            continue;
        }
        switch (c) {
            case '\'':
            case '"': quote = c; break;
            case '\\':
                // Writes the escaped character as it is; a lone backslash at the end writes
                // nothing.
                if (i + 1 < section.size()) out += section[++i];
                break;
            case '0':
            case '#':
                if (afterPoint) {
                    // Places past the trimmed fraction write nothing.
                    if (fractionIndex < fraction.size()) out += fraction[fractionIndex++];
                } else {
                    if (placeIndex == 0) {
                        while (static_cast<int>(unitIndex) < -firstFilled) out += units[unitIndex++];
                    }
                    // The places from firstFilled on use up exactly the units that are left, so no
                    // bounds check is needed. This holds only while the count above treats quotes,
                    // escapes and the point as this loop does; change them together.
                    if (placeIndex >= firstFilled) out += units[unitIndex++];
                    ++placeIndex;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    if (integerPlaces == 0) {  // ".00": the whole part still shows, before the point
                        while (unitIndex < units.size()) out += units[unitIndex++];
                    }
                    // The point appears only with a digit after it: 3 with "0.##" is "3".
                    if (!fraction.empty()) out += '.';
                } else {
                    out += c;
                }
                break;
            case ',': break;  // groups and scaling were taken into account already
            // '%' arrives here too and is printed, its factor of 100 being in the digits already:
            // 0.25 with "0%" is "25%".
            default: out += c; break;
        }
    }
    return out;
}

// One section serves every value. A second takes the negative values and a third the zeros; an
// empty second or third section leaves them to the first.
std::string FormatCustom(const Number& number, std::string_view pattern) {
    std::vector<std::string_view> sections = SplitSections(pattern);
    if (sections.size() > 3) sections.resize(3);

    // A floating value is first taken to 15 significant digits (7 for a float), so a pattern shows
    // the value as written rather than its binary expansion: 1.005 with "0.00" is "1.01". Those
    // digits then round half away from zero where the section shows them, after its "%" or
    // thousands scaling.
    const Digits base = number.isInteger() ? number.Fixed(0) : number.Significant(number.isSingle() ? 7 : 15);
    // The order matters: scaling moves the digits, so rounding must follow it, and the sign is
    // settled last because the value may have rounded to zero. Digits kept are those before the
    // point plus the section's places: 12.345 with "0.0" keeps 2 + 1, giving 12.3.
    auto round = [&](std::string_view section, PatternShape& shape) {
        shape = Analyse(section);
        Digits scaled = Shift(base, shape.scaleShift);
        RoundDigits(scaled, scaled.scale + shape.decimalPlaces);
        scaled.negative = base.negative && !scaled.isZero();
        return scaled;
    };

    PatternShape shape;
    // The section is chosen by the value as the first section rounds it, so -0.001 with three
    // sections and "0.00" first counts as zero.
    Digits value = round(sections[0], shape);
    std::string_view chosen = sections[0];
    bool writeSign = value.negative;
    if (value.negative && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        // Starts again from the unrounded digits, because this section may have other places or
        // scaling.
        value = round(chosen, shape);
        // The negative section shows the sign by its own literals: -5 with "0;(0)" is "(5)".
        writeSign = false;
        // The negative section may round further than the first did: -0.3 with "0.0;(0);zero" is
        // negative by the first section but zero by the second.
        if (value.isZero() && sections.size() == 3 && !sections[2].empty()) {
            chosen = sections[2];
            value = round(chosen, shape);
        }
    } else if (value.isZero() && sections.size() == 3 && !sections[2].empty()) {
        chosen = sections[2];
        value = round(chosen, shape);
        writeSign = false;
    }
    value.negative = false;
    std::string out = ApplySection(chosen, shape, value);
    // The minus goes ahead of the whole section, literals included.
    return writeSign ? "-" + out : out;
}

// ---------------------------------------------------------------------------------------------

struct Standard {
    char letter;
    int precision;  // -1 when not given
};

// A standard format is one letter and an optional precision; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    // An empty format means the general form without a precision.
    if (format.empty()) return Standard{'G', -1};
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    if (format.size() == 1) return Standard{c, -1};
    std::string_view rest = format.substr(1);
    // Nine digits always fit an int, so the conversion below cannot overflow. "F2" is a standard
    // format, "F2x" a pattern.
    if (rest.size() > 9 || !std::all_of(rest.begin(), rest.end(), [](char d) { return d >= '0' && d <= '9'; })) {
        return std::nullopt;
    }
    int precision = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), precision);
    return Standard{c, precision};
}

std::string Hex(std::uint64_t value, int minDigits, bool upper) {
    std::string out = upper ? fmt::format("{:X}", value) : fmt::format("{:x}", value);
    // A precision that was not given is -1 and so adds no zeros.
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
    return out;
}

// Takes the number twice: `number` for the decimal layouts, and `signedValue` with `kind` for the
// bit pattern that hexadecimal shows.
std::string FormatNumber(const Number& number, std::string_view format, std::int64_t signedValue,
                         FormatArg::Kind kind) {
    std::optional<Standard> standard = ParseStandard(format);
    if (!standard) return FormatCustom(number, format);
    if (standard->precision > kMaxPrecision) {
        Log::Error(fmt::format("Format: precision too large in \"{}\"", format));
        return "";
    }
    const int precision = standard->precision;
    const char letter = standard->letter;
    const bool upper = letter >= 'A' && letter <= 'Z';
    const int withDefault2 = precision < 0 ? 2 : precision;
    // Upper and lower case select the same layout; the case returns only in the hex digits and the
    // exponent letter.
    switch (upper ? letter : static_cast<char>(letter - 'a' + 'A')) {
        case 'D':
        case 'X':
            if (number.isInteger()) {
                if (letter == 'D' || letter == 'd') {
                    Digits d = number.Shortest();
                    std::string whole = d.isZero() ? "0" : IntegerPart(d);
                    if (static_cast<int>(whole.size()) < precision) {
                        // Zeros go in before the sign is added, so -5 with "D3" is "-005".
                        whole.insert(0, static_cast<std::size_t>(precision) - whole.size(), '0');
                    }
                    return d.negative ? "-" + whole : whole;
                }
                std::uint64_t bits = static_cast<std::uint64_t>(signedValue);
                // An Int32 is held widened to 64 bits, so -1 would show sixteen F digits; the mask
                // brings it back to eight.
                if (kind == FormatArg::Kind::Int32) bits &= 0xFFFFFFFFull;
                return Hex(bits, precision, upper);
            }
            Log::Error(fmt::format("Format: \"{}\" is for integers only", format));
            return LayoutGeneral(number.Shortest(), number.isSingle() ? 9 : 17, 'E');
        case 'F': return LayoutFixed(number.Fixed(withDefault2), withDefault2, false);
        case 'N': return LayoutFixed(number.Fixed(withDefault2), withDefault2, true);
        case 'P': {
            // Two more places are rounded first and the point then moves by two, so the places
            // shown are the rounded ones: 0.12345 with "P1" goes through 0.123 to "12.3 %".
            Digits d = Shift(number.Fixed(withDefault2 + 2), 2);
            return LayoutFixed(d, withDefault2, true) + " %";
        }
        case 'C': {
            Digits d = number.Fixed(withDefault2);
            bool negative = d.negative;
            // The sign is taken off the digits so that it can stand before the currency sign
            // instead of after it.
            d.negative = false;
            return std::string(negative ? "-" : "") + "\u00A4" + LayoutFixed(d, withDefault2, true);
        }
        case 'E': {
            int decimals = precision < 0 ? 6 : precision;
            // One digit stands before the point, so one more significant digit than decimals is
            // needed.
            return LayoutScientific(number.Significant(decimals + 1), decimals, upper ? 'E' : 'e');
        }
        case 'G':
        case 'R': {
            char exponentLetter = upper ? 'E' : 'e';
            // A precision of 0 counts as none, and "R" ignores any precision.
            if (precision > 0 && letter != 'R' && letter != 'r') {
                return LayoutGeneral(number.Significant(precision), precision, exponentLetter);
            }
            Digits d = number.Shortest();
            // For an integer the limit is at least its own length, so it never turns to an
            // exponent. A double does above 17 digits: 1e16 is written out, 1e17 becomes "1E+17".
            int maxDigits = number.isInteger() ? std::max(static_cast<int>(d.digits.size()), d.scale)
                                               : std::max(static_cast<int>(d.digits.size()), number.isSingle() ? 9 : 17);
            return LayoutGeneral(d, maxDigits, exponentLetter);
        }
        default:
            Log::Error(fmt::format("Format: unknown format \"{}\"", format));
            return LayoutGeneral(number.Shortest(), number.isSingle() ? 9 : 17, 'E');
    }
}

std::string FormatFloating(double value, bool isSingle, std::string_view format) {
    // These have no digits for the layouts to work on, so they bypass the format, whatever it
    // says.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return FormatNumber(Number::Floating(value, isSingle), format, 0,
                        isSingle ? FormatArg::Kind::Float : FormatArg::Kind::Double);
}

std::size_t CodePoints(std::string_view text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts
    // once.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Folds ASCII letters alone, independent of the locale.
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

template <class T>
bool ParseFloating(std::string_view text, T& out) {
    text = Trim(text);
    bool negative = false;
    // The sign is read here because from_chars refuses a '+', and so that it applies to the
    // infinity forms as well.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    if (EqualsIgnoreCase(text, "Infinity") || text == "\u221E") {
        out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(text, "NaN")) {
        out = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    // Group separators may stand between digits of the whole part.
    std::string cleaned;
    cleaned.reserve(text.size());
    std::size_t wholeEnd = text.find_first_of(".eE");
    if (wholeEnd == std::string_view::npos) wholeEnd = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Commas are dropped after the first character and before the point or exponent, without
        // checking group sizes: "1,234.5" is 1234.5 and "1,2" is 12. A comma elsewhere stays in
        // and makes the conversion fail.
        if (c == ',' && i < wholeEnd && !cleaned.empty()) continue;
        cleaned += c;
    }
    // from_chars would take a '-' itself, so a second sign as in "+-5" has to be turned away here.
    if (cleaned.empty() || cleaned[0] == '-' || cleaned[0] == '+') return false;
    const char* first = cleaned.data();
    const char* last = first + cleaned.size();
    T value{};
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    // The text must be used up entirely, which rejects "1.5x"; text that is no number stops at its
    // start and fails here as well.
    if (result.ptr != last) return false;
    // from_chars gives the same error for too large and too small and leaves the value unset.
    // Reading again as long double tells the two apart where that type has the wider range.
    if (result.ec == std::errc::result_out_of_range) {
        long double wide{};
        auto wideResult = std::from_chars(first, last, wide, std::chars_format::general);
        if (wideResult.ec == std::errc()) {
            value = static_cast<T>(wide);
        } else {
            // Not even long double holds it, so the sign of the exponent decides: "1e-9999" gives
            // zero and "1e9999" infinity.
            std::size_t e = cleaned.find_first_of("eE");
            bool tiny = e != std::string::npos && e + 1 < cleaned.size() && cleaned[e + 1] == '-';
            value = tiny ? T(0) : std::numeric_limits<T>::infinity();
        }
    } else if (result.ec != std::errc()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

bool ParseInteger(std::string_view text, std::int64_t& out, std::int64_t low, std::int64_t high) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    std::uint64_t magnitude = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Rejects leftovers such as "12abc" or "1,000"; group separators are not accepted for
    // integers.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    if (negative) {
        // A negative range reaches one further than the positive: 2147483648 is allowed after a
        // minus for an int. The second test adds one before negating `low`, because negating the
        // lowest 64-bit value would overflow.
        if (magnitude > static_cast<std::uint64_t>(high) + 1 ||
            magnitude > static_cast<std::uint64_t>(-(low + 1)) + 1) {
            return false;
        }
        // Negates in two steps so that 2^63 reaches the lowest value without passing through a
        // positive number that does not fit. Zero is handled apart, as magnitude - 1 would wrap
        // round.
        out = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    } else {
        if (magnitude > static_cast<std::uint64_t>(high)) return false;
        out = static_cast<std::int64_t>(magnitude);
    }
    // `out` may already be written when this answers false, so the callers pass a local variable.
    return out >= low && out <= high;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    switch (m_kind) {
        // Bool, char and text ignore the format.
        case Kind::Bool: return m_bool ? "True" : "False";
        case Kind::Char: return std::string(1, m_char);
        case Kind::Text: return std::string(m_text);
        // An object receives the format unread and interprets it itself.
        case Kind::Object: return m_object.toString(m_object.pointer, format);
        case Kind::Float: return FormatFloating(m_float, true, format);
        case Kind::Double: return FormatFloating(m_double, false, format);
        case Kind::Int32:
        case Kind::Int64: {
            // Negating in unsigned arithmetic also works for the lowest value, whose positive
            // counterpart does not fit in the signed type.
            std::uint64_t magnitude = m_int < 0 ? ~static_cast<std::uint64_t>(m_int) + 1 : static_cast<std::uint64_t>(m_int);
            return FormatNumber(Number::Integer(magnitude, m_int < 0), format, m_int, m_kind);
        }
        case Kind::UInt64:
            // The cast keeps the bits, which is all that the hexadecimal form reads.
            return FormatNumber(Number::Integer(m_uint, false), format, static_cast<std::int64_t>(m_uint), m_kind);
    }
    return {};
}

std::string Format::ToString(const FormatArg& value, std::string_view format) { return value.ToString(format); }

std::string Format::CompositeList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    // Any fault discards the text built so far, so a caller never gets a half-filled template.
    auto fail = [&](std::string_view why) {
        Log::Error(fmt::format("Format: {} in \"{}\"", why, format));
        return std::string();
    };
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            // Doubled braces stand for one literal brace; a single '}' outside an item is an
            // error.
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return fail("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A format item.
        ++i;
        std::size_t start = i;
        while (i < n && format[i] >= '0' && format[i] <= '9') ++i;
        if (i == start) return fail("a format item without an index");
        std::size_t index = 0;
        auto parsed = std::from_chars(format.data() + start, format.data() + i, index);
        if (parsed.ec != std::errc()) return fail("an index out of range");
        while (i < n && format[i] == ' ') ++i;
        long alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool left = i < n && format[i] == '-';
            if (left) ++i;
            std::size_t alignStart = i;
            while (i < n && format[i] >= '0' && format[i] <= '9') ++i;
            if (i == alignStart) return fail("an alignment without digits");
            auto aligned = std::from_chars(format.data() + alignStart, format.data() + i, alignment);
            // Limits the padding that one item can ask for.
            if (aligned.ec != std::errc() || alignment > 100000) return fail("an alignment out of range");
            // The sign carries the side: negative puts the text left and the padding after it.
            if (left) alignment = -alignment;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            ++i;
            std::size_t formatStart = i;
            while (i < n && format[i] != '}' && format[i] != '{') ++i;
            itemFormat = format.substr(formatStart, i - formatStart);
        }
        if (i >= n || format[i] != '}') return fail("an unclosed format item");
        ++i;
        if (index >= args.size()) {
            return fail(fmt::format("argument {} missing ({} given)", index, args.size()));
        }
        std::string text = args[index].ToString(itemFormat);
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // Width counts code points, not bytes, so accented text lines up. "1.5" with width 6 gets
        // three spaces; longer text is kept whole.
        std::size_t length = CodePoints(text);
        if (length < width && alignment > 0) out.append(width - length, ' ');
        out += text;
        if (length < width && alignment < 0) out.append(width - length, ' ');
    }
    return out;
}

bool Format::ParseInt(std::string_view text, int& out) {
    std::int64_t value = 0;
    // Read in 64 bits against the limits of int, so the cast below loses nothing.
    if (!ParseInteger(text, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(value);
    return true;
}

bool Format::ParseLong(std::string_view text, std::int64_t& out) {
    std::int64_t value = 0;
    if (!ParseInteger(text, value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max())) {
        return false;
    }
    out = value;
    return true;
}

// The template reads directly into the target type, so a float is rounded once and not by way of
// double.
bool Format::ParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool Format::ParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

}  // namespace platform
