/*
 * Tests a typed key-value store kept in a file or in memory, and the static PlayerPrefs calls that
 * forward to a current store. The first group runs each test against both kinds, so their visible
 * behaviour has to match. The second group works on the file itself: it closes and reopens it,
 * kills a writer, overwrites parts of it or makes its path unusable, then looks at what a new
 * store can still read. Tests work in a temporary folder of their own and capture the log, because
 * recovery shows up both in the returned values and in the errors reported.
 */
#include "platform/base/KeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "platform/base/LogCapture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    // mkdtemp replaces the X characters in place, so it needs a writable buffer. If it fails the
    // path stays empty, and the fixtures check for that in SetUp before any file is touched.
    TempFolder() {
        std::string pattern = (fs::path(::testing::TempDir()) / "kv-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    // The error_code overload keeps a failed removal from throwing, which inside a destructor
    // would end the whole test program.
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }
    std::string At(const std::string& name) const { return Files::Combine(m_path, name); }

private:
    std::string m_path;
};

// Returns bare file names, so callers join them with the folder again before reading the files.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& file : Files::ListFiles(folder, prefix + "*")) found.push_back(Files::FileName(file));
    return found;
}

// The same behaviour is expected of a store in a file and one in memory.
enum class StoreKind { File, Memory };

class KeyValueStoreKinds : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a
        // missing folder or a null store.
        ASSERT_FALSE(m_folder.path().empty());
        m_store = GetParam() == StoreKind::File ? KeyValueStore::Open(m_folder.At("prefs.sqlite")) : KeyValueStore::InMemory();
        // Opening a file can fall back to memory. Without this check the File runs could silently
        // test the memory store twice.
        ASSERT_EQ(m_store->isInMemory(), GetParam() == StoreKind::Memory);
    }

    // Members are destroyed in reverse order: the store closes first, then its folder is removed,
    // and the log capture outlives both. Moving the store above the folder would delete the file
    // while it is still open.
    ScopedLogCapture m_log;
    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
};

// The lambda replaces the numeric suffix of the test names with File or Memory, so a failure shows
// which kind broke.
INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreKinds, ::testing::Values(StoreKind::File, StoreKind::Memory),
                         [](const auto& info) { return info.param == StoreKind::File ? "File" : "Memory"; });

TEST_P(KeyValueStoreKinds, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(m_store->GetInt("level"), 0);
    EXPECT_EQ(m_store->GetInt("level", 1), 1);
    EXPECT_EQ(m_store->GetFloat("SoundValue"), 0.0f);
    EXPECT_EQ(m_store->GetFloat("SoundValue", 0.75f), 0.75f);
    EXPECT_EQ(m_store->GetString("name"), "");
    EXPECT_EQ(m_store->GetString("name", "Player"), "Player");
    EXPECT_FALSE(m_store->HasKey("level"));
}

