#pragma once
// How a parking space grades the heading error c between the space and the vehicle: both yaws
// as read, in 0..360, so c = |space yaw - vehicle yaw| lies in 0..360 and a vehicle a little to
// the left of the space's heading reads just below 360. Inside the tolerance M (30 degrees)
// either way the parking wins; the bands below M/3 and 2M/3 grade it.

struct ParkingGrade {
    // 1 to 3 inside the tolerance; 0 outside, where the run's stars stay as they were.
    int stars = 0;
    // What the precision bar fills towards.
    float barTarget = 0.0f;
    // The error is inside the tolerance, so the parking may win.
    bool canWin = false;
};

// The main space: 3 stars below M/3 (or above 360 - M/3), 2 below 2M/3, 1 below M, the bar at
// 0.7 + stars / 10; outside, the bar falls off linearly towards the opposite heading.
ParkingGrade GradeMainSpace(float c, float maxAngle = 30.0f);

// A secondary space grades no stars. Its bar fills to 1.0, 0.9 and 0.8 for errors below 5, 12
// and 20 degrees (above 350, 340 and 330 on the other side), to 0.7 from there to the tolerance,
// and falls off as the main space's does beyond it.
ParkingGrade GradeSecondarySpace(float c, float maxAngle = 30.0f);

// The heading error of two yaws in degrees, each brought into 0..360 first.
float HeadingError(float spaceYaw, float vehicleYaw);
