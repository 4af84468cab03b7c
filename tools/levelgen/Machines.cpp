#include "tools/levelgen/Machines.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "tools/levelgen/MeshBaker.h"
#include "tools/levelgen/SpritePieces.h"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

constexpr float kPi = 3.14159265f;

struct Paint {
    const char* name;
    const char* shader;
    float r, g, b;
};

const std::vector<Paint> kPaints = {
    {"DiggerYellow", "Diffuse", 0.96f, 0.72f, 0.1f},  {"DiggerDark", "Diffuse", 0.2f, 0.2f, 0.22f},
    {"Steel", "Diffuse", 0.6f, 0.62f, 0.65f},         {"Chrome", "Diffuse", 0.85f, 0.87f, 0.9f},
    {"Glass", "Diffuse", 0.35f, 0.5f, 0.62f},         {"Tyre", "Diffuse", 0.1f, 0.1f, 0.11f},
    {"Stone", "Diffuse", 0.58f, 0.55f, 0.5f},         {"StoneDark", "Diffuse", 0.44f, 0.42f, 0.39f},
    {"DumpOrange", "Diffuse", 0.9f, 0.44f, 0.12f},    {"LoaderGreen", "Diffuse", 0.3f, 0.58f, 0.26f},
    {"Sack", "Diffuse", 1.0f, 1.0f, 1.0f},             {"SackTie", "Diffuse", 0.2f, 0.55f, 0.25f},
    {"BoxBlue", "Diffuse", 0.14f, 0.38f, 0.68f},      {"BoxRim", "Diffuse", 0.1f, 0.26f, 0.48f},
    {"BarrierRed", "Diffuse", 0.86f, 0.14f, 0.12f},   {"BarrierWhite", "Diffuse", 0.95f, 0.95f, 0.95f},
    {"Concrete", "Diffuse", 0.72f, 0.72f, 0.7f},      {"Water", "Diffuse", 0.2f, 0.46f, 0.76f},
    {"Bank", "Diffuse", 0.46f, 0.38f, 0.27f},         {"Lens", "Unlit/Color", 0.3f, 0.3f, 0.3f},
    {"HazardYellow", "Diffuse", 0.95f, 0.8f, 0.1f},   {"HazardBlack", "Diffuse", 0.12f, 0.12f, 0.12f},
};

json Paint(const std::string& name) { return Asset("Materials/Machines/" + name); }
std::string MeshFile(const std::string& name) { return "Meshes/Machines/" + name + ".obj"; }

Place P(V3 position, V3 euler = {0, 0, 0}, V3 scale = {1, 1, 1}) { return Place{position, euler, scale}; }

void Box(MeshBaker& b, V3 centre, V3 size, const std::string& material, V3 euler = {0, 0, 0}) {
    b.Box(Mat34::Of(P(centre, euler, size)), material);
}
// A cylinder of `radius` from `from` along local z for `length`.
void RodZ(MeshBaker& b, V3 from, float radius, float length, const std::string& material) {
    b.Cylinder(Mat34::Of(P({from[0], from[1], from[2] + length * 0.5f}, {90, 0, 0}, {2 * radius, length * 0.5f, 2 * radius})), material);
}
// A cylinder of `radius` and `width` across local z (a pin or a wheel seen from the side).
void PinZ(MeshBaker& b, V3 centre, float radius, float width, const std::string& material) {
    b.Cylinder(Mat34::Of(P(centre, {90, 0, 0}, {2 * radius, width * 0.5f, 2 * radius})), material);
}

// Rotation helpers for pieces whose joints the machines turn about fixed local axes: the
// placement of a child that undoes its parent's turn, and points in the parent's space.
Mat34 Turn(V3 euler) { return Mat34::Of(P({0, 0, 0}, euler)); }
Mat34 Inverse(const Mat34& r) {
    Mat34 t;
    t.m = {r.m[0], r.m[3], r.m[6], r.m[1], r.m[4], r.m[7], r.m[2], r.m[5], r.m[8]};
    return t;
}
float Degrees(float radians) {
    float d = radians * 180.0f / kPi;
    if (d < 0) d += 360.0f;
    if (std::fabs(d - 360.0f) < 1e-3f || std::fabs(d) < 1e-3f) d = 0.0f;
    return std::round(d * 1000.0f) / 1000.0f;
}
// The game's Euler angles of a rotation (z, then x, then y).
V3 EulerOf(const Mat34& r) {
    const V3 e{Degrees(std::asin(std::fmax(-1.0f, std::fmin(1.0f, -r.m[5])))), Degrees(std::atan2(r.m[2], r.m[8])),
               Degrees(std::atan2(r.m[3], r.m[4]))};
    const Mat34 back = Turn(e);
    for (int i = 0; i < 9; ++i)
        if (std::fabs(back.m[i] - r.m[i]) > 1e-3f) throw std::runtime_error("no Euler angles for a rotation");
    return e;
}

class Kit {
public:
    Kit(const fs::path& assets) : m_assets(assets) {}
    DataDoc d;

    // A moving piece drawn with its own baked mesh.
    int Piece(const std::string& name, int parent, const Place& place, const MeshBaker& mesh, const std::string& file) {
        mesh.Write(m_assets / MeshFile(file), "the " + file + " of the game's machines");
        const int o = d.Object(name, parent, place);
        d.Component(o, "MeshFilter", {{"sharedMesh", Asset(MeshFile(file))}});
        json list = json::array();
        for (const std::string& m : mesh.materials()) list.push_back(Paint(m));
        d.Component(o, "MeshRenderer", {{"sharedMaterials", list}});
        return o;
    }
    // A primitive ("Cube", "Sphere", "Cylinder", "Plane") of one material.
    int Primitive(const std::string& name, int parent, const Place& place, const std::string& mesh, const std::string& material) {
        const int o = d.Object(name, parent, place);
        d.Component(o, "MeshFilter", {{"sharedMesh", Asset("Meshes/" + mesh)}});
        d.Component(o, "MeshRenderer", {{"sharedMaterials", json::array({Paint(material)})}});
        return o;
    }
    int Solid(const std::string& name, int parent, const Place& place, const std::string& material) {
        const int o = Primitive(name, parent, place, "Cube", material);
        d.Component(o, "BoxCollider");
        return o;
    }
    int T(int object) const { return d.TransformOf(object); }
    void Save(const std::string& path) { d.Save(m_assets / "Resources" / (path + ".json")); }
    const fs::path& assets() const { return m_assets; }

private:
    fs::path m_assets;
};

