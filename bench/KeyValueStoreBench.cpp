// A durable SetInt through the game's store against the least a durable write can cost with
// SQLite: one prepared upsert on the same schema, with the same pragmas, in the same folder.
// Prints "ratio: X", the store's median time per write over the bare upsert's.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/base/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// Both files live in one fresh folder, on the disk that KV_BENCH_DIR (or the temporary folder)
// is on, so both pay the same syncs.
const std::string& BenchFolder() {
    // The lambda runs once, on the first call, so both benchmarks and the clean-up in main get the
    // same path.
    static const std::string folder = [] {
        const char* chosen = std::getenv("KV_BENCH_DIR");
        // An empty KV_BENCH_DIR counts as unset.
        fs::path root = chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path();
        std::string pattern = (root / "kv-bench-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, and pattern holds
        // the real folder name afterwards.
        if (!::mkdtemp(pattern.data())) {
            std::fprintf(stderr, "cannot create a folder under %s\n", root.c_str());
            std::exit(1);
        }
        return pattern;
    }();
    return folder;
}

void StoreSetInt(benchmark::State& state) {
    std::string path = (fs::path(BenchFolder()) / "store.sqlite").string();
    auto store = platform::KeyValueStore::Open(path);
    // The counter restarts with each call of this function, while the file stays in the folder
    // between calls.
    int value = 0;
    for (auto _ : state) {
        if (!store->SetInt("level", ++value)) state.SkipWithError("SetInt failed");
    }
}

void BareSqliteUpsert(benchmark::State& state) {
    std::string path = (fs::path(BenchFolder()) / "bare.sqlite").string();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // In WAL mode, FULL syncs the log at every commit; NORMAL would leave that out and the write
    // would no longer be durable.
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // The library may call this function several times on the same file, so the table can already
    // be there.
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    int value = 0;
    for (auto _ : state) {
        // The length 5 leaves out the terminator, and SQLITE_STATIC spares a copy because the
        // literal outlives the statement.
        sqlite3_bind_text(upsert, 1, "level", 5, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 1);
        sqlite3_bind_int(upsert, 3, ++value);
        // No transaction is open, so each step commits by itself and carries the full cost of a
        // durable write.
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
        // A stepped statement must be reset before it can be bound again in the next pass.
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
}

// Wall time is used because waiting for the disk barely shows in processor time. Five repetitions,
// each reported singly, give Median its samples.
BENCHMARK(BareSqliteUpsert)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(false);
BENCHMARK(StoreSetInt)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(false);

// Shows the usual table and keeps each repetition's time per write.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows such as the mean are left out, or they would count as further
            // samples.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // The key is the bare function name, without suffixes such as the repetition
                // count, so Median can look it up by that name.
                m_times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Sorts a copy, leaving the samples as they were, and takes index 2 of five. An even count
    // gives the upper of the two middle values, and no samples give 0.
    double Median(const std::string& name) const {
        auto it = m_times.find(name);
        if (it == m_times.end() || it->second.empty()) return 0.0;
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double store = reporter.Median("StoreSetInt");
    double bare = reporter.Median("BareSqliteUpsert");
    std::error_code ec;
    // Done before the early return so that both ways out remove the folder. The error_code
    // overload keeps a failed removal from throwing away the results.
    fs::remove_all(BenchFolder(), ec);
    // Zero means no samples, for instance when a filter left a benchmark out; stopping here also
    // avoids dividing by zero.
    if (store <= 0.0 || bare <= 0.0) {
        std::printf("ratio: unavailable (a benchmark did not run)\n");
        return 1;
    }
    std::printf("folder: %s\n", BenchFolder().c_str());
    // The times are in nanoseconds, the library's default unit, hence the division by 1000.
    std::printf("store SetInt %.1f us, bare upsert %.1f us per durable write (medians)\n", store / 1000.0, bare / 1000.0);
    std::printf("ratio: %.3f\n", store / bare);
    return 0;
}
