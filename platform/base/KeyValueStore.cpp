/*
 * Keeps typed values by key in a single SQLite table, through statements prepared once per
 * connection and shared by all calls under the store's mutex. Opening a file checks it first; a
 * damaged one is read as far as possible, moved aside and replaced by a file with the salvaged
 * rows. When no file can be opened, an in-memory store takes its place and its writes return
 * false. The PlayerPrefs functions forward to one process-wide store that is opened on first use.
 */
#include "platform/base/KeyValueStore.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>

#include <sqlite3.h>

#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace platform {

namespace {

constexpr const char* kSelect = "SELECT type, value FROM prefs WHERE key = ?1";
// Replaces type and value together, so a key has one type at a time: after SetString and then
// SetInt on the same key, GetString returns its default.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kHas = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// SQLite reads a null pointer as SQL NULL; an empty key or value must stay an empty text.
const char* TextData(std::string_view text) { return text.data() ? text.data() : ""; }

// Readies a statement for another run with the key as its first parameter.
void ResetWithKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLite refuses to bind to a statement that is still in the middle of a run, so the reset
    // comes first. SQLITE_STATIC means the key is not copied: its memory must stay valid until the
    // caller has stepped the statement.
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
}

bool IsUnreadable(int code) {
    // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xFF is 11, SQLITE_CORRUPT.
    int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

// Moves an unreadable store file, with its log and index files, to "<path>.corrupt-<time>" (the
// files keep SQLite's naming, so the pair can still be opened for a rescue). "" when it failed.
std::string MoveAside(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::string base = path + ".corrupt-" + UtcStamp();
    std::string aside = base;
    std::error_code ec;
    // The stamp counts whole seconds, so a second move within one second needs a suffix: "-1",
    // then "-2". A name whose log file exists is skipped too, or that old log would be paired with
    // the file moved here.
    for (int n = 1; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) aside = base + "-" + std::to_string(n);
    // The main file goes first; if that fails, nothing has been moved and the caller can leave the
    // store where it is.
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return "";
    }
    // A log left beside a fresh file would be replayed into it.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
    }
    return aside;
}

// One entry read back from a damaged store: its type and value as SQLite gave them.
struct Salvaged {
    int type = 0;
    // Tells WriteRescue which of the fields below to write back; the others hold SQLite's
    // conversions of the same value.
    int kind = SQLITE_NULL;  // the value's storage class
    long long integer = 0;
    double real = 0.0;
    std::string text;
};

// Every entry of the store at `path` that can still be read. A damaged page ends a scan, so the
// rows are walked four ways (by row from either end, by key from either end) and what any walk
// reached is kept: only the rows on the damaged pages themselves are lost.
std::map<std::string, Salvaged> Salvage(const std::string& path) {
    std::map<std::string, Salvaged> rows;
    // Read without leaving anything beside the file: as an immutable file, unless a log holds
    // commits not yet in it (then the log is read too).
    std::string uri = "file:";
    // In a URI, '%' starts an escape, '?' the parameters and '#' the fragment, so a path holding
    // them must be escaped: "a#1" becomes "a%231".
    for (char c : path) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    std::error_code ec;
    // An immutable file is opened without locks and without looking for a log, which is why a
    // store with a log beside it is opened with mode=ro instead.
    uri += std::filesystem::exists(path + "-wal", ec) ? "?mode=ro" : "?immutable=1";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, and it has to be closed as
        // well; closing a null one does nothing.
        sqlite3_close_v2(db);
        return rows;
    }
    // NOT INDEXED keeps the first two walks on the table itself, while ordering by key lets the
    // last two go through the index of the primary key. Damage that stops one route may not lie on
    // another.
    for (const char* sql : {"SELECT key, type, value FROM prefs NOT INDEXED ORDER BY rowid",
                            "SELECT key, type, value FROM prefs NOT INDEXED ORDER BY rowid DESC",
                            "SELECT key, type, value FROM prefs ORDER BY key", "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            continue;
        }
        // Ends on a read error just as on the last row, so the rows collected before the damage
        // stay and the next walk starts afresh.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (key == nullptr) continue;
            Salvaged row;
            row.type = sqlite3_column_int(statement, 1);
            // The storage class must be read before the calls below, because converting a column
            // to another type leaves its reported type undefined.
            row.kind = sqlite3_column_type(statement, 2);
            row.integer = sqlite3_column_int64(statement, 2);
            row.real = sqlite3_column_double(statement, 2);
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)))
                row.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 2)));
            // The first walk to reach a key wins; emplace ignores the same key when a later walk
            // meets it again.
            rows.emplace(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))), std::move(row));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return rows;
}

