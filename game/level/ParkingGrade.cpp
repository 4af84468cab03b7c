/*
 * Turns two yaws into a heading error and the error into a bar target, a permission to win and,
 * for the main space, stars. The functions keep no state, so equal input gives equal grades.
 */
#include "game/level/ParkingGrade.h"

#include <cmath>

namespace {

// fmod keeps the sign, so negative angles need the added turn: -10 becomes 350, and 370 becomes
// 10.
float To360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// Beyond the tolerance the bar falls off towards the opposite heading, alike on both sides.
float FallOff(float c) { return c < 180.0f ? (180.0f - c) / 160.0f - 0.3f : (c - 180.0f) / 160.0f - 0.3f; }

}  // namespace

// The difference is not folded to the shorter turn: yaws 350 and 10 give 340, which the graders
// read as 20 degrees on the other side.
float HeadingError(float spaceYaw, float vehicleYaw) { return std::fabs(To360(spaceYaw) - To360(vehicleYaw)); }

ParkingGrade GradeMainSpace(float c, float m) {
    ParkingGrade g;
    // With m = 30 the limits are 10 and 20, so errors of 15 and 345 both earn 2 stars and a bar of
    // 0.9.
    const float third = m / 3.0f, twoThirds = 2.0f * m / 3.0f;
    if (c < third || c > 360.0f - third)
        g.stars = 3;
    else if ((c >= third && c < twoThirds) || (c > 360.0f - twoThirds && c <= 360.0f - third))
        g.stars = 2;
    else if ((c >= twoThirds && c < m) || (c > 360.0f - m && c <= 360.0f - twoThirds))
        g.stars = 1;
    g.canWin = c < m || c > 360.0f - m;
    // FallOff can go below zero: 180 gives -0.3, which MoveFill clamps to an empty bar.
    g.barTarget = g.stars > 0 ? 0.7f + static_cast<float>(g.stars) / 10.0f : FallOff(c);
    return g;
}

ParkingGrade GradeSecondarySpace(float c, float m) {
    ParkingGrade g;
    g.canWin = c < m || c > 360.0f - m;
    if (c >= 180.0f) {
        if (c > 350.0f) g.barTarget = 1.0f;
        else if (c > 340.0f) g.barTarget = 0.9f;
        else if (c > 330.0f) g.barTarget = 0.8f;
        else g.barTarget = FallOff(c);
    } else {
        if (c < 5.0f) g.barTarget = 1.0f;
        else if (c < 12.0f) g.barTarget = 0.9f;
        else if (c < 20.0f) g.barTarget = 0.8f;
        else if (c < m) g.barTarget = 0.7f;
        else g.barTarget = FallOff(c);
    }
    return g;
}