void WritePaints(const fs::path& assets) {
    fs::create_directories(assets / "Materials" / "Machines");
    for (const auto& p : kPaints)
        std::ofstream(assets / "Materials" / "Machines" / (std::string(p.name) + ".json"))
            << json{{"type", "Material"}, {"fields", {{"shader", p.shader}, {"color", Rgba(p.r, p.g, p.b)}}}}.dump() << "\n";
}

// A rock of a few lumps, about `size` across, resting on y 0.
void Rock(MeshBaker& b, V3 at, float size, const std::string& material) {
    b.Sphere(Mat34::Of(P({at[0], at[1] + 0.3f * size, at[2]}, {0, 20, 0}, {size, 0.65f * size, 0.85f * size})), material);
    b.Sphere(Mat34::Of(P({at[0] + 0.22f * size, at[1] + 0.42f * size, at[2] - 0.1f * size}, {15, 0, 10}, {0.6f * size, 0.5f * size, 0.55f * size})),
             material == "Stone" ? "StoneDark" : "Stone");
}

// A machine's two buttons on the display, stacked above the steering wheel: the first sends
// it on (green), the second back or out (orange).
void MachineButtons(DataDoc& d, int parent, const std::string& first, const std::string& firstLabel, json firstClick,
                    const std::string& second, const std::string& secondLabel, json secondClick) {
    LabelButton(d, first, parent, P({-5.55f, 1.35f, 0}), firstLabel, 210, 72, Rgba(0.3f, 0.62f, 0.28f), json::array({std::move(firstClick)}));
    LabelButton(d, second, parent, P({-5.55f, 0.45f, 0}), secondLabel, 210, 72, Rgba(0.75f, 0.45f, 0.15f), json::array({std::move(secondClick)}));
}

// ---------------------------------------------------------------------------------------------
// The digger: the medium truck's chassis with a turning upper body, boom, stick and shovel.
// Boom, stick and shovel turn about their local z axis, which the boom's yaw of 270 lays across
// the machine, so a larger angle raises them. Cycle geometry: the shovel reaches about 6.7 m in
// front of the digger's origin when lowered, and about 6.2 m to its right once it has swung.

