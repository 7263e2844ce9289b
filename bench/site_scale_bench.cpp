// How the site grows with its systems: the marked world of every one of 100, 1,000 and 10,000
// star-system files made into a site (a page a world and the index), on one worker and on one a
// core. The per-world time should stay about the same from 100 systems to 10,000, and all the
// cores should beat one worker by about their number.
//
// The systems are written in the set-up, before the timing: copies of the sample systems under
// names of their own, so that each has other seeds and so other worlds. Each run writes a new
// site, so that every page is written and none found unchanged.
#include "geoscribe/command_line_site.h"
#include "standutl/host/ordered_work.h"
#include "standutl/testing/fixed_clock.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path samples = fs::path(SAMPLE_DATA_DIR) / "systems";

fs::path bench_directory() {
    return fs::temp_directory_path() / "geoscribe-site-bench";
}

// A directory of `count` systems, written once a run of the benchmark.
fs::path systems_of(int count) {
    static std::map<int, fs::path> made;
    if (const auto found = made.find(count); found != made.end()) {
        return found->second;
    }
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(samples)) {
        if (entry.path().extension() == ".STM") {
            sources.push_back(entry.path());
        }
    }
    std::sort(sources.begin(), sources.end());
    const fs::path directory = bench_directory() / ("systems-" + std::to_string(count));
    fs::remove_all(directory);
    fs::create_directories(directory);
    for (int index = 0; index < count; ++index) {
        char name[32];
        std::snprintf(name, sizeof name, "S%05d.STM", index);
        fs::copy_file(sources[static_cast<std::size_t>(index) % sources.size()], directory / name);
    }
    return made[count] = directory;
}

void make_a_site(benchmark::State& state) {
    const int systems = static_cast<int>(state.range(0));
    const auto jobs = static_cast<unsigned>(state.range(1));
    const fs::path directory = systems_of(systems);
    const fs::path pages = bench_directory() / "site";
    standutl::FixedClock clock{45123.45, "12-31-2026"};
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(pages);
        state.ResumeTiming();
        std::ostringstream errors;
        const int status = geoscribe::run_command_line_site(
            {{directory}, pages, 2025, false, geoscribe::PageFormat::html, jobs}, clock, errors);
        if (status != 0) {
            state.SkipWithError(errors.str().c_str());
            break;
        }
    }
    state.counters["workers"] = standutl::worker_count(jobs);
    state.counters["per_world"] = benchmark::Counter(
        systems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Arguments: systems, workers (0: one a core).
BENCHMARK(make_a_site)
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
