#include "tools/levelgen/Levels.h"

#include <cmath>
#include <fstream>
#include <string>

#include "tools/levelgen/DataDoc.h"
#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/MeshBaker.h"
#include "tools/levelgen/Props.h"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

float Length(P2 a, P2 b) { return std::hypot(b.x - a.x, b.z - a.z); }
float YawOf(P2 from, P2 to) { return std::atan2(to.x - from.x, to.z - from.z) / kDeg; }

// A point of a space's own frame: `u` to its right, `v` the way a parked vehicle faces.
P2 InBay(const Bay& b, float u, float v) { return Add(Add(b.at, Right(b.yaw), u), Forward(b.yaw), v); }

std::string MeshPath(int level, const std::string& what) { return "Meshes/Level/Level" + std::to_string(level) + what + ".obj"; }

// How far behind a vehicle's origin its bed sensor sits, from its template: the gates grade
// the bed, so that is what has to end up between them.
float BedOffset(const fs::path& assets, const std::string& file) {
    std::ifstream in(assets / "Resources" / (file + ".json"));
    const json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) return -1.15f;
    for (const auto& o : j.value("objects", json::array()))
        if (o.value("name", "") == "CarBox") {
            const json& f = o["transform"].value("fields", json::object());
            if (f.contains("localPosition")) return f["localPosition"][2].get<float>();
        }
    return -1.15f;
}

// The parking space: gates, target marker and painted marking. Answers the transform of its
// target marker.
int Space(const fs::path& assets, Yard& y, const Bay& b, int* spaceObject) {
    DataDoc& d = y.d;
    const int space = d.Object(b.name, y.root, At(b.at.x, 0, b.at.z, b.yaw));
    *spaceObject = space;
    const float closed = b.reversed ? -1.0f : 1.0f;  // the closed end along the space's facing
    // Every space of a kind shares one marking: three sides, open to the way in, a hatched
    // closed end and a stop bar at the mouth, yellow for the level's last space.
    const std::string mesh = std::string("Meshes/Level/Marking") + (b.reversed ? "BackedIn" : "NoseIn") + (b.main ? "Last" : "Stage") + ".obj";
    MeshBaker paint;
    const Mat34 here;
    Line(paint, here, -1.85f, 0.3f * closed, 0.16f, 8.6f, 0);
    Line(paint, here, 1.85f, 0.3f * closed, 0.16f, 8.6f, 0);
    Line(paint, here, 0, 4.6f * closed, 3.86f, 0.16f, 0);
    for (int i = 0; i < 4; ++i) Line(paint, here, -1.2f + i * 0.8f, 4.1f * closed, 0.12f, 1.1f, 35, "PaintYellow");
    Line(paint, here, 0, -3.9f * closed, 3.86f, 0.3f, 0, b.main ? "PaintYellow" : "PaintWhite");
    paint.Write(assets / mesh, std::string("the marking of a space ") + (b.reversed ? "backed into" : "driven into nose first"));
    const int marking = BakedObject(d, "Marking", space, {}, mesh, paint.materials());

    int gates[2];
    const float gateZ[2] = {2.5f, -2.5f};
    for (int i = 0; i < 2; ++i) {
        gates[i] = Shape(d, i == 0 ? "StopCube1" : "StopCube2", space, At(0, 1, gateZ[i]), "Cube", "Gate");
        d.Component(gates[i], "BoxCollider", {{"isTrigger", true}});
    }
    const int cube1 = d.Component(gates[0], "StopCube");
    const int cube2 = d.Component(gates[1], "StopCube");
    const int target = d.Object(b.targetName, space);
    json fields = {{"cube1", Ref(cube1)},
                   {"cube2", Ref(cube2)},
                   {"winObj", Asset("Resources/UI_Win")},
                   {"transferMatrix_2", Ref(marking)},
                   {"localScale01", Vec(1, 1, 1)},
                   {"cube1_z", gateZ[0]},
                   {"cube2_z", gateZ[1]}};
    if (!b.main) fields["isActive"] = b.active;
    d.Component(space, b.main ? "TrueParkingSpace" : "TrueParkingSpace02", fields);
    return d.TransformOf(target);
}

// What boxes a space in: a container on each side and a wall behind its closed end.
void SpaceProps(Yard& y, const Bay& b) {
    const float closed = b.reversed ? -1.0f : 1.0f;
    if (b.flank > 0) {
        for (float side : {-1.0f, 1.0f}) {
            const P2 c = InBay(b, side * b.flank, 0.4f * closed);
            Container(y, c.x, c.z, b.yaw - 90.0f, side < 0 ? b.colour : (b.colour == "ContainerBlue" ? "ContainerGreen" : "ContainerBlue"));
        }
    }
    if (b.back > 0) {
        const P2 w = InBay(b, 0, b.back * closed);
        Block(y, "Wall", w.x, w.z, {0.5f, 1.4f, 2 * b.flank + 3.0f}, b.yaw - 90.0f, "Concrete");
    }
}

