// What the OpenGL backend really draws, read back through the offscreen driver. Each test keeps
// its picture under <build>/screenshots.

#include <gtest/gtest.h>

#include "GlFixture.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace platform::testing {
namespace {

// Adds the render types and a helper for coloured shapes to GlFixture. A test places shapes, takes
// a picture with Frame() and compares single pixels through Near, which allows small differences;
// At gives the pixel where a world position appears.
class DrawingTest : public GlFixture {
protected:
    DrawingTest(int width = kWidth, int height = kHeight) : GlFixture(RegisterRenderTypes, width, height) {}
    GameObject* Shape(PrimitiveType type, const Vector3& at, const Color& color, const char* shader = "Unlit/Color") {
        GameObject* go = CreatePrimitive(type);
        go->transform()->position(at);
        // Each shape gets a material of its own, so a test can change its colour, shader or
        // texture without touching the others. The default shader ignores light, so the picture
        // shows the material's colour itself.
        Material* m = Material::Create(Shader::Find(shader));
        m->color = color;
        go->GetComponent<MeshRenderer>()->sharedMaterial(m);
        return go;
    }
};

TEST_F(DrawingTest, RedCubeBeforeTheCameraFillsTheCentre) {
    // The cube stands 3 units along z, in front of the fixture's camera, and is small enough to
    // leave the corners of the picture empty.
    Shape(PrimitiveType::Cube, Vector3(0, 0, 3), Color::red());
    Texture2D* shot = Frame();
    Keep(*shot, "red-cube");
    EXPECT_TRUE(Near(shot->GetPixel(kWidth / 2, kHeight / 2), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(2, 2), Color::black())) << "the background around it";
}

TEST_F(DrawingTest, OrthographicCameraPutsAQuadWhereItsSizeSays) {
    // Size 5 at aspect 2 shows 20 x 10 units: a quad of 10 x 5 covers the middle half each way.
    camera->orthographic = true;
    // The orthographic size is half the visible height, so 5 shows 10 units from bottom to top.
    camera->orthographicSize = 5.0f;
    camera->transform()->position(Vector3(0, 0, -10));
    GameObject* quad = Shape(PrimitiveType::Quad, Vector3::zero(), Color::green());
    quad->transform()->localScale(Vector3(10, 5, 1));
    Texture2D* shot = Frame();
    Keep(*shot, "ortho-quad");
    // 100 pixels for 10 units make 10 pixels a unit, so the quad covers x 50 to 150 and y 25 to
    // 75. The tested pixels lie 2 or 3 inside or outside those edges, clear of rounding at the
    // border.
    EXPECT_TRUE(Near(shot->GetPixel(52, 27), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(147, 72), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(47, 50), Color::black()));
    EXPECT_TRUE(Near(shot->GetPixel(100, 78), Color::black()));
}

TEST_F(DrawingTest, CamerasDrawInDepthOrderEachInItsViewport) {
    // The cube is stretched to 6 units so that it reaches into both halves of the picture. Whether
    // it shows on the right then depends on which camera draws last.
    Shape(PrimitiveType::Cube, Vector3(0, 0, 3), Color::red())->transform()->localScale(Vector3(6, 3, 1));
    auto* right = GameObject::Create("Right")->AddComponent<Camera>();
    right->depth = 1.0f;
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    right->clearFlags = CameraClearFlags::SolidColor;
    right->backgroundColor = Color::blue();
    right->cullingMask = 0;  // sees nothing: only its clear shows
    camera->depth = 0.0f;
    Texture2D* shot = Frame();
    Keep(*shot, "two-cameras");
    EXPECT_TRUE(Near(shot->GetPixel(60, 50), Color::red())) << "left half: the first camera's cube";
    EXPECT_TRUE(Near(shot->GetPixel(150, 50), Color::blue())) << "right half: the later camera over it";
    // At depth -1 this camera draws before the main one at 0. The main camera's viewport is the
    // whole picture, so it draws over the blue half.
    right->depth = -1.0f;
    shot = Frame();
    EXPECT_TRUE(Near(shot->GetPixel(150, 50), Color::red())) << "drawn first, the main camera covers it";
}

TEST_F(DrawingTest, CullingMaskAndLayerDistancesHideWhatTheyShould) {
    GameObject* masked = Shape(PrimitiveType::Cube, Vector3(-1.5f, 0, 4), Color::red());
    masked->layer(5);
    // The green cube stands at z 40 and is scaled by 15 to be clearly visible from there. The
    // first picture proves that both cubes show before anything is hidden.
    GameObject* far = Shape(PrimitiveType::Cube, Vector3(1.5f, 0, 40), Color::green());
    far->transform()->localScale(Vector3(15, 15, 1));
    far->layer(6);
    Texture2D* shot = Frame();
    EXPECT_TRUE(Near(At(*shot, masked->transform()->position()), Color::red()));
    EXPECT_TRUE(Near(At(*shot, far->transform()->position()), Color::green()));

    // The mask has one bit per layer: clearing bit 5 hides the red cube and leaves layer 6
    // visible, so the green one can vanish only through its distance.
    camera->cullingMask = ~(1 << 5);
    std::vector<float> distances(32, 0.0f);
    // Layers index this list, so layer 6 is limited to 30 and its cube at 40 drops out.
    distances[6] = 30.0f;
    camera->layerCullDistances(distances);
    shot = Frame();
    Keep(*shot, "culled");
    EXPECT_TRUE(Near(At(*shot, masked->transform()->position()), Color::black()));
    EXPECT_TRUE(Near(At(*shot, far->transform()->position()), Color::black()));
}

TEST_F(DrawingTest, ScreenPixelsReadBackAndEncodedAsPngKeepTheirColours) {
    // The three channels differ, so swapped or lost channels would show in the comparisons below.
    camera->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1.0f);
    Shape(PrimitiveType::Cube, Vector3(0, 0, 3), Color(1.0f, 0.5f, 0.0f, 1.0f));
    Texture2D* shot = Frame();
    // The texture starts as 1 x 1 and must take the size of the picture it loads.
    Texture2D* back = Texture2D::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(shot->EncodeToPNG()));
    EXPECT_EQ(back->width(), kWidth);
    EXPECT_TRUE(Near(back->GetPixel(100, 50), Color(1.0f, 0.5f, 0.0f)));
    EXPECT_TRUE(Near(back->GetPixel(3, 97), Color(0.2f, 0.4f, 0.6f)));
    // Read at the end of the frame, as a screenshot routine does, the frame is all there.
    Texture2D* atEnd = Texture2D::Create(kWidth, kHeight, TextureFormat::RGB24, false);
    auto hook = t.world().AddHook(FramePhase::EndOfFrame, [&] { atEnd->ReadPixels(Rect(0, 0, kWidth, kHeight), 0, 0); });
    t.Step();
    // The hook captures locals of this test by reference, so it has to be removed before they go
    // out of scope.
    t.world().RemoveHook(hook);
    EXPECT_TRUE(Near(atEnd->GetPixel(100, 50), Color(1.0f, 0.5f, 0.0f)));
    // A part of the screen read into the middle of a texture keeps its place.
    Texture2D* part = Texture2D::Create(40, 40, TextureFormat::RGBA32, false);
    // The Rect is the area on the screen, the last two numbers its place in the texture. Screen
    // pixel (100, 50) therefore lands at 10 + 10 = 20 both ways, and texture pixels below 10 are
    // not written.
    part->ReadPixels(Rect(90, 40, 20, 20), 10, 10);
    EXPECT_TRUE(Near(part->GetPixel(20, 20), Color(1.0f, 0.5f, 0.0f)));
    EXPECT_EQ(Color32(part->GetPixel(5, 5)), Color32(205, 205, 205, 205)) << "outside the copied part the texture is as it was";
    part->ReadPixels(Rect(190, 90, 20, 20), 0, 0);  // reaches past the screen: the part inside is read
    // Texture pixel (5, 5) comes from screen (195, 95), inside the 10 x 10 corner that exists, and
    // shows the background.
    EXPECT_TRUE(Near(part->GetPixel(5, 5), Color(0.2f, 0.4f, 0.6f)));
}

