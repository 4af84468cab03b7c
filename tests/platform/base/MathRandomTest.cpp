/*
 * Checks the ranges, repeatability and shape of the static random generator by drawing many
 * samples from it. The generator keeps its state between calls, so the fixture resets it before
 * each test and the draws don't depend on which tests ran earlier. The seed tests save, restore
 * and restart that state and compare the sequences that follow.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/base/Random.h"

using platform::Quaternion;
using platform::Random;
using platform::Vector2;
using platform::Vector3;

namespace {

class MathRandom : public ::testing::Test {
protected:
    void SetUp() override { Random::Reset(); }
    static constexpr int kDraws = 20000;
};

}  // namespace

TEST_F(MathRandom, IntRangeExcludesMaxAndCoversTheRest) {
    struct Case {
        int min, max;
    };
    // The widest span, 220 to 300, has 80 values, so 20000 draws hit each about 250 times and a
    // reachable value is practically never missed. {5, 6} leaves 5 as the one legal result.
    const std::vector<Case> cases = {{0, 2}, {1, 4}, {-3, 3}, {220, 300}, {5, 6}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST_F(MathRandom, IntRangeWithMaxBelowMinLiesAboveMaxUpToMin) {
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int v = Random::Range(5, 2);
        ASSERT_GT(v, 2);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    // With reversed ends the first argument stays inclusive and the second exclusive, so 5 can
    // come up and 2 cannot.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(Random::Range(7, 7), 7);
}

TEST_F(MathRandom, IntRangeOverTheWholeIntDoesNotOverflow) {
    for (int i = 0; i < 1000; ++i) {
        // The span here is 4294967295, which does not fit in an int, so max - min must not be
        // computed as one.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST_F(MathRandom, FloatRangeStaysWithinBothEnds) {
    float lo = 10, hi = -10;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Range(1.0f, 3.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 3.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = Random::Range(3.0f, 1.0f);
        ASSERT_GE(r, 1.0f);
        ASSERT_LE(r, 3.0f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // Spread over the range, not stuck in a corner.
    EXPECT_LT(lo, 1.01f);
    // About 100 of the 20000 draws should land in the top 0.01 of a range that is 2 wide.
    EXPECT_GT(hi, 2.99f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST_F(MathRandom, SameSeedSameSequenceAndStateRestores) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    // The snapshot is taken before the first draw, and the ten draws after it must leave it
    // unchanged.
    const Random::State saved = Random::state();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
    Random::state(saved);
    EXPECT_EQ(Random::Range(0, 1000), first[0]);
    Random::InitState(43);
    std::vector<int> other;
    for (int i = 0; i < 10; ++i) other.push_back(Random::Range(0, 1000));
    EXPECT_NE(first, other);
}

TEST_F(MathRandom, ResetStartsTheSameSequenceAgain) {
    const float a = Random::value();
    // Moves the state on, so that Reset has something to undo.
    Random::Range(0, 10);
    Random::Reset();
    EXPECT_EQ(Random::value(), a);
}

TEST_F(MathRandom, GeometricDrawsHaveTheirShape) {
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Points on the sphere cover both hemispheres of every axis.
    Vector3 sum;
    for (int i = 0; i < kDraws; ++i) sum += Random::onUnitSphere();
    // The mean of 20000 even unit vectors is about 0.007 long, while draws from one hemisphere
    // would average about 0.5.
    EXPECT_LT((sum / static_cast<float>(kDraws)).magnitude(), 0.05f);
}
