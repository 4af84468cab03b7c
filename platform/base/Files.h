#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The file system as game code uses it (the promotion cache, screenshots, test panels). Nothing
// here throws: failures answer false, an empty optional or an empty list, and LastError() tells
// why in words for the caller's own log line.
class Files {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static bool Exists(std::string_view path);  // a file or a folder
    static bool FileExists(std::string_view path);
    static bool DirectoryExists(std::string_view path);

    // Creates the folder and any missing parents; true when the folder exists afterwards.
    static bool CreateDirectory(std::string_view path);

    // Full paths of the regular files (or folders) directly in `folder` whose names match the
    // pattern ('*' any run of characters, '?' one character), sorted by name. Empty when the
    // folder cannot be listed.
    static std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern = "*");
    static std::vector<std::string> ListDirectories(std::string_view folder);

    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path);
    static std::optional<std::string> ReadAllText(std::string_view path);

    // Replace the file as a whole: the bytes go to a temporary file beside it, which is then
    // renamed over the target, so a reader (or a crash) never sees half a file. The folder must
    // exist.
    static bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes);
    static bool WriteAllText(std::string_view path, std::string_view text);

    // True when the file is gone afterwards (a missing file counts); false for a folder.
    static bool DeleteFile(std::string_view path);
    // A folder must be empty unless `recursive`. True when it is gone afterwards.
    static bool DeleteDirectory(std::string_view path, bool recursive = false);
    static bool CopyFile(std::string_view from, std::string_view to, bool overwrite = false);
    // Renames, replacing an existing file at `to`.
    static bool MoveFile(std::string_view from, std::string_view to);

    static std::optional<std::uintmax_t> FileSize(std::string_view path);
    static std::optional<TimePoint> LastWriteTime(std::string_view path);
    static bool SetLastWriteTime(std::string_view path, TimePoint time);

    // Path text helpers; they only look at the text, never at the disk.
    // Combine("a", "b") is "a/b"; a rooted second part ("/b") replaces the first; empty parts drop out.
    static std::string Combine(std::string_view first, std::string_view second);
    // "dir/shot.png" -> "shot.png", "shot", ".png" and "dir". No extension gives "".
    static std::string FileName(std::string_view path);
    static std::string FileNameWithoutExtension(std::string_view path);
    static std::string Extension(std::string_view path);
    static std::string DirectoryName(std::string_view path);

    // Why the last failing call on this thread failed.
    static std::string LastError();
};

}  // namespace platform
