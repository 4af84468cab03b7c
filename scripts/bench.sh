#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs each; every benchmark prints its ratio against its baseline.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF
for exe in "$root"/build-bench/bench/*_bench; do
  echo "== $(basename "$exe")"
  # Repeated and interleaved, so a noisy neighbour hits baseline and subject alike; ratios use medians.
  "$exe" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true "$@"
done