void WriteDigger(const fs::path& assets) {
    Kit k(assets);
    DataDoc& d = k.d;
    const Copied truck = d.Copy(assets / "Resources" / "Vehicles" / "Car.json", 0, {}, "Digger");
    const int root = Named(truck, "Digger");
    for (const char* part : {"Cab", "Visor", "Windscreen", "WindowLeft", "WindowRight", "Grille", "BedFloor", "BedSideLeft",
                             "BedSideRight", "BedFront", "Tailgate", "RailLeft", "RailRight"})
        d.Remove(Named(truck, part));
    // The exhaust moves to the back corner, clear of the swinging counterweight.
    d.Move(Named(truck, "ExhaustPipe"), P({1.0f, 0.9f, -2.85f}, {0, 0, 0}, {0.13f, 0.6f, 0.13f}));
    d.Move(Named(truck, "Exhaust"), P({1.0f, 1.55f, -2.85f}, {-90, 0, 0}));

    MeshBaker upper;
    PinZ(upper, {0, 0.04f, 0}, 0.8f, 0.08f, "DiggerDark");
    upper.Cylinder(Mat34::Of(P({0, 0.04f, 0}, {0, 0, 0}, {1.6f, 0.04f, 1.6f})), "DiggerDark");
    Box(upper, {0, 0.2f, -0.3f}, {2.3f, 0.28f, 3.0f}, "DiggerYellow");
    Box(upper, {-0.55f, 1.02f, 0.5f}, {1.0f, 1.36f, 1.3f}, "DiggerYellow");
    Box(upper, {-0.55f, 1.17f, 1.16f}, {0.86f, 0.72f, 0.04f}, "Glass");
    Box(upper, {-1.06f, 1.17f, 0.5f}, {0.04f, 0.66f, 1.04f}, "Glass");
    Box(upper, {-0.55f, 1.72f, 0.5f}, {1.06f, 0.07f, 1.36f}, "DiggerDark");
    Box(upper, {0.35f, 0.72f, -1.0f}, {1.5f, 0.76f, 1.4f}, "DiggerYellow");
    Box(upper, {0, 0.62f, -1.75f}, {2.3f, 0.62f, 0.45f}, "DiggerDark");
    Box(upper, {0.45f, 0.5f, 0.95f}, {0.5f, 0.42f, 0.5f}, "DiggerDark");
    const int slew = k.Piece("Slew", root, P({0, 0.32f, 0.3f}), upper, "DiggerSlew");

    const V3 boomPivot{0.45f, 0.6f, 0.95f};
    MeshBaker boomMesh;
    Box(boomMesh, {2.0f, 0, 0}, {4.1f, 0.38f, 0.32f}, "DiggerYellow");
    PinZ(boomMesh, {0, 0, 0}, 0.14f, 0.42f, "Steel");
    PinZ(boomMesh, {4.0f, 0, 0}, 0.12f, 0.4f, "Steel");
    const int boom = k.Piece("Boom", slew, P(boomPivot, {0, 270, 9.6f}), boomMesh, "DiggerBoom");

    // The stick hangs 60 degrees below the boom's line, with a short lever above its pin.
    const float stickAngle = -60.0f * kPi / 180.0f, stickLength = 2.2f;
    const V3 stickDir{std::cos(stickAngle), std::sin(stickAngle), 0};
    const V3 stickTip{stickDir[0] * stickLength, stickDir[1] * stickLength, 0};
    MeshBaker stickMesh;
    Box(stickMesh, {stickDir[0] * 1.1f, stickDir[1] * 1.1f, 0}, {2.3f, 0.26f, 0.24f}, "DiggerYellow", {0, 0, -60});
    Box(stickMesh, {-0.1f, 0.33f, 0}, {0.22f, 0.7f, 0.22f}, "DiggerYellow");
    PinZ(stickMesh, stickTip, 0.1f, 0.36f, "Steel");
    const int stick = k.Piece("Stick", boom, P({4.0f, 0, 0}, {0, 0, 22}), stickMesh, "DiggerStick");

    // The shovel opens along its +x at rest and curls with a falling angle.
    MeshBaker bucket;
    Box(bucket, {-0.05f, -0.45f, 0}, {0.08f, 0.9f, 0.8f}, "DiggerDark");
    Box(bucket, {0.35f, -0.88f, 0}, {0.8f, 0.08f, 0.8f}, "DiggerDark");
    for (float z : {-0.4f, 0.4f}) Box(bucket, {0.3f, -0.5f, z}, {0.7f, 0.8f, 0.05f}, "DiggerDark");
    for (float z : {-0.3f, -0.1f, 0.1f, 0.3f}) Box(bucket, {0.8f, -0.88f, z}, {0.14f, 0.05f, 0.08f}, "Steel");
    const int shovel = k.Piece("Shovel", stick, P(stickTip, {0, 0, 10}), bucket, "DiggerShovel");

    const int scoop = d.Object("Scoop", shovel, P({0.35f, -0.5f, 0}));
    d.Tag(scoop, "sssh");
    d.Component(scoop, "BoxCollider", {{"isTrigger", true}, {"size", Vec(1.0f, 1.0f, 0.9f)}});

    // What the shovel carries, and the loads it drops into the truck, one a cycle.
    MeshBaker carried;
    Rock(carried, {0.2f, -0.84f, -0.2f}, 0.45f, "Stone");
    Rock(carried, {0.45f, -0.84f, 0.15f}, 0.4f, "StoneDark");
    Rock(carried, {0.3f, -0.7f, 0.0f}, 0.35f, "Stone");
    const int inShovel = k.Piece("ShovelLoad", shovel, {}, carried, "DiggerShovelLoad");
    MeshBaker loadMesh;
    Rock(loadMesh, {-0.15f, -0.25f, -0.1f}, 0.45f, "Stone");
    Rock(loadMesh, {0.15f, -0.25f, 0.12f}, 0.42f, "StoneDark");
    json loads = json::array();
    for (int i = 1; i <= 3; ++i) {
        const int load = k.Piece("Load" + std::to_string(i), shovel, P({0.35f, -0.55f, 0}), loadMesh, "DiggerLoad");
        d.Tag(load, "Rubbish");
        d.Component(load, "Rigidbody", {{"mass", 250.0f}});
        d.Component(load, "BoxCollider", {{"center", Vec(0, -0.05f, 0)}, {"size", Vec(0.7f, 0.4f, 0.55f)}});
        d.Inactive(load);
        loads.push_back(Ref(load));
    }

    // The three rams: each body is pinned at its anchor and aimed at its rod, and the rod,
    // carried by the part it moves, aims back at the body.
    auto ram = [&](const std::string& name, int anchorParent, V3 anchorAt, int rodParent, V3 rodAt, float length) {
        const int anchor = d.Object(name + "Anchor", anchorParent, P(anchorAt));
        MeshBaker body, rod;
        RodZ(body, {0, 0, 0}, 0.1f, length, "DiggerDark");
        RodZ(rod, {0, 0, 0}, 0.055f, length, "Chrome");
        const int cylinder = k.Piece(name + "Body", slew, {}, body, "DiggerRamBody" + std::to_string(static_cast<int>(length * 10)));
        const int piston = k.Piece(name + "Rod", rodParent, P(rodAt), rod, "DiggerRamRod" + std::to_string(static_cast<int>(length * 10)));
        return std::array<int, 3>{anchor, cylinder, piston};
    };
    const auto ram1 = ram("BoomRam", slew, {0.45f, 0.35f, 1.25f}, boom, {1.7f, -0.25f, 0}, 1.0f);
    const auto ram2 = ram("StickRam", boom, {1.6f, 0.3f, 0}, stick, {-0.1f, 0.65f, 0}, 1.3f);
    const auto ram3 = ram("ShovelRam", stick, {0.415f, -0.28f, 0}, shovel, {0.15f, 0.2f, 0}, 1.0f);

    MeshBaker pin, link;
    pin.Sphere(Mat34::Of(P({0, 0, 0}, {0, 0, 0}, {0.26f, 0.26f, 0.26f})), "Steel");
    Box(link, {0.12f, 0, 0}, {0.34f, 0.09f, 0.1f}, "Steel");
    const int pinRod = k.Piece("BoomPin", slew, {}, pin, "DiggerPin");
    const int lookAt = d.Object("BoomPinAim", slew, P(boomPivot));
    const int shovelLink = k.Piece("ShovelLink", stick, P({stickTip[0] * 0.85f + 0.12f, stickTip[1] * 0.85f, 0}), link, "DiggerLink");

    d.Component(root, "Grab_Test01",
                {{"shovels", Ref(k.T(shovel))},
                 {"connectingShaft_2", Ref(k.T(shovelLink))},
                 {"telescopicShaft_1", Ref(k.T(ram1[1]))},
                 {"telescopicShaft_2", Ref(k.T(ram2[1]))},
                 {"telescopicShaft_3", Ref(k.T(ram3[1]))},
                 {"hydraulicArm_1", Ref(k.T(ram1[2]))},
                 {"hydraulicArm_2", Ref(k.T(ram2[2]))},
                 {"hydraulicArm_3", Ref(k.T(ram3[2]))},
                 {"connectingShaft_1", Ref(k.T(pinRod))},
                 {"craneJib_1", Ref(k.T(boom))},
                 {"craneJib_2", Ref(k.T(stick))},
                 {"body", Ref(k.T(slew))},
                 {"oldTelescopicShaft_1Pos", Ref(k.T(ram1[0]))},
                 {"oldTelescopicShaft_2Pos", Ref(k.T(ram2[0]))},
                 {"oldTelescopicShaft_3Pos", Ref(k.T(ram3[0]))},
                 {"connectingShaft_1Lookat", Ref(k.T(lookAt))},
                 // Quicker than the machine's defaults, so that a cycle fits the finale.
                 {"shovelsSpeed", 20.0f}});
    d.Component(root, "Stone02", {{"obj", Ref(inShovel)}, {"objs02", loads}});
    k.Save("Vehicles/Digger");
}

