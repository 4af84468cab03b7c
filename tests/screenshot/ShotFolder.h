#pragma once
// The game's assets (for the gallery's template and pictures) with a persistent data folder of
// the test's own, so shots land in a fresh folder and go with the test; and small pictures
// written straight into the shot folder as if they had been taken.

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "platform/render/Texture2D.h"

namespace gallery_test {

class ShotFolder {
public:
    explicit ShotFolder(platform::RuntimePlatform platform = platform::RuntimePlatform::LinuxPlayer, std::string dataSuffix = "") {
        static int counter = 0;
        m_root = std::filesystem::temp_directory_path() / ("shots-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_root);
        m_saved = platform::Application::settings();
        platform::ApplicationSettings s = m_saved;
        s.dataPath = GAME_ASSETS_DIR;
        s.productName = "Truck: Parking?";
        s.persistentDataPath = (m_root / "data").string() + dataSuffix;
        s.platform = platform;
        platform::Application::Configure(s);
    }
    ~ShotFolder() {
        platform::Application::Configure(m_saved);
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    ShotFolder(const ShotFolder&) = delete;
    ShotFolder& operator=(const ShotFolder&) = delete;

    const std::filesystem::path& root() const { return m_root; }

    // A w x h PNG of one colour (with a darker band across its lower third, so a person can
    // tell top from bottom) under `path`.
    static void WritePicture(const std::string& path, platform::Color32 colour, int w = 64, int h = 36) {
        platform::Texture2D tex(w, h, platform::TextureFormat::RGBA32, false);
        std::vector<platform::Color32> px(static_cast<std::size_t>(w * h), colour);
        for (int y = 0; y < h / 3; ++y)
            for (int x = 0; x < w; ++x)
                px[static_cast<std::size_t>(y * w + x)] = platform::Color32(colour.r / 2, colour.g / 2, colour.b / 2, 255);
        tex.SetPixels32(px);
        platform::Files::CreateDirectory(platform::Files::DirectoryName(path));
        const auto png = tex.EncodeToPNG();
        platform::Files::WriteAllBytes(path, png);
    }

private:
    std::filesystem::path m_root;
    platform::ApplicationSettings m_saved;
};

}  // namespace gallery_test
