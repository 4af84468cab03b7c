/*
 * Checks mesh data from its sources to its users: built-in primitives, edits through the Mesh
 * setters, per-object copies, static batching and loading from files. Several tests rest on one
 * winding rule: for corners a, b, c, Cross(b - a, c - a) points to the side the triangle faces,
 * from which the corners run clockwise. Each test has its own TestWorld, whose log is also read
 * where bad input must be reported. The file tests write small sources into a temporary assets
 * folder and then load them by relative path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/base/Application.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/StaticBatchingUtility.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

using testing::TestWorld;
using testsupport::Near;

// Every triangle of a closed convex shape faces away from its centre (clockwise seen from outside).
bool AllFacesPointOut(const Mesh& m, const Vector3& centre) {
    const auto& v = m.vertices();
    const std::vector<int> t = m.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[static_cast<std::size_t>(t[i])], b = v[static_cast<std::size_t>(t[i + 1])], c = v[static_cast<std::size_t>(t[i + 2])];
        // For (0, 0, 0), (0, 1, 0), (1, 0, 0) this gives (0, 0, -1): the triangle faces -z. The
        // length is twice the area.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        // A triangle with coinciding corners has no direction. Its dot product would be zero, and
        // the test below would wrongly report it as facing inwards.
        if (face.sqrMagnitude() < 1e-12f) continue;
        // The line from the shape's centre to the triangle's centroid points outwards on a convex
        // shape, so an outward face has a positive dot product.
        if (Vector3::Dot(face, (a + b + c) / 3.0f - centre) <= 0.0f) return false;
    }
    return true;
}

struct PrimitiveCase {
    const char* name;
    PrimitiveType type;
    // Full extent of the bounds along each axis, with zero on the axis in which a shape is flat.
    Vector3 size;
    // False for Plane and Quad: their centre lies in the surface itself, so the dot product in
    // AllFacesPointOut would be zero and the check would fail.
    bool closed;
};
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasTheSizeAndWindingTheGameExpects) {
    TestWorld t(RegisterRenderTypes);
    const PrimitiveCase& c = GetParam();
    Mesh* m = Primitives::Get(c.type);
    // Asking twice must give the same object, so changing a primitive in place would change it for
    // every user of it.
    EXPECT_EQ(Primitives::Get(c.type), m) << "shared";
    EXPECT_TRUE(Near(m->bounds().size(), c.size, 1e-3f));
    EXPECT_TRUE(Near(m->bounds().center, Vector3::zero(), 1e-4f));
    // Normals and uvs run parallel to the vertices and share their indices, so the counts must
    // match.
    EXPECT_EQ(m->normals().size(), m->vertices().size());
    EXPECT_EQ(m->uv().size(), m->vertices().size());
    for (const Vector2& uv : m->uv()) {
        EXPECT_GE(uv.x, -1e-5f);
        EXPECT_LE(uv.y, 1.0f + 1e-5f);
    }
    if (c.closed) {
        EXPECT_TRUE(AllFacesPointOut(*m, Vector3::zero()));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{"Cube", PrimitiveType::Cube, Vector3(1, 1, 1), true},
                                           PrimitiveCase{"Sphere", PrimitiveType::Sphere, Vector3(1, 1, 1), true},
                                           PrimitiveCase{"Capsule", PrimitiveType::Capsule, Vector3(1, 2, 1), true},
                                           PrimitiveCase{"Cylinder", PrimitiveType::Cylinder, Vector3(1, 2, 1), true},
                                           PrimitiveCase{"Plane", PrimitiveType::Plane, Vector3(10, 0, 10), false},
                                           PrimitiveCase{"Quad", PrimitiveType::Quad, Vector3(1, 1, 0), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveFacingTest, PlaneFacesUpAndQuadFacesTheCameraBehindIt) {
    TestWorld t(RegisterRenderTypes);
    // Takes the direction from the first triangle alone.
    auto facing = [](const Mesh& m) {
        const auto& v = m.vertices();
        const auto tri = m.triangles();
        return Vector3::Cross(v[static_cast<std::size_t>(tri[1])] - v[static_cast<std::size_t>(tri[0])],
                              v[static_cast<std::size_t>(tri[2])] - v[static_cast<std::size_t>(tri[0])]).normalized();
    };
    EXPECT_TRUE(Near(facing(*Primitives::Get(PrimitiveType::Plane)), Vector3::up()));
    EXPECT_TRUE(Near(facing(*Primitives::Get(PrimitiveType::Quad)), Vector3::back()));
    const Mesh* quad = Primitives::Get(PrimitiveType::Quad);
    // The quad spans -0.5..0.5 in x and y, so a uv less 0.5 is the vertex position: uv (1, 0)
    // belongs to (0.5, -0.5, 0).
    for (std::size_t i = 0; i < quad->vertices().size(); ++i)
        EXPECT_TRUE(Near(Vector3(quad->uv()[i].x - 0.5f, quad->uv()[i].y - 0.5f, 0), quad->vertices()[i])) << "uv (0, 0) at the lower left";
}

TEST(MeshTest, TrianglesOutOfRangeAreRefusedAndNormalsBoundsFollowTheData) {
    TestWorld t(RegisterRenderTypes);
    Mesh* m = Mesh::Create();
    // The fourth vertex belongs to no triangle at first, yet it still stretches the bounds.
    m->vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    EXPECT_TRUE(Near(m->bounds().max(), Vector3(5, 5, 5)));
    m->triangles({0, 1, 2});
    // Remembered to show that a refused assignment does not count as a change to the mesh.
    const unsigned v = m->version();
    // Four vertices allow indices 0..3. One bad index refuses the whole list, not just its own
    // triangle.
    m->triangles({0, 1, 7});
    EXPECT_TRUE(t.log().Contains("out of the vertex range", LogLevel::Error));
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2})) << "kept as they were";
    EXPECT_EQ(m->version(), v);
    m->triangles({0, 1});
    EXPECT_EQ(m->triangles().size(), 3u) << "not whole triangles";

    m->RecalculateNormals();
    EXPECT_TRUE(Near(m->normals()[0], Vector3(0, 0, -1))) << "clockwise from -z faces -z";
    EXPECT_EQ(m->normals()[3], Vector3::zero()) << "a vertex in no triangle";

    // Raising the count keeps the existing triangles in submesh 0 and makes room for index 1.
    m->subMeshCount(2);
    m->SetTriangles({2, 1, 3}, 1);
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{2, 1, 3}));
    // Without an index, triangles() joins the submeshes in order, while GetTriangles reads a
    // single one.
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    // A submesh index past the end yields an empty list.
    EXPECT_TRUE(m->GetTriangles(5).empty());
}

TEST(MeshTest, FilterMeshIsItsOwnCopyMadeOnFirstUse) {
    TestWorld t(RegisterRenderTypes);
    GameObject* go = CreatePrimitive(PrimitiveType::Cube);
    auto* f = go->GetComponent<MeshFilter>();
    Mesh* shared = f->sharedMesh();
    // From this call on the filter has a mesh of its own, which later calls return again, so edits
    // through it stay with this object.
    Mesh* own = f->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(f->mesh(), own);
    EXPECT_EQ(own->vertices(), shared->vertices());
    // Keeps the vertex count, so the existing triangle indices stay in range while every vertex
    // moves to (1, 1, 1).
    own->vertices(std::vector<Vector3>(own->vertices().size(), Vector3::one()));
    EXPECT_NE(shared->vertices()[0], Vector3::one()) << "the shared cube is untouched";
    // The renderer's bounds follow the filter's own mesh, not the shared cube.
    EXPECT_TRUE(Near(go->GetComponent<MeshRenderer>()->bounds().center, Vector3::one()));
}

TEST(MeshTest, StaticBatchingMarksTheRenderersAndKeepsTheirMeshes) {
    TestWorld t(RegisterRenderTypes);
    GameObject* root = GameObject::Create("Level");
    GameObject* a = CreatePrimitive(PrimitiveType::Cube);
    a->transform()->SetParent(root->transform());
    GameObject* b = CreatePrimitive(PrimitiveType::Sphere);
    b->transform()->SetParent(a->transform());
    // This sphere is two levels below the root and inactive, so the count of 2 shows that Combine
    // walks the whole hierarchy and includes inactive objects.
    b->SetActive(false);
    Mesh* before = b->GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(StaticBatchingUtility::Combine(root), 2);
    EXPECT_TRUE(b->GetComponent<MeshRenderer>()->isPartOfStaticBatch);
    EXPECT_EQ(b->GetComponent<MeshFilter>()->sharedMesh(), before);
    // A null root is accepted and combines nothing.
    EXPECT_EQ(StaticBatchingUtility::Combine(nullptr), 0);
}

// Files under a fresh assets folder.
class MeshFileTest : public ::testing::Test {
protected:
    MeshFileTest() : t(RegisterRenderTypes) {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("mesh-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Meshes");
        ApplicationSettings s;
        s.dataPath = root.string();
        // Makes the temporary folder the base for asset paths, so "Meshes/Square.obj" is found
        // under root.
        Application::Configure(s);
    }
    ~MeshFileTest() override { std::filesystem::remove_all(root); }
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before a test loads it. The target folder must already exist.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    // Declared before root, so the world is built before the folder and application settings, and
    // outlives the removal in the destructor.
    TestWorld t;
    std::filesystem::path root;
};

TEST_F(MeshFileTest, ObjFilesBecomeLeftHandedMeshesWithASubMeshPerMaterial) {
    // A square in the xy plane facing +z in the file (counter-clockwise), two materials.
    Write("Meshes/Square.mtl", "newmtl Paint\nKd 1 0 0\nnewmtl Glass\nKd 0 0 1\n");
    // Face corners are position/uv/normal indices that count from 1.
    Write("Meshes/Square.obj",
          "mtllib Square.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
          "usemtl Paint\nf 1/1/1 2/2/1 3/3/1\nusemtl Glass\nf 1/1/1 3/3/1 4/4/1\n");
    auto* m = dynamic_cast<Mesh*>(Assets::Load("Meshes/Square.obj"));
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isPlaceholder);
    EXPECT_EQ(m->subMeshCount(), 2);
    // Six face corners use only four different index triples, because 1/1/1 and 3/3/1 occur in
    // both triangles, so they share vertices.
    EXPECT_EQ(m->vertexCount(), 4);
    EXPECT_TRUE(Near(m->bounds().min(), Vector3(-1, 0, 0))) << "x mirrored";
    EXPECT_TRUE(Near(m->normals()[0], Vector3(0, 0, 1)));
    // After the mirror the face still points along its normal, now wound clockwise.
    const auto& v = m->vertices();
    const auto& tri = m->GetTriangles(0);
    // Mirroring x alone would turn the corners into (0, 0), (-1, 0), (-1, 1), whose cross product
    // has z = -1. The positive z expected here needs the corner order reversed as well.
    const Vector3 face = Vector3::Cross(v[static_cast<std::size_t>(tri[1])] - v[static_cast<std::size_t>(tri[0])],
                                        v[static_cast<std::size_t>(tri[2])] - v[static_cast<std::size_t>(tri[0])]);
    EXPECT_GT(face.z, 0.0f);
    // Finds the corner by position, so the check does not depend on vertex order. It is (1, 0, 0)
    // in the file: the mirror flips its x but leaves u at 1.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == Vector3(-1, 0, 0)) {
            EXPECT_EQ(m->uv()[i], Vector2(1, 0)) << "uvs stay with their corner";
        }
}

TEST_F(MeshFileTest, MissingOrBrokenFilesLogOnceAndStandInAsMagenta) {
    Write("Meshes/Broken.obj", "this is not a mesh\n");
    Write("Meshes/Bad.png", "not a picture");
    struct Case {
        const char* path;
        const char* says;
    };
    // Covers both ways to fail, no file and unreadable contents, for a mesh and for a picture.
    for (const Case& c : {Case{"Meshes/Gone.obj", "is missing"}, Case{"Meshes/Broken.obj", "cannot be read"},
                          Case{"Meshes/Gone.png", "is missing"}, Case{"Meshes/Bad.png", "cannot be decoded"}}) {
        Object* o = Assets::Load(c.path);
        ASSERT_NE(o, nullptr) << c.path;
        EXPECT_EQ(Assets::Load(c.path), o) << "the stand-in is kept for the path";
        EXPECT_TRUE(t.log().Contains(std::string("(asset \"") + c.path + "\") " + c.says, LogLevel::Error)) << c.path;
        if (auto* m = dynamic_cast<Mesh*>(o)) {
            EXPECT_TRUE(m->isPlaceholder);
        }
        if (auto* tex = dynamic_cast<Texture2D*>(o)) {
            EXPECT_EQ(tex->GetPixel(0, 0), Color::magenta());
        }
    }
    // Each of the four paths was loaded twice, so the second load must return the kept object
    // without logging again.
    EXPECT_EQ(t.log().Count(LogLevel::Error), 4u) << "one line each";
}

TEST_F(MeshFileTest, MeshesAndMaterialsComeFromDataFiles) {
    // Leaves out normals on purpose, so the loader has to derive them from the winding.
    Write("Meshes/Tri.json",
          R"({"type": "Mesh", "fields": {"vertices": [[0,0,0],[0,1,0],[1,0,0]], "triangles": [0,1,2], "uv": [[0,0],[0,1],[1,0]]}})");
    // Names a built-in shape in place of vertex data.
    Write("Meshes/Cube.json", R"({"type": "Mesh", "fields": {"primitive": "Cube"}})");
    Write("Meshes/Belt.json",
          R"({"type": "Material", "fields": {"shader": "Unlit/Texture", "color": [1, 0.5, 0, 1], "mainTextureOffset": [0.25, 0]}})");
    // Loaded without an extension, and the .json file is found.
    auto* tri = dynamic_cast<Mesh*>(Assets::Load("Meshes/Tri"));
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->triangles().size(), 3u);
    EXPECT_TRUE(Near(tri->normals()[0], Vector3(0, 0, -1))) << "normals worked out when the file has none";
    auto* cube = dynamic_cast<Mesh*>(Assets::Load("Meshes/Cube"));
    ASSERT_NE(cube, nullptr);
    // Six faces with four corners each: corners are not shared between faces, since each face
    // needs its own normal.
    EXPECT_EQ(cube->vertexCount(), 24);
    auto* belt = dynamic_cast<Material*>(Assets::Load("Meshes/Belt"));
    ASSERT_NE(belt, nullptr);
    // Compares pointers: the name in the file must resolve to the same shader object that Find
    // returns.
    EXPECT_EQ(belt->shader.get(), Shader::Find("Unlit/Texture"));
    EXPECT_EQ(belt->mainTextureOffset, Vector2(0.25f, 0));
    EXPECT_EQ(belt->color, Color(1, 0.5f, 0, 1));
}

}  // namespace
}  // namespace platform
