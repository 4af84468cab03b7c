/*
 * Checks the float colour, its byte counterpart and the conversions between them. Values go from
 * Color to Color32 by clamping and rounding and come back by dividing by 255, so a byte survives
 * the round trip. Interpolation, arithmetic and the hue, saturation and value conversions are
 * compared with hand-worked results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/Color.h"

using platform::Color;
using platform::Color32;

TEST(MathColor, DefaultIsTransparentAndRgbIsOpaque) {
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_EQ(Color(0.2f, 0.3f, 0.4f).a, 1.0f);
    EXPECT_EQ(Color::clear(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::grey(), Color::gray());
}

TEST(MathColor, ToColor32RoundsTheClampedChannel) {
    struct Case {
        float in;
        int out;
    };
    // The rows sit on both sides of the rounding steps: 0.5 * 255 = 127.5 gives 128, while 0.499 *
    // 255 = 127.2 gives 127. Inputs outside 0 to 1 are clamped first.
    const std::vector<Case> cases = {
        {0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {-0.3f, 0}, {1.7f, 255}, {0.2f, 51}, {0.499f, 127},
        {1.0f / 255.0f, 1}, {0.6f / 255.0f, 1}, {0.4f / 255.0f, 0}, {254.4f / 255.0f, 254}, {254.6f / 255.0f, 255},
    };
    for (const auto& c : cases) {
        const Color32 c32 = Color(c.in, c.in, c.in, c.in);
        EXPECT_EQ(c32.r, c.out) << c.in;
        EXPECT_EQ(c32.a, c.out) << c.in;
    }
}

TEST(MathColor, Color32RoundTripsEveryByte) {
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        const Color c = Color32(b, b, b, b);
        EXPECT_FLOAT_EQ(c.g, i / 255.0f);
        EXPECT_EQ(Color32(c), Color32(b, b, b, b)) << i;
    }
}

TEST(MathColor, LerpClampsAndUnclampedDoesNot) {
    const Color a(0, 0, 0, 0), b(1, 0.5f, 0.25f, 1);
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(a, b, 3), b);
    EXPECT_EQ(Color::LerpUnclamped(a, b, 2), Color(2, 1, 0.5f, 2));
    // Byte interpolation drops the fraction: halfway to 255 is 127.5 and gives 127, where
    // converting a float channel of 0.5 gives 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(127, 50, 5, 127));
    // 200 * 2 = 400 has to stop at 255 instead of wrapping round to 144.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 200, 200, 200), 2.0f),
              Color32(255, 255, 255, 255));
}

TEST(MathColor, ArithmeticIsPerChannel) {
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1) * Color(1, 0.5f, 0, 0.5f), Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.8f) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Alpha is subtracted too, so two opaque colours leave an alpha of 0.
    EXPECT_EQ(Color::white() - Color::red(), Color(0, 1, 1, 0));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.8f) / 2.0f, Color(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST(MathColor, HsvConversionsRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue runs from 0 to 1 round the circle. For (0.4, 0.2, 0.1) the spread is 0.3, so s = 0.3 /
    // 0.4 = 0.75 and h = (0.1 / 0.3) / 6 = 1/18.
    const std::vector<Case> cases = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1.0f / 3.0f, 1, 1},
        {Color::blue(), 2.0f / 3.0f, 1, 1},
        {Color::magenta(), 5.0f / 6.0f, 1, 1},
        {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
        {Color(0.4f, 0.2f, 0.1f), 1.0f / 18.0f, 0.75f, 0.4f},
    };
    for (const auto& c : cases) {
        // Starting at -1 shows up an output that was never written, since grey expects zeros.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1));
    }
    // The last argument decides whether a value above 1 is kept or clamped.
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, true), Color(2, 0, 0));
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, false), Color(1, 0, 0));
}