// A vehicle or machine from its template; arrow-bearing ones point over the level's targets.
void AddUnit(const fs::path& assets, Yard& y, const Unit& u, const std::vector<int>& targets, bool mirrored) {
    DataDoc& d = y.d;
    const auto copied = d.Copy(assets / "Resources" / (u.file + ".json"), y.root, At(u.at.x, u.y, u.at.z, u.yaw), u.name);
    const int root = Named(copied, u.name);
    if (!u.tag.empty()) d.Tag(root, u.tag);
    if (u.sensor) d.Component(root, "HitOther02");
    if (const int grab = mirrored ? d.ComponentOf(root, "Grab_Test01") : 0) {
        // The truck it loads stands on its left: the swing goes the other way and back.
        d.Set(grab, "xuanZuanDir", -1);
        d.Set(grab, "xuanZuanTargetAngle", 270.0f);
        d.Set(grab, "resetZuanDir", 1);
    }
    if (const int bed = Named(copied, "CarBox")) d.Component(bed, "CollectRubbishes");
    const int arrow = Named(copied, "Arrow");
    if (!u.arrow || arrow == 0) return;
    d.Component(arrow, "MeshFilter", {{"sharedMesh", Asset("Meshes/Arrow.obj")}});
    const int renderer = d.Component(arrow, "MeshRenderer", {{"sharedMaterials", json::array({Material("Arrow")})}});
    json list = json::array();
    for (int t : targets) list.push_back(Ref(t));
    d.Component(arrow, "Arrow",
                {{"targets", list},
                 {"initPoses", json::array({Vec(0, 3.6f, 0), Vec(0, 3.0f, 0.8f), Vec(0, 4.6f, 0)})},
                 {"initScales", json::array({Vec(1, 1, 1), Vec(0.8f, 0.8f, 0.8f), Vec(1.5f, 1.5f, 1.5f)})},
                 {"mr", Ref(renderer)}});
}

// A solid box placed by `p` that the wheels roll on.
void Drivable(Yard& y, const std::string& name, const Place& p, const std::string& material) {
    y.scenery.Box(Mat34::Of(p), material);
    const int o = y.d.Object(name, y.root, p);
    y.d.Component(o, "BoxCollider");
    y.d.Tag(o, "Ground");
}

void AddHump(Yard& y, const Hump& h) {
    const Mat34 at = Mat34::Of(At(h.at.x, 0, h.at.z, h.yaw));
    const float a = std::atan2(h.height, h.slope);
    const float len = std::hypot(h.slope, h.height) + 0.1f;
    const float t = 0.6f;
    const float v0 = -(h.slope + h.top * 0.5f);
    auto place = [&](V3 local, float pitch, V3 size) {
        const V3 w = at.Point(local);
        return Place{w, {pitch, h.yaw, 0}, size};
    };
    Drivable(y, "HumpUp", place({0, h.height * 0.5f - std::cos(a) * t * 0.5f, v0 + h.slope * 0.5f + std::sin(a) * t * 0.5f}, -a / kDeg, {h.width, t, len}),
             "Concrete");
    Drivable(y, "HumpTop", place({0, h.height * 0.5f, 0}, 0, {h.width, h.height, h.top + 0.2f}), "Concrete");
    Drivable(y, "HumpDown", place({0, h.height * 0.5f - std::cos(a) * t * 0.5f, -v0 - h.slope * 0.5f - std::sin(a) * t * 0.5f}, a / kDeg, {h.width, t, len}),
             "Concrete");
    // Yellow bands where the slopes begin and end, so it reads from the cab.
    for (float v : {v0 + 0.3f, -v0 - 0.3f})
        y.scenery.Box(Mat34::Of(place({0, 0.04f, v}, 0, {h.width, 0.04f, 0.3f})), "PaintYellow");
    for (float v : {-h.top * 0.5f + 0.2f, h.top * 0.5f - 0.2f})
        y.scenery.Box(Mat34::Of(place({0, h.height + 0.02f, v}, 0, {h.width, 0.04f, 0.3f})), "PaintYellow");
}

// A small deterministic scatter for the scenery around the yard, different per level.
struct Scatter {
    unsigned s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>((s >> 8) & 0xffff) / 65535.0f;
    }
};

