#include "tools/levelgen/Props.h"

#include <cmath>
#include <fstream>
#include <vector>

namespace levelgen {

namespace fs = std::filesystem;

namespace {

struct Mat {
    const char* name;
    const char* shader;
    float r, g, b, a;
    const char* texture = nullptr;
    float tile = 1.0f;
};

const std::vector<Mat> kMaterials = {
    {"Grass", "Diffuse", 1, 1, 1, 1, "Textures/Level/Grass.png", 48},
    {"Asphalt", "Diffuse", 1, 1, 1, 1, "Textures/Level/Asphalt.png", 14},
    {"Concrete", "Diffuse", 1, 1, 1, 1, "Textures/Level/Concrete.png", 2},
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

// An arrow pointing along +z: a shaft and a head, flat with some thickness.
void WriteArrow(const fs::path& file) {
    const float t = 0.12f;  // half thickness
    const std::vector<std::array<float, 2>> outline = {{-0.18f, -0.7f}, {0.18f, -0.7f}, {0.18f, 0.05f}, {0.45f, 0.05f},
                                                       {0.0f, 0.7f},    {-0.45f, 0.05f}, {-0.18f, 0.05f}};
    std::ofstream out(file);
    out << "# the guide arrow, pointing along +z\n";
    for (float y : {t, -t})
        for (const auto& p : outline) out << "v " << p[0] << " " << y << " " << p[1] << "\n";
    const int n = static_cast<int>(outline.size());
    // Top and bottom as fans over the shaft and the head (counter-clockwise seen from outside).
    const std::vector<std::array<int, 3>> top = {{1, 3, 2}, {1, 7, 3}, {7, 6, 4}, {4, 6, 5}, {7, 4, 3}};
    for (const auto& f : top) out << "f " << f[0] << " " << f[1] << " " << f[2] << "\n";
    for (const auto& f : top) out << "f " << f[0] + n << " " << f[2] + n << " " << f[1] + n << "\n";
    for (int i = 0; i < n; ++i) {
        const int a = i + 1, b = (i + 1) % n + 1;
        out << "f " << a << " " << b << " " << b + n << " " << a + n << "\n";
    }
}

// A traffic cone: a tapered body on a square foot.
void WriteCone(const fs::path& file) {
    constexpr int kSides = 16;
    constexpr float kPi = 3.14159265f;
    std::ofstream out(file);
    out << "# a traffic cone, 0.7 high, on its foot\n";
    // Foot: a flat square plate.
    const float f = 0.22f, h = 0.04f;
    for (float y : {0.0f, h})
        for (auto [x, z] : std::vector<std::array<float, 2>>{{-f, -f}, {f, -f}, {f, f}, {-f, f}}) out << "v " << x << " " << y << " " << z << "\n";
    out << "f 5 6 7 8\nf 1 4 3 2\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";
    // Body: a ring at the foot and a small ring at the top.
    const int base = 9;
    for (int ring = 0; ring < 2; ++ring) {
        const float r = ring == 0 ? 0.16f : 0.035f, y = ring == 0 ? h : 0.7f;
        for (int i = 0; i < kSides; ++i) {
            const float a = 2 * kPi * i / kSides;
            out << "v " << r * std::cos(a) << " " << y << " " << r * std::sin(a) << "\n";
        }
    }
    out << "v 0 0.7 0\n";
    for (int i = 0; i < kSides; ++i) {
        const int a = base + i, b = base + (i + 1) % kSides;
        out << "f " << a << " " << a + kSides << " " << b + kSides << " " << b << "\n";
        out << "f " << a + kSides << " " << base + 2 * kSides << " " << b + kSides << "\n";
    }
}

}  // namespace

json Material(const std::string& name) { return Asset("Materials/Level/" + name); }

void WriteMaterialsAndMeshes(const fs::path& assets) {
    fs::create_directories(assets / "Materials" / "Level");
    for (const Mat& m : kMaterials) {
        json fields = {{"shader", m.shader}, {"color", Rgba(m.r, m.g, m.b, m.a)}};
        if (m.texture != nullptr) {
            fields["mainTexture"] = Asset(m.texture);
            fields["mainTextureScale"] = Vec(m.tile, m.tile);
        }
        std::ofstream(assets / "Materials" / "Level" / (std::string(m.name) + ".json")) << json{{"type", "Material"}, {"fields", fields}}.dump() << "\n";
    }
    WriteArrow(assets / "Meshes" / "Arrow.obj");
    WriteCone(assets / "Meshes" / "Cone.obj");
}

int Shape(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& mesh, const std::string& material) {
    const int o = d.Object(name, parent, place);
    const std::string path = mesh.find('/') == std::string::npos ? "Meshes/" + mesh : mesh;
    d.Component(o, "MeshFilter", {{"sharedMesh", Asset(path)}});
    d.Component(o, "MeshRenderer", {{"sharedMaterials", json::array({Material(material)})}});
    return o;
}

int Block(DataDoc& d, const std::string& name, int parent, float x, float z, V3 size, float yaw, const std::string& material) {
    Place p{{x, size[1] * 0.5f, z}, {0, yaw, 0}, size};
    const int o = Shape(d, name, parent, p, "Cube", material);
    d.Component(o, "BoxCollider");
    return o;
}

int Line(DataDoc& d, const std::string& name, int parent, float x, float z, float width, float length, float yaw,
         const std::string& material) {
    return Shape(d, name, parent, Place{{x, 0.03f, z}, {0, yaw, 0}, {width, 0.02f, length}}, "Cube", material);
}

int Cone(DataDoc& d, int parent, float x, float z) {
    const int o = d.Object("Cone", parent, At(x, 0.0f, z));
    d.Component(o, "Rigidbody", {{"mass", 3.0f}});
    d.Component(o, "BoxCollider", {{"center", Vec(0, 0.3f, 0)}, {"size", Vec(0.4f, 0.6f, 0.4f)}});
    Shape(d, "ConeBody", o, {}, "Meshes/Cone.obj", "ConeOrange");
    Shape(d, "ConeBand", o, Place{{0, 0.42f, 0}, {0, 0, 0}, {0.17f, 0.06f, 0.17f}}, "Cylinder", "ConeBand");
    return o;
}

int Barrel(DataDoc& d, int parent, float x, float z, const std::string& material) {
    const int o = Shape(d, "Barrel", parent, Place{{x, 0.45f, z}, {0, 0, 0}, {0.6f, 0.45f, 0.6f}}, "Cylinder", material);
    d.Component(o, "CapsuleCollider", {{"radius", 0.5f}, {"height", 2.0f}});
    return o;
}

int Lamp(DataDoc& d, int parent, float x, float z, float yaw, bool lit) {
    const int o = d.Object("Lamp", parent, At(x, 0, z, yaw));
    const int post = Shape(d, "Post", o, Place{{0, 2.5f, 0}, {0, 0, 0}, {0.16f, 2.5f, 0.16f}}, "Cylinder", "Metal");
    d.Component(post, "CapsuleCollider", {{"radius", 0.5f}, {"height", 2.0f}});
    Shape(d, "Arm", o, Place{{0, 4.95f, 0.6f}, {0, 0, 0}, {0.1f, 0.1f, 1.3f}}, "Cube", "Metal");
    Shape(d, "Head", o, Place{{0, 4.85f, 1.2f}, {0, 0, 0}, {0.5f, 0.14f, 0.7f}}, "Cube", "LampGlow");
    if (lit) {
        const int light = d.Object("LampLight", o, At(0, 4.4f, 1.2f));
        d.Component(light, "Light", {{"type", "Point"}, {"color", Rgba(1.0f, 0.9f, 0.7f)}, {"intensity", 0.8f}, {"range", 14.0f}});
    }
    return o;
}

int Tree(DataDoc& d, int parent, float x, float z, float size) {
    const int o = d.Object("Tree", parent, At(x, 0, z));
    const int trunk = Shape(d, "Trunk", o, Place{{0, 1.2f * size, 0}, {0, 0, 0}, {0.35f * size, 1.2f * size, 0.35f * size}}, "Cylinder", "Trunk");
    d.Component(trunk, "CapsuleCollider", {{"radius", 0.5f}, {"height", 2.0f}});
    Shape(d, "Crown", o, Place{{0, 3.3f * size, 0}, {0, 0, 0}, {2.6f * size, 2.4f * size, 2.6f * size}}, "Sphere", "Leaves");
    Shape(d, "Crown2", o, Place{{0.5f * size, 4.2f * size, 0.3f * size}, {0, 0, 0}, {1.7f * size, 1.6f * size, 1.7f * size}}, "Sphere", "Leaves");
    return o;
}

int Container(DataDoc& d, int parent, float x, float z, float yaw, const std::string& material) {
    const int o = Block(d, "Container", parent, x, z, {6.0f, 2.6f, 2.4f}, yaw, material);
    // Ribs along the sides, drawn only.
    for (int i = -2; i <= 2; ++i)
        Shape(d, "Rib", o, Place{{i * 0.18f, 0.0f, 0.0f}, {0, 0, 0}, {0.012f, 1.02f, 1.02f}}, "Cube", material);
    return o;
}

int Building(DataDoc& d, int parent, float x, float z, V3 size, float yaw, const std::string& wall) {
    const int o = d.Object("Building", parent, At(x, 0, z, yaw));
    const int body = Block(d, "Walls", o, 0, 0, size, 0, wall);
    (void)body;
    Shape(d, "Roof", o, Place{{0, size[1] + 0.15f, 0}, {0, 0, 0}, {size[0] + 0.4f, 0.3f, size[2] + 0.4f}}, "Cube", "Roof");
    // A row of windows on the side that faces the yard (local -z), and a door.
    const int count = static_cast<int>(size[0] / 3.0f);
    for (int i = 0; i < count; ++i) {
        const float wx = -size[0] * 0.5f + 1.5f + i * 3.0f;
        Shape(d, "Window", o, Place{{wx, size[1] * 0.62f, -size[2] * 0.5f - 0.03f}, {0, 0, 0}, {1.6f, 1.2f, 0.06f}}, "Cube", "Window");
    }
    Shape(d, "Door", o, Place{{0, 1.4f, -size[2] * 0.5f - 0.03f}, {0, 0, 0}, {2.6f, 2.8f, 0.06f}}, "Cube", "Metal");
    return o;
}

int Fence(DataDoc& d, int parent, float x, float z, float length, float yaw) {
    const int o = d.Object("Fence", parent, At(x, 0, z, yaw));
    const int rail = Shape(d, "Rail", o, Place{{0, 0.9f, 0}, {0, 0, 0}, {length, 0.1f, 0.08f}}, "Cube", "Metal");
    d.Component(rail, "BoxCollider", {{"size", Vec(1, 18, 1)}, {"center", Vec(0, -4, 0)}});
    Shape(d, "Rail2", o, Place{{0, 0.45f, 0}, {0, 0, 0}, {length, 0.08f, 0.06f}}, "Cube", "Metal");
    for (float px = -length * 0.5f; px <= length * 0.5f + 0.01f; px += 2.5f)
        Shape(d, "Post", o, Place{{px, 0.55f, 0}, {0, 0, 0}, {0.1f, 1.1f, 0.1f}}, "Cube", "Metal");
    return o;
}

}  // namespace levelgen
