#pragma once
// What a level is made of, as a level designer lays it out: the parking spaces, the vehicles
// and machines with where they start, the stages a player drives (which vehicle, which way
// in), and the course around them (cones, barriers, humps, scenery). Levels.cpp turns a plan
// into the level template and the autopilot's route; LevelPlans.cpp holds the 24 plans.
//
// Ground coordinates are (x, z) in metres; a yaw is the way a vehicle faces, in degrees
// (0 north, +z; 90 east, +x).

#include <cmath>
#include <string>
#include <vector>

namespace levelgen {

struct P2 {
    float x = 0, z = 0;
};

constexpr float kDeg = 3.14159265f / 180.0f;
// The way a yaw faces on the ground, and the way to its right.
inline P2 Forward(float yaw) { return {std::sin(yaw * kDeg), std::cos(yaw * kDeg)}; }
inline P2 Right(float yaw) { return {std::cos(yaw * kDeg), -std::sin(yaw * kDeg)}; }
inline P2 Add(P2 a, P2 b, float s = 1.0f) { return {a.x + b.x * s, a.z + b.z * s}; }

// A marked parking space with its two gates. A vehicle parks facing `yaw`; with `reversed`
// it backs in (the space opens towards its facing), otherwise it drives in nose first (the
// space opens behind it). The props that box it in stand in the space's own frame.
struct Bay {
    std::string name = "TrueParkingSpace";
    bool main = true;       // the level's last space (stars and the win); else an intermediate one
    bool active = false;    // an intermediate space that works from the start
    P2 at;
    float yaw = 0;
    bool reversed = true;
    float flank = 4.8f;     // the flanking containers' centres from the space's axis (0: none)
    float back = 5.6f;      // the wall behind the closed end, from the centre (0: none)
    std::string colour = "ContainerBlue";
    std::string targetName = "Target";  // its marker, which the guide arrow points at
};

// A vehicle or machine copied from its template.
struct Unit {
    std::string file;      // under Resources/, without ".json"
    std::string name;      // the root's name in the level
    std::string tag;       // the root's tag ("" keeps the template's)
    P2 at;
    float yaw = 0;
    bool arrow = false;    // carries the guide arrow over the level's targets (and drives)
    float y = 0.7f;        // height the root starts at
    bool sensor = false;   // carries the hit sensor (hit sounds, the river loses)
};

// One drive of the route: while the level's stage is `stage` (its target number), the driven
// vehicle goes forward through `via`, then into `bay`: backing in from `run` metres out, or
// driving in from there.
struct Stage {
    int stage = 1;
    std::string vehicle;     // the template of the vehicle that drives it
    std::vector<P2> backOut; // first backing out of where it stands, if it must
    std::vector<P2> via;
    int bay = 0;
    float run = 14.0f;
    std::string press;  // once parked there, tap this button of the display
};

// The wheel loader on its path: the rig at `at` facing `yaw` (its path runs 8 m that way), the
// space the vehicle waits in to be loaded and the one it is sent on to afterwards.
struct LoaderRun {
    bool present = false;
    P2 at;
    float yaw = 0;
    int loadBay = 0;
    int nextBay = 0;
};

// A container standing as an obstacle.
struct Box {
    P2 at;
    float yaw = 0;
    std::string colour = "ContainerRed";
};

// A line of cones from a to b, `count` of them.
struct ConeLine {
    P2 a, b;
    int count = 2;
};

// A concrete barrier block, `length` long along `yaw`.
struct Barrier {
    P2 at;
    float yaw = 0;
    float length = 3.0f;
    bool hazard = false;  // a concrete obstacle the digger must not touch (it loses the level)
};

// A hump across the way: up a slope, a flat top, down again, along `yaw`.
struct Hump {
    P2 at;
    float yaw = 0;
    float width = 6.0f;
    float height = 0.5f;
    float slope = 4.0f;   // length of each slope
    float top = 3.0f;     // length of the flat top
};

struct LevelPlan {
    int level = 0;
    std::vector<Bay> bays;
    std::vector<int> targets;  // the bays the arrows point at, stage by stage
    std::vector<Unit> units;
    std::vector<Stage> stages;
    std::vector<ConeLine> cones;
    std::vector<Barrier> barriers;
    std::vector<Box> containers;
    std::vector<Hump> humps;
    LoaderRun loader;
    // The yard's asphalt: centre and half sizes.
    P2 yard{2, 2};
    P2 yardHalf{22, 24};
    std::string building = "WarehouseWall";
    std::string comment;
    // Laid out mirrored east for west: the diggers then swing left to their trucks.
    bool mirrored = false;
};

std::vector<LevelPlan> LevelPlans();

}  // namespace levelgen