// ---------------------------------------------------------------------------------------------
// The dump truck: the second truck's chassis with a carriage that tips about its back edge.
// The carriage's pivot rests at (0, 270, 270) and opens to (0, 270, 315), a turn about its
// local z, which lies across the truck; the body below it is turned back so that its parts
// are laid out in the truck's own axes.

void WriteDumpTruck(const fs::path& assets) {
    Kit k(assets);
    DataDoc& d = k.d;
    const Copied truck = d.Copy(assets / "Resources" / "Vehicles" / "Car02.json", 0, {}, "DumpTruck");
    const int root = Named(truck, "DumpTruck");
    for (const char* part : {"BedFloor", "BedSideLeft", "BedSideRight", "BedFront", "Tailgate", "RailLeft", "RailRight"})
        d.Remove(Named(truck, part));

    const V3 hinge{0, 0.5f, -3.55f};
    const V3 pivotTurn{0, 270, 270};
    const Mat34 pivotRot = Turn(pivotTurn);
    const Mat34 toPivot = Inverse(pivotRot);
    const int carriage = d.Object("Carriage", root, P(hinge, pivotTurn));
    const int body = d.Object("CarriageBody", carriage, P({0, 0, 0}, EulerOf(toPivot)));

    const float width = 2.45f, length = 4.7f, wall = 0.9f;
    const int floor = k.Solid("diBan_ll", body, P({0, 0.09f, length * 0.5f}, {0, 0, 0}, {width, 0.18f, length}), "DumpOrange");
    (void)floor;
    for (float side : {-1.0f, 1.0f})
        k.Solid(side < 0 ? "SideLeft" : "SideRight", body, P({side * (width * 0.5f - 0.04f), 0.18f + wall * 0.5f, length * 0.5f}, {0, 0, 0}, {0.08f, wall, length}),
                "DumpOrange");
    k.Solid("FrontWall", body, P({0, 0.18f + 0.6f, length - 0.04f}, {0, 0, 0}, {width, 1.2f, 0.08f}), "DumpOrange");
    k.Primitive("Guard", body, P({0, 1.37f, length + 0.3f}, {0, 0, 0}, {width, 0.06f, 0.7f}), "Cube", "DumpOrange");
    MeshBaker ribs;
    for (float side : {-1.0f, 1.0f})
        for (float z = 0.4f; z < length; z += 1.0f) Box(ribs, {side * (width * 0.5f + 0.02f), 0.6f, z}, {0.06f, wall + 0.1f, 0.1f}, "DiggerDark");
    Box(ribs, {0, -0.04f, length * 0.5f}, {1.0f, 0.1f, length - 0.2f}, "DiggerDark");
    k.Piece("Ribs", body, {}, ribs, "DumpRibs");

    // The stones that show in the carriage once the digger has tipped a load.
    const int bedStones = d.Object("BedStones", body, P({0, 0.18f, 2.3f}));
    json stones = json::array();
    const V3 spots[] = {{-0.6f, 0, -0.8f}, {0.4f, 0, -0.6f}, {-0.2f, 0, 0.1f}, {0.7f, 0, 0.5f}, {-0.7f, 0, 0.8f}, {0.1f, 0, 1.1f}};
    for (int i = 0; i < 6; ++i) {
        const V3& s = spots[i];
        const float size = 0.55f + 0.1f * static_cast<float>(i % 3);
        const int stone = k.Primitive("BedStone" + std::to_string(i + 1), bedStones,
                                      P({s[0], size * 0.3f, s[2]}, {0, 30.0f * i, 0}, {size, size * 0.6f, size * 0.8f}), "Sphere",
                                      i % 2 == 0 ? "Stone" : "StoneDark");
        stones.push_back(Ref(k.d.ComponentOf(stone, "MeshRenderer")));
    }
    d.Component(bedStones, "Stone03", {{"stones", stones}});

    // The tail door hangs from the top of the back edge and swings out as its angle grows.
    const V3 doorTurn{0, 180, 0};
    const int door = d.Object("Door", carriage, P(toPivot.Direction({0, 0.18f + wall, 0}), doorTurn));
    const int panel = d.Object("DoorPanel", door, P({0, 0, 0}, EulerOf(Inverse(pivotRot * Turn(doorTurn)))));
    k.Solid("DoorLeaf", panel, P({0, -wall * 0.5f, -0.04f}, {0, 0, 0}, {width, wall, 0.08f}), "DumpOrange");

    // Two rams under the carriage: a pivot that lies forward when closed and stands up when
    // open, and two stages that stretch along it.
    MeshBaker stage1, stage2;
    stage1.Cylinder(Mat34::Of(P({0, 0, 5}, {90, 0, 0}, {1.5f, 5, 1.5f})), "DiggerDark");
    stage2.Cylinder(Mat34::Of(P({0, 0, 14}, {90, 0, 0}, {1.1f, 6, 1.1f})), "Chrome");
    json supports[2];
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -0.55f : 0.55f;
        const std::string side = i == 0 ? "Left" : "Right";
        const int mount = d.Object("SupportMount" + side, root, P({x, 0.38f, -1.45f}, {270, 0, 0}));
        const int pivot = d.Object("Support" + side, mount, P({0, 0, 0}, {90, 0, 0}));
        const int s1 = k.Piece("Stage1", pivot, P({0, 0, 0}, {0, 0, 0}, {0.12f, 0.12f, 0.1f}), stage1, "DumpRamStage1");
        const int s2 = k.Piece("Stage2", pivot, P({0, 0, 0}, {0, 0, 0}, {0.1032888f, 0.1032888f, 0.05f}), stage2, "DumpRamStage2");
        supports[i] = json::array({Ref(pivot), Ref(s1), Ref(s2)});
    }
    d.Component(root, "UnloadControl",
                {{"carriage", Ref(carriage)},
                 {"door", Ref(door)},
                 // Half a step off the door's angles, so that it settles at 0 and 39 degrees.
                 {"doorRotationLimit", Vec(2.25f, 38.25f)},
                 {"support1", supports[0]},
                 {"support2", supports[1]}});
    k.Save("Vehicles/DumpTruck");
}

