/*
 * Checks paths through control points and the followers that travel along them. Path builds a
 * parent with one child object for each point, and Follower attaches a mover to such a path.
 * Positions along a path are fractions of its measured length, so the expected values follow from
 * distance, speed and time. Tests of the path alone query it directly, while follower tests move
 * the TestWorld on and read the follower's fraction and transform. Points are live objects: moving
 * one is expected to change the path at the next query.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/SplineControlPoint.h"
#include "platform/physics/SplineFollower.h"
#include "platform/physics/SplinePath.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

using testing::TestWorld;
using testsupport::Near;

// Holds one world per test. The type registration passed to it has to happen before components are
// created by the helpers.
class SplineTest : public ::testing::Test {
protected:
    SplineTest() : t(RegisterPhysicsTypes) {}

    // A path through the points, as children of one object.
    SplinePath* Path(std::initializer_list<Vector3> points, bool closed = false) {
        GameObject* root = GameObject::Create("Path");
        int i = 0;
        for (const Vector3& p : points) {
            // The points are made in list order, and that child order is the order of the path as
            // long as no explicit list is set. The root stays at the origin.
            GameObject* c = GameObject::Create("P" + std::to_string(i++), root->transform());
            c->transform()->position(p);
            c->AddComponent<SplineControlPoint>();
        }
        auto* path = root->AddComponent<SplinePath>();
        path->closed = closed;
        return path;
    }
    // Speed is in units a second along the curve, while the follower's position is a fraction of
    // the path, so the same speed moves the fraction more slowly on a longer path.
    SplineFollower* Follower(SplinePath* path, float speed) {
        auto* f = GameObject::Create("Loader")->AddComponent<SplineFollower>();
        f->path = path;
        f->speed = speed;
        return f;
    }
    TestWorld t;
};

// The segments are 4 and 6 long on purpose. A fraction of 0.3 must mean 3 of 10 units, whereas a
// curve parameter shared evenly between the two segments would give 0.6 * 4 = 2.4.
TEST_F(SplineTest, PositionsGoByDistanceAlongTheCurveThroughEveryPoint) {
    SplinePath* line = Path({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line->length(), 10.0f, 1e-3f);
    EXPECT_TRUE(Near(line->GetPosition(0.0f), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(line->GetPosition(0.3f), Vector3(3, 0, 0), 1e-2f)) << "unevenly spaced points, evenly spaced distances";
    EXPECT_TRUE(Near(line->GetPosition(1.0f), Vector3(10, 0, 0)));
    EXPECT_TRUE(Near(line->GetPosition(7.0f), Vector3(10, 0, 0))) << "an open path holds at its end";
    EXPECT_TRUE(Near(line->GetTangent(0.5f), Vector3(1, 0, 0)));

    SplinePath* bend = Path({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}});
    EXPECT_GT(bend->length(), 5.0f * std::sqrt(2.0f)) << "the curve is longer than the chord";
    bool passes = false;
    // On a curve of some 10 units a thousandth is about 0.01, so if the curve goes through the
    // middle point a sample falls within 0.02 of it.
    for (int i = 0; i <= 1000 && !passes; ++i) passes = (bend->GetPosition(i / 1000.0f) - Vector3(5, 0, 0)).magnitude() < 0.02f;
    EXPECT_TRUE(passes) << "through the middle point";
}

// Fractions 0 and 1 are the same place, and 1.25 wraps to 0.25 instead of being held at the end.
// The tangents just before and just after the seam are compared because matching positions alone
// would still allow a corner there.
TEST_F(SplineTest, AClosedPathComesBackToItsFirstPointSmoothly) {
    SplinePath* loop = Path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    EXPECT_TRUE(Near(loop->GetPosition(0.0f), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(loop->GetPosition(1.0f), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(loop->GetPosition(1.25f), loop->GetPosition(0.25f))) << "a closed path wraps";
    EXPECT_TRUE(Near(loop->GetTangent(0.9999f), loop->GetTangent(0.0001f), 0.01f)) << "no kink at the seam";
    EXPECT_GT(loop->length(), 40.0f * 0.9f);
}

TEST_F(SplineTest, ControlPointsAreObjectsAndMovingOneReshapesThePath) {
    SplinePath* path = Path({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    std::vector<SplineControlPoint*> points = path->GetControlPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1]->gameObject()->name(), "P1");
    EXPECT_NEAR(path->length(), 8.0f, 1e-3f);
    // No call tells the path about the move, so the length read next has to reflect the new point
    // by itself.
    points[2]->transform()->position(Vector3(12, 0, 0));
    EXPECT_NEAR(path->length(), 12.0f, 1e-3f);
    // The list holds two of the three points in reverse, so a path that still used the children
    // would start at 0 instead of 12.
    path->controlPoints = {points[2], points[0]};
    EXPECT_TRUE(Near(path->GetPosition(0.0f), Vector3(12, 0, 0))) << "a listed order comes before the children's";
}

// Start and end positions are fractions of the line. Two units a second on 10 units is 0.2 of the
// path each second.
struct EndCase {
    const char* name;
    SplineEndBehaviour end;
    SplineDirection startDirection;
    float startPosition;
    float seconds;  // on a 10-unit line at 2 units a second
    float position;
    SplineDirection direction;
};

class SplineFollowerEnds : public SplineTest, public ::testing::WithParamInterface<EndCase> {};

// In frames of 0.05 s the follower moves 0.01 of the path at a time. The fraction is then
// multiplied by 10 to get the expected x of the object.
TEST_P(SplineFollowerEnds, FollowerObeysItsEndBehaviour) {
    const EndCase& c = GetParam();
    SplineFollower* f = Follower(Path({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}), 2.0f);
    f->endBehaviour = c.end;
    f->direction = c.startDirection;
    f->position = c.startPosition;
    t.StepSeconds(c.seconds, 0.05f);
    EXPECT_NEAR(f->position, c.position, 2e-3f);
    EXPECT_EQ(f->direction, c.direction);
    EXPECT_TRUE(Near(f->transform()->position(), Vector3(c.position * 10.0f, 0, 0), 0.03f));
}

// Six seconds cover 1.2 of the path: Stop holds at 1, Loop carries the extra 0.2 over to the
// start, and PingPong comes back to 0.8. The last case goes 0.8 from 0.5: down to 0, then up again
// by the remaining 0.3, now facing forward. Stop leaves the direction as it was.
INSTANTIATE_TEST_SUITE_P(
    Ends, SplineFollowerEnds,
    ::testing::Values(EndCase{"StopHoldsAtTheEnd", SplineEndBehaviour::Stop, SplineDirection::Forward, 0.0f, 6.0f, 1.0f, SplineDirection::Forward},
                      EndCase{"LoopStartsOver", SplineEndBehaviour::Loop, SplineDirection::Forward, 0.0f, 6.0f, 0.2f, SplineDirection::Forward},
                      EndCase{"PingPongTurnsRound", SplineEndBehaviour::PingPong, SplineDirection::Forward, 0.0f, 6.0f, 0.8f, SplineDirection::Backward},
                      EndCase{"BackwardStopsAtTheStart", SplineEndBehaviour::Stop, SplineDirection::Backward, 1.0f, 6.0f, 0.0f, SplineDirection::Backward},
                      EndCase{"PingPongBackAgain", SplineEndBehaviour::PingPong, SplineDirection::Backward, 0.5f, 4.0f, 0.3f, SplineDirection::Forward}),
    [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

// No end behaviour is set, so the test relies on the default holding the follower at the end. It
// looks 0.1 s before the time due and about 0.02 s after it, which fixes the arrival from both
// sides.
TEST_F(SplineTest, AFollowerReachesTheEndOfAMeasuredPathInLengthOverSpeedSeconds) {
    SplinePath* bend = Path({{0, 0, 0}, {6, 0, 0}, {6, 0, 6}, {12, 0, 8}});
    SplineFollower* f = Follower(bend, 3.0f);
    const float due = bend->length() / f->speed;
    t.StepSeconds(due - 0.1f, 0.02f);
    EXPECT_LT(f->position, 1.0f);
    EXPECT_NEAR(f->position, (due - 0.1f) / due, 2e-3f);
    t.StepSeconds(0.12f, 0.02f);
    EXPECT_FLOAT_EQ(f->position, 1.0f);
    EXPECT_TRUE(f->atEnd());
    EXPECT_TRUE(Near(f->transform()->position(), Vector3(12, 0, 8)));
    EXPECT_TRUE(Near(f->transform()->forward(), bend->GetTangent(1.0f), 1e-3f)) << "it faces along the path";
    // Reversing at the end must let the follower leave it again. One step is enough to turn it,
    // and the tangent is taken at its new position because the curve bends.
    f->direction = SplineDirection::Backward;
    t.Step(0.02f);
    EXPECT_TRUE(Near(f->transform()->forward(), bend->GetTangent(f->position) * -1.0f, 1e-3f)) << "and backward when it runs back";
}

// One point, and later none, gives no direction and no length to divide by. Neither the object nor
// its fraction may change, even though the speed is set.
TEST_F(SplineTest, AFollowerOnAPathOfFewerThanTwoPointsStaysWhereItIs) {
    SplineFollower* f = Follower(Path({{4, 0, 4}}), 5.0f);
    f->transform()->position(Vector3(1, 2, 3));
    f->position = 0.25f;
    t.StepSeconds(1.0f);
    EXPECT_TRUE(Near(f->transform()->position(), Vector3(1, 2, 3)));
    EXPECT_FLOAT_EQ(f->position, 0.25f);
    f->path = Path({});
    t.StepSeconds(1.0f);
    EXPECT_TRUE(Near(f->transform()->position(), Vector3(1, 2, 3)));
}

}  // namespace
}  // namespace platform
