/*
 * Round-trips animation curves and gradients through their JSON codecs, then feeds both readers
 * malformed JSON. Read fills an object the caller already has and reports success as a bool, so a
 * refused read is also checked for leaving that object as it was.
 */
#include "platform/runtime/CurveCodecs.h"

#include <gtest/gtest.h>

#include "platform/runtime/Serialization.h"

using namespace platform;

namespace {

TEST(CurveCodecs, CurvesAndGradientsReadBackAsWritten) {
    SerializeContext ctx;
    AnimationCurve curve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    nlohmann::json j = JsonCodec<AnimationCurve>::Write(curve, ctx);
    AnimationCurve back;
    ASSERT_TRUE(JsonCodec<AnimationCurve>::Read(j, back, ctx));
    EXPECT_EQ(back, curve);
    ASSERT_TRUE(JsonCodec<AnimationCurve>::Read(nlohmann::json::parse(R"([{"time": 0.5, "value": 2}])"), back, ctx));
    EXPECT_FLOAT_EQ(back.Evaluate(0.5f), 2) << "tangents may be left out";

    Gradient gradient;
    gradient.SetKeys({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}, {{1, 0}, {0.5f, 1}});
    gradient.mode(GradientMode::Fixed);
    Gradient readBack;
    ASSERT_TRUE(JsonCodec<Gradient>::Read(JsonCodec<Gradient>::Write(gradient, ctx), readBack, ctx));
    EXPECT_EQ(readBack, gradient);
}

TEST(CurveCodecs, MalformedValuesAreRefusedAndLeaveTheFieldAlone) {
    SerializeContext ctx;
    AnimationCurve curve({{0, 3}});
    // The curve enters with one key, so a reader that emptied it or appended to it before meeting
    // the bad part would change length().
    for (const char* bad : {R"({"time": 0})", R"([{"value": 1}])", R"([{"time": "0", "value": 1}])", R"([3])"})
        EXPECT_FALSE(JsonCodec<AnimationCurve>::Read(nlohmann::json::parse(bad), curve, ctx)) << bad;
    EXPECT_EQ(curve.length(), 1);
    Gradient g;
    // An array, key entries lacking a required member and an unknown mode name must each fail the
    // whole read, not just be passed over.
    for (const char* bad : {R"([])", R"({"colorKeys": [{"time": 0}]})", R"({"alphaKeys": [{"alpha": 1}]})", R"({"mode": "Smooth"})"})
        EXPECT_FALSE(JsonCodec<Gradient>::Read(nlohmann::json::parse(bad), g, ctx)) << bad;
    EXPECT_EQ(g, Gradient());
}

}  // namespace
