/*
 * Runs the render system against a null backend and reads back the draw list of the last frame,
 * along with counts of uploads, live GPU objects and draw calls. A shared fixture holds the
 * backend, the world and a main camera; tests create objects, step the world and only then read
 * the list, so a change needs another step before it shows. Passes name ranges of one item array,
 * and items name ranges of shared vertex and index arrays, which is why the checks go through
 * first indices and counts. Derived fixtures add unit sprites and parameterised meshes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/device/InputTesting.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullBackend.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

// A world drawing into a null backend, with a camera at the origin looking along +z.
class RenderFixture : public ::testing::Test {
protected:
    // The screen size is set before the first step, and that step runs before the backend is
    // attached and the camera exists. Viewports in pixels follow from the 200 x 100 chosen here:
    // the right half of the screen starts at x 100.
    RenderFixture() : t(RegisterRenderTypes) {
        testing::SetScreenSize(200, 100);
        t.Step();
        RenderSystem::Current().backend(&backend);
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->tag("MainCamera");
    }
    // This body runs before the members are destroyed, so the render system lets go of the backend
    // while both the backend and the world still exist.
    ~RenderFixture() override { RenderSystem::Current().backend(nullptr); }

    MeshRenderer* Cube(const std::string& name, const Vector3& at, Material* m = nullptr) {
        GameObject* go = CreatePrimitive(PrimitiveType::Cube);
        go->name(name);
        go->transform()->position(at);
        auto* r = go->GetComponent<MeshRenderer>();
        // Without a material the cube keeps whatever the primitive was created with.
        if (m != nullptr) r->sharedMaterial(m);
        return r;
    }
    // Names of what the pass of `cam` drew, in draw order.
    std::vector<std::string> Drawn(const Camera* cam) const {
        std::vector<std::string> out;
        const DrawList& list = backend.lastList();
        // A pass holds no items itself, only a range: firstItem 3 with itemCount 2 means items 3
        // and 4 of the list. Passing null for the camera gathers the passes that belong to none.
        for (const DrawPass& p : list.passes) {
            if (p.camera != cam) continue;
            for (std::uint32_t i = p.firstItem; i < p.firstItem + p.itemCount; ++i)
                out.push_back(NameOf(list.items[i].source));
        }
        return out;
    }
    using Names = std::vector<std::string>;
    // The passes that draw something: those of cameras and the interface overlay, not the
    // screen's own clear.
    std::vector<DrawPass> Passes() const {
        std::vector<DrawPass> out;
        // A camera's pass counts even when it drew nothing, so tests can index passes by camera;
        // one without a camera counts only if it has items.
        for (const DrawPass& p : backend.lastList().passes)
            if (p.camera != nullptr || p.itemCount > 0) out.push_back(p);
        return out;
    }
    static std::string NameOf(const Object* o) {
        // Components are looked for first because the tests name the game object, not the renderer
        // on it. A null source gives "?" so that a failure message can still be printed.
        if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject()->name();
        return o != nullptr ? o->name() : "?";
    }
    long LinesWith(std::string_view text) {
        // Kept in a local so that begin and end belong to the same container.
        auto lines = t.log().Lines();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    // Declared before the world, so it is destroyed after it: members go in reverse order.
    NullBackend backend;
    testing::TestWorld t;
    Camera* camera = nullptr;
};

TEST_F(RenderFixture, CullingMaskLayerDistancesAndTheFrustumHideWhatTheyShould) {
    Cube("near", Vector3(0, 0, 5));
    Cube("behind", Vector3(0, 0, -5));
    // At 5 units ahead, 50 to the side is about 84 degrees off the camera's axis, well outside its
    // view.
    Cube("beside", Vector3(50, 0, 5));
    MeshRenderer* far = Cube("far on layer 8", Vector3(0, 0, 60));
    far->gameObject()->layer(8);
    MeshRenderer* masked = Cube("on layer 9", Vector3(0, 0, 6));
    masked->gameObject()->layer(9);
    // Every layer's bit but the ninth, so only the cube on layer 9 is masked out; it stands inside
    // the view, so nothing else could hide it.
    camera->cullingMask = ~(1 << 9);

    t.Step();
    EXPECT_EQ(Drawn(camera), (Names{"near", "far on layer 8"}));
    EXPECT_TRUE(far->isVisible());
    EXPECT_FALSE(masked->isVisible());

    // One entry per layer. A 0 sets no limit of its own: "near" is on a layer with 0 here and
    // still draws. Layer 8 holds the cube at 60 units, which a distance of 50 hides and 70 shows
    // again.
    std::vector<float> distances(32, 0.0f);
    distances[8] = 50.0f;
    camera->layerCullDistances(distances);
    t.Step();
    EXPECT_EQ(Drawn(camera), (Names{"near"})) << "layer 8 ends at 50 units";
    distances[8] = 70.0f;
    camera->layerCullDistances(distances);
    t.Step();
    EXPECT_EQ(Drawn(camera), (Names{"near", "far on layer 8"}));
    far->enabled(false);
    t.Step();
    EXPECT_EQ(Drawn(camera), (Names{"near"})) << "a disabled renderer draws nothing";
}

TEST_F(RenderFixture, OpaqueDrawsFrontToBackByMaterialThenTransparentBackToFront) {
    Material* red = Material::Create(Shader::Find("Unlit/Color"));
    Material* blue = Material::Create(Shader::Find("Unlit/Color"));
    Material* glass = Material::Create(Shader::Find("Unlit/Transparent"));
    Cube("glass near", Vector3(0, 0, 4), glass);
    Cube("red far", Vector3(0, 0, 20), red);
    Cube("glass far", Vector3(0, 0, 30), glass);
    Cube("red near", Vector3(0, 0, 3), red);
    Cube("blue", Vector3(0, 0, 2), blue);
    t.Step();
    // Whether blue comes before or after the two reds is left open; the checks below ask only that
    // the reds are neighbours and in order.
    Names d = Drawn(camera);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(Names(d.end() - 2, d.end()), (Names{"glass far", "glass near"})) << "transparent last, back to front";
    // Opaque ones of one material stay together, nearer first within it.
    auto at = [&](const char* n) { return std::find(d.begin(), d.end(), n) - d.begin(); };
    EXPECT_EQ(std::abs(at("red near") - at("red far")), 1);
    EXPECT_LT(at("red near"), at("red far"));

    // The queue outranks the kind of shader: one below Geometry moves the glass ahead of the
    // opaque cubes although it is still transparent.
    glass->renderQueue(RenderQueue::Geometry - 1);
    t.Step();
    // rfind with position 0 tests for a prefix, so either of the two glass cubes may come first.
    EXPECT_EQ(Drawn(camera).front().rfind("glass", 0), 0u) << "a lower queue draws first";
}

TEST_F(RenderFixture, CamerasDrawByDepthTargetTexturesFirst) {
    auto* second = GameObject::Create("Overlay Camera")->AddComponent<Camera>();
    second->depth = -5.0f;
    auto* third = GameObject::Create("Texture Camera")->AddComponent<Camera>();
    // The highest depth of the three, which would put it last if its target texture did not put it
    // first.
    third->depth = 10.0f;
    third->targetTexture = RenderTexture::Create(32, 32);
    camera->depth = 1.0f;
    t.Step();
    const std::vector<DrawPass> passes = Passes();
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].camera, third);
    EXPECT_NE(passes[0].target, 0u);
    EXPECT_EQ(passes[1].camera, second);
    EXPECT_EQ(passes[2].camera, camera);
    EXPECT_EQ(backend.lastList().passes.size(), 3u) << "the first screen camera clears the whole screen itself";

    // This camera is the first to draw to the screen, and now it clears depth only and covers just
    // the right half. Nothing would clear the colour of the whole screen, so an extra pass without
    // a camera has to come before it.
    second->clearFlags = CameraClearFlags::Depth;
    second->rect = Rect(0.5f, 0, 0.5f, 1);
    t.Step();
    // Index 0 is still the texture camera's pass; the added clear comes between it and the first
    // screen camera.
    const DrawPass& clear = backend.lastList().passes[1];
    EXPECT_EQ(clear.camera, nullptr) << "what no camera covers is cleared first";
    EXPECT_TRUE(clear.clearColor);
    EXPECT_EQ(clear.clearValue, Color::black());
    // Passes() leaves out the camera-less clear, so the second camera stays at index 1. The pass
    // is copied because the returned vector ends with this statement.
    const DrawPass p = Passes()[1];
    EXPECT_FALSE(p.clearColor);
    EXPECT_TRUE(p.clearDepth);
    // The rectangle is in fractions of the screen: x 0.5 of 200 pixels is 100, the width is also
    // 100, and the full height is 100.
    EXPECT_EQ(p.viewport, (PixelRect{100, 0, 100, 100}));
}

TEST_F(RenderFixture, DegenerateCamerasDrawNothingAndLogOnce) {
    Cube("cube", Vector3(0, 0, 5));
    camera->fieldOfView = 0.0f;
    // Several frames with the same fault, so that a message logged per frame would be counted
    // three times.
    t.StepFrames(3);
    EXPECT_TRUE(Drawn(camera).empty());
    EXPECT_EQ(LinesWith("Camera draws nothing: its field of view is 0"), 1);
    camera->fieldOfView = 60.0f;
    t.Step();
    EXPECT_EQ(Drawn(camera), (Names{"cube"}));
    // A different fault from the first one, after a frame in which the camera was in order.
    camera->nearClipPlane = camera->farClipPlane;
    t.StepFrames(2);
    EXPECT_EQ(LinesWith("its near and far clip planes are equal"), 1) << "a new fault logs again";
}

TEST_F(RenderFixture, GpuCopiesAreMadeOnFirstDrawAndFollowChanges) {
    MeshRenderer* r = Cube("cube", Vector3(0, 0, 5));
    Mesh* mesh = r->GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(backend.uploads(), 0) << "nothing goes to the GPU before it is drawn";
    t.Step();
    // The baseline for the checks below: how many uploads a first draw takes is left open, and
    // only the differences from it are exact.
    const int afterFirst = backend.uploads();
    EXPECT_GT(afterFirst, 0);
    t.StepFrames(3);
    EXPECT_EQ(backend.uploads(), afterFirst) << "unchanged data is not sent again";
    // Changes the mesh's data without changing its shape, which is enough for exactly one more
    // upload at the next draw.
    mesh->RecalculateNormals();
    t.Step();
    EXPECT_EQ(backend.uploads(), afterFirst + 1);

    Texture2D* tex = Texture2D::Create(4, 4);
    r->material()->mainTexture = tex;
    t.Step();
    // Taken after a step with the texture in use, so its first upload is not mistaken for one
    // caused by SetPixel.
    const int withTexture = backend.uploads();
    tex->SetPixel(0, 0, Color::red());
    t.Step();
    EXPECT_EQ(backend.uploads(), withTexture) << "pixels wait for Apply";
    tex->Apply();
    t.Step();
    EXPECT_EQ(backend.uploads(), withTexture + 1);
    const int live = backend.live();
    Object::DestroyImmediate(tex);
    t.Step();
    EXPECT_EQ(backend.live(), live - 1) << "the texture's GPU copy goes with it";
}

TEST_F(RenderFixture, ShadersThatFailDrawInTheErrorShaderAndLogTheDriverOnce) {
    // Matches the text "broken vertex" in the source below; the backend then refuses to compile
    // that shader.
    backend.failShadersContaining = "broken";
    Shader* bad = Shader::Create("Game/Broken", "broken vertex", "void main() {}");
    Material* m = Material::Create(bad);
    Cube("a", Vector3(0, 0, 5), m);
    Cube("b", Vector3(1, 0, 5), m);
    // An empty material list takes the same way out as a failed shader: the cube is still drawn,
    // in the error shader.
    Cube("missing material", Vector3(-1, 0, 5))->sharedMaterials({});
    // Two cubes over two frames use the bad shader, yet its failure may be logged only once.
    t.StepFrames(2);
    EXPECT_EQ(LinesWith("Shader \"Game/Broken\" failed to compile or link"), 1);
    EXPECT_TRUE(t.log().Contains("refused by the null backend", LogLevel::Error)) << "the driver's log is in the line";
    EXPECT_FALSE(bad->isSupported());
    // Read after the steps, because GPU copies are made on first draw and the handle is set only
    // then.
    const GpuHandle error = Shader::Find("Hidden/InternalError")->gpu.handle;
    for (const DrawItem& item : backend.lastList().items) EXPECT_EQ(item.shader, error) << NameOf(item.source);
}

TEST_F(RenderFixture, RendererMaterialIsItsOwnCopyMadeOnFirstUse) {
    Material* shared = Material::Create(Shader::Find("Unlit/Color"));
    shared->color = Color::red();
    MeshRenderer* a = Cube("a", Vector3(0, 0, 5), shared);
    MeshRenderer* b = Cube("b", Vector3(1, 0, 5), shared);
    // The first call copies the shared material and puts the copy in this renderer's slot. From
    // then on sharedMaterial() returns the copy too, while b keeps the original.
    Material* own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "made once";
    EXPECT_EQ(a->sharedMaterial(), own);
    own->color = Color::blue();
    EXPECT_EQ(shared->color, Color::red());
    EXPECT_EQ(b->sharedMaterial(), shared);
    own->mainTextureOffset = Vector2(0.25f, 0.5f);
    t.Step();
    for (const DrawItem& item : backend.lastList().items) {
        if (item.source == a) {
            EXPECT_EQ(item.color, Color::blue());
            // The first two numbers are the texture's scale, the last two its offset.
            EXPECT_EQ(item.mainTexST, Vector4(1, 1, 0.25f, 0.5f));
        }
    }
}

TEST_F(RenderFixture, LightsAndAmbientReachThePass) {
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    // A quarter turn about x takes the forward direction from +z to -y, which is the -1 expected
    // below. It is compared with a tolerance because it comes out of trigonometry.
    sun->transform()->eulerAngles(Vector3(90, 0, 0));
    sun->intensity = 0.5f;
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->transform()->position(Vector3(1, 2, 3));
    RenderSettings::ambientLight(Color(0.1f, 0.2f, 0.3f, 1));
    t.Step();
    const DrawList& list = backend.lastList();
    ASSERT_EQ(Passes()[0].lightCount, 2u);
    EXPECT_NEAR(list.lights[0].position.y, -1.0f, 1e-5f) << "pointing down";
    // The fourth component tells the kinds apart: 0 means the vector is a direction, 1 that it is
    // a point, as for the lamp below.
    EXPECT_EQ(list.lights[0].position.w, 0.0f);
    // Intensity is multiplied into the colour, alpha included, so white at 0.5 arrives as 0.5 in
    // all four channels.
    EXPECT_EQ(list.lights[0].color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(list.lights[1].position, Vector4(1, 2, 3, 1));
    EXPECT_EQ(Passes()[0].ambient, Color(0.1f, 0.2f, 0.3f, 1));
    lamp->enabled(false);
    t.Step();
    EXPECT_EQ(Passes()[0].lightCount, 1u);
}

TEST_F(RenderFixture, CanvasBatchesFollowTheirCameraAndTheOverlayComesLast) {
    Cube("cube", Vector3(0, 0, 5));
    std::vector<DrawVertex> quad = {{{0, 0, 0}, {0, 0}, Color32(255, 255, 255, 255)},
                                    {{0, 10, 0}, {0, 1}, Color32(255, 255, 255, 255)},
                                    {{10, 10, 0}, {1, 1}, Color32(255, 255, 255, 255)}};
    std::vector<std::uint32_t> tri = {0, 1, 2};
    std::vector<Camera*> seen;
    // Called once for each camera and then once with a null camera for the overlay. The same
    // triangle is submitted both times, so only the space differs between the two batches.
    RenderSystem::Current().SetCanvasDrawer([&](CanvasDrawContext& ctx) {
        seen.push_back(ctx.camera());
        CanvasBatch b;
        b.space = ctx.camera() != nullptr ? CanvasSpace::World : CanvasSpace::Screen;
        b.vertices = quad;
        b.indices = tri;
        b.clip = true;
        b.clipRect = PixelRect{1, 2, 3, 4};
        b.stencil.enabled = true;
        b.stencil.compare = CompareFunction::Equal;
        b.stencil.reference = 1;
        b.source = camera;  // any object with a name
        ctx.Submit(b);
    });
    t.Step();
    EXPECT_EQ(seen, (std::vector<Camera*>{camera, nullptr}));
    const DrawList& list = backend.lastList();
    ASSERT_EQ(Passes().size(), 2u);
    // The batch names the camera as its source, so it shows up under the camera's object name.
    EXPECT_EQ(Drawn(camera), (Names{"cube", "Main Camera"})) << "after the scene";
    const DrawPass overlay = Passes()[1];
    EXPECT_EQ(overlay.camera, nullptr);
    EXPECT_FALSE(overlay.clearColor);
    const DrawItem& ui = list.items[overlay.firstItem];
    EXPECT_TRUE(ui.screenSpace);
    EXPECT_EQ(ui.blend, BlendMode::Alpha);
    EXPECT_FALSE(ui.depthWrite);
    EXPECT_TRUE(ui.scissor);
    EXPECT_EQ(ui.scissorRect, (PixelRect{1, 2, 3, 4}));
    EXPECT_EQ(ui.stencil.reference, 1);
    EXPECT_EQ(ui.indexCount, 3u);
    // Indices count from the item's own base vertex, so the third one stays 2 wherever the batch
    // lands in the stream.
    EXPECT_EQ(list.indices[ui.firstIndex + 2] + ui.baseVertex, ui.baseVertex + 2);
    EXPECT_EQ(list.vertices[ui.baseVertex + 2].position, Vector3(10, 10, 0));
}

TEST_F(RenderFixture, SpritesSortByLayerOrderThenDistance) {
    Texture2D* tex = Texture2D::Create(64, 32);
    Sprite* sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), Vector2(0.5f, 0.5f), 32.0f);
    auto make = [&](const char* name, float z, int order) {
        auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        r->sprite(sprite);
        r->transform()->position(Vector3(0, 0, z));
        r->sortingOrder = order;
        return r;
    };
    SpriteRenderer* back = make("back", 10, 0);
    make("front", 5, 0);
    make("on top", 20, 1);
    t.Step();
    // Within order 0 the farther sprite comes first, as transparent things must. "on top" is the
    // farthest of all at 20 units but draws last, because its order of 1 is compared before
    // distance.
    EXPECT_EQ(Drawn(camera), (Names{"back", "front", "on top"}));
    const DrawList& list = backend.lastList();
    const DrawItem& item = list.items[Passes()[0].firstItem];
    ASSERT_EQ(item.indexCount, 6u);
    // 64 x 32 pixels at 32 per unit, pivot in the centre: 2 x 1 units around the object.
    EXPECT_EQ(list.vertices[item.baseVertex].position, Vector3(-1, -0.5f, 10));
    // Corner 2 lies diagonally across from corner 0, so the two together fix the whole quad.
    EXPECT_EQ(list.vertices[item.baseVertex + 2].position, Vector3(1, 0.5f, 10));
    back->flipX = true;
    back->color = Color(1, 1, 1, 0.5f);
    t.Step();
    const DrawList& flipped = backend.lastList();
    const DrawItem& f = flipped.items[Passes()[0].firstItem];
    // Flipping mirrors the quad about its pivot: the first corner moves from x -1 to 1 and keeps
    // its texture coordinate, which turns the picture round.
    EXPECT_EQ(flipped.vertices[f.baseVertex].position, Vector3(1, -0.5f, 10));
    EXPECT_EQ(flipped.vertices[f.baseVertex].uv, Vector2(0, 0)) << "the texture flips with the quad";
    // Half of 255 is 127.5, which is rounded up.
    EXPECT_EQ(flipped.vertices[f.baseVertex].color.a, 128);
}


// What the stream gives an item: the world positions of its triangles' corners, read through
// its base vertex and indices as a backend reads them.
std::vector<Vector3> Corners(const DrawList& list, const DrawItem& item) {
    std::vector<Vector3> out;
    // With a base vertex of 4, an index of 2 reads vertex 6.
    for (std::uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i)
        out.push_back(list.vertices[item.baseVertex + list.indices[i]].position);
    return out;
}

// Two sprites from separate textures, so their draws cannot share one call. Each is 4 x 4 pixels
// at 4 per unit, which makes it 1 x 1 in the world with its pivot in the middle.
class SpriteRows : public RenderFixture {
protected:
    SpriteRows() {
        atlas = Sprite::Create(Texture2D::Create(4, 4), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 4.0f);
        other = Sprite::Create(Texture2D::Create(4, 4), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 4.0f);
    }
    // A 1 x 1 sprite at (x, 0, 10): all of them at one depth.
    SpriteRenderer* Make(const char* name, float x, Sprite* sprite) {
        auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        r->sprite(sprite);
        r->transform()->position(Vector3(x, 0, 10));
        return r;
    }
    // The corners expected from a sprite made at x, as two triangles: lower left, upper left,
    // upper right, then lower left, upper right, lower right. The order matters, since it is
    // compared one to one with what Corners reads.
    static std::vector<Vector3> Quad(float x) {
        const Vector3 a(x - 0.5f, -0.5f, 10), b(x - 0.5f, 0.5f, 10), c(x + 0.5f, 0.5f, 10), d(x + 0.5f, -0.5f, 10);
        return {a, b, c, a, c, d};
    }
    Sprite* atlas = nullptr;
    Sprite* other = nullptr;
};

TEST_F(SpriteRows, NeighboursWithOneStateDrawAsOneCallAndEachKeepsItsQuad) {
    Make("a", -3, atlas);
    Make("b", -1, atlas);
    Make("other", 1, other);
    Make("c", 3, atlas);
    t.Step();
    // Equal depth: created first, drawn first; only the neighbours a and b can join.
    EXPECT_EQ(Drawn(camera), (Names{"a", "b", "other", "c"}));
    // One call for a and b, one for "other" and one for c. Though c has the same sprite as a and
    // b, joining it to them would draw it before "other".
    EXPECT_EQ(backend.lastDrawCalls(), 3);
    const DrawList& list = backend.lastList();
    const DrawPass pass = Passes()[0];
    const float xs[] = {-3, -1, 1, 3};
    // Joined sprites remain separate items in the list, so there are four items for three calls.
    for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(Corners(list, list.items[pass.firstItem + i]), Quad(xs[i])) << "item " << i;
}

TEST_F(SpriteRows, EqualDepthKeepsItsOrderWhenTheRenderersListChanges) {
    SpriteRenderer* first = Make("a", -3, atlas);
    Make("b", -1, other);
    Make("c", 1, atlas);
    Make("d", 3, other);
    t.Step();
    const Names before = Drawn(camera);
    // Off and on again moves renderers about in the render system's own list.
    first->enabled(false);
    t.Step();
    first->enabled(true);
    t.StepFrames(2);
    // Equal depths must therefore be settled by something that outlasts the switch, not by a
    // renderer's place in that list.
    EXPECT_EQ(Drawn(camera), before);
}

// Which meshes go into the frame's stream instead of a buffer of their own.
struct StreamCase {
    const char* name;
    const char* shader;  // null: a game's own shader
    // A quad is 4 vertices and 6 indices: 75 quads make 300 and 450, 76 make 304 and 456.
    int quads;
    bool streamed;
};
// Found by the test framework through the type's namespace, so a failing case is reported by its
// name.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class MeshStreaming : public RenderFixture, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(MeshStreaming, SmallUnlitMeshesComeInWorldSpaceWithoutAnUploadEachChange) {
    const StreamCase& c = GetParam();
    Shader* shader = c.shader != nullptr ? Shader::Find(c.shader) : Shader::Create("Game/Own", "vertex", "fragment");
    // A row of quads, each 0.1 wide.
    auto strip = [&](float height) {
        std::vector<Vector3> v;
        std::vector<int> tri;
        for (int q = 0; q < c.quads; ++q) {
            // Taken before the four corners are added, so quad q refers to vertices 4q to 4q + 3.
            const int base = static_cast<int>(v.size());
            const float x = 0.1f * static_cast<float>(q);
            v.insert(v.end(), {Vector3(x, 0, 0), Vector3(x, height, 0), Vector3(x + 0.1f, height, 0), Vector3(x + 0.1f, 0, 0)});
            tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        return std::make_pair(v, tri);
    };
    Mesh* mesh = Mesh::Create();
    auto [v, tri] = strip(1.0f);
    mesh->vertices(v);
    mesh->triangles(tri);
    mesh->RecalculateBounds();
    GameObject* go = GameObject::Create("strip");
    go->AddComponent<MeshFilter>()->sharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->sharedMaterial(Material::Create(shader));
    go->transform()->position(Vector3(-2, 0, 5));
    go->transform()->localScale(Vector3(2, 1, 1));
    t.Step();
    const int uploads = backend.uploads();
    // The triangles do not depend on the height, so only the vertices are set again.
    auto [taller, same] = strip(2.0f);
    mesh->vertices(taller);
    mesh->RecalculateBounds();
    t.Step();

    const DrawList& list = backend.lastList();
    ASSERT_EQ(Passes()[0].itemCount, 1u);
    const DrawItem& item = list.items[Passes()[0].firstItem];
    // A mesh handle of 0 means that the item has no buffer of its own and reads the frame's
    // stream.
    EXPECT_EQ(item.mesh == 0, c.streamed);
    // Checked both ways: a streamed mesh adds no upload, and any other must add some.
    EXPECT_EQ(backend.uploads() == uploads, c.streamed) << "a changed mesh in the stream needs no upload";
    if (c.streamed) {
        // Streamed vertices are already in world space, so a model matrix other than identity
        // would move them twice.
        EXPECT_EQ(item.model, Matrix4x4::identity());
        // The second corner is (0, 2, 0) in the mesh; scaled by (2, 1, 1) and moved by (-2, 0, 5)
        // it becomes (-2, 2, 5).
        EXPECT_EQ(Corners(list, item)[1], Vector3(-2, 2, 5)) << "the changed vertex, moved and scaled into the world";
        // The last index is the lower right corner of the last quad. Each 0.1 wide quad is 0.2 in
        // the world, so 75 of them end at x 13.
        EXPECT_EQ(Corners(list, item).back(), Vector3(-2 + 0.2f * static_cast<float>(c.quads), 0, 5));
    }
}

// The pair of 75 and 76 quads pins the size limit from both sides, while the lit and the game's
// own shader stay out at 2 quads. The names become part of the test names, so they must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, MeshStreaming,
                         ::testing::Values(StreamCase{"UnlitColour", "Unlit/Color", 2, true},
                                           StreamCase{"UnlitAtTheSizeLimit", "Unlit/Texture", 75, true},
                                           StreamCase{"UnlitPastTheSizeLimit", "Unlit/Texture", 76, false},
                                           StreamCase{"Sprite", "Sprites/Default", 2, true},
                                           StreamCase{"Lit", "Diffuse", 2, false}, StreamCase{"GameShader", nullptr, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