void Surroundings(Yard& y, const LevelPlan& p) {
    const float x0 = p.yard.x - p.yardHalf.x, x1 = p.yard.x + p.yardHalf.x;
    const float z0 = p.yard.z - p.yardHalf.z, z1 = p.yard.z + p.yardHalf.z;
    // Fences along the far end and the two sides; the near end stays open to the road.
    Fence(y, p.yard.x, z1 + 2.0f, 2 * p.yardHalf.x, 0);
    Fence(y, x0 - 2.0f, p.yard.z + 2.0f, 2 * p.yardHalf.z, 90);
    Fence(y, x1 + 2.0f, p.yard.z + 2.0f, 2 * p.yardHalf.z, 90);
    // A kerb at the far end.
    y.scenery.Box(Mat34::Of(Place{{p.yard.x, 0.08f, z1 + 0.2f}, {0, 0, 0}, {2 * p.yardHalf.x, 0.16f, 0.4f}}), "Concrete");

    Scatter r{static_cast<unsigned>(p.level) * 2654435761u};
    const bool west = (p.level % 2) == 0;
    Building(y, west ? x0 - 12.0f : x1 + 12.0f, p.yard.z + (r.Next() - 0.5f) * p.yardHalf.z, {16, 6 + 2 * r.Next(), 8}, west ? 90.0f : 270.0f,
             p.building);
    // The far building stands off to one side, so the sky stays open above the way ahead.
    Building(y, p.yard.x + (west ? 1.0f : -1.0f) * (0.45f + 0.3f * r.Next()) * p.yardHalf.x, z1 + 14.0f, {20, 7, 8}, 180.0f,
             p.level % 3 == 0 ? "BrickWall" : "WarehouseWall");
    for (int i = 0; i < 7; ++i) {
        const float side = r.Next();
        float x, z;
        if (side < 0.35f) {
            x = (west ? x1 : x0) + (west ? 1.0f : -1.0f) * (5.0f + 6.0f * r.Next());
            z = z0 + (z1 - z0) * r.Next();
        } else if (side < 0.7f) {
            x = x0 + (x1 - x0) * r.Next();
            z = z0 - 6.0f - 8.0f * r.Next();
            if (std::fabs(x) < 8.0f) x += x < 0 ? -10.0f : 10.0f;  // keep the road in clear
        } else {
            x = x0 + (x1 - x0) * r.Next();
            z = z1 + 5.0f + 4.0f * r.Next();
        }
        Tree(y, x, z, 0.9f + 0.4f * r.Next());
    }
    Lamp(y, x0 + 1.0f, z0 + 4.0f, 90.0f, true);
    Lamp(y, x1 - 1.0f, z1 - 4.0f, 270.0f, p.level % 2 == 1);
}

// The autopilot's route: per stage, forward through the way points, then into the space.
json Route(const fs::path& assets, const LevelPlan& p) {
    json legs = json::array();
    auto point = [](P2 q) { return json::array({std::round(q.x * 100.0) / 100.0, std::round(q.z * 100.0) / 100.0}); };
    for (const Stage& s : p.stages) {
        const Bay& b = p.bays.at(s.bay);
        const float bed = BedOffset(assets, s.vehicle);
        const P2 stop = InBay(b, 0, -bed);
        if (!s.backOut.empty()) {
            json out = json::array();
            for (P2 q : s.backOut) out.push_back(point(q));
            legs.push_back({{"stage", s.stage}, {"reverse", true}, {"speed", 3.0}, {"points", out}});
        }
        json forward = json::array();
        for (P2 q : s.via) forward.push_back(point(q));
        if (b.reversed) {
            forward.push_back(point(InBay(b, 0, s.run)));
            json back = json::array();
            for (float v = s.run - 7.0f; v > 4.0f; v -= 6.0f) back.push_back(point(InBay(b, 0, v)));
            back.push_back(point(InBay(b, 0, 4.0f)));
            legs.push_back({{"stage", s.stage}, {"reverse", false}, {"speed", 6.0}, {"points", forward}});
            legs.push_back({{"stage", s.stage}, {"reverse", true}, {"speed", 2.2}, {"points", back}, {"stopAt", point(stop)}});
        } else {
            for (float v = -s.run; v < -4.0f; v += 6.0f) forward.push_back(point(InBay(b, 0, v)));
            forward.push_back(point(InBay(b, 0, -4.0f)));
            legs.push_back({{"stage", s.stage}, {"reverse", false}, {"speed", 4.0}, {"points", forward}, {"stopAt", point(stop)}});
        }
        if (!s.press.empty()) legs.push_back({{"stage", s.stage}, {"press", s.press}});
    }
    return {{"comment", "Written by level-gen from the level's plan: " + p.comment}, {"legs", legs}};
}

