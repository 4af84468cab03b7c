/*
 * Tests two components that work on world objects: the loading bar, which moves a car and
 * stretches a stripe behind it, and the beacon, which switches its renderer on and off. The
 * loading bar is measured against elapsed time, the beacon against the number of frames stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/SpriteAnimation.h"
#include "platform/sprite2d/SpriteAnimator.h"
#include "platform/sprite2d/SpriteCollection.h"
#include "support/MathAssertions.h"
#include "ui/PiecesFixture.h"
#include "ui/animation/FlashControl.h"
#include "ui/animation/LoadingWidgetControl.h"

using namespace platform;
using testsupport::Near;

namespace pieces_test {
namespace {

class SpritePiecesTest : public PiecesFixture {
protected:
    SpriteCollection* collection = nullptr;
    void SetUp() override {
        PiecesFixture::SetUp();
        // Has to exist before Sprite is called. It cuts one 64 x 32 texture into a 32 x 32 car and
        // two 16 x 16 dots.
        collection = SpriteCollection::Create(Texture2D::Create(64, 32),
                                              {{"Car", Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f), Vector4()},
                                               {"DotDark", Rect(32, 0, 16, 16), Vector2(0.5f, 0.5f), Vector4()},
                                               {"DotLight", Rect(48, 0, 16, 16), Vector2(0.5f, 0.5f), Vector4()}},
                                              100.0f, "Loading");
    }
    SimpleSprite* Sprite(const char* name, Transform* parent, const char* spriteName) {
        auto* s = GameObject::Create(name, parent)->AddComponent<SimpleSprite>();
        // The collection goes first, since SetSprite finds the sprite by its name in it.
        s->collection(collection);
        s->SetSprite(spriteName);
        return s;
    }
};

TEST_F(SpritePiecesTest, TheLoadingBarDrivesToItsEndAndStops) {
    GameObject* bar = GameObject::Create("LoadingWidget");
    auto* loading = bar->AddComponent<LoadingWidgetControl>();
    loading->car = Sprite("Car", bar->transform(), "Car");
    loading->car->transform()->localPosition(Vector3(-1.2f, 0, 0));
    loading->LoadingStripe = Sprite("Stripe", bar->transform(), "Car");
    SimpleSprite* dots = Sprite("Dots", bar->transform(), "DotDark");
    loading->animation1 = dots->gameObject()->AddComponent<SpriteAnimator>();
    SpriteAnimationFrame dark{nullptr, "DotDark"}, light{nullptr, "DotLight"};
    loading->animation1->library = SpriteAnimation::Create({SpriteAnimationClip{"Dot", 4.0f, SpriteWrapMode::Loop, {dark, light}}});

    // A frame of no length runs the start-up code without moving anything, so the starting values
    // can be checked exactly.
    t.Step(0.0f);
    EXPECT_TRUE(loading->animation1->IsPlaying("Dot"));
    Transform* stripe = loading->LoadingStripe->transform();
    EXPECT_NEAR(stripe->localPosition().x, -1.18f, 1e-5f);
    EXPECT_TRUE(Near(stripe->localScale(), Vector3(0.05f, 1, 1)));

    t.StepSeconds(0.5f);
    // The car covers 1 unit in half a second, from -1.2 to -0.2, which is a speed of 2 units a
    // second.
    EXPECT_NEAR(loading->car->transform()->localPosition().x, -0.2f, 0.01f);
    EXPECT_NEAR(stripe->localPosition().x, -1.18f + 0.505f, 0.01f);
    EXPECT_NEAR(stripe->localScale().x, 0.05f + 0.41125f, 0.01f);
    // The whole way from -1.2 to 0.93 takes about 1.07 s, so by now the car has long arrived.
    t.StepSeconds(2.0f);
    const float end = loading->car->transform()->localPosition().x;
    EXPECT_GE(end, 0.93f);
    // The car stops on the first frame that reaches 0.93, so it may overshoot by up to one frame
    // of travel: 2 / 60, about 0.033.
    EXPECT_LT(end, 0.93f + 2.0f / 60 + 1e-4f);
    const Vector3 stripeScale = stripe->localScale();
    t.StepSeconds(1.0f);
    EXPECT_EQ(loading->car->transform()->localPosition().x, end) << "nothing moves once the car is there";
    EXPECT_TRUE(Near(stripe->localScale(), stripeScale));
}

TEST_F(SpritePiecesTest, BlinkingCountsEngineFrames) {
    struct Case {
        int speed;
        std::vector<bool> shown;  // after each of the first frames
    };
    // Speed 10 gives a cycle of ten frames, five shown and five hidden. Speed 1 shows only the
    // first frame, and speed 0 leaves the renderer on and logs an error.
    for (const Case& c : {Case{10, {true, true, true, true, true, false, false, false, false, false, true}},
                          Case{1, {true, false, false, false}}, Case{0, {true, true, true}}}) {
        GameObject* go = GameObject::Create("Beacon");
        auto* renderer = go->AddComponent<MeshRenderer>();
        auto* flash = go->AddComponent<FlashControl>();
        flash->FlashSpeed = c.speed;
        for (std::size_t f = 0; f < c.shown.size(); ++f) {
            t.Step();
            EXPECT_EQ(renderer->enabled(), c.shown[f]) << "speed " << c.speed << ", frame " << f + 1;
        }
        // Each case gets a new beacon, because the count begins at the component's own first frame
        // and not at the world's.
        Object::DestroyImmediate(go);
    }
    EXPECT_TRUE(t.log().Contains("FlashControl needs a FlashSpeed above 0", LogLevel::Error));
}

}  // namespace
}  // namespace pieces_test
