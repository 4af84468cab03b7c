#include "tools/levelgen/Levels.h"

#include <string>

#include "tools/levelgen/DataDoc.h"
#include "tools/levelgen/MeshBaker.h"
#include "tools/levelgen/Props.h"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

// A yard with one marked space between two parked containers, its back to a wall. The truck
// starts on the lane south of it; the way in is a turn onto the space's row and a reverse
// between the containers. `side` is +1 for a space east of the lane, -1 for one to the west.
struct Layout {
    int level;
    const char* vehicle;  // "Car" or "Car02": the template and the tag
    float side;
    float spaceZ;
};

std::string MeshPath(int level, const char* what) { return "Meshes/Level/Level" + std::to_string(level) + what + ".obj"; }

// The parking space: gates, target marker and painted marking, facing out of the space (its
// +z points the way a parked truck faces). Answers the transform of its target marker.
int Space(const fs::path& assets, Yard& y, int level, float x, float z, float yaw) {
    DataDoc& d = y.d;
    const int space = d.Object("TrueParkingSpace", y.root, At(x, 0, z, yaw));
    // Three sides of the space, open to the row, a hatched end and a stop bar at the mouth.
    MeshBaker paint;
    const Mat34 here;
    Line(paint, here, -1.85f, -0.3f, 0.16f, 8.6f, 0);
    Line(paint, here, 1.85f, -0.3f, 0.16f, 8.6f, 0);
    Line(paint, here, 0, -4.6f, 3.86f, 0.16f, 0);
    for (int i = 0; i < 4; ++i) Line(paint, here, -1.2f + i * 0.8f, -4.1f, 0.12f, 1.1f, 35, "PaintYellow");
    Line(paint, here, 0, 3.9f, 3.86f, 0.3f, 0, "PaintYellow");
    paint.Write(assets / MeshPath(level, "Marking"), "the marking of level " + std::to_string(level) + "'s space");
    const int marking = BakedObject(d, "Marking", space, {}, MeshPath(level, "Marking"), paint.materials());

    int gates[2];
    const float gateZ[2] = {2.5f, -2.5f};
    for (int i = 0; i < 2; ++i) {
        gates[i] = Shape(d, i == 0 ? "StopCube1" : "StopCube2", space, At(0, 1, gateZ[i]), "Cube", "Gate");
        d.Component(gates[i], "BoxCollider", {{"isTrigger", true}});
    }
    const int cube1 = d.Component(gates[0], "StopCube");
    const int cube2 = d.Component(gates[1], "StopCube");
    const int target = d.Object("Target", space);
    d.Component(space, "TrueParkingSpace",
                {{"cube1", Ref(cube1)}, {"cube2", Ref(cube2)}, {"winObj", Asset("Resources/UI_Win")}, {"transferMatrix_2", Ref(marking)},
                 {"localScale01", Vec(1, 1, 1)}, {"cube1_z", gateZ[0]}, {"cube2_z", gateZ[1]}});
    return d.TransformOf(target);
}

// The vehicle from its one template, with its guide arrow pointed at the space's marker.
void Vehicle(const fs::path& assets, Yard& y, const Layout& l, int target) {
    DataDoc& d = y.d;
    const auto copied = d.Copy(assets / "Resources" / "Vehicles" / (std::string(l.vehicle) + ".json"), y.root, At(0, 0.7f, -18.0f, 0),
                               l.vehicle);
    const int arrow = Named(copied, "Arrow");
    const int bed = Named(copied, "CarBox");
    d.Component(arrow, "MeshFilter", {{"sharedMesh", Asset("Meshes/Arrow.obj")}});
    const int renderer = d.Component(arrow, "MeshRenderer", {{"sharedMaterials", json::array({Material("Arrow")})}});
    d.Component(arrow, "Arrow",
                {{"targets", json::array({Ref(target)})},
                 {"initPoses", json::array({Vec(0, 3.6f, 0), Vec(0, 3.0f, 0.8f), Vec(0, 4.6f, 0)})},
                 {"initScales", json::array({Vec(1, 1, 1), Vec(0.8f, 0.8f, 0.8f), Vec(1.5f, 1.5f, 1.5f)})},
                 {"mr", Ref(renderer)}});
    d.Component(bed, "CollectRubbishes");
}