TEST_F(DrawingTest, CamerasRenderIntoTexturesThatMaterialsShowAndPixelsReadFrom) {
    RenderTexture* rt = RenderTexture::Create(64, 64, 24);
    auto* texCam = GameObject::Create("Texture Camera")->AddComponent<Camera>();
    // This camera and its cube stand 100 units to the side, so neither camera sees the shapes
    // meant for the other.
    texCam->transform()->position(Vector3(100, 0, 0));
    texCam->targetTexture = rt;
    texCam->clearFlags = CameraClearFlags::SolidColor;
    texCam->backgroundColor = Color::yellow();
    Shape(PrimitiveType::Cube, Vector3(100, 0, 3), Color::blue());
    GameObject* screen = Shape(PrimitiveType::Quad, Vector3(0, 0, 2), Color::white(), "Unlit/Texture");
    // The material takes the render texture like an ordinary one, so the quad shows whatever was
    // last rendered into it.
    screen->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture = rt;
    Texture2D* shot = Frame();
    Keep(*shot, "render-texture");
    EXPECT_TRUE(Near(shot->GetPixel(100, 50), Color::blue())) << "the quad shows the other camera's cube";
    // The quad reaches 0.5 units each way from its centre, so this point lies close to a corner,
    // where the cube inside the texture does not reach.
    EXPECT_TRUE(Near(At(*shot, Vector3(-0.45f, 0.45f, 2)), Color::yellow())) << "and its background";

    // The capture path: render a camera now, read its target back.
    RenderTexture::active(rt);
    // The background changes from yellow to green so that the read below proves it got this Render
    // call and not the picture left by the earlier frame.
    texCam->backgroundColor = Color::green();
    texCam->Render();
    Texture2D* read = Texture2D::Create(64, 64, TextureFormat::RGB24, false);
    read->ReadPixels(Rect(0, 0, 64, 64), 0, 0);
    // ReadPixels takes its pixels from the active render texture, so it is set back to null for
    // later reads to come from the screen.
    RenderTexture::active(nullptr);
    EXPECT_TRUE(Near(read->GetPixel(32, 32), Color::blue()));
    EXPECT_TRUE(Near(read->GetPixel(1, 1), Color::green()));
}

