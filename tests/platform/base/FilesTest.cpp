/*
 * Exercises the Files helpers against a real file system: reading, writing, listing, deleting,
 * copying, moving, timestamps and path text. Each FilesTest case gets a fresh temporary folder,
 * builds paths inside it with At, and loses the folder afterwards, so cases cannot see one
 * another's files. Failures are expected as false, an empty optional or an empty list, with the
 * reason for a failed write in LastError. The path-splitting and joining tests work on text alone
 * and need no folder.
 */
#include "platform/base/Files.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string;
        // afterwards pattern holds the name of the folder it created.
        std::string pattern = (fs::path(::testing::TempDir()) / "files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override {
        // The error_code overload reports a failed cleanup here instead of throwing, and the
        // result is ignored so that leftovers do not fail a test.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    // Pass relative names only: Combine lets a rooted second part win, which would lead outside
    // the temporary folder.
    std::string At(const std::string& relative) const { return Files::Combine(m_root, relative); }

    std::string m_root;
};

TEST_F(FilesTest, WrittenBytesAndTextReadBackExactly) {
    // The zero byte, the CR LF pair and 0xFF would expose reading that stops at a terminator or
    // translates line ends.
    const std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', 0x00, 0x0D, 0x0A, 0xFF};
    ASSERT_TRUE(Files::WriteAllBytes(At("shot.png"), bytes));
    EXPECT_EQ(Files::ReadAllBytes(At("shot.png")), bytes);
    EXPECT_EQ(Files::FileSize(At("shot.png")), bytes.size());

    const std::string text = "line one\nzwei \xC3\xBC\n";
    ASSERT_TRUE(Files::WriteAllText(At("notes.txt"), text));
    EXPECT_EQ(Files::ReadAllText(At("notes.txt")), text);

    // An empty file is a successful read: the optional holds an empty string, whereas a failed
    // read holds nothing.
    ASSERT_TRUE(Files::WriteAllText(At("empty.txt"), ""));
    EXPECT_EQ(Files::ReadAllText(At("empty.txt")), std::string());
}

TEST_F(FilesTest, WritingReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    // The long text comes first so that a write without truncation would show: 5 new characters
    // would be followed by 9995 old ones.
    ASSERT_TRUE(Files::WriteAllText(At("cache.json"), std::string(10000, 'x')));
    ASSERT_TRUE(Files::WriteAllText(At("cache.json"), "short"));
    EXPECT_EQ(Files::ReadAllText(At("cache.json")), "short");
    // The whole folder is listed without a pattern, so a leftover helper file would appear beside
    // the target.
    EXPECT_EQ(Files::ListFiles(m_root), std::vector<std::string>{At("cache.json")});
}

TEST_F(FilesTest, FailuresAnswerEmptyAndSayWhy) {
    // Writing does not create parent folders, and the check of "missing" below confirms that none
    // was left behind. LastError is read straight after the failure, before another call could
    // change it.
    EXPECT_FALSE(Files::WriteAllText(At("missing/folder/file.txt"), "x"));
    EXPECT_NE(Files::LastError().find("missing/folder/file.txt"), std::string::npos) << Files::LastError();
    EXPECT_FALSE(Files::Exists(At("missing")));

    EXPECT_FALSE(Files::ReadAllBytes(At("nothing.bin")).has_value());
    EXPECT_FALSE(Files::ReadAllText(m_root).has_value());  // a folder is not a file
    EXPECT_FALSE(Files::FileSize(At("nothing.bin")).has_value());
    EXPECT_FALSE(Files::LastWriteTime(At("nothing.bin")).has_value());
    EXPECT_TRUE(Files::ListFiles(At("nothing")).empty());
    EXPECT_FALSE(Files::MoveFile(At("nothing.bin"), At("other.bin")));
    EXPECT_FALSE(Files::Exists(""));
}

TEST_F(FilesTest, CreateDirectoryMakesParentsAndAcceptsExistingFolders) {
    EXPECT_TRUE(Files::CreateDirectory(At("cachePromot/videos/2")));
    EXPECT_TRUE(Files::DirectoryExists(At("cachePromot/videos/2")));
    // A folder that already exists counts as success, but a plain file in the way does not,
    // whether it is the target itself or a parent of it.
    EXPECT_TRUE(Files::CreateDirectory(At("cachePromot")));
    ASSERT_TRUE(Files::WriteAllText(At("plain"), "x"));
    EXPECT_FALSE(Files::CreateDirectory(At("plain")));
    EXPECT_FALSE(Files::CreateDirectory(At("plain/below")));
}

TEST_F(FilesTest, ListingMatchesPatternsSortsAndSeparatesFilesFromFolders) {
    // The names are created out of order, so the sorted result cannot just be creation order.
    // "c.jpg.part" checks that a pattern must match the full name, not only a part of it.
    for (const char* name : {"b.png", "a.jpg", "c.jpg", "c.jpg.part", "readme"}) {
        ASSERT_TRUE(Files::WriteAllText(At(name), name));
    }
    // This folder's name matches "*.jpg" too, yet it may appear only in the folder listing.
    ASSERT_TRUE(Files::CreateDirectory(At("sub.jpg")));
    ASSERT_TRUE(Files::CreateDirectory(At("album")));

    EXPECT_EQ(Files::ListFiles(m_root, "*.jpg"), (std::vector<std::string>{At("a.jpg"), At("c.jpg")}));
    EXPECT_EQ(Files::ListFiles(m_root, "?.png"), std::vector<std::string>{At("b.png")});
    EXPECT_EQ(Files::ListFiles(m_root).size(), 5u);
    EXPECT_EQ(Files::ListDirectories(m_root), (std::vector<std::string>{At("album"), At("sub.jpg")}));
}