// Everything is written before anything is read, so an entry that overwrites another one would
// show up.
TEST_P(KeyValueStoreKinds, ValuesOfEachTypeReadBackExactly) {
    const std::vector<int> ints{0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const std::vector<float> floats{0.1f, 1.0f / 3.0f, -2.5e-7f, std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity()};
    // The text with a NUL inside is built with its length, 3 + 1 + 6 = 10 bytes, as the plain
    // constructor would stop at the NUL. The quoted SQL must be stored as ordinary text.
    const std::vector<std::string> strings{"", "plain", "\xE5\x8D\xA1\xE8\xBD\xA6 \xF0\x9F\x9A\x9A",
                                           std::string("nul\0inside", 10), "'); DROP TABLE prefs; --",
                                           std::string(100000, 'z')};
    for (std::size_t i = 0; i < ints.size(); ++i) {
        ASSERT_TRUE(m_store->SetInt("int" + std::to_string(i), ints[i]));
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        ASSERT_TRUE(m_store->SetFloat("float" + std::to_string(i), floats[i]));
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        ASSERT_TRUE(m_store->SetString("string" + std::to_string(i), strings[i]));
    }
    // The defaults passed here differ from the stored values, so a missing entry cannot pass for a
    // correct read.
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(m_store->GetInt("int" + std::to_string(i), 42), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(m_store->GetFloat("float" + std::to_string(i), 42.0f), floats[i]) << i;
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(m_store->GetString("string" + std::to_string(i), "default"), strings[i]) << i;
    }

    // Negative zero compares equal to zero and NaN compares unequal to itself, so both need a
    // check on the bits or the class of the value instead of equality.
    ASSERT_TRUE(m_store->SetFloat("negativeZero", -0.0f));
    EXPECT_TRUE(std::signbit(m_store->GetFloat("negativeZero", 1.0f)));
    ASSERT_TRUE(m_store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(std::isnan(m_store->GetFloat("nan", 1.0f)));
    EXPECT_EQ(m_log->Count(LogLevel::Error), 0u);
}

// Keys are compared byte for byte. The two keys with a NUL differ only in their last byte, so
// cutting them at the NUL would merge them, and the three spellings of level would merge if case
// were ignored.
TEST_P(KeyValueStoreKinds, AwkwardKeysAreExactAndDistinct) {
    const std::vector<std::string> keys{
        "",
        " ",
        "two words",
        "trailing ",
        "{0}",
        "'",
        "\"quoted\"",
        "key'); DELETE FROM prefs; --",
        "%_*?",
        "VersionAction (Intro:3)",
        "levelGainStar12",
        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",
        "\xE9\x8D\xB5",
        std::string("nul\0key", 7),
        std::string("nul\0kez", 7),
        "Level",
        "level",
        "LEVEL",
        std::string(5000, 'k'),
    };
    // Adding 100 keeps the values away from 0, the default for a missing key. Two keys treated as
    // one would leave the later value under both.
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_TRUE(m_store->SetInt(keys[i], static_cast<int>(i) + 100));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(m_store->HasKey(keys[i])) << i;
        EXPECT_EQ(m_store->GetInt(keys[i]), static_cast<int>(i) + 100) << i;
    }
    EXPECT_FALSE(m_store->HasKey("leVel"));
    // The key contains SQL that would empty a table if it were run as a statement. That level is
    // still there afterwards shows that just the named entry was removed.
    EXPECT_TRUE(m_store->DeleteKey("key'); DELETE FROM prefs; --"));
    EXPECT_FALSE(m_store->HasKey("key'); DELETE FROM prefs; --"));
    EXPECT_TRUE(m_store->HasKey("level"));
}

// A value is not converted between types: the text 12 read as an int gives the default 7, not 12.
// HasKey looks at the key alone, whatever the type.
TEST_P(KeyValueStoreKinds, ReadingWithAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(m_store->SetInt("coins", 5));
    EXPECT_EQ(m_store->GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(m_store->GetString("coins", "none"), "none");
    EXPECT_TRUE(m_store->HasKey("coins"));

    ASSERT_TRUE(m_store->SetString("coins", "12"));  // a later set of another type replaces the value
    EXPECT_EQ(m_store->GetInt("coins", 7), 7);
    EXPECT_EQ(m_store->GetString("coins"), "12");

    ASSERT_TRUE(m_store->SetFloat("volume", 0.5f));
    EXPECT_EQ(m_store->GetInt("volume", -1), -1);
}

TEST_P(KeyValueStoreKinds, DeleteKeyAndDeleteAll) {
    ASSERT_TRUE(m_store->SetInt("a", 1));
    ASSERT_TRUE(m_store->SetString("b", "2"));
    ASSERT_TRUE(m_store->SetFloat("c", 3.0f));
    EXPECT_TRUE(m_store->DeleteKey("a"));
    EXPECT_TRUE(m_store->DeleteKey("a"));  // deleting a missing key is not a failure
    EXPECT_FALSE(m_store->HasKey("a"));
    EXPECT_TRUE(m_store->HasKey("b"));
    EXPECT_TRUE(m_store->DeleteAll());
    EXPECT_FALSE(m_store->HasKey("b"));
    EXPECT_FALSE(m_store->HasKey("c"));
    // The store has to stay usable after being emptied, and a key deleted earlier can be set
    // again.
    ASSERT_TRUE(m_store->SetInt("a", 4));
    EXPECT_EQ(m_store->GetInt("a"), 4);
}

// The threads use different prefixes, so each entry has one writer and its final value is known.
// The results are checked after the join, where a lost write shows up as the default -1.
TEST_P(KeyValueStoreKinds, CallsFromTwoThreadsAreSerialised) {
    constexpr int kWrites = 300;
    auto writer = [&](const std::string& prefix) {
        for (int i = 0; i < kWrites; ++i) {
            m_store->SetInt(prefix + std::to_string(i), i);
            // Reading i / 2 picks a key this thread has already written, so reads of existing
            // entries mix with writes from the other thread.
            m_store->GetInt(prefix + std::to_string(i / 2));
        }
    };
    std::thread other(writer, "sdk");
    writer("main");
    other.join();
    for (int i = 0; i < kWrites; ++i) {
        ASSERT_EQ(m_store->GetInt("sdk" + std::to_string(i), -1), i);
        ASSERT_EQ(m_store->GetInt("main" + std::to_string(i), -1), i);
    }
    EXPECT_EQ(m_log->Count(LogLevel::Error), 0u);
}

// Holds no open store, because these tests decide themselves when the file is opened, closed or
// damaged.
class KeyValueStoreFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.path().empty()); }
    std::string StorePath() const { return m_folder.At("prefs.sqlite"); }

    ScopedLogCapture m_log;
    TempFolder m_folder;
};

