#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The persistent store of the player's progress and settings: integers, floats and strings under
// exact, case-sensitive text keys (any characters). Every Set, Delete and DeleteAll is durable by
// the time it returns, so a process killed right after loses nothing; Save() has nothing left to
// do. Reading a key with another type than it was stored with gives the default.
//
// Backed by one SQLite table (key TEXT PRIMARY KEY, type INTEGER, value) in write-ahead-log mode
// with synchronous=FULL: each write is one commit that appends to the log and syncs it once,
// where a rollback journal would sync the journal and the database file on every write. Keys and
// values only ever travel as bound parameters of prepared statements.
//
// Calls are serialised by a mutex, so a callback on another thread may use the store too.
class KeyValueStore {
public:
    // Opens or creates the store file; its folder must exist. A file that cannot be read as a
    // store is moved aside to "<path>.corrupt-<UTC time>" (never deleted) and an error is logged;
    // every entry that can still be read from it is copied into the fresh store first, so one
    // bad page does not lose the player's progress. When the file cannot be used at all (no
    // permission, a folder in the way) an error is logged and the store lives in memory for this
    // run: it answers reads as usual, but since nothing will be kept its writes answer false
    // (the first one says why, once).
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);
    // A store that lives and dies with the object (tests, and the fallback above).
    static std::unique_ptr<KeyValueStore> InMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // False when the write could not be made durable (logged).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Every write is already durable; kept for callers that save at checkpoints.
    void Save();

    // The file behind the store; "" when it lives in memory.
    const std::string& path() const { return m_path; }
    bool isInMemory() const { return m_path.empty(); }

private:
    enum class ValueType { Int = 1, Float = 2, String = 3 };
    struct Statements;

    KeyValueStore(sqlite3* db, std::string path);
    // A store in memory standing in for the file at `path`, which could not be used.
    static std::unique_ptr<KeyValueStore> Fallback(const std::string& path);
    // Whether writes are kept: false for a fallback, which says so on the first write.
    bool Durable(std::string_view what);
    // Readies the connection: log mode, table, statements. False (with the reason) when the file
    // is not a usable store.
    bool Prepare(int& code, std::string& error);
    // The write statement with key and type bound; the caller binds the value.
    sqlite3_stmt* BeginSet(std::string_view key, ValueType type);
    // Runs a prepared write to the end; logs and answers false on failure.
    bool Finish(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    // Steps the read statement onto the key's row when it holds this type; the caller reads the
    // value column and resets.
    bool Find(std::string_view key, ValueType type) const;

    sqlite3* m_db = nullptr;
    std::string m_path;
    std::string m_unusedPath;  // a fallback's file, which could not be used
    bool m_toldNotKept = false;
    std::unique_ptr<Statements> m_statements;
    mutable std::mutex m_mutex;
};

// The process-wide store behind the static calls game code makes everywhere. Until a store is
// set, the first use opens "<persistentDataPath>/prefs.sqlite", creating the folder.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static void Save();

    // Replaces the current store (null: the next use opens the default file again).
    static void SetStore(std::unique_ptr<KeyValueStore> store);
    // The current store, opened on first use.
    static KeyValueStore& Store();
    static std::string DefaultPath();
};

}  // namespace platform