TEST_F(DrawingTest, TexturesShowWhatTheyHeldAtTheirLastApply) {
    Texture2D* tex = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    tex->SetPixels(std::vector<Color>(16, Color::green()));
    tex->Apply();
    GameObject* quad = Shape(PrimitiveType::Quad, Vector3(0, 0, 1), Color::white(), "Unlit/Texture");
    quad->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture = tex;
    EXPECT_TRUE(Near(Frame()->GetPixel(100, 50), Color::green()));
    // SetPixels changes the texture's own copy of the pixels; the picture keeps the old ones until
    // Apply passes the new ones on. The middle check would fail if drawing uploaded changes by
    // itself.
    tex->SetPixels(std::vector<Color>(16, Color::red()));
    EXPECT_TRUE(Near(Frame()->GetPixel(100, 50), Color::green())) << "not before Apply";
    tex->Apply();
    EXPECT_TRUE(Near(Frame()->GetPixel(100, 50), Color::red()));
}

TEST_F(DrawingTest, BrokenShadersAndPlaceholderMeshesDrawMagentaAndTheDriverLogIsKept) {
    // The vertex source comes from a working shader, so the failure lies in the fragment source
    // alone, where undefined_thing is not declared.
    Shader* bad = Shader::Create("Game/Broken", Shader::Find("Unlit/Color")->vertexSource(),
                                 "#version 330 core\nout vec4 o; void main() { o = undefined_thing; }\n");
    GameObject* cube = Shape(PrimitiveType::Cube, Vector3(-1.5f, 0, 4), Color::green());
    cube->GetComponent<MeshRenderer>()->sharedMaterial()->shader = bad;
    GameObject* broken = Shape(PrimitiveType::Cube, Vector3(1.5f, 0, 4), Color::green());
    Mesh* placeholder = Mesh::Create(*Primitives::Get(PrimitiveType::Cube));
    // The flag goes on a mesh created from the cube and not on the one Primitives::Get returned,
    // which other shapes rely on.
    placeholder->isPlaceholder = true;
    broken->GetComponent<MeshFilter>()->sharedMesh(placeholder);
    Texture2D* shot = Frame();
    Keep(*shot, "error-colour");
    // Both materials ask for green, so magenta can come only from the error drawing.
    EXPECT_TRUE(Near(At(*shot, cube->transform()->position()), Color::magenta()));
    EXPECT_TRUE(Near(At(*shot, broken->transform()->position()), Color::magenta()));
    EXPECT_TRUE(t.log().Contains("Shader \"Game/Broken\" failed to compile or link", LogLevel::Error));
    EXPECT_TRUE(t.log().Contains("undefined_thing", LogLevel::Error)) << "the driver's own words";
}

