/*
 * Compares vectors and colours component by component and returns a gtest result that carries both
 * values on failure. The tolerance is absolute and inclusive: with the default 1e-4, 1.00005
 * matches 1 but 1.001 does not. A NaN in any component fails, since comparisons with NaN are
 * false.
 */
#pragma once
// Tolerant comparisons of maths values for tests, with readable failure messages:
//   EXPECT_TRUE(Near(t->position(), Vector3(1, 2, 3)));

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace testsupport {

// For large coordinates pass a wider tol: near 10000 neighbouring floats lie about 0.001 apart, so
// the default accepts only equal values.
inline ::testing::AssertionResult Near(const platform::Vector3& actual, const platform::Vector3& expected, float tol = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
        std::fabs(actual.z - expected.z) <= tol)
        return ::testing::AssertionSuccess();
    // Streams print six significant digits by default, so 100.0002 against 100 fails although both
    // read as 100.
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(const platform::Vector2& actual, const platform::Vector2& expected, float tol = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ") expected (" << expected.x << ", "
                                         << expected.y << ")";
}

// Alpha counts like the other channels, so colours that differ only in opacity do not match.
inline ::testing::AssertionResult Near(const platform::Color& actual, const platform::Color& expected, float tol = 1e-4f) {
    if (std::fabs(actual.r - expected.r) <= tol && std::fabs(actual.g - expected.g) <= tol &&
        std::fabs(actual.b - expected.b) <= tol && std::fabs(actual.a - expected.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << ") expected (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
                                         << expected.a << ")";
}

}  // namespace testsupport