void WriteStonePile(const fs::path& assets) {
    Kit k(assets);
    const int pile = k.d.Object("StonePile");
    const V3 spots[] = {{0, 0, 0}, {0.6f, 0, 0.3f}, {-0.55f, 0, 0.25f}, {0.2f, 0, -0.5f}, {-0.3f, 0, -0.45f}, {0.1f, 0.45f, 0.05f}};
    for (int i = 0; i < 6; ++i) {
        MeshBaker rock;
        Rock(rock, {0, 0, 0}, 0.7f + 0.08f * static_cast<float>(i % 3), i % 2 == 0 ? "Stone" : "StoneDark");
        const int stone = k.Piece("Stone" + std::to_string(i + 1), pile, P(spots[i], {0, 47.0f * i, 0}), rock,
                                  "PileStone" + std::to_string(i % 3 + 1) + (i % 2 == 0 ? "a" : "b"));
        k.d.Component(stone, "BoxCollider", {{"center", Vec(0, 0.3f, 0)}, {"size", Vec(0.7f, 0.55f, 0.6f)}});
        k.d.Component(stone, "Stone");
    }
    k.Save("Machines/StonePile");
}

// ---------------------------------------------------------------------------------------------
// The wheel loader: a rig (moved by the level) holding the path and the loader on it, and
// the loader's two buttons on the display.

void WriteLoader(const fs::path& assets) {
    Kit k(assets);
    DataDoc& d = k.d;
    const int root = d.Object("Loader");
    const int rig = d.Object("LoaderRig", root);
    const int path = d.Object("LoaderPath", rig);
    d.Component(path, "SplinePath");
    for (int i = 0; i < 3; ++i) {
        const int point = d.Object("Point" + std::to_string(i + 1), path, P({0, 0, 4.0f * i}));
        d.Component(point, "SplineControlPoint");
    }
    const int loader = d.Object("LoaderBody", rig);
    MeshBaker hull;
    Box(hull, {0, 0.95f, -0.4f}, {1.9f, 0.6f, 3.4f}, "LoaderGreen");
    Box(hull, {0, 1.95f, -0.5f}, {1.3f, 1.4f, 1.2f}, "LoaderGreen");
    Box(hull, {0, 2.05f, 0.11f}, {1.16f, 0.8f, 0.04f}, "Glass");
    for (float x : {-0.66f, 0.66f}) Box(hull, {x, 2.05f, -0.5f}, {0.04f, 0.74f, 1.0f}, "Glass");
    Box(hull, {0, 2.68f, -0.5f}, {1.4f, 0.07f, 1.3f}, "DiggerDark");
    Box(hull, {0, 1.45f, -1.65f}, {1.6f, 0.8f, 1.0f}, "LoaderGreen");
    // The lift arms hold the bucket high, over a truck's side.
    for (float x : {-0.72f, 0.72f}) Box(hull, {x, 1.6f, 1.25f}, {0.16f, 0.22f, 2.1f}, "DiggerDark", {-16, 0, 0});
    k.Piece("Hull", loader, {}, hull, "LoaderHull");
    json wheels = json::array();
    const V3 axles[] = {{-1.05f, 0.6f, 0.75f}, {1.05f, 0.6f, 0.75f}, {-1.05f, 0.6f, -1.35f}, {1.05f, 0.6f, -1.35f}};
    MeshBaker tyre;
    tyre.Cylinder(Mat34::Of(P({0, 0, 0}, {0, 0, 0}, {1.2f, 0.22f, 1.2f})), "Tyre");
    tyre.Cylinder(Mat34::Of(P({0, 0, 0}, {0, 0, 0}, {0.62f, 0.24f, 0.62f})), "DiggerYellow");
    // A bar across the hub shows the wheel turning.
    Box(tyre, {0, 0, 0}, {0.9f, 0.5f, 0.12f}, "DiggerDark");
    for (int i = 0; i < 4; ++i) {
        const int wheel = k.Piece("Wheel" + std::to_string(i + 1), loader, P(axles[i], {0, 0, 90}), tyre, "LoaderWheel");
        wheels.push_back(Ref(wheel));
    }
    // The bucket turns about its local z, across the loader: forward is its -x, and a larger
    // angle tips its lip down.
    MeshBaker scoop;
    Box(scoop, {-0.45f, -0.32f, 0}, {0.95f, 0.08f, 2.2f}, "DiggerDark");
    Box(scoop, {0.0f, 0.05f, 0}, {0.08f, 0.8f, 2.2f}, "DiggerDark");
    for (float z : {-1.1f, 1.1f}) Box(scoop, {-0.4f, 0.0f, z}, {0.85f, 0.66f, 0.06f}, "DiggerDark");
    const int bucket = k.Piece("Bucket", loader, P({0, 2.0f, 2.3f}, {0, 90, 0}), scoop, "LoaderBucket");
    const int shovels = d.Component(bucket, "Shovels",
                                    {{"speed", 12.0f}, {"maxRotation_z", 55.0f}, {"minRotation_z", 0.0f}, {"dir", -1}, {"isActive", true}});
    const int load = d.Object("LoaderLoad", bucket, P({-0.45f, -0.28f, 0}));
    for (int i = 0; i < 3; ++i) {
        MeshBaker sack;
        sack.Sphere(Mat34::Of(P({0, 0.22f, 0}, {0, 0, 0}, {0.62f, 0.5f, 0.55f})), "Sack");
        Box(sack, {0, 0.5f, 0}, {0.1f, 0.12f, 0.1f}, "SackTie");
        const int piece = k.Piece("LoadPiece" + std::to_string(i + 1), load, P({0.05f * i, 0, -0.6f + 0.6f * i}, {0, 90, 0}), sack, "LoaderSack");
        d.Tag(piece, "Rubbish");
        d.Component(piece, "BoxCollider", {{"center", Vec(0, 0.22f, 0)}, {"size", Vec(0.55f, 0.45f, 0.5f)}});
    }
    // The tilt ram, pinned on the arms and aimed at the bucket's top, stretches as it tips.
    const int tiltAnchor = d.Object("TiltRamAnchor", loader, P({0, 1.75f, 1.0f}));
    MeshBaker tiltBody, tiltRod;
    RodZ(tiltBody, {0, 0, 0}, 0.09f, 0.9f, "DiggerDark");
    RodZ(tiltRod, {0, 0, 0}, 0.05f, 0.9f, "Chrome");
    const int tiltRodObject = k.Piece("TiltRamRod", bucket, P({0.05f, 0.45f, 0}), tiltRod, "LoaderRamRod");
    const int tiltBodyObject = k.Piece("TiltRamBody", loader, {}, tiltBody, "LoaderRamBody");
    d.Component(tiltBodyObject, "TelescopicShaft_1", {{"hydraulicArm_1", Ref(k.T(tiltRodObject))}, {"telescopicShaft_1Pos", Ref(k.T(tiltAnchor))}});
    const int follower = d.Component(loader, "SplineFollower",
                                     {{"path", Ref(d.ComponentOf(path, "SplinePath"))}, {"speed", 0.0f}, {"endBehaviour", "PingPong"},
                                      {"rotateAlongPath", false}});
    const int xuanZuan = d.Component(loader, "XuanZuan",
                                     {{"aa", Ref(follower)}, {"wheels", wheels}, {"shovel", Ref(shovels)}, {"rubbish", Ref(load)}, {"oldSpeed", 2.0f}});
    (void)xuanZuan;

    const int controls = d.Object("LoaderControls", root, P({0, 100, 0}));
    d.Layer(controls, kHudLayer);
    MachineButtons(d, controls, "LoaderForward", "FORWARD", Call(loader, "XuanZuan", "ForwardCar"), "LoaderBack", "BACK",
                   Call(loader, "XuanZuan", "BackCar"));
    k.Save("Machines/Loader");
}

