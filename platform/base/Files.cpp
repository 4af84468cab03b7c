/*
 * Wraps std::filesystem and the standard streams in calls that report failure through their result
 * and leave the reason in a per-thread string. Recorded failures pass through Fail, which builds
 * the text that LastError hands out; the three existence queries answer false without touching it.
 * Listings run through List and Matches, reads through ReadAll and writes through WriteAtomically,
 * with the public methods as thin entries above them. The path helpers at the end split and join
 * at '/' alone.
 */
#include "platform/base/Files.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Success does not clear this, so the text means something only right after a call that reported
// failure on the same thread.
thread_local std::string t_lastError;

// Answers false so that bool methods can end with "return Fail(...)"; callers with another result
// type drop the answer and return their own empty value.
bool Fail(std::string_view what, std::string_view path, const std::error_code& ec) {
    t_lastError = std::string(what) + " \"" + std::string(path) + "\": " + ec.message();
    return false;
}

// For failures that come without an error code, such as a stream that did not open.
bool Fail(std::string_view what, std::string_view path) {
    t_lastError = std::string(what) + " \"" + std::string(path) + "\"";
    return false;
}

fs::path ToPath(std::string_view path) { return fs::path(std::string(path)); }

bool Matches(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with back-tracking to the last '*'.
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    // With "*.c" and "a.b.c", the '.' at 1 matches but 'b' is not 'c', so the scan returns to just
    // after the '*' and retries one character further on, until the '.' at 3 fits. Going back to
    // the last '*' is enough, because an earlier one gains nothing by taking more.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over after the name has ended means no match: "a?" does not match "a", since
    // '?' needs a character.
    return p == pattern.size();
}

std::vector<std::string> List(std::string_view folder, std::string_view pattern, bool directories) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(ToPath(folder), ec);
    if (ec) {
        Fail("cannot list", folder, ec);
        return {};
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code typeError;
        bool wanted = directories ? it->is_directory(typeError) : it->is_regular_file(typeError);
        // An entry whose type cannot be read is skipped and the listing goes on.
        if (!wanted || typeError) continue;
        std::string name = it->path().filename().string();
        if (Matches(name, pattern)) names.push_back(std::move(name));
    }
    // An iterator that fails to advance becomes equal to the end iterator, so the loop may have
    // stopped on an error. A partial list is dropped, not returned.
    if (ec) {
        Fail("cannot list", folder, ec);
        return {};
    }
    // Directory order is unspecified, hence the sort. It compares bytes: "B" comes before "a", and
    // "shot10" before "shot2".
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) paths.push_back(Files::Combine(folder, name));
    return paths;
}

template <class Container>
std::optional<Container> ReadAll(std::string_view path) {
    std::error_code ec;
    // Checked before opening, because on some systems a folder opens as a stream and fails only
    // when read.
    if (!fs::is_regular_file(ToPath(path), ec)) {
        Fail(ec ? "cannot read" : "not a file", path, ec);
        return std::nullopt;
    }
    std::ifstream in(ToPath(path), std::ios::binary);
    if (!in) {
        Fail("cannot open", path);
        return std::nullopt;
    }
    Container data;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // An empty file gives an empty container, which a caller can tell from nullopt.
    if (size > 0) {
        data.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(data.data()), size);
        // A file that shrinks after being measured delivers fewer bytes than asked for. Failing
        // here keeps the zeros left by resize out of the result.
        if (in.gcount() != size) {
            Fail("cannot read", path);
            return std::nullopt;
        }
    }
    return data;
}

bool WriteAtomically(std::string_view path, const char* data, std::size_t size) {
    static std::atomic<unsigned> counter{0};
    fs::path target = ToPath(path);
    fs::path temporary = target;
    // The name extends the target's own, so both lie in one folder and the rename stays within one
    // file system. Process id and counter keep simultaneous writers apart: the first write of
    // "a.txt" in process 42 uses "a.txt.tmp-42-0".
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Fail("cannot write", path);
        out.write(data, static_cast<std::streamsize>(size));
        // Closing flushes the buffered bytes, so a full disk may show only now; the stream must be
        // tested after this and before the rename.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return Fail("cannot write", path);
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        // A separate code, so that the cleanup cannot overwrite the reason reported for the
        // rename.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Fail("cannot replace", path, ec);
    }
    return true;
}

std::size_t LastSeparator(std::string_view path) { return path.find_last_of('/'); }

}  // namespace

bool Files::Exists(std::string_view path) {
    std::error_code ec;
    return !path.empty() && fs::exists(ToPath(path), ec);
}

bool Files::FileExists(std::string_view path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(ToPath(path), ec);
}

bool Files::DirectoryExists(std::string_view path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(ToPath(path), ec);
}

bool Files::CreateDirectory(std::string_view path) {
    if (path.empty()) return Fail("cannot create a folder with no name", path);
    std::error_code ec;
    fs::create_directories(ToPath(path), ec);
    std::error_code checked;
    // The folder's presence decides, not the code from create_directories, so a folder that
    // another process made meanwhile counts as success.
    if (fs::is_directory(ToPath(path), checked)) return true;
    return Fail("cannot create folder", path, ec);
}