// The inner scope closes the first store, so the values read later come from the file and not from
// an object that is still alive.
TEST_F(KeyValueStoreFile, ValuesSurviveClosingAndReopening) {
    {
        auto store = KeyValueStore::Open(StorePath());
        ASSERT_TRUE(store->SetInt("level", 7));
        ASSERT_TRUE(store->SetFloat("SoundValue", 0.3f));
        ASSERT_TRUE(store->SetString("name", "Driver"));
        ASSERT_TRUE(store->SetInt("gone", 1));
        ASSERT_TRUE(store->DeleteKey("gone"));
        store->Save();
        EXPECT_EQ(store->path(), StorePath());
    }
    auto store = KeyValueStore::Open(StorePath());
    EXPECT_EQ(store->GetInt("level"), 7);
    EXPECT_EQ(store->GetFloat("SoundValue"), 0.3f);
    EXPECT_EQ(store->GetString("name"), "Driver");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(m_log->Count(LogLevel::Error), 0u);
}

// Runs `body` in a child process that kills itself with SIGKILL as soon as the body returns: no
// destructor, no close, no flush of anything still in the process.
template <class Body>
void RunAndKill(Body body) {
    pid_t child = ::fork();
    // The ASSERT macros return from this helper and not from the test that calls it, so the caller
    // goes on to its own checks after a failure here.
    ASSERT_NE(child, -1);
    if (child == 0) {
        int failure = body();
        // A nonzero result names the step that failed. _exit leaves without running destructors or
        // exit handlers, which belong to the test program copied by the fork.
        if (failure != 0) ::_exit(failure);
        ::raise(SIGKILL);
        ::_exit(99);
    }
    int status = 0;
    // Waiting reaps the child and makes sure it is gone before the caller opens the same file.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that ended by exiting did not reach the kill, so its exit code is the number of the
    // failed step, for example 3 when SetString returned false.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

// Save is not called, so a set that returned true must already be able to survive the death of the
// process.
TEST_F(KeyValueStoreFile, AWriterKilledRightAfterItsSetsLosesNothing) {
    {
        // The scope closes this store before the fork, so the child does not inherit an open
        // handle on the file and opens its own.
        auto store = KeyValueStore::Open(StorePath());
        ASSERT_TRUE(store->SetInt("hasStartUpBefore", 1));
        ASSERT_TRUE(store->SetInt("DailyBouns", 3));
    }
    // Failures are returned as numbers because the child's test results and captured log live in
    // its own copy of memory and would be lost with it.
    RunAndKill([&] {
        auto store = KeyValueStore::Open(StorePath());
        if (!store->SetInt("level", 12)) return 1;
        if (!store->SetFloat("BgmValue", 0.65f)) return 2;
        if (!store->SetString("promotCache", "{\"id\":5}")) return 3;
        if (!store->DeleteKey("DailyBouns")) return 4;
        for (int i = 0; i <= 200; ++i) {
            if (!store->SetInt("counter", i)) return 5;
        }
        // Without the release the unique_ptr would close the store when the body returns, before
        // the kill, and the test would cover an orderly shutdown instead. The leak ends with the
        // process.
        store.release();  // the process dies with the store open
        return 0;
    });

    auto store = KeyValueStore::Open(StorePath());
    EXPECT_EQ(store->GetInt("hasStartUpBefore"), 1);
    EXPECT_EQ(store->GetInt("level"), 12);
    EXPECT_EQ(store->GetFloat("BgmValue"), 0.65f);
    EXPECT_EQ(store->GetString("promotCache"), "{\"id\":5}");
    EXPECT_FALSE(store->HasKey("DailyBouns"));
    // The loop wrote 0 to 200 under one key, so even the very last write has to be there.
    EXPECT_EQ(store->GetInt("counter"), 200);
    EXPECT_EQ(m_log->Count(LogLevel::Error), 0u);
}

// A file that is no database is renamed rather than deleted, and an empty store takes its place at
// the original path. The store remains file-backed, so new values are kept.
TEST_F(KeyValueStoreFile, AnUnreadableFileIsMovedAsideAndTheGameStartsEmpty) {
    const std::string garbage = std::string(4096, '\x5A') + "this is not a database";
    ASSERT_TRUE(Files::WriteAllText(StorePath(), garbage));

    {
        auto store = KeyValueStore::Open(StorePath());
        EXPECT_FALSE(store->isInMemory());
        EXPECT_FALSE(store->HasKey("level"));
        EXPECT_TRUE(store->SetInt("level", 2));
    }
    EXPECT_EQ(m_log->Count(LogLevel::Error), 1u);
    EXPECT_TRUE(m_log->Contains("cannot be read", LogLevel::Error));

    std::vector<std::string> aside = FilesStartingWith(m_folder.path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The copy has to match byte for byte, which shows that the failed open changed nothing in it.
    EXPECT_EQ(Files::ReadAllText(m_folder.At(aside[0])), garbage);

    // The replacement is a valid file, so opening it again adds no second error to the count.
    auto reopened = KeyValueStore::Open(StorePath());
    EXPECT_EQ(reopened->GetInt("level"), 2);
    EXPECT_EQ(m_log->Count(LogLevel::Error), 1u);
}

// The name of the copy must stay unique even when two are made within one second, or the second
// would overwrite the first.
TEST_F(KeyValueStoreFile, TwoCorruptionsInTheSameSecondKeepBothCopies) {
    ASSERT_TRUE(Files::WriteAllText(StorePath(), std::string(2048, 'a')));
    // The returned store is a temporary and closes at the end of this statement, so the next write
    // replaces the new file while nobody holds it open.
    KeyValueStore::Open(StorePath());
    ASSERT_TRUE(Files::WriteAllText(StorePath(), std::string(2048, 'b')));
    KeyValueStore::Open(StorePath());

    std::vector<std::string> aside = FilesStartingWith(m_folder.path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents;
    for (const std::string& name : aside) contents.push_back(Files::ReadAllText(m_folder.At(name)).value_or(""));
    // The order of the listing is not part of the check, so the contents are sorted before they
    // are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(2048, 'a'), std::string(2048, 'b')}));
}

// The header stays readable, so looking at the start of the file is not enough to notice this
// damage. Open has to find it before the first read.
TEST_F(KeyValueStoreFile, DamageInsideAValidFileIsFoundAtOpen) {
    {
        auto store = KeyValueStore::Open(StorePath());
        for (int i = 0; i < 2000; ++i) ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(50, 'v')));
    }
    std::uintmax_t size = Files::FileSize(StorePath()).value_or(0);
    // Guards the arithmetic below, since subtracting 8192 from a smaller size would wrap around to
    // a huge length.
    ASSERT_GT(size, 64u * 1024u);
    {
        // Scribble over the pages after the first, leaving the header intact.
        std::fstream file(StorePath(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        // Writing starts at 4096 and covers size - 8192 bytes, so the first and last 4096 bytes
        // survive. With a size of 200704, bytes 4096 to 196607 are overwritten.
        std::string noise(static_cast<std::size_t>(size) - 8192, '\xA5');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    auto store = KeyValueStore::Open(StorePath());
    EXPECT_FALSE(store->HasKey("key5"));
    EXPECT_TRUE(store->SetInt("fresh", 1));
    EXPECT_TRUE(m_log->Contains("cannot be read", LogLevel::Error));
    EXPECT_EQ(FilesStartingWith(m_folder.path(), "prefs.sqlite.corrupt-").size(), 1u);
}

// Counterpart of the test above: with most of the file intact, open must rescue the readable
// entries instead of starting empty.
TEST_F(KeyValueStoreFile, OneDamagedPageLosesOnlyTheEntriesOnIt) {
    constexpr int kKeys = 1000;
    {
        auto store = KeyValueStore::Open(StorePath());
        for (int i = 0; i < kKeys; ++i) ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(100, 'v')));
        ASSERT_TRUE(store->SetInt("level", 17));
    }
    const std::uintmax_t size = Files::FileSize(StorePath()).value_or(0);
    ASSERT_GT(size, 64u * 1024u);
    {
        std::fstream file(StorePath(), std::ios::in | std::ios::out | std::ios::binary);
        // The integer division rounds the middle of the file down to a multiple of 4096, so the
        // noise covers one block and does not spill into a second. A size of 143360 gives 71680 /
        // 4096 = 17, hence offset 69632.
        file.seekp(static_cast<std::streamoff>(size / 2 / 4096 * 4096));
        const std::string noise(4096, '\xA5');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    auto store = KeyValueStore::Open(StorePath());
    ASSERT_FALSE(store->isInMemory());
    int kept = 0;
    // An entry counts as kept when its full text matches, so a cut or garbled value is treated as
    // lost.
    for (int i = 0; i < kKeys; ++i) kept += store->GetString("key" + std::to_string(i)) == std::string(100, 'v') ? 1 : 0;
    // More than 900 of the 1000 keys must remain. The upper bound that follows proves that the
    // noise hit stored rows and not an unused part of the file, which would make the test pass
    // without a rescue.
    EXPECT_GT(kept, kKeys * 9 / 10) << "only the rows of the damaged page may go";
    EXPECT_LT(kept, kKeys) << "the damage hit a page of rows";
    EXPECT_EQ(store->GetInt("level"), 17);
    EXPECT_TRUE(m_log->Contains("entries that could still be read were kept", LogLevel::Error));
    EXPECT_EQ(FilesStartingWith(m_folder.path(), "prefs.sqlite.corrupt-").size(), 1u) << "the damaged file is kept aside";
    // A leftover file of this name would mean that the rescue did not tidy up its working copy.
    EXPECT_TRUE(FilesStartingWith(m_folder.path(), "prefs.sqlite.rescue").empty());
    EXPECT_TRUE(store->SetInt("fresh", 1));
}

// A regular file stands where the parent folder would have to be, so neither the folder nor the
// database can be created.
TEST_F(KeyValueStoreFile, APathThatCannotHoldAFileFallsBackToMemoryAndSaysNothingIsKept) {
    ASSERT_TRUE(Files::WriteAllText(m_folder.At("blocker"), "a file where a folder should be"));
    auto store = KeyValueStore::Open(m_folder.At("blocker/prefs.sqlite"));
    EXPECT_TRUE(store->isInMemory());
    EXPECT_TRUE(m_log->Contains("in memory", LogLevel::Error));
    // Drops the message logged by Open, so the count further down covers only the calls that
    // follow.
    m_log->Clear();
    // False means that the value will not outlast the process, not that it was refused: the same
    // store returns 3 afterwards.
    EXPECT_FALSE(store->SetInt("level", 3)) << "nothing will be kept";
    EXPECT_FALSE(store->SetString("name", "truck"));
    EXPECT_FALSE(store->DeleteKey("name"));
    EXPECT_EQ(store->GetInt("level"), 3) << "this run still reads what it wrote";
    // Three calls report failure but share one message, so a game that saves often does not flood
    // its log.
    EXPECT_EQ(m_log->Count(LogLevel::Error), 1u) << "said once";
    EXPECT_TRUE(m_log->Contains("is not kept", LogLevel::Error));
    EXPECT_EQ(Files::ReadAllText(m_folder.At("blocker")), "a file where a folder should be");
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.path().empty());
        ApplicationSettings settings;
        // The folders below the temporary one do not exist yet, so the first use has to create
        // them.
        settings.persistentDataPath = m_folder.At("data/Pallix/Truck");
        Application::Configure(settings);
        // The current store is static and would carry over from an earlier test. Clearing it makes
        // the next call open the path configured just above.
        PlayerPrefs::SetStore(nullptr);
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the store is let go before
        // the temporary folder is removed.
        PlayerPrefs::SetStore(nullptr);
        Application::Reset();
    }

    ScopedLogCapture m_log;
    TempFolder m_folder;
};

// No store is set explicitly here, so the first SetInt has to find the path, create the file and
// keep the value.
TEST_F(PlayerPrefsTest, FirstUseOpensTheFileInThePersistentFolder) {
    EXPECT_EQ(PlayerPrefs::DefaultPath(), m_folder.At("data/Pallix/Truck/prefs.sqlite"));
    ASSERT_TRUE(PlayerPrefs::SetInt("level", 9));
    EXPECT_TRUE(Files::FileExists(PlayerPrefs::DefaultPath()));
    EXPECT_EQ(PlayerPrefs::Store().path(), PlayerPrefs::DefaultPath());

    // Dropping the store means that the 9 read next comes from the file and not from memory.
    PlayerPrefs::SetStore(nullptr);  // the next use opens the same file again
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 9);
    EXPECT_EQ(m_log->Count(LogLevel::Error), 0u);
}

// A store set before the first use takes the place of the default one. The last check confirms
// that no file was created on the side, not even by Save.
TEST_F(PlayerPrefsTest, StaticCallsForwardToTheStoreThatWasSet) {
    PlayerPrefs::SetStore(KeyValueStore::InMemory());
    PlayerPrefs::SetInt("fiveCar", 4);
    PlayerPrefs::SetFloat("SoundValue", 0.5f);
    PlayerPrefs::SetString("Rateme_nowLevel", "3");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("fiveCar"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundValue"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Rateme_nowLevel"), "3");
    EXPECT_TRUE(PlayerPrefs::HasKey("fiveCar"));
    EXPECT_TRUE(PlayerPrefs::DeleteKey("fiveCar"));
    EXPECT_EQ(PlayerPrefs::GetInt("fiveCar", -1), -1);
    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundValue"));
    EXPECT_TRUE(PlayerPrefs::Store().isInMemory());
    EXPECT_FALSE(Files::Exists(PlayerPrefs::DefaultPath()));
}

}  // namespace
}  // namespace platform
