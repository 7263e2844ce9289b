// What `motpost --fleet` costs per design as the fleet grows, beside the re-save's benchmark:
// every design loaded and made into its card, the index made, the pages flushed to the disk and
// put in place, over generated directories of 100, 500 and 2,000 designs (variants of the
// samples: each with a name of its own and an armour of its own). "first_run" writes every page
// into an empty directory; "rerun" finds every page as it would write it and writes none. Wall
// time, with a worker per core; the time per design should not grow with the fleet.
#include "motpost/cli/command_line_pages.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_file.h"
#include "motpost/model/design_reset.h"
#include "standutl/format/text_util.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sample_designs = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path catalogue_file = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

std::vector<motpost::DesignRecord> sample_records() {
    std::vector<motpost::DesignRecord> records;
    for (const auto& entry : fs::directory_iterator(sample_designs)) {
        if (standutl::to_upper(entry.path().extension().string()) == ".MTD") {
            motpost::DesignRecord design;
            motpost::reset_design(design);
            motpost::read_design_file(entry.path(), entry.path().filename().string(), design);
            records.push_back(design);
        }
    }
    return records;
}

// n variants of the samples in turn: a numbered name, and an armour from 0 to 9 more than the
// sample's, which the load's recalculation carries into the weights, the cost and the fit.
void fill_directory(const fs::path& directory, int count) {
    const std::vector<motpost::DesignRecord> samples = sample_records();
    for (int k = 0; k < count; ++k) {
        motpost::DesignRecord design = samples[static_cast<std::size_t>(k) % samples.size()];
        const std::string number = std::to_string(100000 + k).substr(1);
        design.name = standutl::fit_width(standutl::trim_blanks(design.name) + " " + number,
                                          motpost::design_name_width);
        design.slot(motpost::slot::armour).value1 += static_cast<float>(k % 10);
        motpost::write_design_file(directory / ("D" + number + ".MTD"), design);
    }
}

motpost::FleetRequest request_for(const testing_support::TempDir& designs, const fs::path& output) {
    return {catalogue_file, {designs.path()}, output, 0, false};
}

void fleet_first_run(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    testing_support::TempDir designs;
    fill_directory(designs.path(), count);
    const testing_support::TempDir output;
    standutl::FixedClock clock{45123.45, "12-31-2026"};
    int run = 0;
    for (auto _ : state) {
        // A directory of its own for each run, so that every page is written.
        const fs::path cards = output.path() / ("cards" + std::to_string(run++));
        std::ostringstream out;
        std::ostringstream errors;
        if (motpost::write_fleet(request_for(designs, cards), clock, out, errors) != 0) {
            state.SkipWithError(errors.str().c_str());
            break;
        }
    }
    state.counters["per_design"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void fleet_rerun(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    testing_support::TempDir designs;
    fill_directory(designs.path(), count);
    const testing_support::TempDir output;
    standutl::FixedClock clock{45123.45, "12-31-2026"};
    std::ostringstream first;
    motpost::write_fleet(request_for(designs, output.path()), clock, first, first);
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream errors;
        if (motpost::write_fleet(request_for(designs, output.path()), clock, out, errors) != 0) {
            state.SkipWithError(errors.str().c_str());
            break;
        }
    }
    state.counters["per_design"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(fleet_first_run)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(fleet_rerun)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