// Writes the salvaged entries into a new store file in one transaction (no log file beside it,
// so it can be renamed into place); false when that could not be done.
bool WriteRescue(const std::string& path, const std::map<std::string, Salvaged>& rows) {
    // Each step below runs only if the ones before it succeeded, so the first failure skips
    // straight to the clean-up.
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK;
    // There is no IF NOT EXISTS here: the file has to be new, and Open removes a leftover one
    // before calling.
    ok = ok && sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)", nullptr, nullptr,
                            nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr) == SQLITE_OK;
    for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
        const Salvaged& row = it->second;
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, row.type);
        // Restores the storage class as well as the value. NULL matters here, since GetFloat reads
        // a NULL in a float entry as NaN.
        switch (row.kind) {
            case SQLITE_INTEGER: sqlite3_bind_int64(insert, 3, row.integer); break;
            case SQLITE_FLOAT: sqlite3_bind_double(insert, 3, row.real); break;
            case SQLITE_NULL: sqlite3_bind_null(insert, 3); break;
            default: sqlite3_bind_text(insert, 3, row.text.data(), static_cast<int>(row.text.size()), SQLITE_STATIC); break;
        }
        ok = sqlite3_step(insert) == SQLITE_DONE;
    }
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // If COMMIT was not reached, closing the connection rolls the open transaction back.
    sqlite3_close_v2(db);
    if (!ok) std::filesystem::remove(path);
    return ok;
}

}  // namespace

// The pointers stay null until Prepare fills them, and the reading and deleting methods test for
// that. Finalising a null statement does nothing, so a set that was only partly prepared can be
// destroyed too.
struct KeyValueStore::Statements {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {select, upsert, has, remove, removeAll}) sqlite3_finalize(statement);
    }
};

// Takes ownership of the connection, which the destructor closes; the statements start out null,
// so Prepare must succeed before the store is of use.
KeyValueStore::KeyValueStore(sqlite3* db, std::string path)
    : m_db(db), m_path(std::move(path)), m_statements(std::make_unique<Statements>()) {}

KeyValueStore::~KeyValueStore() {
    // Statements belong to the connection, so they are finalised first; sqlite3_close_v2 would
    // otherwise keep the connection open until the last of them was gone.
    m_statements.reset();
    sqlite3_close_v2(m_db);
}

// Sets up the connection, checks the file and prepares the statements. The code and error are
// written only on failure, and the code decides whether Open tries a rescue.
bool KeyValueStore::Prepare(int& code, std::string& error) {
    auto failed = [&](int rc) {
        code = rc;
        error = sqlite3_errmsg(m_db);
        return false;
    };
    // Waits up to two seconds for a lock held by another connection before giving up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 2000);
    // The first statement reads the file header: a file that is not a database fails here.
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                              "type INTEGER NOT NULL, value)"}) {
        int rc = sqlite3_exec(m_db, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }
    // A damaged page further in would otherwise only show when some key happens to live there.
    std::string check;
    int rc = sqlite3_exec(
        m_db, "PRAGMA quick_check(1)",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &check, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    // The check reports damage as a row of text while the call itself succeeds, so the code is set
    // by hand; without it Open would not start the rescue.
    if (check != "ok") {
        code = SQLITE_CORRUPT;
        error = "integrity check: " + check;
        return false;
    }
    Statements& s = *m_statements;
    for (auto [sql, statement] : {std::pair{kSelect, &s.select}, std::pair{kUpsert, &s.upsert},
                                  std::pair{kHas, &s.has}, std::pair{kDelete, &s.remove},
                                  std::pair{kDeleteAll, &s.removeAll}}) {
        // CREATE TABLE IF NOT EXISTS leaves an existing prefs table alone, so one without a type
        // column gets this far and then fails with SQLITE_ERROR. Reporting that as corruption
        // sends the file down the same path as a damaged one.
        rc = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        // A database whose table has another shape is not our store either.
        if (rc != SQLITE_OK) return failed(rc == SQLITE_ERROR ? SQLITE_CORRUPT : rc);
    }
    return true;
}

// Returns a store even when preparing it fails; with its statements null, reads give their
// defaults and writes return false.
std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, ""));
    int code = SQLITE_OK;
    std::string error;
    if (!store->Prepare(code, error)) Log::Error("KeyValueStore: cannot create an in-memory store: " + error);
    return store;
}

