/*
 * Builds the props of a yard and the material and mesh files they refer to. Most props bake their
 * visible pieces into the yard's shared scenery mesh and add a separate object that only collides;
 * the two are linked by nothing but matching numbers, so a change to one usually needs the same
 * change to the other. The traffic cone is an object with its own mesh, because a rigid body has
 * to move it. Props stand on the ground at y = 0 and are placed by x and z.
 */
#include "tools/levelgen/Props.h"

#include <cmath>
#include <fstream>

namespace levelgen {

namespace fs = std::filesystem;

namespace {

// One row of the material table. A row without a texture is a plain colour, and its tile value is
// not used.
struct Mat {
    const char* name;
    const char* shader;
    float r, g, b, a;
    const char* texture = nullptr;
    float tile = 1.0f;
};

// The names double as file names and as the names the props pass when baking, so renaming a row
// means changing its uses as well.
const std::vector<Mat> kMaterials = {
    {"Grass", "Diffuse", 1, 1, 1, 1, "Textures/Level/Grass.png", 48},
    {"Asphalt", "Diffuse", 1, 1, 1, 1, "Textures/Level/Asphalt.png", 14},
    {"Concrete", "Diffuse", 1, 1, 1, 1, "Textures/Level/Concrete.png", 1},
    {"PaintWhite", "Diffuse", 0.95f, 0.95f, 0.92f, 1},
    {"PaintYellow", "Diffuse", 0.98f, 0.8f, 0.15f, 1},
    {"ConeOrange", "Diffuse", 1.0f, 0.42f, 0.08f, 1},
    {"ConeBand", "Diffuse", 0.96f, 0.96f, 0.96f, 1},
    {"ContainerBlue", "Diffuse", 0.16f, 0.36f, 0.62f, 1},
    {"ContainerRed", "Diffuse", 0.66f, 0.18f, 0.14f, 1},
    {"ContainerGreen", "Diffuse", 0.2f, 0.48f, 0.3f, 1},
    {"BrickWall", "Diffuse", 0.78f, 0.46f, 0.34f, 1},
    {"WarehouseWall", "Diffuse", 0.78f, 0.76f, 0.7f, 1},
    {"Roof", "Diffuse", 0.32f, 0.34f, 0.38f, 1},
    {"Window", "Diffuse", 0.35f, 0.5f, 0.62f, 1},
    {"Metal", "Diffuse", 0.55f, 0.57f, 0.6f, 1},
    {"LampGlow", "Unlit/Color", 1.0f, 0.92f, 0.6f, 1},
    {"Trunk", "Diffuse", 0.4f, 0.28f, 0.18f, 1},
    {"Leaves", "Diffuse", 0.22f, 0.46f, 0.2f, 1},
    {"BarrelBlue", "Diffuse", 0.15f, 0.3f, 0.7f, 1},
    {"BarrelYellow", "Diffuse", 0.85f, 0.7f, 0.1f, 1},
    {"Gate", "Diffuse", 0.9f, 0.2f, 0.2f, 1},
    {"Arrow", "Unlit/Color", 0.35f, 0.95f, 0.3f, 1},
};

// Puts a piece given in the prop's own frame into the yard, so one yaw turns all the pieces
// together.
Mat34 Local(const Mat34& at, const Place& p) { return at * Mat34::Of(p); }

// An object at the prop's place that only collides.
int ColliderObject(Yard& y, const std::string& name, const Place& place, const std::string& type, json fields = json::object()) {
    // The scale in the place also applies to the object, so collider fields are in local units
    // before scaling.
    const int o = y.d.Object(name, y.root, place);
    y.d.Component(o, type, std::move(fields));
    return o;
}

}  // namespace

json Material(const std::string& name) { return Asset("Materials/Level/" + name); }

void WriteMaterialsAndMeshes(const fs::path& assets) {
    // An output stream does not create folders, so this one is made first. The mesh folder is left
    // to MeshBaker::Write.
    fs::create_directories(assets / "Materials" / "Level");
    for (const Mat& m : kMaterials) {
        json fields = {{"shader", m.shader}, {"color", Rgba(m.r, m.g, m.b, m.a)}};
        if (m.texture != nullptr) {
            fields["mainTexture"] = Asset(m.texture);
            fields["mainTextureScale"] = Vec(m.tile, m.tile);
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the next material.
        std::ofstream(assets / "Materials" / "Level" / (std::string(m.name) + ".json")) << json{{"type", "Material"}, {"fields", fields}}.dump() << "\n";
    }
    // The guide arrow, pointing along +z: a shaft and a head, flat with some thickness.
    MeshBaker arrow;
    // The outline starts at the tip and goes round by the -x side, counter-clockwise from above as
    // Prism requires. Each corner must also be visible from the tip, where the cap fans start.
    arrow.Prism({}, "Arrow", {{0.0f, 0.7f}, {-0.45f, 0.05f}, {-0.18f, 0.05f}, {-0.18f, -0.7f}, {0.18f, -0.7f}, {0.18f, 0.05f}, {0.45f, 0.05f}},
                -0.12f, 0.12f);
    arrow.Write(assets / "Meshes" / "Arrow.obj", "the guide arrow, pointing along +z");
    // A traffic cone: a square foot, the body and a white band.
    MeshBaker cone;
    // 0.04 thick and centred at 0.02, so its underside rests on y = 0.
    cone.Box(Mat34::Of(Place{{0, 0.02f, 0}, {0, 0, 0}, {0.44f, 0.04f, 0.44f}}), "ConeOrange");
    cone.Lathe({}, "ConeOrange", {{0.16f, 0.04f}, {0.11f, 0.36f}}, 16);
    cone.Lathe({}, "ConeBand", {{0.11f, 0.36f}, {0.085f, 0.48f}}, 16);
    // Each section starts at the ring where the one below ended, so the outline has no step. The
    // last two rings share the height 0.7, which makes a flat top, and the zero radius then needs
    // no cap. Orange is used before the band, and Cone lists its materials in that order.
    cone.Lathe({}, "ConeOrange", {{0.085f, 0.48f}, {0.03f, 0.7f}, {0.0f, 0.7f}}, 16);
    cone.Write(assets / "Meshes" / "Cone.obj", "a traffic cone, 0.7 high, on its foot");
}

// A bare file name is looked for under Meshes, while a name with a slash is taken as a full asset
// path: "Arrow.obj" becomes "Meshes/Arrow.obj". It suits meshes with a single part.
int Shape(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& mesh, const std::string& material) {
    return BakedObject(d, name, parent, place, mesh.find('/') == std::string::npos ? "Meshes/" + mesh : mesh, {material});
}

// The materials must be given one per mesh part, in the order the baker first met them. The
// returned object can take further components, as Cone does.
int BakedObject(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& mesh,
                const std::vector<std::string>& materials) {
    const int o = d.Object(name, parent, place);
    d.Component(o, "MeshFilter", {{"sharedMesh", Asset(mesh)}});
    json list = json::array();
    for (const std::string& m : materials) list.push_back(Material(m));
    d.Component(o, "MeshRenderer", {{"sharedMaterials", list}});
    return o;
}

// Raised by half its height so that it stands on the ground: a block 2.6 high is centred at 1.3.
// The mesh and the collider object share one place, whose scale carries the size, so the collider
// gets no size of its own.
int Block(Yard& y, const std::string& name, float x, float z, V3 size, float yaw, const std::string& material) {
    const Place p{{x, size[1] * 0.5f, z}, {0, yaw, 0}, size};
    y.scenery.Box(Mat34::Of(p), material);
    return ColliderObject(y, name, p, "BoxCollider");
}

// A slab from y 0.02 to 0.04, held clear of the ground so the two surfaces do not coincide. It
// gets no collider. Taking a baker and a frame lets it mark any mesh, not just a yard's.
void Line(MeshBaker& b, const Mat34& at, float x, float z, float width, float length, float yaw, const std::string& material) {
    b.Box(Local(at, Place{{x, 0.03f, z}, {0, yaw, 0}, {width, 0.02f, length}}), material);
}

int Cone(Yard& y, float x, float z) {
    const int o = BakedObject(y.d, "Cone", y.root, At(x, 0.0f, z), "Meshes/Cone.obj", {"ConeOrange", "ConeBand"});
    y.d.Component(o, "Rigidbody", {{"mass", 3.0f}});
    // Covers y 0 to 0.6, a little short of the 0.7 tip and a little narrower than the 0.44 foot.
    y.d.Component(o, "BoxCollider", {{"center", Vec(0, 0.3f, 0)}, {"size", Vec(0.4f, 0.6f, 0.4f)}});
    return o;
}

void Barrel(Yard& y, float x, float z, const std::string& material) {
    // The cylinder primitive is 2 high with radius 0.5, so this scale gives 0.9 high and radius
    // 0.3, standing on the ground. The collider repeats the primitive's numbers because the same
    // scale applies to it.
    const Place p{{x, 0.45f, z}, {0, 0, 0}, {0.6f, 0.45f, 0.6f}};
    y.scenery.Cylinder(Mat34::Of(p), material);
    ColliderObject(y, "Barrel", p, "CapsuleCollider", {{"radius", 0.5f}, {"height", 2.0f}});
}

// The glowing head is baked whether or not the lamp is lit; the flag only adds the light object.
void Lamp(Yard& y, float x, float z, float yaw, bool lit) {
    const Mat34 at = Mat34::Of(At(x, 0, z, yaw));
    const Place post{{0, 2.5f, 0}, {0, 0, 0}, {0.16f, 2.5f, 0.16f}};
    y.scenery.Cylinder(Local(at, post), "Metal");
    y.scenery.Box(Local(at, Place{{0, 4.95f, 0.6f}, {0, 0, 0}, {0.1f, 0.1f, 1.3f}}), "Metal");
    y.scenery.Box(Local(at, Place{{0, 4.85f, 1.2f}, {0, 0, 0}, {0.5f, 0.14f, 0.7f}}), "LampGlow");
    // This object is not scaled, so the numbers are true sizes and match the post: radius 0.08,
    // height 5. A round post needs no yaw.
    ColliderObject(y, "LampPost", At(x, 2.5f, z), "CapsuleCollider", {{"radius", 0.08f}, {"height", 5.0f}});
    if (lit) {
        // Below the head, whose underside is at 4.78. Going through the matrix makes the light
        // follow the arm: a lamp at x 10, z 0 with yaw 90 has its light at x 11.2, z 0.
        const V3 head = at.Point({0, 4.4f, 1.2f});
        const int light = y.d.Object("LampLight", y.root, At(head[0], head[1], head[2]));
        y.d.Component(light, "Light", {{"type", "Point"}, {"color", Rgba(1.0f, 0.9f, 0.7f)}, {"intensity", 0.8f}, {"range", 14.0f}});
    }
}

// Every dimension grows with size. The lower crown spans 2.1 to 4.5 times size and so hides the
// trunk's top at 2.4. Only the trunk collides.
void Tree(Yard& y, float x, float z, float size) {
    const Mat34 at = Mat34::Of(At(x, 0, z));
    y.scenery.Cylinder(Local(at, Place{{0, 1.2f * size, 0}, {0, 0, 0}, {0.35f * size, 1.2f * size, 0.35f * size}}), "Trunk", 10);
    y.scenery.Sphere(Local(at, Place{{0, 3.3f * size, 0}, {0, 0, 0}, {2.6f * size, 2.4f * size, 2.6f * size}}), "Leaves");
    y.scenery.Sphere(Local(at, Place{{0.5f * size, 4.2f * size, 0.3f * size}, {0, 0, 0}, {1.7f * size, 1.6f * size, 1.7f * size}}), "Leaves");
    ColliderObject(y, "TreeTrunk", At(x, 1.2f * size, z), "CapsuleCollider", {{"radius", 0.18f * size}, {"height", 2.4f * size}});
}

void Container(Yard& y, float x, float z, float yaw, const std::string& material) {
    const V3 size{6.0f, 2.6f, 2.4f};
    Block(y, "Container", x, z, size, yaw, material);
    // Ribs along its sides and a darker band at the top.
    const Mat34 at = Mat34::Of(At(x, 0, z, yaw));
    // Thirteen ribs, from -2.7 to 2.7 in steps of 0.45. Each is one slab right through the body,
    // standing out 0.025 on both long sides, so a single box makes a pair.
    for (int i = -6; i <= 6; ++i)
        y.scenery.Box(Local(at, Place{{i * 0.45f, 1.3f, 0}, {0, 0, 0}, {0.07f, 2.55f, size[2] + 0.05f}}), material);
    // Slightly larger than the body and reaching 2.62, just above its top at 2.6, so the faces do
    // not coincide.
    y.scenery.Box(Local(at, Place{{0, 2.57f, 0}, {0, 0, 0}, {size[0] + 0.06f, 0.1f, size[2] + 0.06f}}), "Metal");
}

void Building(Yard& y, float x, float z, V3 size, float yaw, const std::string& wall) {
    const Mat34 at = Mat34::Of(At(x, 0, z, yaw));
    const Place walls{{0, size[1] * 0.5f, 0}, {0, 0, 0}, size};
    y.scenery.Box(Local(at, walls), wall);
    const V3 centre = at.Point(walls.position);
    // The collider covers the walls alone; the roof's overhang, the windows and the door have
    // none.
    ColliderObject(y, "Building", Place{centre, {0, yaw, 0}, size}, "BoxCollider");
    y.scenery.Box(Local(at, Place{{0, size[1] + 0.15f, 0}, {0, 0, 0}, {size[0] + 0.4f, 0.3f, size[2] + 0.4f}}), "Roof");
    // Two rows of windows and a door on the side that faces the yard (local -z).
    const int count = static_cast<int>(size[0] / 3.0f);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < count; ++i) {
            // One window per full 3 units, starting 1.5 from the -x end. A width of 12 gives
            // centres at -4.5, -1.5, 1.5 and 4.5, and the lower row drops the middle two for the
            // door. Width left over stays at the +x end.
            const float wx = -size[0] * 0.5f + 1.5f + i * 3.0f;
            if (row == 0 && std::fabs(wx) < 2.0f) continue;  // the door
            // The pane's back touches the wall and its front stands out 0.06, which keeps it from
            // lying in the wall's own surface.
            y.scenery.Box(Local(at, Place{{wx, size[1] * (row == 0 ? 0.3f : 0.7f), -size[2] * 0.5f - 0.03f}, {0, 0, 0}, {1.6f, 1.2f, 0.06f}}),
                          "Window");
        }
    y.scenery.Box(Local(at, Place{{0, 1.4f, -size[2] * 0.5f - 0.03f}, {0, 0, 0}, {2.6f, 2.8f, 0.06f}}), "Metal");
}

void Fence(Yard& y, float x, float z, float length, float yaw) {
    const Mat34 at = Mat34::Of(At(x, 0, z, yaw));
    y.scenery.Box(Local(at, Place{{0, 0.9f, 0}, {0, 0, 0}, {length, 0.1f, 0.08f}}), "Metal");
    y.scenery.Box(Local(at, Place{{0, 0.45f, 0}, {0, 0, 0}, {length, 0.08f, 0.06f}}), "Metal");
    // Posts start at the -x end. The extra 0.01 keeps the last one when adding up steps drifts
    // slightly: a length of 10 gives five posts, from -5 to 5. A length that is no multiple of 2.5
    // has no post at its far end.
    for (float px = -length * 0.5f; px <= length * 0.5f + 0.01f; px += 2.5f)
        y.scenery.Box(Local(at, Place{{px, 0.55f, 0}, {0, 0, 0}, {0.1f, 1.1f, 0.1f}}), "Metal");
    // One box for the whole run, thicker than the rails, so the gaps between them are closed to
    // anything that collides.
    ColliderObject(y, "Fence", Place{{x, 0.5f, z}, {0, yaw, 0}, {length, 1.0f, 0.2f}}, "BoxCollider");
}

}  // namespace levelgen
