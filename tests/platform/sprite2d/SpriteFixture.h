#pragma once
// Shared set-up for the sprite toolkit's tests: a fresh world with the toolkit's types, a
// 128 x 64 atlas with four sprites, and a temporary assets folder for the data-file tests.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/sprite2d/Sprite2DTypes.h"
#include "platform/sprite2d/SpriteCollection.h"
#include "platform/testing/TestWorld.h"
#include "support/TempAssets.h"

namespace platform::testing {

// Sprites of the test atlas (128 x 64 pixels, 100 pixels per unit):
//   0 "Square" 32 x 32 at (0, 0), anchored in its centre
//   1 "Corner" 32 x 32 at (32, 0), anchored at its lower-left corner
//   2 "Panel"  32 x 32 at (64, 0), centre anchor, 8-pixel borders all round
//   3 "Tall"   16 x 64 at (96, 0), centre anchor
inline SpriteCollection* MakeTestCollection() {
    Texture2D* tex = Texture2D::Create(128, 64);
    std::vector<SpriteDefinition> defs = {
        {"Square", Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f), Vector4()},
        {"Corner", Rect(32, 0, 32, 32), Vector2(0.0f, 0.0f), Vector4()},
        {"Panel", Rect(64, 0, 32, 32), Vector2(0.5f, 0.5f), Vector4(8, 8, 8, 8)},
        {"Tall", Rect(96, 0, 16, 64), Vector2(0.5f, 0.5f), Vector4()},
    };
    return SpriteCollection::Create(tex, std::move(defs), 100.0f, "Test");
}

class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() : t(RegisterSprite2DTypes), collection(MakeTestCollection()) {}

    template <class T>
    T* Make(const std::string& name = "Sprite") {
        T* s = GameObject::Create(name)->AddComponent<T>();
        s->collection(collection);
        return s;
    }

    TestWorld t;
    SpriteCollection* collection;
};

// The test assets folder, with a way to write an image into it.
class TempAssets : public testsupport::TempAssets {
public:
    void WritePng(const std::string& path, int width, int height) const { WriteBytes(path, Texture2D(width, height).EncodeToPNG()); }
};

}  // namespace platform::testing
