/*
 * Generates the built-in shapes as indexed meshes and shares them within a world. Each shape
 * function appends vertices to a Builder, whose Tri settles the winding from the normals, and Into
 * then moves the arrays into a Mesh. Get builds a shape on first request and keeps it in the
 * world's PrimitiveCache, and CreatePrimitive attaches that mesh and a shared material to a new
 * object. Because both are shared, changing either one affects the other objects drawn with it.
 */
#include "platform/render/Primitives.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/base/Mathf.h"
#include "platform/render/AssetStore.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"

namespace platform {

namespace {

constexpr int kSegments = 24;  // around
constexpr int kRings = 16;     // pole to pole

// v, n and uv run in parallel, one entry for each Add, and tri indexes all three.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tri;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<int>(v.size()) - 1;
    }
    // A triangle wound clockwise seen from the side its vertex normals point to.
    void Tri(int a, int b, int c) {
        // If the cross product of the edges points against the summed normals, two corners are
        // swapped, so callers need not care about winding. For (0,0), (0,1), (1,1) with normals
        // along -z the product is (0,0,-1), which agrees, and the order stays.
        const Vector3 face = Vector3::Cross(v[static_cast<std::size_t>(b)] - v[static_cast<std::size_t>(a)],
                                            v[static_cast<std::size_t>(c)] - v[static_cast<std::size_t>(a)]);
        const Vector3 out = n[static_cast<std::size_t>(a)] + n[static_cast<std::size_t>(b)] + n[static_cast<std::size_t>(c)];
        if (Vector3::Dot(face, out) < 0.0f) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    }
    // The corners must go round the outline in order, as the split runs along the diagonal from a
    // to c.
    void Quad(int a, int b, int c, int d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // Moves the arrays out, so a Builder is good for one mesh.
    void Into(Mesh& m) {
        m.Clear();
        m.vertices(std::move(v));
        m.normals(std::move(n));
        m.uv(std::move(uv));
        m.triangles(std::move(tri));
    }
};

// Faces share no vertices, since normals and uvs differ at each corner: 24 vertices and 12
// triangles.
void Cube(Builder& b) {
    struct Face {
        Vector3 normal, up;
    };
    const Face faces[] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},
                          {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}}};
    for (const Face& f : faces) {
        // Seen from outside (looking along -normal), right = up x view direction.
        const Vector3 right = Vector3::Cross(f.up, -f.normal);
        // For the face looking along -z, up (0,1,0) crossed with (0,0,1) gives right (1,0,0), so
        // the texture is not mirrored when seen from outside.
        const Vector3 c = f.normal * 0.5f, r = right * 0.5f, u = f.up * 0.5f;
        const int ll = b.Add(c - r - u, f.normal, {0, 0});
        const int ul = b.Add(c - r + u, f.normal, {0, 1});
        const int ur = b.Add(c + r + u, f.normal, {1, 1});
        const int lr = b.Add(c + r - u, f.normal, {1, 0});
        b.Quad(ll, ul, ur, lr);
    }
}

// Rings of a sphere of radius 0.5 from the south pole up; `stretch` moves the northern half
// up and the southern half down by that much (a capsule), with v spread over the whole height.
void Sphere(Builder& b, float stretch) {
    const float height = 1.0f + 2.0f * stretch;
    // A capsule has 18 rows: rows 8 and 9 both lie on the equator, at y -0.5 and +0.5, and the
    // quads between them form the straight side.
    const int rings = stretch > 0.0f ? kRings + 1 : kRings;  // a capsule repeats the equator
    std::vector<int> index;
    for (int i = 0; i <= rings; ++i) {
        int ring = i;
        float shift = 0.0f;
        if (stretch > 0.0f) {
            if (i <= kRings / 2) shift = -stretch;
            else { ring = i - 1; shift = stretch; }
        }
        const float lat = -Mathf::PI / 2.0f + Mathf::PI * static_cast<float>(ring) / kRings;
        // The last column repeats the first in place but has u = 1 instead of 0. Without it the
        // final segment would run the whole texture backwards.
        for (int j = 0; j <= kSegments; ++j) {
            const float lon = 2.0f * Mathf::PI * static_cast<float>(j) / kSegments;
            const Vector3 dir(-std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            const Vector3 p = dir * 0.5f + Vector3(0.0f, shift, 0.0f);
            index.push_back(b.Add(p, dir, {static_cast<float>(j) / kSegments, (p.y + height * 0.5f) / height}));
        }
    }
    const int row = kSegments + 1;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < kSegments; ++j) {
            // a and d lie on the lower row, bb and c on the upper one. Both diagonal corners are
            // shared by the two triangles.
            const int a = index[static_cast<std::size_t>(i * row + j)], c = index[static_cast<std::size_t>((i + 1) * row + j + 1)];
            const int bb = index[static_cast<std::size_t>((i + 1) * row + j)], d = index[static_cast<std::size_t>(i * row + j + 1)];
            // The rows at the poles collapse to a point: one triangle of each quad is empty there.
            if (i < rings - 1) b.Tri(a, bb, c);
            if (i > 0) b.Tri(a, c, d);
        }
}