// ---------------------------------------------------------------------------------------------
// The rubbish arm: a jib turning about its local x (a smaller angle raises it) and a shovel at
// its end turning about its local z (a larger angle tips the lip down). Its limits suit the
// sliders: the jib's top at 6.3 degrees and the shovel's range 0 to 100.

void WriteRubbishArm(const fs::path& assets) {
    Kit k(assets);
    DataDoc& d = k.d;
    const int root = d.Object("RubbishArm");
    MeshBaker post;
    Box(post, {0, 0.45f, 0}, {0.4f, 0.9f, 0.4f}, "DiggerYellow");
    PinZ(post, {0, 1.0f, 0}, 0.12f, 0.5f, "Steel");
    k.Piece("ArmPost", root, P({0, 0, 0}, {0, 90, 0}), post, "ArmPost");
    MeshBaker jibMesh;
    Box(jibMesh, {0, 0, 1.25f}, {0.28f, 0.28f, 2.5f}, "DiggerYellow");
    const int jib = k.Piece("CraneJib", root, P({0, 1.0f, 0}, {6.3f, 0, 0}), jibMesh, "ArmJib");
    d.Tag(jib, "cranejib");
    const int craneJib =
        d.Component(jib, "CraneJib", {{"speed", 15.0f}, {"maxRotation_x", 6.3f}, {"minRotation_x", -50.0f}, {"dir", -1}, {"isActive", false}});
    MeshBaker scoop;
    Box(scoop, {-0.35f, -0.25f, 0}, {0.75f, 0.06f, 1.4f}, "DiggerDark");
    Box(scoop, {0.0f, 0, 0}, {0.06f, 0.55f, 1.4f}, "DiggerDark");
    for (float z : {-0.7f, 0.7f}) Box(scoop, {-0.32f, -0.02f, z}, {0.7f, 0.5f, 0.05f}, "DiggerDark");
    const int shovel = k.Piece("Shovels", jib, P({0, 0, 2.5f}, {0, 90, 60}), scoop, "ArmShovel");
    d.Tag(shovel, "shovels");
    d.Component(shovel, "BoxCollider", {{"center", Vec(-0.35f, -0.2f, 0)}, {"size", Vec(0.75f, 0.15f, 1.4f)}});
    const int shovels =
        d.Component(shovel, "Shovels", {{"speed", 30.0f}, {"maxRotation_z", 100.0f}, {"minRotation_z", 0.0f}, {"dir", -1}, {"isActive", false}});
    d.Component(shovel, "ShovelsCollectR");
    (void)craneJib;
    (void)shovels;

    // The lift ram under the jib: body and rod each pinned at one end and aimed at the other.
    const int ramAnchor = d.Object("JibRamAnchor", root, P({0, 0.35f, 0.25f}));
    const int ramEnd = d.Object("JibRamEnd", jib, P({0, -0.16f, 1.1f}));
    MeshBaker ramBody, ramRod;
    RodZ(ramBody, {0, 0, 0}, 0.08f, 0.8f, "DiggerDark");
    RodZ(ramRod, {0, 0, 0}, 0.045f, 0.8f, "Chrome");
    const int bodyObject = k.Piece("JibRamBody", root, {}, ramBody, "ArmRamBody");
    d.Component(bodyObject, "TelescopicShaft_2", {{"postion", Ref(k.T(ramAnchor))}, {"lookatTarget", Ref(k.T(ramEnd))}});
    const int rodObject = k.Piece("JibRamRod", root, {}, ramRod, "ArmRamRod");
    d.Component(rodObject, "TelescopicShaft_2", {{"postion", Ref(k.T(ramEnd))}, {"lookatTarget", Ref(k.T(ramAnchor))}});

    // A hose from the post's top to the shovel, stretching with the arm; it is laid out at its
    // resting length, where its end piece starts.
    const Place jibAt = P({0, 1.0f, 0}, {6.3f, 0, 0});
    const Place shovelAt = P({0, 0, 2.5f}, {0, 90, 60});
    const V3 mount{0.1f, 0.22f, 0};
    const V3 hoseFrom{0, 1.35f, -0.12f};
    const V3 hoseTo = (Mat34::Of(jibAt) * Mat34::Of(shovelAt)).Point(mount);
    const float hoseLength = std::sqrt((hoseTo[0] - hoseFrom[0]) * (hoseTo[0] - hoseFrom[0]) + (hoseTo[1] - hoseFrom[1]) * (hoseTo[1] - hoseFrom[1]) +
                                       (hoseTo[2] - hoseFrom[2]) * (hoseTo[2] - hoseFrom[2]));
    MeshBaker hose, fitting;
    RodZ(hose, {0, 0, 0}, 0.04f, hoseLength, "DiggerDark");
    PinZ(fitting, {0, 0, 0}, 0.07f, 0.12f, "Steel");
    const int hoseMount = d.Object("HoseMount", shovel, P(mount));
    const int hoseEnd = k.Piece("HoseEnd", root, P(hoseTo), fitting, "ArmHoseEnd");
    const int hoseObject = k.Piece("Hose", root, P(hoseFrom), hose, "ArmHose");
    d.Component(hoseObject, "Pipeline01", {{"petroleumPipeline", Ref(hoseEnd)}, {"petroleumPipelinePos", Ref(hoseMount)}});
    k.Save("Machines/RubbishArm");

    // Its two buttons, for the level to wire to its arm (WireArmButtons).
    Kit b(assets);
    const int buttons = b.d.Object("ArmButtons");
    b.d.Layer(buttons, kHudLayer);
    b.d.Component(buttons, "CollectOrOutRubbish");
    MachineButtons(b.d, buttons, "Collect", "COLLECT", Call(buttons, "CollectOrOutRubbish", "CollectRubish"), "Out", "TIP OUT",
                   Call(buttons, "CollectOrOutRubbish", "OutRubish"));
    b.Save("Machines/ArmButtons");

    // Its two sliders, which find the joints by their tags.
    Kit s(assets);
    const int sliders = s.d.Object("ArmSliders");
    s.d.Layer(sliders, kHudLayer);
    auto slider = [&](const std::string& name, float x, const std::string& label, const std::string& driver) {
        const int bar = SlicedObject(s.d, name, sliders, P({x, -1.75f, 0}), "Hud", "HudPanel", 34, 270);
        const int thumb = SpriteObject(s.d, "Thumb", bar, P({0, 0, -0.03f}, {0, 0, 0}, {0.6f, 0.6f, 1}), "Hud", "RoundButton");
        s.d.Component(thumb, "BoxCollider", {{"size", Vec(1, 1, 0.2f)}});
        const int item = s.d.Component(thumb, "ClickableItem");
        s.d.Component(bar, "SpriteScrollbar",
                      {{"thumb", Ref(s.T(thumb))}, {"thumbItem", Ref(item)}, {"trackStart", Vec(0, 1.15f, 0)}, {"trackEnd", Vec(0, -1.15f, 0)}});
        s.d.Component(bar, driver);
        TextObject(s.d, "Label", sliders, P({x, -0.22f, 0}), "DejaVuSansBold", label, 0.24f, Rgba(1, 1, 1));
    };
    slider("ShovelSlider", -3.2f, "SHOVEL", "ShovelsControlSlider");
    slider("JibSlider", -1.8f, "ARM", "CraneJibControlSlider");
    s.Save("Machines/ArmSliders");
}

