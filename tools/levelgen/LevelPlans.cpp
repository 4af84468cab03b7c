// The 24 levels. Levels 1 and 2 teach the turn and the reverse; 3 to 5 bring in the digger
// and the dump truck one at a time; from 6 on each level has stages in one of five shapes
// that repeat four times, each time in a tighter yard with more in the way:
//   6, 12, 17, 22  the digger parks and loads the parked truck, which takes the load to the tip
//   7, 13, 18, 23  the truck parks beside a standing digger, is loaded, and tips
//   8, 11, 16, 21  the digger drives to its pit, the truck pulls in beside it, is loaded, tips
//   9, 14, 19      the digger loads two trucks in two pits
//   10, 15, 20, 24 a standing digger loads the truck at the start; it tips once, is loaded by a
//                  second digger, and tips again
// The quarry is a row of pits at the far end of the yard: the digger's pit on the lane, the
// truck's beside it on the digger's right, where the digger swings to; the tip is a space on
// a cross row that the truck backs into.

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/levelgen/LevelPlan.h"

namespace levelgen {

namespace {

// The templates each role is copied from.
const char* const kDigger = "Vehicles/Digger";
const char* const kStandingDigger = "Vehicles/Digger";
const char* const kDumpTruck = "Vehicles/DumpTruck";
const char* const kStonePile = "Machines/StonePile";
const char* const kRubbishBox = "Machines/RubbishBox";
const char* const kBlinker = "Machines/Blinker";
const char* const kRiver = "Machines/River";
const char* const kBarrierArm = "Machines/BarrierArm";
// How far behind each one's origin its bed sensor sits.
constexpr float kDiggerBed = 1.15f;
constexpr float kDumpTruckBed = 1.275f;


// A drive as a driver would take it: straights and arcs, from a pose.
class Path {
public:
    Path(P2 at, float heading) : m_at(at), m_h(heading) {}
    Path& Go(float d) {
        m_at = Add(m_at, Forward(m_h), d);
        pts.push_back(m_at);
        return *this;
    }
    // Straight on along the current heading to the given z (or x, heading east or west).
    Path& ToZ(float z) { return Go((z - m_at.z) / Forward(m_h).z); }
    Path& ToX(float x) { return Go((x - m_at.x) / Forward(m_h).x); }
    // An arc of radius r turning right (dir 1) or left (-1) by `a` degrees.
    Path& Turn(int dir, float r, float a = 90.0f) {
        const P2 c = Add(m_at, Right(m_h), dir * r);
        const int steps = std::max(2, static_cast<int>(std::ceil(a / 30.0f)));
        for (int i = 1; i <= steps; ++i) pts.push_back(Add(c, Right(m_h + dir * a * i / steps), -dir * r));
        m_h += dir * a;
        m_at = pts.back();
        return *this;
    }
    // Sideways by dx while keeping the heading: two opposite 30 degree arcs.
    Path& Shift(float dx) {
        if (std::fabs(dx) < 0.2f) return *this;
        const float r = std::fabs(dx) / (2.0f * (1.0f - std::cos(30.0f * kDeg)));
        const P2 right = Right(m_h);
        const int dir = (dx * (right.x + right.z)) > 0 ? 1 : -1;  // headings here are along an axis
        return Turn(dir, r, 30).Turn(-dir, r, 30);
    }
    P2 at() const { return m_at; }
    std::vector<P2> pts;

private:
    P2 m_at;
    float m_h;
};

float Heading(float yaw) { return std::fmod(yaw + 360.0f, 360.0f); }

// Turns from a north- or southbound lane onto a cross row towards `towards` (90 east, 270
// west), with the turn ending on the row's line.
void OntoRow(Path& p, float heading, float rowZ, float towards) {
    const bool north = Heading(heading) < 90.0f || Heading(heading) > 270.0f;
    p.ToZ(rowZ + (north ? -9.0f : 9.0f));
    const float delta = Heading(towards - heading);
    p.Turn(delta < 180.0f ? 1 : -1, 9.0f);
}

// A space on a cross row that the vehicle backs into from the row, `x` out from the lane at
// `lane` on side `side` (+1 east, -1 west); its mouth faces the lane.
Bay RowBay(float lane, int side, float rowZ, float flank, float back, const std::string& colour, float out = 8.0f) {
    Bay b;
    b.at = {lane + out * side, rowZ};
    b.yaw = side > 0 ? 270.0f : 90.0f;
    b.flank = flank;
    b.back = back;
    b.colour = colour;
    return b;
}

// A pit of the quarry: driven into nose first, facing north.
Bay Pit(float x, float z, const std::string& name, bool main, bool active) {
    Bay b;
    b.name = name;
    b.main = main;
    b.active = active;
    b.at = {x, z};
    b.yaw = 0;
    b.reversed = false;
    b.flank = 0;
    b.back = 0;
    return b;
}

// Where a vehicle stands when parked in `b` (its bed between the gates).
P2 Parked(const Bay& b, float bed) { return Add(b.at, Forward(b.yaw), bed); }
P2 DiggerIn(const Bay& b) { return Parked(b, kDiggerBed); }
P2 TruckIn(const Bay& b) { return Parked(b, kDumpTruckBed); }

// How hard a level is, from 3 to 24: tighter spaces, narrower lanes, more in the way.
struct Knobs {
    float flank;     // the tip's flanking containers from its axis
    float coneHalf;  // half width of the coned lanes
    bool chicane;
    bool hazards;    // the chicane's blocks lose the level for the digger that touches one
    bool hump;
    bool river;      // a river along the yard's east side
    int cones;       // cones per side along the approaches
};

Knobs KnobsFor(int level) {
    const float t = std::clamp((level - 3) / 21.0f, 0.0f, 1.0f);
    Knobs k;
    k.flank = 4.6f - 1.3f * t;
    k.coneHalf = 3.6f - 0.9f * t;
    k.chicane = level >= 8;
    k.hazards = level >= 14;
    k.hump = level % 4 == 1 || level >= 20;
    k.river = level >= 20;
    k.cones = 2 + level / 5;
    return k;
}

// The quarry: the digger's pit at (x, z) with the stone pile in its shovel's reach, the
// truck's pit to its right where the swung shovel tips, the rock face behind and containers
// either side.
struct Quarry {
    float x, z;
    Bay diggerPit, truckPit;
};

// Where the digger's shovel works, and where the receiving truck's bed goes, from the digger.
constexpr P2 kPileFromDigger{0.45f, 6.7f};
constexpr P2 kTruckFromDigger{6.2f, 1.05f};

Quarry MakeQuarry(LevelPlan& p, float x, float z, const std::string& diggerName, bool diggerMain, bool diggerActive,
                  const std::string& truckName, bool truckMain, bool truckActive) {
    const Bay digger = Pit(x, z, diggerName, diggerMain, diggerActive);
    const P2 d = DiggerIn(digger);
    const Bay truck = Pit(d.x + kTruckFromDigger.x, d.z + kTruckFromDigger.z - kDumpTruckBed, truckName, truckMain, truckActive);
    Quarry q{x, z, digger, truck};
    Unit pile;
    pile.file = kStonePile;
    pile.name = "StonePile";
    pile.at = {d.x + kPileFromDigger.x, d.z + kPileFromDigger.z};
    pile.y = 0;
    p.units.push_back(pile);
    p.barriers.push_back({{x + 3.1f, z + 11.5f}, 90.0f, 16.0f});
    Unit blinker;
    blinker.file = kBlinker;
    blinker.name = "Blinker";
    blinker.at = {x - 3.0f, z + 9.5f};
    blinker.y = 0;
    p.units.push_back(blinker);
    p.containers.push_back({{x - 4.4f, z + 1.0f}, 90.0f, "ContainerGreen"});
    p.containers.push_back({{x + 10.6f, z + 1.0f}, 90.0f, "ContainerBlue"});
    return q;
}

// Cones both sides of a straight stretch of lane.
void ConeLane(LevelPlan& p, float x, float z0, float z1, float half, int perSide) {
    p.cones.push_back({{x - half, z0}, {x - half, z1}, perSide});
    p.cones.push_back({{x + half, z0}, {x + half, z1}, perSide});
}

// Two barriers that make the lane at `lane` weave: one in from the west at z, one in from the
// east 10 m further north. Drives weave through them north (`ChicaneNorth`, from z - 6 to
// z + 20) or south (`ChicaneSouth`, the same stretch the other way).
constexpr float kChicaneZ = 26.0f;
void LaneChicane(LevelPlan& p, float lane, float z, float half, bool hazards) {
    if (hazards) {
        // The obstacle blocks are 3 m long; they stand as far into the lane as the barriers.
        p.barriers.push_back({{lane - half + 0.9f, z}, 90.0f, 3.0f, true});
        p.barriers.push_back({{lane + half - 0.9f, z + 10.0f}, 90.0f, 3.0f, true});
        return;
    }
    p.barriers.push_back({{lane - half + 1.2f, z}, 90.0f, 2.4f});
    p.barriers.push_back({{lane + half - 1.2f, z + 10.0f}, 90.0f, 2.4f});
}
void Weave(Path& path, float s) {
    path.Shift(1.6f * s);
    path.Go(1.0f);
    path.Shift(-3.2f * s);
    path.Go(1.0f);
    path.Shift(1.6f * s);
}
void ChicaneNorth(Path& path, float z) {
    path.ToZ(z - 6.0f);
    Weave(path, 1.0f);
}
void ChicaneSouth(Path& path, float z) {
    path.ToZ(z + 16.0f);
    Weave(path, -1.0f);
}

void HumpOnLane(LevelPlan& p, float x, float z, float yaw) { p.humps.push_back({{x, z}, yaw, 6.0f, 0.45f, 4.0f, 3.0f}); }

// One drive of the route (see Stage).
Stage Drive(int stage, const char* vehicle, std::vector<P2> backOut, std::vector<P2> via, int bay, float run) {
    Stage s;
    s.stage = stage;
    s.vehicle = vehicle;
    s.backOut = std::move(backOut);
    s.via = std::move(via);
    s.bay = bay;
    s.run = run;
    return s;
}

Unit Vehicle(const char* file, const std::string& name, const std::string& tag, P2 at, float yaw, bool arrow) {
    Unit u;
    u.sensor = arrow;
    u.file = file;
    u.name = name;
    u.tag = tag;
    u.at = at;
    u.yaw = yaw;
    u.arrow = arrow;
    return u;
}

// The tip the dump truck backs into: a skip behind it that the tipped load slides into, and
// a wall behind the skip.
void TipSkip(LevelPlan& p, Bay& tip) {
    const P2 back = Forward(tip.yaw);
    Unit skip;
    skip.file = kRubbishBox;
    skip.name = "RubbishBox";
    skip.at = Add(tip.at, back, -4.6f);
    skip.yaw = tip.yaw;
    skip.y = 0;
    p.units.push_back(skip);
    tip.back = 6.9f;
}

// Levels 1 and 2: up the lane, onto the row away from the space, and back in between two
// containers.
LevelPlan FirstLevel(int level, int side, float rowZ, const char* file, const char* tag, const char* building) {
    LevelPlan p;
    p.level = level;
    p.comment = "up the lane, onto the space's row, and back in between the containers";
    p.yard = {2.0f * side, 2};
    p.building = building;
    Bay b = RowBay(0, side, rowZ, 4.8f, 5.6f, "ContainerBlue");
    p.bays = {b};
    p.targets = {0};
    p.units.insert(p.units.end(), {Vehicle(file, tag, tag, {0, -18}, 0, true)});
    p.units.back().sensor = false;
    Path path({0, -18}, 0);
    path.ToZ(-10);
    OntoRow(path, 0, rowZ, b.yaw);
    p.stages = {Drive(1, file, {}, path.pts, 0, 21.0f)};
    for (float z = -16; z <= 0; z += 4) p.cones.push_back({{3.4f * side, z}, {3.4f * side, z}, 1});
    p.cones.push_back({{-3.4f * side, -14}, {-3.4f * side, -8}, 2});
    p.cones.push_back({{4.2f * side, rowZ - 7.6f}, {4.2f * side, rowZ - 7.6f}, 1});
    p.containers.push_back({{8.3f * side, rowZ + 7.4f}, 0, "ContainerBlue"});
    return p;
}

// Backs a vehicle out of a north-facing pit, its tail swinging east (nose ends west) or west.
std::vector<P2> BackOutOfPit(const Bay& pit, float bed, int tailTowards) {
    Path out(Parked(pit, bed), 180.0f);
    out.Go(3.0f);
    out.Turn(tailTowards > 0 ? -1 : 1, 7.0f);
    return out.pts;
}

// From the end of a back-out (heading west, at `at`), south down the lane at `lane` (weaving
// through its chicane when it has one) and onto the tip's row.
std::vector<P2> QuarryToTip(P2 at, float lane, const Bay& tip, bool chicane) {
    Path path(at, 270.0f);
    path.ToX(lane + 6.0f);
    path.Turn(-1, 6.0f);  // onto the lane, southbound
    if (chicane) ChicaneSouth(path, kChicaneZ);
    OntoRow(path, 180.0f, tip.at.z, tip.yaw);
    return path.pts;
}

// The digger's drive from the start up the lane (over its hump, through its chicane) to the
// foot of the quarry.
std::vector<P2> UpTheLane(float lane, float startZ, const Knobs& k, bool chicane) {
    Path path({lane, startZ}, 0);
    path.ToZ(k.hump ? -12.0f : -10.0f);
    if (k.hump) path.ToZ(0.0f);
    if (chicane) ChicaneNorth(path, kChicaneZ);
    return path.pts;
}

// The truck pit's column beside a quarry on the lane.
constexpr float kTruckLane = kTruckFromDigger.x;
// The truck's pit of a quarry on the lane at (x, z), without building it.
Bay MakeQuarryGhost(float x, float z) {
    LevelPlan scratch;
    return MakeQuarry(scratch, x, z, "", false, false, "", false, false).truckPit;
}

// The level's plan for the digger-and-truck shapes. `variant` turns the yard (tip side, rows).
LevelPlan Quarrying(int level, int shape, int variant) {
    const Knobs k = KnobsFor(level);
    LevelPlan p;
    p.level = level;
    const int tipSide = variant % 2 ? -1 : 1;
    const float qz = (shape <= 5 ? 40.0f : 64.0f) + 3.0f * (variant % 3);
    const float tipZ = 4.0f + 2.0f * (variant % 2);
    const float lane = 0;
    p.yard = {0, (qz - 34) / 2 + 4};
    p.yardHalf = {32, (qz + 34) / 2 + 6};
    p.building = variant % 2 ? "BrickWall" : "WarehouseWall";

    // An east tip stands beyond the trucks' lane up to the quarry.
    const float tipOut = tipSide > 0 ? 14.0f : 8.0f;
    const float tipRun = tipOut + 13.0f;
    Bay tip = RowBay(lane, tipSide, tipZ, k.flank, 0, "ContainerRed", tipOut);
    if (shape >= 6 && shape != 9) TipSkip(p, tip);
    ConeLane(p, lane, -15, -13, k.coneHalf, 2);
    if (k.hump) HumpOnLane(p, lane, -6.0f, 0);
    const bool chicane = k.chicane && shape >= 6 && shape <= 9;
    if (chicane) LaneChicane(p, lane, kChicaneZ, k.coneHalf, k.hazards);
    // The truck's pit, and where a truck backing out of it ends up (nose west).
    const Bay truckPitAt = MakeQuarryGhost(lane, qz);
    const P2 truckOut = BackOutOfPit(truckPitAt, kDumpTruckBed, 1).back();

    // Cones between the lanes up to the pits, and along the tip's row on the side away from
    // the turn onto it.
    ConeLane(p, lane, qz - 20.0f, qz - 7.0f, k.coneHalf, k.cones);
    p.cones.push_back({{lane + kTruckFromDigger.x + k.coneHalf, qz - 20.0f}, {lane + kTruckFromDigger.x + k.coneHalf, qz - 7.0f}, k.cones});
    if (shape != 9) {
        // From the lane out to where the truck turns to back in, clear of the lanes north.
        const float far = tip.at.x - tipSide * (tipRun + 2.0f);
        for (float x = lane - tipSide * 3.5f; (x - far) * tipSide > 0; x -= tipSide * 3.0f)
            if (std::fabs(x - (lane + kTruckFromDigger.x)) > 2.8f) p.cones.push_back({{x, tipZ - k.coneHalf - 0.6f}, {x, tipZ - k.coneHalf - 0.6f}, 1});
    }
    if (k.river) {
        Unit river;
        river.file = kRiver;
        river.name = "River";
        river.at = {28.0f, qz * 0.5f};
        river.y = 0;
        p.units.push_back(river);
    }
    if (level >= 16) {
        // The yard's side gate, its arm going up and down; no route passes it.
        Unit arm;
        arm.file = kBarrierArm;
        arm.name = "BarrierArm";
        arm.at = {-29.0f, -10.0f};
        arm.yaw = 90;
        arm.y = 0;
        p.units.push_back(arm);
    }

    switch (shape) {
        case 3: {  // the truck parks beside the standing digger, which loads it
            p.comment = "up the coned lane into the pit beside the digger, which loads the truck";
            Quarry q = MakeQuarry(p, lane, qz, "DiggerPit", false, false, "TrueParkingSpace", true, false);
            p.bays = {q.truckPit};
            p.targets = {0};
            p.units.insert(p.units.end(), {Vehicle(kStandingDigger, "Digger", "Car", DiggerIn(q.diggerPit), 0, false),
                       Vehicle(kDumpTruck, "Truck", "Car02", {lane + kTruckLane, -18}, 0, true)});
            Path path({lane + kTruckLane, -18}, 0);
            path.ToZ(qz - 18.0f);
            ConeLane(p, lane + kTruckLane, -4, qz - 16.0f, k.coneHalf, 5);
            p.stages = {Drive(1, kDumpTruck, {}, path.pts, 0, 14.0f)};
            break;
        }
        case 4: {  // the digger to its pit, where it loads the waiting truck
            p.comment = "the digger up the lane to its pit by the rock pile, where it loads the truck waiting beside it";
            Quarry q = MakeQuarry(p, lane, qz, "TrueParkingSpace", true, false, "TruckPit", false, false);
            p.bays = {q.diggerPit};
            p.targets = {0};
            p.units.insert(p.units.end(), {Vehicle(kDigger, "Digger", "Car", {lane, -18}, 0, true),
                       Vehicle(kDumpTruck, "Truck", "Car02", TruckIn(q.truckPit), 0, false)});
            ConeLane(p, lane, 2, qz - 16.0f, k.coneHalf, 5);
            p.stages = {Drive(1, kDigger, {}, UpTheLane(lane, -18, k, chicane), 0, 14.0f)};
            break;
        }
        case 6: {  // the digger parks and loads the parked truck; the truck tips
            p.comment = "the digger drives to its pit and loads the truck parked beside it; the truck takes the load to the tip";
            Quarry q = MakeQuarry(p, lane, qz, "TrueParkingSpace02", false, true, "TruckPit", false, false);
            p.bays = {q.diggerPit, tip};
            p.targets = {0, 1};
            p.units.insert(p.units.end(), {Vehicle(kDigger, "Digger", "Car", {lane, -18}, 0, true),
                       Vehicle(kDumpTruck, "Truck", "Car02", TruckIn(q.truckPit), 0, true)});
            p.stages = {Drive(1, kDigger, {}, UpTheLane(lane, -18, k, chicane), 0, 14.0f),
                        Drive(2, kDumpTruck, BackOutOfPit(q.truckPit, kDumpTruckBed, 1), QuarryToTip(truckOut, lane, tip, chicane), 1, tipRun)};
            break;
        }
        case 7: {  // the truck pulls in beside the standing digger
            p.comment = "the truck pulls into the pit beside the standing digger, is loaded, and takes the load to the tip";
            Quarry q = MakeQuarry(p, lane, qz, "DiggerPit", false, false, "TrueParkingSpace02", false, true);
            p.bays = {q.truckPit, tip};
            p.targets = {0, 1};
            p.units.insert(p.units.end(), {Vehicle(kStandingDigger, "Seperated", "Car", DiggerIn(q.diggerPit), 0, false),
                       Vehicle(kDumpTruck, "Truck", "Car02", {lane + kTruckLane, -18}, 0, true)});
            Path path({lane + kTruckLane, -18}, 0);
            path.ToZ(qz - 18.0f);
            p.stages = {Drive(1, kDumpTruck, {}, path.pts, 0, 14.0f),
                        Drive(2, kDumpTruck, BackOutOfPit(q.truckPit, kDumpTruckBed, 1), QuarryToTip(truckOut, lane, tip, chicane), 1, tipRun)};
            break;
        }
        case 8: {  // the digger to its pit, then the truck beside it
            p.comment = "the digger drives to its pit, the truck pulls in beside it and is loaded, then takes the load to the tip";
            Quarry q = MakeQuarry(p, lane, qz, "TrueParkingSpace_truck01", false, true, "TrueParkingSpace_truck02", false, false);
            p.bays = {q.diggerPit, q.truckPit, tip};
            p.targets = {0, 1, 2};
            const P2 truckStart{lane + kTruckLane + 2.0f, -22};
            p.units.insert(p.units.end(), {Vehicle(kDigger, "Digger", "Car", {lane, -18}, 0, true), Vehicle(kDumpTruck, "Truck", "Car02", truckStart, 0, true)});
            Path truck(truckStart, 0);
            truck.ToZ(-16);
            truck.Shift(-2.0f);
            truck.ToZ(qz - 18.0f);
            p.stages = {Drive(1, kDigger, {}, UpTheLane(lane, -18, k, chicane), 0, 14.0f),
                        Drive(2, kDumpTruck, {}, truck.pts, 1, 14.0f),
                        Drive(3, kDumpTruck, BackOutOfPit(q.truckPit, kDumpTruckBed, 1), QuarryToTip(truckOut, lane, tip, chicane), 2, tipRun)};
            break;
        }
        case 9: {  // the digger loads two trucks
            p.comment = "the digger loads the truck in the first quarry, then drives round to the second and loads the other truck";
            Quarry first = MakeQuarry(p, lane, qz, "TrueParkingSpace02", false, true, "TruckPit", false, false);
            const float x2 = lane - 22.0f;
            Quarry second = MakeQuarry(p, x2, qz - 24.0f, "TrueParkingSpace", true, false, "TruckPit2", false, false);
            p.bays = {first.diggerPit, second.diggerPit};
            p.targets = {0, 1};
            p.units.insert(p.units.end(), {Vehicle(kDigger, "Digger", "Car", {lane, -18}, 0, true),
                       Vehicle(kDumpTruck, "Truck", "Untagged", TruckIn(first.truckPit), 0, false),
                       Vehicle(kDumpTruck, "Truck02", "Car02", TruckIn(second.truckPit), 0, false)});
            // Out of the first pit tail to the east, west along the quarry's front, then
            // south and round into the second pit from the south.
            const std::vector<P2> out = BackOutOfPit(first.diggerPit, kDiggerBed, 1);
            Path path(out.back(), 270.0f);
            path.ToX(x2 + 22.0f);
            path.Turn(-1, 7.0f);  // south, clear of the second quarry's east side
            path.ToZ(second.z - 16.0f);
            path.Turn(1, 7.5f, 180.0f);  // round to the north, onto its pit's line
            path.Go(2.0f);
            p.stages = {Drive(1, kDigger, {}, UpTheLane(lane, -18, k, chicane), 0, 14.0f), Drive(2, kDigger, out, path.pts, 1, 10.0f)};
            break;
        }
        case 10: {  // loaded at the start, tip, loaded again, tip again
            p.comment = "loaded by the first digger at the start, the truck tips at the first site, is loaded again by the second digger and tips at the last";
            Quarry q = MakeQuarry(p, lane, qz, "Pit01", false, false, "TrueParkingSpace_truck02", false, false);
            Bay firstTip = RowBay(lane, -tipSide, 16.0f, k.flank + 0.3f, 4.6f, "ContainerGreen");
            firstTip.name = "TrueParkingSpace_truck01";
            firstTip.main = false;
            // The first digger works a pit of its own by the start, the truck beside it.
            Quarry start = MakeQuarry(p, lane + 10.0f, -18.0f, "StartPit", false, false, "StartTruckPit", false, false);
            p.bays = {firstTip, q.truckPit, tip};
            p.targets = {0, 1, 2};
            p.units.insert(p.units.end(), {Vehicle(kStandingDigger, "SeperatedTemp01", "", DiggerIn(start.diggerPit), 0, false),
                       Vehicle(kStandingDigger, "SeperatedTemp02", "", DiggerIn(q.diggerPit), 0, false),
                       Vehicle(kDumpTruck, "Truck", "Car02", TruckIn(start.truckPit), 0, true)});
            // Out of the start pit tail east, west to the lane and north to the first tip.
            const std::vector<P2> out1 = BackOutOfPit(start.truckPit, kDumpTruckBed, 1);
            Path toFirst(out1.back(), 270.0f);
            toFirst.ToX(lane + 6.0f);
            toFirst.Turn(1, 6.0f);
            if (k.hump) toFirst.ToZ(0.0f);
            OntoRow(toFirst, 0, firstTip.at.z, firstTip.yaw);
            // From the first tip (facing the lane) north, over to the quarry's truck pit.
            Path toQuarry(TruckIn(firstTip), firstTip.yaw);
            toQuarry.ToX(lane - 6.0f * tipSide);
            toQuarry.Turn(tipSide > 0 ? -1 : 1, 6.0f);
            toQuarry.ToZ(firstTip.at.z + 12.0f);
            toQuarry.Shift(kTruckLane);
            toQuarry.ToZ(qz - 18.0f);
            p.stages = {Drive(1, kDumpTruck, out1, toFirst.pts, 0, 21.0f),
                        Drive(2, kDumpTruck, {}, toQuarry.pts, 1, 14.0f),
                        Drive(3, kDumpTruck, BackOutOfPit(q.truckPit, kDumpTruckBed, 1), QuarryToTip(truckOut, lane, tip, chicane), 2, tipRun)};
            break;
        }
        default:
            break;
    }
    return p;
}

// Level 5: the wheel loader fills the dump truck, which takes the load over the yard to the
// tip.
LevelPlan LoaderLevel(int level) {
    const Knobs k = KnobsFor(level);
    LevelPlan p;
    p.level = level;
    p.comment = "over the hump to the loading point, the loader's forward button, then up the yard and back into the tip";
    p.yard = {0, 12};
    p.yardHalf = {26, 38};
    p.building = "BrickWall";
    Bay load = Pit(0, 14.0f, "LoadingPoint", false, false);
    Bay tip = RowBay(0, 1, 40.0f, k.flank, 0, "ContainerRed");
    TipSkip(p, tip);
    tip.targetName = "ConstructionPos02";
    p.bays = {load, tip};
    p.targets = {0};
    p.units.push_back(Vehicle(kDumpTruck, "Truck", "Car02", {0, -18}, 0, true));
    HumpOnLane(p, 0, -6.0f, 0);
    ConeLane(p, 0, -15, 2, k.coneHalf, 5);
    // The loader comes in from the east; its bucket stops over the waiting truck's bed.
    p.loader = {true, {load.at.x + 9.9f, load.at.z}, 270.0f, 0, 1};
    Path toLoad({0, -18}, 0);
    toLoad.ToZ(-12);
    toLoad.ToZ(0);
    Path toTip(TruckIn(load), 0);
    OntoRow(toTip, 0, tip.at.z, tip.yaw);
    Stage loading = Drive(1, kDumpTruck, {}, toLoad.pts, 0, 10.0f);
    loading.press = "LoaderForward";
    p.stages = {loading, Drive(1, kDumpTruck, {}, toTip.pts, 1, 21.0f)};
    p.containers.push_back({{-20.0f, 40.0f}, 90, "ContainerGreen"});
    return p;
}

// The same level with east and west swapped.
void Mirror(LevelPlan& p) {
    auto flip = [](P2& q) { q.x = -q.x; };
    auto turn = [](float& yaw) { yaw = std::fmod(360.0f - yaw, 360.0f); };
    p.mirrored = !p.mirrored;
    flip(p.yard);
    for (Bay& b : p.bays) flip(b.at), turn(b.yaw);
    for (Unit& u : p.units) flip(u.at), turn(u.yaw);
    for (Stage& s : p.stages) {
        for (P2& q : s.backOut) flip(q);
        for (P2& q : s.via) flip(q);
    }
    for (ConeLine& c : p.cones) flip(c.a), flip(c.b);
    for (Barrier& b : p.barriers) flip(b.at), turn(b.yaw);
    for (Box& c : p.containers) flip(c.at), turn(c.yaw);
    for (Hump& h : p.humps) flip(h.at), turn(h.yaw);
    flip(p.loader.at);
    turn(p.loader.yaw);
}

}  // namespace

std::vector<LevelPlan> LevelPlans() {
    std::vector<LevelPlan> plans;
    plans.push_back(FirstLevel(1, 1, 10.0f, "Vehicles/Car", "Car", "BrickWall"));
    plans.push_back(FirstLevel(2, -1, 12.0f, "Vehicles/Car02", "Car02", "WarehouseWall"));
    plans.push_back(Quarrying(3, 3, 0));
    plans.push_back(Quarrying(4, 4, 1));
    plans.push_back(LoaderLevel(5));
    const int shapes[25] = {0, 0, 0, 0, 0, 0, 6, 7, 8, 9, 10, 8, 6, 7, 9, 10, 8, 6, 7, 9, 10, 8, 6, 7, 10};
    for (int level = 6; level <= 24; ++level) plans.push_back(Quarrying(level, shapes[level], level / 2));
    // Half of each shape's levels are laid out the other way round.
    for (int level : {3, 7, 11, 12, 14, 15, 18, 21, 22, 24}) Mirror(plans[level - 1]);
    return plans;
}

}  // namespace levelgen
