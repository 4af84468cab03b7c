#pragma once
// Shared set-up for the sprite toolkit's tests: a fresh world with the toolkit's types, a
// 128 x 64 atlas with four sprites, and a temporary assets folder for the data-file tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/base/Application.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/sprite2d/Sprite2DTypes.h"
#include "platform/sprite2d/SpriteCollection.h"
#include "platform/testing/TestWorld.h"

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

// An assets folder of its own for the length of a test; files are written relative to it.
class TempAssets {
public:
    TempAssets() {
        static int counter = 0;
        m_root = std::filesystem::temp_directory_path() /
                 ("sprite2d-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_root);
        m_saved = Application::settings();
        ApplicationSettings mine = m_saved;
        mine.dataPath = m_root.string();
        Application::Configure(mine);
    }
    ~TempAssets() {
        Application::Configure(m_saved);
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((m_root / path).parent_path());
        std::ofstream(m_root / path, std::ios::binary) << text;
    }
    void WritePng(const std::string& path, int width, int height) const {
        Texture2D tex(width, height);
        auto png = tex.EncodeToPNG();
        std::filesystem::create_directories((m_root / path).parent_path());
        std::ofstream(m_root / path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
    ApplicationSettings m_saved;
};

}  // namespace platform::testing
