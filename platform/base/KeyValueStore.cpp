#include "platform/base/KeyValueStore.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace platform {

namespace {

constexpr const char* kSelect = "SELECT type, value FROM prefs WHERE key = ?1";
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
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
}

bool IsUnreadable(int code) {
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
    for (int n = 1; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) aside = base + "-" + std::to_string(n);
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

}  // namespace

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

KeyValueStore::KeyValueStore(sqlite3* db, std::string path)
    : m_db(db), m_path(std::move(path)), m_statements(std::make_unique<Statements>()) {}

KeyValueStore::~KeyValueStore() {
    m_statements.reset();
    sqlite3_close_v2(m_db);
}

bool KeyValueStore::Prepare(int& code, std::string& error) {
    auto failed = [&](int rc) {
        code = rc;
        error = sqlite3_errmsg(m_db);
        return false;
    };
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
    if (check != "ok") {
        code = SQLITE_CORRUPT;
        error = "integrity check: " + check;
        return false;
    }
    Statements& s = *m_statements;
    for (auto [sql, statement] : {std::pair{kSelect, &s.select}, std::pair{kUpsert, &s.upsert},
                                  std::pair{kHas, &s.has}, std::pair{kDelete, &s.remove},
                                  std::pair{kDeleteAll, &s.removeAll}}) {
        rc = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        // A database whose table has another shape is not our store either.
        if (rc != SQLITE_OK) return failed(rc == SQLITE_ERROR ? SQLITE_CORRUPT : rc);
    }
    return true;
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, ""));
    int code = SQLITE_OK;
    std::string error;
    if (!store->Prepare(code, error)) Log::Error("KeyValueStore: cannot create an in-memory store: " + error);
    return store;
}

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
        if (!store->Prepare(code, error)) return nullptr;
        return store;
    };

    int code = SQLITE_OK;
    std::string error;
    if (auto store = attempt(code, error)) return store;

    if (IsUnreadable(code)) {
        std::string moveError;
        std::string aside = MoveAside(path, moveError);
        if (!aside.empty()) {
            Log::Error("KeyValueStore: \"" + path + "\" cannot be read (" + error + "); moved it to \"" + aside +
                       "\" and starting with an empty store");
            if (auto store = attempt(code, error)) return store;
        } else {
            error += "; moving it aside failed: " + moveError;
        }
    }
    Log::Error("KeyValueStore: cannot open \"" + path + "\" (" + error +
               "); the store lives in memory for this run and nothing will be kept");
    return InMemory();
}

sqlite3_stmt* KeyValueStore::BeginSet(std::string_view key, ValueType type) {
    sqlite3_stmt* statement = m_statements->upsert;
    ResetWithKey(statement, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(type));
    return statement;
}

bool KeyValueStore::Finish(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    if (!statement) return false;
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE) return true;
    Log::Error("KeyValueStore: " + std::string(what) + " \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(m_db));
    return false;
}

bool KeyValueStore::Find(std::string_view key, ValueType type) const {
    sqlite3_stmt* statement = m_statements->select;
    if (!statement) return false;
    ResetWithKey(statement, key);
    int rc = sqlite3_step(statement);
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
    sqlite3_bind_text(statement, 3, TextData(value), static_cast<int>(value.size()), SQLITE_STATIC);
    return Finish(statement, "SetString", key);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = m_statements->has;
    if (!statement) return false;
    ResetWithKey(statement, key);
    bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_reset(statement);
    return found;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = m_statements->remove;
    if (!statement) return false;
    ResetWithKey(statement, key);
    return Finish(statement, "DeleteKey", key);
}

bool KeyValueStore::DeleteAll() {
    std::lock_guard lock(m_mutex);
    return Finish(m_statements->removeAll, "DeleteAll", "");
}

void KeyValueStore::Save() {}

// ---------------------------------------------------------------------------------------------

namespace {

struct CurrentStore {
    std::mutex mutex;
    std::unique_ptr<KeyValueStore> store;
};

CurrentStore& Current() {
    static CurrentStore current;
    return current;
}

}  // namespace

std::string PlayerPrefs::DefaultPath() { return Files::Combine(Application::persistentDataPath(), "prefs.sqlite"); }

KeyValueStore& PlayerPrefs::Store() {
    CurrentStore& current = Current();
    std::lock_guard lock(current.mutex);
    if (!current.store) {
        if (!Files::CreateDirectory(Application::persistentDataPath())) {
            Log::Error("KeyValueStore: " + Files::LastError());
        }
        current.store = KeyValueStore::Open(DefaultPath());
    }
    return *current.store;
}

void PlayerPrefs::SetStore(std::unique_ptr<KeyValueStore> store) {
    CurrentStore& current = Current();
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