std::vector<std::string> Files::ListFiles(std::string_view folder, std::string_view pattern) {
    return List(folder, pattern, false);
}

std::vector<std::string> Files::ListDirectories(std::string_view folder) { return List(folder, "*", true); }

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(std::string_view path) {
    return ReadAll<std::vector<std::uint8_t>>(path);
}

// The bytes come back as stored: no decoding, no line-ending conversion, and a byte order mark
// stays in.
std::optional<std::string> Files::ReadAllText(std::string_view path) { return ReadAll<std::string>(path); }

bool Files::WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::WriteAllText(std::string_view path, std::string_view text) {
    return WriteAtomically(path, text.data(), text.size());
}

bool Files::DeleteFile(std::string_view path) {
    std::error_code ec;
    // Looks at a link itself, not at what it points to: a link to a folder passes the test below
    // and the link alone is removed.
    fs::file_status status = fs::symlink_status(ToPath(path), ec);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) return Fail("is a folder, not a file:", path);
    // remove answers false without an error when the file vanished in between, which counts as
    // done.
    if (!fs::remove(ToPath(path), ec) && ec) return Fail("cannot delete", path, ec);
    return true;
}

bool Files::DeleteDirectory(std::string_view path, bool recursive) {
    std::error_code ec;
    fs::file_status status = fs::symlink_status(ToPath(path), ec);
    if (!fs::exists(status)) return true;
    // A link to a folder is refused here, because symlink_status reports the link.
    if (!fs::is_directory(status)) return Fail("is not a folder:", path);
    if (recursive) {
        fs::remove_all(ToPath(path), ec);
    } else {
        // A folder with contents makes remove set the error code, which is how the non-recursive
        // form refuses it.
        fs::remove(ToPath(path), ec);
    }
    if (ec) return Fail("cannot delete folder", path, ec);
    return true;
}

bool Files::CopyFile(std::string_view from, std::string_view to, bool overwrite) {
    std::error_code ec;
    // With the option none, an existing target is an error and stays as it is.
    auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    if (!fs::copy_file(ToPath(from), ToPath(to), options, ec) || ec) {
        return Fail("cannot copy " + std::string(from) + " to", to, ec);
    }
    return true;
}

bool Files::MoveFile(std::string_view from, std::string_view to) {
    std::error_code ec;
    // A rename cannot cross file systems, and there is no fallback to copy and delete, so such a
    // move fails.
    fs::rename(ToPath(from), ToPath(to), ec);
    if (ec) return Fail("cannot move " + std::string(from) + " to", to, ec);
    return true;
}

std::optional<std::uintmax_t> Files::FileSize(std::string_view path) {
    std::error_code ec;
    std::uintmax_t size = fs::file_size(ToPath(path), ec);
    // On failure file_size returns the largest value of its type, so the code has to be tested
    // before the size is used.
    if (ec) {
        Fail("cannot read the size of", path, ec);
        return std::nullopt;
    }
    return size;
}

std::optional<Files::TimePoint> Files::LastWriteTime(std::string_view path) {
    std::error_code ec;
    fs::file_time_type time = fs::last_write_time(ToPath(path), ec);
    if (ec) {
        Fail("cannot read the write time of", path, ec);
        return std::nullopt;
    }
    // The file clock may have its own epoch and tick, so the time is converted to the system clock
    // and then cut to that clock's resolution.
    return std::chrono::time_point_cast<TimePoint::duration>(std::chrono::file_clock::to_sys(time));
}

bool Files::SetLastWriteTime(std::string_view path, TimePoint time) {
    std::error_code ec;
    fs::last_write_time(ToPath(path), std::chrono::file_clock::from_sys(time), ec);
    if (ec) return Fail("cannot set the write time of", path, ec);
    return true;
}

std::string Files::Combine(std::string_view first, std::string_view second) {
    // This test must come first, since front() below needs a non-empty view.
    if (second.empty()) return std::string(first);
    if (first.empty() || second.front() == '/') return std::string(second);
    std::string out(first);
    if (out.back() != '/') out += '/';
    out += second;
    return out;
}

// A path ending in '/' gives an empty name.
std::string Files::FileName(std::string_view path) {
    std::size_t slash = LastSeparator(path);
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Works on the name alone, so the dot in "v1.2/readme" does not count. "a.tar.gz" gives ".gz",
// "shot." gives nothing and ".cfg" gives ".cfg".
std::string Files::Extension(std::string_view path) {
    std::string name = FileName(path);
    std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return "";
    return name.substr(dot);
}

std::string Files::FileNameWithoutExtension(std::string_view path) {
    std::string name = FileName(path);
    std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

std::string Files::DirectoryName(std::string_view path) {
    std::size_t slash = LastSeparator(path);
    if (slash == std::string_view::npos) return "";
    // Keeps the root: "/a" lies in "/", not in a folder without a name.
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string Files::LastError() { return t_lastError; }

}  // namespace platform