void WriteLevel(const fs::path& assets, const fs::path& routes, const LevelPlan& p) {
    DataDoc d;
    MeshBaker scenery;
    const int root = d.Object("Level" + std::to_string(p.level));
    Yard y{d, root, scenery};

    // The ground and the yard's asphalt keep their own tiled pictures.
    const int ground = Shape(d, "Ground", root, Place{{0, 0, 0}, {0, 0, 0}, {24, 1, 24}}, "Plane", "Grass");
    d.Tag(ground, "Ground");
    d.Component(ground, "BoxCollider", {{"center", Vec(0, -0.5f, 0)}, {"size", Vec(10, 1, 10)}});
    Shape(d, "Yard", root, Place{{p.yard.x, 0.01f, p.yard.z}, {0, 0, 0}, {p.yardHalf.x / 5.0f, 1, p.yardHalf.z / 5.0f}}, "Plane", "Asphalt");

    // Dashed lines along the first drive's straights.
    if (!p.stages.empty()) {
        const std::vector<P2>& via = p.stages.front().via;
        for (std::size_t i = 1; i < via.size(); ++i) {
            const float len = Length(via[i - 1], via[i]);
            if (len < 8.0f) continue;
            const float yaw = YawOf(via[i - 1], via[i]);
            for (float t = 2.0f; t < len - 2.0f; t += 4.0f) {
                const P2 q = Add(via[i - 1], Forward(yaw), t);
                Line(scenery, {}, q.x, q.z, 0.14f, 1.8f, yaw);
            }
        }
    }

    std::vector<int> markers, spaces(p.bays.size());
    for (std::size_t i = 0; i < p.bays.size(); ++i) {
        markers.push_back(Space(assets, y, p.bays[i], &spaces[i]));
        SpaceProps(y, p.bays[i]);
    }
    std::vector<int> targets;
    for (int b : p.targets) targets.push_back(markers.at(b));
    for (const Unit& u : p.units) AddUnit(assets, y, u, targets, p.mirrored);

    for (const ConeLine& c : p.cones)
        for (int i = 0; i < c.count; ++i) {
            const float t = c.count == 1 ? 0.0f : static_cast<float>(i) / (c.count - 1);
            Cone(y, c.a.x + (c.b.x - c.a.x) * t, c.a.z + (c.b.z - c.a.z) * t);
        }
    for (const Barrier& b : p.barriers) {
        if (b.hazard)
            d.Copy(assets / "Resources" / "Machines" / "Obstacle.json", root, At(b.at.x, 0, b.at.z, b.yaw), "Obstacle");
        else
            Block(y, "Barrier", b.at.x, b.at.z, {0.6f, 0.9f, b.length}, b.yaw, "Concrete");
    }
    if (p.loader.present) {
        // Its buttons sit with the display, so the copy stays at the origin and its rig moves.
        const auto loader = d.Copy(assets / "Resources" / "Machines" / "Loader.json", root, {}, "Loader");
        d.Move(Named(loader, "LoaderRig"), At(p.loader.at.x, 0, p.loader.at.z, p.loader.yaw));
        const int run = d.ComponentOf(Named(loader, "LoaderBody"), "XuanZuan");
        d.Set(run, "trueParkingSpace01", Ref(spaces.at(p.loader.nextBay)));
        d.Set(run, "trueParkingSpace02", Ref(spaces.at(p.loader.loadBay)));
    }
    for (const Box& c : p.containers) Container(y, c.at.x, c.at.z, c.yaw, c.colour);
    for (const Hump& h : p.humps) AddHump(y, h);
    Surroundings(y, p);

    scenery.Write(assets / MeshPath(p.level, "Scenery"), "the static scenery of level " + std::to_string(p.level));
    BakedObject(d, "Scenery", root, {}, MeshPath(p.level, "Scenery"), scenery.materials());
    d.Save(assets / "Resources" / "Level" / ("Level" + std::to_string(p.level) + ".json"));

    if (!routes.empty()) {
        fs::create_directories(routes);
        std::ofstream(routes / ("Level" + std::to_string(p.level) + ".json")) << Route(assets, p).dump(2) << "\n";
    }
}

}  // namespace

void WriteLevels(const fs::path& assets, const fs::path& routes) {
    for (const LevelPlan& p : LevelPlans()) WriteLevel(assets, routes, p);
}

}  // namespace levelgen