TEST_F(DrawingTest, SpritesSharingDrawsStillOverlapInTheirOrder) {
    // 20 x 10 units on screen. Overlapping sprites on two textures, sorted by order: the red and
    // blue ones share a texture but not a draw (the green one comes between), the blue, white
    // and yellow ones are neighbours with one state and draw as one call.
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->transform()->position(Vector3(0, 0, -10));
    auto texture = [] {
        Texture2D* tex = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color::white());
        tex->filterMode = FilterMode::Point;
        tex->Apply();
        // Four pixels at one pixel per unit make a sprite 4 units wide, and the pivot in the
        // middle centres it: placed at x -6 it covers -8 to -4.
        return Sprite::Create(tex, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 1.0f);
    };
    // Each call makes a texture of its own. The sprites look alike, but one and two can't share a
    // draw.
    Sprite* one = texture();
    Sprite* two = texture();
    auto sprite = [&](Sprite* s, float x, int order, const Color& c) {
        auto* r = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        r->sprite(s);
        r->transform()->position(Vector3(x, 0, 0));
        r->sortingOrder = order;
        r->color = c;
    };
    // Red covers -8 to -4, green -6 to -2 and blue -4 to 0, so each overlaps the next by 2 units.
    // White covers 1 to 5 and yellow 5.5 to 9.5.
    sprite(one, -6, 0, Color::red());
    sprite(two, -4, 1, Color::green());
    sprite(one, -2, 2, Color::blue());
    // White and yellow have the same order but do not overlap, so which of them is drawn first
    // makes no difference to the picture.
    sprite(one, 3, 3, Color::white());
    sprite(one, 7.5f, 3, Color::yellow());
    Texture2D* shot = Frame();
    Keep(*shot, "sprites-sharing-draws");
    const DrawList& list = RenderSystem::Current().lastList();
    EXPECT_EQ(list.items.size(), 5u);
    // The five items become three calls: red, green, then blue, white and yellow together. Joining
    // red and blue as well would save a call but put green on the wrong side of one of them.
    EXPECT_EQ(DrawCallCount(list), 3);
    struct Spot {
        float x;
        Color color;
    };
    // The spots at -5 and -3 lie where two sprites overlap, so they show that the higher order
    // wins. The spot at 0.5 is in the gap between blue and white and must stay background.
    for (const Spot& s : {Spot{-7.5f, Color::red()}, Spot{-5, Color::green()}, Spot{-3, Color::blue()}, Spot{-0.5f, Color::blue()},
                          Spot{0.5f, Color::black()}, Spot{3, Color::white()}, Spot{7.5f, Color::yellow()}})
        EXPECT_TRUE(Near(At(*shot, Vector3(s.x, 0, 0)), s.color)) << "at x " << s.x;
}

class LitSceneTest : public DrawingTest {
protected:
    // A larger picture than the other tests use, since this scene holds many small shapes.
    LitSceneTest() : DrawingTest(480, 270) {}
};