// ---------------------------------------------------------------------------------------------
// The rubbish goal and the hazards.

void WriteRubbishPieces(const fs::path& assets) {
    Kit k(assets);
    DataDoc& d = k.d;
    const int box = d.Object("RubbishBox");
    d.Component(box, "RubbishBox", {{"winObj", Asset("Resources/UI_Win")}});
    d.Component(box, "BoxCollider", {{"isTrigger", true}, {"center", Vec(0, 0.65f, 0)}, {"size", Vec(2.7f, 1.1f, 2.7f)}});
    k.Solid("Floor", box, P({0, 0.05f, 0}, {0, 0, 0}, {3.2f, 0.1f, 3.2f}), "BoxBlue");
    for (int i = 0; i < 4; ++i) {
        const bool alongX = i < 2;
        const float s = i % 2 == 0 ? 1.0f : -1.0f;
        const V3 at = alongX ? V3{0, 0.65f, s * 1.55f} : V3{s * 1.55f, 0.65f, 0};
        const V3 size = alongX ? V3{3.2f, 1.2f, 0.1f} : V3{0.1f, 1.2f, 3.0f};
        k.Solid("Wall" + std::to_string(i + 1), box, P(at, {0, 0, 0}, size), "BoxBlue");
    }
    MeshBaker rim;
    for (int i = 0; i < 4; ++i) {
        const float s = i % 2 == 0 ? 1.0f : -1.0f;
        if (i < 2)
            Box(rim, {0, 1.28f, s * 1.55f}, {3.3f, 0.08f, 0.18f}, "BoxRim");
        else
            Box(rim, {s * 1.55f, 1.28f, 0}, {0.18f, 0.08f, 3.3f}, "BoxRim");
    }
    k.Piece("Rim", box, {}, rim, "RubbishBoxRim");
    k.Save("Machines/RubbishBox");

    Kit p(assets);
    MeshBaker sack;
    sack.Sphere(Mat34::Of(P({0, 0.25f, 0}, {0, 0, 0}, {0.6f, 0.5f, 0.55f})), "Sack");
    sack.Sphere(Mat34::Of(P({0, 0.48f, 0}, {0, 0, 0}, {0.22f, 0.14f, 0.2f})), "Sack");
    const int piece = p.Piece("Rubbish", 0, {}, sack, "RubbishSack");
    p.d.Tag(piece, "Rubbish");
    p.d.Component(piece, "Rigidbody", {{"mass", 15.0f}});
    p.d.Component(piece, "BoxCollider", {{"center", Vec(0, 0.25f, 0)}, {"size", Vec(0.55f, 0.48f, 0.5f)}});
    p.d.Component(piece, "ConstantForce");
    p.d.Component(piece, "Rubbish");
    p.Primitive("Tie", piece, P({0, 0.58f, 0}, {0, 0, 0}, {0.08f, 0.1f, 0.08f}), "Cube", "SackTie");
    p.Save("Machines/RubbishPiece");
}