TEST_F(FilesTest, DeletingFilesAndFolders) {
    ASSERT_TRUE(Files::WriteAllText(At("a.txt"), "x"));
    ASSERT_TRUE(Files::CreateDirectory(At("full/inner")));
    ASSERT_TRUE(Files::WriteAllText(At("full/inner/b.txt"), "y"));

    EXPECT_TRUE(Files::DeleteFile(At("a.txt")));
    EXPECT_FALSE(Files::Exists(At("a.txt")));
    EXPECT_TRUE(Files::DeleteFile(At("a.txt")));  // already gone
    EXPECT_FALSE(Files::DeleteFile(At("full")));  // a folder
    // Without the second argument a folder with contents is refused and its files stay; passing
    // true deletes the whole tree.
    EXPECT_FALSE(Files::DeleteDirectory(At("full")));
    EXPECT_TRUE(Files::FileExists(At("full/inner/b.txt")));
    EXPECT_TRUE(Files::DeleteDirectory(At("full"), true));
    EXPECT_FALSE(Files::Exists(At("full")));
}

TEST_F(FilesTest, CopyKeepsAnExistingTargetUnlessAskedAndMoveReplaces) {
    ASSERT_TRUE(Files::WriteAllText(At("from"), "new"));
    ASSERT_TRUE(Files::WriteAllText(At("to"), "old"));
    // Copying refuses to overwrite by default and leaves the old text intact. Moving, further
    // down, takes no such flag here and replaces the target.
    EXPECT_FALSE(Files::CopyFile(At("from"), At("to")));
    EXPECT_EQ(Files::ReadAllText(At("to")), "old");
    EXPECT_TRUE(Files::CopyFile(At("from"), At("to"), true));
    EXPECT_EQ(Files::ReadAllText(At("to")), "new");

    ASSERT_TRUE(Files::WriteAllText(At("moved"), "moved"));
    EXPECT_TRUE(Files::MoveFile(At("moved"), At("to")));
    EXPECT_EQ(Files::ReadAllText(At("to")), "moved");
    EXPECT_FALSE(Files::Exists(At("moved")));
}

TEST_F(FilesTest, LastWriteTimeCanBeSetAndOrdersFiles) {
    using namespace std::chrono;
    ASSERT_TRUE(Files::WriteAllText(At("old.png"), "1"));
    ASSERT_TRUE(Files::WriteAllText(At("new.png"), "2"));
    // The calendar time is cast to the tick length of TimePoint, since SetLastWriteTime is given
    // that type.
    const Files::TimePoint when = time_point_cast<Files::TimePoint::duration>(sys_days{2021y / 3 / 4} + 5h + 6min);
    ASSERT_TRUE(Files::SetLastWriteTime(At("old.png"), when));
    // An hour's gap keeps the order clear even where the file system stores coarse timestamps.
    ASSERT_TRUE(Files::SetLastWriteTime(At("new.png"), when + hours(1)));

    std::optional<Files::TimePoint> old = Files::LastWriteTime(At("old.png"));
    ASSERT_TRUE(old.has_value());
    // Both sides are cut to whole seconds, so finer digits lost in storage do not matter.
    EXPECT_EQ(time_point_cast<seconds>(*old), time_point_cast<seconds>(when));
    EXPECT_LT(*old, *Files::LastWriteTime(At("new.png")));
}

struct PathCase {
    const char* path;
    const char* fileName;
    const char* withoutExtension;
    const char* extension;
    const char* directory;
};

class FilesPathText : public ::testing::TestWithParam<PathCase> {};

// The path is printed with each check because the table's cases share this one body.
TEST_P(FilesPathText, SplitsNamesAndExtensions) {
    const PathCase& c = GetParam();
    EXPECT_EQ(Files::FileName(c.path), c.fileName) << c.path;
    EXPECT_EQ(Files::FileNameWithoutExtension(c.path), c.withoutExtension) << c.path;
    EXPECT_EQ(Files::Extension(c.path), c.extension) << c.path;
    EXPECT_EQ(Files::DirectoryName(c.path), c.directory) << c.path;
}

// Only the last dot splits a name: "archive.tar.gz" gives "archive.tar" and ".gz". A dot in a
// folder name is not counted, the root keeps its slash as directory, and a URL is split like any
// other path.
INSTANTIATE_TEST_SUITE_P(Paths, FilesPathText, ::testing::Values(
    PathCase{"dir/shot.png", "shot.png", "shot", ".png", "dir"},
    PathCase{"/sdcard/cachePromot/1_42.mp4", "1_42.mp4", "1_42", ".mp4", "/sdcard/cachePromot"},
    PathCase{"archive.tar.gz", "archive.tar.gz", "archive.tar", ".gz", ""},
    PathCase{"dir.d/readme", "readme", "readme", "", "dir.d"},
    PathCase{"trailing.", "trailing.", "trailing", "", ""},
    PathCase{"/top", "top", "top", "", "/"},
    PathCase{"http://host/img/a.jpg", "a.jpg", "a", ".jpg", "http://host/img"},
    PathCase{"folder/", "", "", "", "folder"}));

TEST(FilesCombine, JoinsWithOneSeparatorAndLetsRootedPartsWin) {
    EXPECT_EQ(Files::Combine("a", "b"), "a/b");
    EXPECT_EQ(Files::Combine("a/", "b"), "a/b");
    // A second part that starts with a slash replaces the first instead of being appended.
    EXPECT_EQ(Files::Combine("a", "/b"), "/b");
    EXPECT_EQ(Files::Combine("", "b"), "b");
    EXPECT_EQ(Files::Combine("a", ""), "a");
    EXPECT_EQ(Files::Combine("/data/Pallix", "Screenshots/x.png"), "/data/Pallix/Screenshots/x.png");
}

}  // namespace
}  // namespace platform