void WriteLevel(const fs::path& assets, const Layout& l) {
    DataDoc d;
    MeshBaker scenery;
    const float s = l.side;
    const int root = d.Object("Level" + std::to_string(l.level));
    Yard y{d, root, scenery};

    // The ground and the yard's asphalt keep their own tiled pictures.
    const int ground = Shape(d, "Ground", root, Place{{0, 0, 0}, {0, 0, 0}, {24, 1, 24}}, "Plane", "Grass");
    d.Tag(ground, "Ground");
    d.Component(ground, "BoxCollider", {{"center", Vec(0, -0.5f, 0)}, {"size", Vec(10, 1, 10)}});
    Shape(d, "Yard", root, Place{{2 * s, 0.01f, 2}, {0, 0, 0}, {4.4f, 1, 4.8f}}, "Plane", "Asphalt");
    scenery.Box(Mat34::Of(Place{{2 * s, 0.08f, 26.2f}, {0, 0, 0}, {44, 0.16f, 0.4f}}), "Concrete");

    // A dashed centre line up the lane.
    for (float z = -22; z <= 2; z += 4) Line(scenery, {}, 0, z, 0.14f, 1.8f, 0);

    const float spaceX = 8 * s;
    const int target = Space(assets, y, l.level, spaceX, l.spaceZ, s > 0 ? 270.0f : 90.0f);
    Vehicle(assets, y, l, target);

    // The space between two containers, its back to a wall.
    Container(y, spaceX, l.spaceZ - 4.8f, 0, "ContainerBlue");
    Container(y, spaceX, l.spaceZ + 4.8f, 0, l.level == 1 ? "ContainerRed" : "ContainerGreen");
    Container(y, spaceX + 0.3f * s, l.spaceZ + 7.4f, 0, "ContainerBlue");
    Block(y, "Wall", 13.6f * s, l.spaceZ, {0.5f, 1.4f, 13}, 0, "Concrete");
    Barrel(y, 12.6f * s, l.spaceZ - 5.6f, "BarrelBlue");
    Barrel(y, 12.4f * s, l.spaceZ - 6.4f, "BarrelYellow");

    // Cones along the lane's outer edge and at the corner of the row.
    for (float z = -16; z <= 0; z += 4) Cone(y, 3.4f * s, z);
    Cone(y, -3.4f * s, -14);
    Cone(y, -3.4f * s, -8);
    Cone(y, 4.2f * s, l.spaceZ - 7.6f);

    // Around the yard.
    Building(y, -25 * s, l.spaceZ, {16, 6, 8}, s > 0 ? 270.0f : 90.0f, l.level == 1 ? "BrickWall" : "WarehouseWall");
    Fence(y, 2 * s, 28, 40, 0);
    Lamp(y, -7.5f * s, 1.5f, s > 0 ? 90.0f : 270.0f, true);
    Lamp(y, 4.6f * s, -12, s > 0 ? 270.0f : 90.0f, false);
    Tree(y, -9 * s, -20, 1.1f);
    Tree(y, -13 * s, -10, 0.9f);
    Tree(y, 16 * s, -14, 1.2f);
    Tree(y, 18 * s, 24, 1.0f);
    Tree(y, -14 * s, 30, 1.3f);

    scenery.Write(assets / MeshPath(l.level, "Scenery"), "the static scenery of level " + std::to_string(l.level));
    BakedObject(d, "Scenery", root, {}, MeshPath(l.level, "Scenery"), scenery.materials());
    d.Save(assets / "Resources" / "Level" / ("Level" + std::to_string(l.level) + ".json"));
}

}  // namespace

void WriteLevels(const fs::path& assets) {
    WriteLevel(assets, Layout{1, "Car", 1.0f, 10.0f});
    WriteLevel(assets, Layout{2, "Car02", -1.0f, 12.0f});
}

}  // namespace levelgen