void WriteHazards(const fs::path& assets) {
    {
        // A barrier arm across the way: it lifts about the hinge's y axis, which the hinge's
        // turn lays across the arm, 5 s down, 2 s up, 5 s up, 2 s down.
        Kit k(assets);
        DataDoc& d = k.d;
        const int root = d.Object("BarrierArm");
        MeshBaker post;
        Box(post, {0, 0.6f, 0}, {0.35f, 1.2f, 0.35f}, "Concrete");
        Box(post, {0, 1.2f, 0}, {0.45f, 0.12f, 0.45f}, "BarrierRed");
        k.Piece("Post", root, {}, post, "BarrierPost");
        d.Component(d.Object("PostCollider", root, P({0, 0.6f, 0}, {0, 0, 0}, {0.35f, 1.2f, 0.35f})), "BoxCollider");
        const int hinge = d.Object("Hinge", root, P({0, 1.05f, 0}, {0, 0, 270}));
        MeshBaker beam;
        for (int i = 0; i < 8; ++i) Box(beam, {0, 0, 0.3f + 0.55f * i + 0.275f}, {0.12f, 0.14f, 0.55f}, i % 2 == 0 ? "BarrierRed" : "BarrierWhite");
        const int arm = k.Piece("Arm", hinge, {}, beam, "BarrierBeam");
        d.Component(arm, "BoxCollider", {{"center", Vec(0, 0, 2.5f)}, {"size", Vec(0.16f, 0.18f, 4.4f)}});
        d.Component(arm, "StopPole");
        d.Component(arm, "DongtaiBody");
        k.Save("Machines/BarrierArm");
    }
    {
        Kit k(assets);
        const int root = k.d.Object("Blinker");
        MeshBaker post;
        post.Cylinder(Mat34::Of(P({0, 0.8f, 0}, {0, 0, 0}, {0.1f, 0.8f, 0.1f})), "Steel");
        Box(post, {0, 0.05f, 0}, {0.4f, 0.1f, 0.4f}, "DiggerDark");
        k.Piece("Post", root, {}, post, "BlinkerPost");
        const int lamp = k.Primitive("Lamp", root, P({0, 1.72f, 0}, {0, 0, 0}, {0.34f, 0.34f, 0.34f}), "Sphere", "Lens");
        k.d.Component(lamp, "Shan");
        k.Save("Machines/Blinker");
    }
    {
        // A river across the way, 6 wide and 30 long, with banks; its water is a trigger.
        Kit k(assets);
        const int root = k.d.Object("River");
        k.Primitive("Water", root, P({0, 0.03f, 0}, {0, 0, 0}, {0.6f, 1, 3.0f}), "Plane", "Water");
        for (float x : {-3.2f, 3.2f}) k.Primitive("Bank", root, P({x, 0.04f, 0}, {0, 0, 0}, {0.5f, 0.08f, 30}), "Cube", "Bank");
        const int water = k.d.Object("RiverWater", root, P({0, 0.5f, 0}));
        k.d.Tag(water, "river");
        k.d.Component(water, "BoxCollider", {{"isTrigger", true}, {"size", Vec(5.6f, 1.0f, 30.0f)}});
        k.Save("Machines/River");
    }
    {
        // A concrete barrier block that ends the level when the vehicle hits it.
        Kit k(assets);
        const int root = k.d.Object("Obstacle");
        MeshBaker block;
        block.Prism({}, "Concrete", {{-0.35f, -1.5f}, {0.35f, -1.5f}, {0.35f, 1.5f}, {-0.35f, 1.5f}}, 0, 0.3f);
        block.Prism({}, "Concrete", {{-0.15f, -1.5f}, {0.15f, -1.5f}, {0.15f, 1.5f}, {-0.15f, 1.5f}}, 0.3f, 0.85f);
        for (float z : {-1.0f, 0.0f, 1.0f}) Box(block, {0, 0.7f, z}, {0.32f, 0.14f, 0.5f}, z == 0.0f ? "BarrierRed" : "BarrierWhite");
        k.Piece("Block", root, {}, block, "ObstacleBlock");
        k.d.Component(root, "BoxCollider", {{"center", Vec(0, 0.43f, 0)}, {"size", Vec(0.7f, 0.86f, 3.0f)}});
        k.d.Component(root, "JingtaiBody");
        k.Save("Machines/Obstacle");
    }
    {
        // A striped crate going to and fro across the way on a path 8 long.
        Kit k(assets);
        DataDoc& d = k.d;
        const int root = d.Object("MovingObstacle");
        const int path = d.Object("Path", root);
        d.Component(path, "SplinePath");
        for (int i = 0; i < 2; ++i) d.Component(d.Object("Point" + std::to_string(i + 1), path, P({i == 0 ? -4.0f : 4.0f, 0, 0})), "SplineControlPoint");
        MeshBaker crate;
        Box(crate, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}, "HazardYellow");
        for (int i = -1; i <= 1; ++i) Box(crate, {0, 0.6f + 0.36f * i, 0}, {1.22f, 0.14f, 1.22f}, "HazardBlack");
        const int mover = k.Piece("Mover", root, {}, crate, "MovingCrate");
        d.Component(mover, "BoxCollider", {{"center", Vec(0, 0.6f, 0)}, {"size", Vec(1.2f, 1.2f, 1.2f)}});
        d.Component(mover, "SplineFollower",
                    {{"path", Ref(d.ComponentOf(path, "SplinePath"))}, {"speed", 2.0f}, {"endBehaviour", "PingPong"}, {"rotateAlongPath", false}});
        d.Component(mover, "DongtaiBody");
        k.Save("Machines/MovingObstacle");
    }
}

}  // namespace

void WireArmButtons(DataDoc& d, const Copied& buttons, const Copied& arm) {
    const int driver = d.ComponentOf(buttons.front().second, "CollectOrOutRubbish");
    d.Set(driver, "shovels", Ref(d.ComponentOf(Named(arm, "Shovels"), "Shovels")));
    d.Set(driver, "craneJib", Ref(d.ComponentOf(Named(arm, "CraneJib"), "CraneJib")));
}

void WriteMachines(const fs::path& assets) {
    WritePaints(assets);
    WriteDigger(assets);
    WriteDumpTruck(assets);
    WriteStonePile(assets);
    WriteLoader(assets);
    WriteRubbishArm(assets);
    WriteRubbishPieces(assets);
    WriteHazards(assets);
}

}  // namespace levelgen
