#pragma once
// Console output as usual, plus the time of each benchmark kept by its function name, so a
// program can print its ratios against the baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // With repetitions the median of each benchmark is kept; without, its single run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (auto& r : runs) {
            if (r.error_occurred) continue;
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                times[name] = r.GetAdjustedRealTime();
                KeepCounters(name, r);
                medians[name] = true;
            } else if (r.run_type == Run::RT_Iteration && !medians[name]) {
                times[name] = r.GetAdjustedRealTime();
                KeepCounters(name, r);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Time of `a` over time of `b`; 0 when either did not run.
    double Ratio(const std::string& a, const std::string& b) const {
        auto ia = times.find(a), ib = times.find(b);
        return (ia == times.end() || ib == times.end() || ib->second == 0) ? 0.0 : ia->second / ib->second;
    }
    // Adjusted time per iteration of one benchmark, in its display unit; 0 when it did not run.
    double Time(const std::string& name) const {
        auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }

    // A counter of one benchmark (its median with repetitions); 0 when it has none.
    double Counter(const std::string& name, const std::string& counter) const {
        auto it = counters.find(name);
        if (it == counters.end()) return 0.0;
        auto c = it->second.find(counter);
        return c == it->second.end() ? 0.0 : c->second;
    }
    // Counter `counter` of `a` over the same counter of `b`; 0 when either has none.
    double CounterRatio(const std::string& a, const std::string& b, const std::string& counter) const {
        const double den = Counter(b, counter);
        return den == 0.0 ? 0.0 : Counter(a, counter) / den;
    }

    std::map<std::string, double> times;
    std::map<std::string, bool> medians;
    std::map<std::string, std::map<std::string, double>> counters;

private:
    void KeepCounters(const std::string& name, const Run& r) {
        for (const auto& [key, value] : r.counters) counters[name][key] = value.value;
    }
};

}  // namespace bench
