#pragma once
// Start-up benchmarks time whole processes, from exec to exit. Besides the wall time that the
// benchmark library measures, each run's processor time (user + system, from the kernel's
// account of the child) is kept as the counter "cpu_ms": on a machine shared with other
// builds the wall time of a short process mostly measures how long it waited for a core,
// while its processor time stays close to what it costs.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

namespace bench {

struct ProcessRun {
    int exitCode = -1;  // -1: could not start, or did not exit by itself
    double cpuMs = 0.0;
};

// Runs `args` (the program first) with its output thrown away, and waits for it.
inline ProcessRun RunQuiet(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The child's log lines would drown the benchmark's own.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    ProcessRun run;
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// One start-up benchmark: runs `args` once an iteration, and skips with `what` when a run fails.
inline void RepeatStartup(benchmark::State& state, const std::vector<std::string>& args, const char* what) {
    double cpu = 0.0;
    for (auto _ : state) {
        const ProcessRun run = RunQuiet(args);
        if (run.exitCode != 0) {
            state.SkipWithError(what);
            return;
        }
        cpu += run.cpuMs;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