TEST_F(LitSceneTest, PrimitivesLitBySunAndAmbientWithASpriteAndSmoke) {
    camera->backgroundColor = Color(0.45f, 0.62f, 0.85f, 1.0f);
    camera->transform()->position(Vector3(0, 2.5f, -7));
    camera->transform()->eulerAngles(Vector3(15, 0, 0));
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    // A directional light has no place in the scene; just its rotation counts. The 50 degrees
    // about x tilt it downwards, so upward faces are lit.
    sun->type = LightType::Directional;
    sun->transform()->eulerAngles(Vector3(50, -30, 0));
    RenderSettings::ambientLight(Color(0.3f, 0.3f, 0.35f, 1));

    // These shapes use a shader that reacts to light, so the checks at the end are bounds and
    // comparisons and not exact colours. The heights of 0.5 and 1 are half the height of each
    // shape, which makes them stand on the plane.
    Shape(PrimitiveType::Plane, Vector3::zero(), Color(0.4f, 0.6f, 0.3f), "Diffuse");
    Shape(PrimitiveType::Cube, Vector3(-2, 0.5f, 1), Color(0.9f, 0.2f, 0.1f), "Diffuse");
    Shape(PrimitiveType::Sphere, Vector3(0, 0.5f, 1), Color(0.9f, 0.9f, 0.2f), "Diffuse");
    Shape(PrimitiveType::Capsule, Vector3(2, 1, 1), Color(0.2f, 0.4f, 0.9f), "Diffuse");
    Shape(PrimitiveType::Cylinder, Vector3(3.5f, 1, 3), Color(0.8f, 0.8f, 0.8f), "Diffuse");

    Texture2D* tex = Texture2D::Create(16, 16, TextureFormat::RGBA32, false);
    // x / 4 and y / 4 count squares of 4 pixels, and an odd sum is white: pixel (0, 0) is dark,
    // (4, 0) white and (4, 4) dark again.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, (x / 4 + y / 4) % 2 ? Color::white() : Color(0.1f, 0.1f, 0.1f, 1));
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    auto* sprite = GameObject::Create("Sign")->AddComponent<SpriteRenderer>();
    // 16 pixels at 16 per unit make a sign one unit high. The pivot at the bottom edge lets it
    // stand on the ground at y 0.
    sprite->sprite(Sprite::Create(tex, Rect(0, 0, 16, 16), Vector2(0.5f, 0.0f), 16.0f));
    sprite->transform()->position(Vector3(-3.5f, 0, 3));
    // An alpha below 1 makes the sign translucent, so it takes part in blending with the shapes
    // behind it.
    sprite->color = Color(1, 1, 1, 0.8f);

    auto* smoke = GameObject::Create("Exhaust")->AddComponent<ParticleSystem>();
    smoke->transform()->position(Vector3(0, 1.2f, 1));
    // Turning by -90 degrees about x points the forward axis up, so the smoke rises from just
    // above the sphere.
    smoke->transform()->eulerAngles(Vector3(-90, 0, 0));
    smoke->main.startSpeed = 1.0f;
    smoke->main.startLifetime = 2.0f;
    smoke->main.startSize = 0.5f;
    smoke->main.startColor = Color(0.3f, 0.3f, 0.3f, 0.7f);
    smoke->main.simulationSpace = ParticleSystemSimulationSpace::World;
    smoke->shape.radius = 0.1f;
    smoke->emissionRate(20.0f);
    smoke->sizeOverLifetime.enabled = true;
    smoke->sizeOverLifetime.endSize = 3.0f;
    // Particles need time to come out before the picture is taken. A second at 20 per second gives
    // about 20 of them, and with a lifetime of 2 s none has died yet.
    t.StepFrames(60);
    Texture2D* shot = Frame();
    Keep(*shot, "lit-scene");
    // The sphere's colour has strong red and weak blue, so both should still hold after lighting.
    // The position is the sphere's centre, and the pixel there shows its front.
    const Color sphere = At(*shot, Vector3(0, 0.5f, 1));
    EXPECT_GT(sphere.r, 0.5f) << "the sun lights the yellow sphere";
    EXPECT_LT(sphere.b, 0.3f);
    // This point lies on the plane between the camera and the shapes, where nothing else stands in
    // the way. Green 0.6 against red 0.4 keeps its lead under the nearly white light.
    const Color ground = At(*shot, Vector3(0, 0, -3));
    EXPECT_GT(ground.g, ground.r) << "green ground";
}

}  // namespace
}  // namespace platform::testing