void Cylinder(Builder& b) {
    for (int j = 0; j <= kSegments; ++j) {
        const float lon = 2.0f * Mathf::PI * static_cast<float>(j) / kSegments;
        const Vector3 dir(-std::cos(lon), 0.0f, std::sin(lon));
        const float u = static_cast<float>(j) / kSegments;
        b.Add(dir * 0.5f + Vector3(0, -1, 0), dir, {u, 0});
        b.Add(dir * 0.5f + Vector3(0, 1, 0), dir, {u, 1});
    }
    // Side vertices were added in pairs, bottom at even and top at odd indices. This counts from
    // zero, so the sides must be the first thing in the builder.
    for (int j = 0; j < kSegments; ++j) b.Quad(2 * j, 2 * j + 1, 2 * j + 3, 2 * j + 2);
    // The caps get vertices of their own, because the rim needs a flat normal here and an outward
    // one on the side.
    for (float y : {1.0f, -1.0f}) {
        const Vector3 normal(0, y, 0);
        const int centre = b.Add(Vector3(0, y, 0), normal, {0.5f, 0.5f});
        // Taken after the centre is added, so it is the index of the first rim vertex.
        const int first = static_cast<int>(b.v.size());
        for (int j = 0; j <= kSegments; ++j) {
            const float lon = 2.0f * Mathf::PI * static_cast<float>(j) / kSegments;
            const Vector3 p(-std::cos(lon) * 0.5f, y, std::sin(lon) * 0.5f);
            b.Add(p, normal, {p.x + 0.5f, p.z + 0.5f});
        }
        for (int j = 0; j < kSegments; ++j) b.Tri(centre, first + j, first + j + 1);
    }
}

// 11 x 11 vertices make the 10 x 10 cells, 200 triangles in all.
void Plane(Builder& b) {
    constexpr int kCells = 10;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            b.Add(Vector3(static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f), Vector3::up(),
                  {static_cast<float>(x) / kCells, static_cast<float>(z) / kCells});
    const int row = kCells + 1;
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) b.Quad(z * row + x, (z + 1) * row + x, (z + 1) * row + x + 1, z * row + x + 1);
}

void Quad(Builder& b) {
    const Vector3 n = Vector3::back();
    // C++ leaves the order of these Add calls open, so vertex numbers may differ between
    // compilers. Each argument still gets its own corner's index, so the shape is the same.
    b.Quad(b.Add({-0.5f, -0.5f, 0}, n, {0, 0}), b.Add({-0.5f, 0.5f, 0}, n, {0, 1}), b.Add({0.5f, 0.5f, 0}, n, {1, 1}),
           b.Add({0.5f, -0.5f, 0}, n, {1, 0}));
}

const char* NameOf(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    // Reached only by a value outside the enumerators.
    return "Cube";
}

// Held as a world system, so each world has its own set. meshes is indexed by the enum's value, so
// a new shape needs a larger array as well as a case in Build and NameOf.
class PrimitiveCache : public WorldSystem {
public:
    explicit PrimitiveCache(World&) {}
    std::array<Ref<Mesh>, 6> meshes;
    Ref<Material> material;
};

}  // namespace

void Primitives::Build(PrimitiveType type, Mesh& mesh) {
    Builder b;
    switch (type) {
        case PrimitiveType::Sphere: Sphere(b, 0.0f); break;
        case PrimitiveType::Capsule: Sphere(b, 0.5f); break;
        case PrimitiveType::Cylinder: Cylinder(b); break;
        case PrimitiveType::Cube: Cube(b); break;
        case PrimitiveType::Plane: Plane(b); break;
        case PrimitiveType::Quad: Quad(b); break;
    }
    b.Into(mesh);
}

Mesh* Primitives::Get(PrimitiveType type) {
    // A reference into the cache: the assignment below fills the slot, and later calls return the
    // same mesh.
    auto& slot = World::Current().System<PrimitiveCache>().meshes[static_cast<std::size_t>(type)];
    if (!slot) {
        Mesh* m = Mesh::Create();
        m->name(NameOf(type));
        Build(type, *m);
        slot = m;
    }
    return slot.get();
}

GameObject* CreatePrimitive(PrimitiveType type) {
    auto& cache = World::Current().System<PrimitiveCache>();
    // The material is made with the first primitive and reused by later ones.
    if (!cache.material) {
        cache.material = Material::Create(Shader::Find("Diffuse"));
        cache.material->name("Default-Material");
    }
    GameObject* go = GameObject::Create(NameOf(type));
    go->AddComponent<MeshFilter>()->sharedMesh(Primitives::Get(type));
    go->AddComponent<MeshRenderer>()->sharedMaterial(cache.material.get());
    return go;
}

}  // namespace platform