// Does not return null: the result is the store at the path, a repaired or empty one in its place,
// or the in-memory fallback.
std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path) {
    auto attempt = [&](int& code, std::string& error) -> std::unique_ptr<KeyValueStore> {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            code = rc;
            error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            sqlite3_close_v2(db);
            return nullptr;
        }
        std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, path));
        // Returning here destroys the store and so closes its connection, before Open reads or
        // moves the file.
        if (!store->Prepare(code, error)) return nullptr;
        return store;
    };

    int code = SQLITE_OK;
    std::string error;
    if (auto store = attempt(code, error)) return store;

    // Only damage or a foreign file leads to a rescue. Other failures, such as a lock that
    // outlasts the timeout, leave the file untouched and go on to the fallback.
    if (IsUnreadable(code)) {
        // What can still be read goes into a new file first; only then is the damaged one moved
        // aside and the new one put in its place, so a crash on the way loses nothing either.
        const std::map<std::string, Salvaged> rows = Salvage(path);
        const std::string rescue = path + ".rescue";
        std::error_code ec;
        std::filesystem::remove(rescue, ec);
        const bool rescued = !rows.empty() && WriteRescue(rescue, rows);
        std::string moveError;
        std::string aside = MoveAside(path, moveError);
        if (!aside.empty()) {
            if (rescued) std::filesystem::rename(rescue, path, ec);
            const std::string kept = rescued && !ec ? std::to_string(rows.size()) + " entries that could still be read were kept"
                                                    : "starting with an empty store";
            Log::Error("KeyValueStore: \"" + path + "\" cannot be read (" + error + "); moved it to \"" + aside + "\", " + kept);
            // Opens the rescued file, or creates an empty one if nothing was put at the path. A
            // failure here overwrites code and error, so the message below reports this second
            // attempt.
            if (auto store = attempt(code, error)) return store;
        } else {
            // The damaged store is still at its path, so the copy made from it is dropped.
            std::filesystem::remove(rescue, ec);
            error += "; moving it aside failed: " + moveError;
        }
    }
    Log::Error("KeyValueStore: cannot open \"" + path + "\" (" + error +
               "); the store lives in memory for this run and nothing will be kept");
    return Fallback(path);
}

std::unique_ptr<KeyValueStore> KeyValueStore::Fallback(const std::string& path) {
    std::unique_ptr<KeyValueStore> store = InMemory();
    store->m_unusedPath = path;
    return store;
}

// Returns false for every write to a fallback store but logs only the first, so a caller that
// saves often doesn't flood the log.
bool KeyValueStore::Durable(std::string_view what) {
    if (m_unusedPath.empty()) return true;
    if (!m_toldNotKept) {
        m_toldNotKept = true;
        Log::Error("KeyValueStore: " + std::string(what) + " is not kept: \"" + m_unusedPath +
                   "\" could not be opened, so this run's writes live in memory only");
    }
    return false;
}

// Binds key and type and leaves the third parameter, the value, to the caller, who must hold the
// mutex from here until Finish because the statement is shared.
sqlite3_stmt* KeyValueStore::BeginSet(std::string_view key, ValueType type) {
    sqlite3_stmt* statement = m_statements->upsert;
    ResetWithKey(statement, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(type));
    return statement;
}

