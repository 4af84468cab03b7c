/*
 * Redirects the process-wide application settings for the lifetime of one object, then puts them
 * back and deletes the folder. Nested objects must end in reverse order, since each restores the
 * settings it found.
 */
#pragma once
// An assets folder of its own for the length of a test: the application's data path points at a
// fresh temporary folder, and files are written relative to it.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/base/Application.h"

namespace testsupport {

class TempAssets {
public:
    TempAssets() {
        static int counter = 0;
        // The process id keeps parallel test runs apart, the counter several objects within one
        // run.
        m_root = std::filesystem::temp_directory_path() / ("test-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_root);
        m_saved = platform::Application::settings();
        platform::ApplicationSettings mine = m_saved;
        mine.dataPath = m_root.string();
        platform::Application::Configure(mine);
    }
    ~TempAssets() {
        platform::Application::Configure(m_saved);
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    // A copy would delete the folder and restore the settings a second time.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // The path must be relative; joining an absolute one would discard m_root.
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((m_root / path).parent_path());
        std::ofstream(m_root / path, std::ios::binary) << text;
    }
    void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
        std::filesystem::create_directories((m_root / path).parent_path());
        std::ofstream(m_root / path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
    platform::ApplicationSettings m_saved;
};

}  // namespace testsupport