// Runs a bound write and resets its statement for the next call. True means written to the store's
// file; on a fallback the write takes effect for this run, yet the result is false.
bool KeyValueStore::Finish(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    if (!statement) return false;
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    // A fallback keeps the value for this run, and tells the truth about keeping it.
    if (rc == SQLITE_DONE) return Durable(what);
    Log::Error("KeyValueStore: " + std::string(what) + " \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(m_db));
    return false;
}

// On true the select statement stays on its row: the caller reads the value from column 1 and must
// then reset it. On false it needs no reset.
bool KeyValueStore::Find(std::string_view key, ValueType type) const {
    sqlite3_stmt* statement = m_statements->select;
    if (!statement) return false;
    ResetWithKey(statement, key);
    int rc = sqlite3_step(statement);
    // An entry of another type counts as missing, without a log message: GetInt on a stored string
    // gives the default.
    if (rc == SQLITE_ROW && sqlite3_column_int(statement, 0) == static_cast<int>(type)) return true;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Log::Error("KeyValueStore: reading \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(m_db));
    }
    sqlite3_reset(statement);
    return false;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(m_mutex);
    if (!Find(key, ValueType::Int)) return defaultValue;
    int value = sqlite3_column_int(m_statements->select, 1);
    // An unfinished select keeps its read transaction open, which would hold back the clearing of
    // the write-ahead log.
    sqlite3_reset(m_statements->select);
    return value;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    if (!Find(key, ValueType::Float)) return defaultValue;
    sqlite3_stmt* statement = m_statements->select;
    // SQLite keeps a NaN as NULL; the type column says it was a float.
    float value = sqlite3_column_type(statement, 1) == SQLITE_NULL
                      ? std::numeric_limits<float>::quiet_NaN()
                      : static_cast<float>(sqlite3_column_double(statement, 1));
    sqlite3_reset(statement);
    return value;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_mutex);
    if (!Find(key, ValueType::String)) return std::string(defaultValue);
    sqlite3_stmt* statement = m_statements->select;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    // Copied before the reset, which invalidates SQLite's pointer. Taking the length from SQLite
    // keeps any zero bytes inside the text.
    std::string value = text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 1))) : "";
    sqlite3_reset(statement);
    return value;
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = BeginSet(key, ValueType::Int);
    sqlite3_bind_int(statement, 3, value);
    return Finish(statement, "SetInt", key);
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = BeginSet(key, ValueType::Float);
    // Widening is exact, so narrowing on the way back gives the very same float.
    sqlite3_bind_double(statement, 3, static_cast<double>(value));
    return Finish(statement, "SetFloat", key);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = BeginSet(key, ValueType::String);
    // The value column declares no type, so SQLite stores what is bound without converting it:
    // "007" stays text. The text isn't copied, which works because Finish runs the statement
    // before this method returns.
    sqlite3_bind_text(statement, 3, TextData(value), static_cast<int>(value.size()), SQLITE_STATIC);
    return Finish(statement, "SetString", key);
}

// Ignores the type, so it can be true for a key whose GetInt still returns the default. A failed
// read counts as not found.
bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = m_statements->has;
    if (!statement) return false;
    ResetWithKey(statement, key);
    bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_reset(statement);
    return found;
}

// Deleting a key that doesn't exist still completes normally, so it is no error.
bool KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = m_statements->remove;
    if (!statement) return false;
    ResetWithKey(statement, key);
    return Finish(statement, "DeleteKey", key);
}

bool KeyValueStore::DeleteAll() {
    std::lock_guard lock(m_mutex);
    // This statement has no parameters, so there is nothing to bind first; Finish handles a null
    // statement.
    return Finish(m_statements->removeAll, "DeleteAll", "");
}

// Nothing is pending here: each write commits on its own as its statement runs, and
// synchronous=FULL syncs the log at every commit.
void KeyValueStore::Save() {}

// ---------------------------------------------------------------------------------------------

namespace {

// The mutex guards the pointer, not the work done through it; each store has its own mutex for
// that.
struct CurrentStore {
    std::mutex mutex;
    std::unique_ptr<KeyValueStore> store;
};

CurrentStore& Current() {
    // Built on the first call, and the language makes that happen once even when threads race, so
    // it doesn't depend on the order of static initialisation.
    static CurrentStore current;
    return current;
}

}  // namespace

std::string PlayerPrefs::DefaultPath() { return Files::Combine(Application::persistentDataPath(), "prefs.sqlite"); }

// The reference is good until SetStore replaces the store, so fetch it for each call rather than
// keeping it.
KeyValueStore& PlayerPrefs::Store() {
    CurrentStore& current = Current();
    std::lock_guard lock(current.mutex);
    if (!current.store) {
        // A failure is only logged, since Open copes with a path it can't use by falling back to
        // memory.
        if (!Files::CreateDirectory(Application::persistentDataPath())) {
            Log::Error("KeyValueStore: " + Files::LastError());
        }
        current.store = KeyValueStore::Open(DefaultPath());
    }
    return *current.store;
}

void PlayerPrefs::SetStore(std::unique_ptr<KeyValueStore> store) {
    CurrentStore& current = Current();
    // Declared before the lock so that it is destroyed after it: the old store closes its database
    // once the mutex is free. Passing null makes the next Store() call open the default file
    // again.
    std::unique_ptr<KeyValueStore> previous;
    std::lock_guard lock(current.mutex);
    previous = std::move(current.store);
    current.store = std::move(store);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
bool PlayerPrefs::SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
bool PlayerPrefs::SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
bool PlayerPrefs::DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
bool PlayerPrefs::DeleteAll() { return Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace platform
