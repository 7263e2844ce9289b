// What `motpost --resave` costs per design as the directory grows: each design loaded,
// recalculated and saved with its profile and description, the files flushed to the disk and
// put in place, over generated directories of 100, 500 and 2,000 designs. The time per design
// should not grow with the directory.
#include "motpost/cli/command_line_batch.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_file.h"
#include "standutl/format/text_util.h"
#include "standutl/host/text_file.h"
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

// The sample designs' files, read once.
std::vector<std::vector<std::string>> sample_files() {
    std::vector<std::vector<std::string>> files;
    for (const auto& entry : fs::directory_iterator(sample_designs)) {
        if (standutl::to_upper(entry.path().extension().string()) == ".MTD") {
            files.push_back(standutl::read_text_lines(entry.path()).lines);
        }
    }
    return files;
}

// n designs, the sample designs in turn under numbered names, with notes for every tenth.
void fill_directory(const fs::path& directory, int count) {
    const std::vector<std::vector<std::string>> samples = sample_files();
    for (int k = 0; k < count; ++k) {
        const std::string name = "D" + std::to_string(100000 + k).substr(1);
        standutl::write_text_lines(directory / (name + ".MTD"),
                                   samples[static_cast<std::size_t>(k) % samples.size()]);
        if (k % 10 == 0) {
            standutl::write_text_lines(directory / (name + ".MTN"), {"Notes of " + name});
        }
    }
}

void resave_a_directory(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    testing_support::TempDir directory;
    fill_directory(directory.path(), count);
    standutl::FixedClock clock{45123.45, "12-31-2026"};
    for (auto _ : state) {
        std::ostringstream output;
        std::ostringstream errors;
        const int status = motpost::resave_directories(catalogue_file, {directory.path()},
                                                       std::nullopt, clock, output, errors);
        if (status == motpost::exit_status::unreadable) {
            state.SkipWithError(errors.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(output.str());
    }
    state.counters["per_design"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Wall time, since the flushes to the disk are part of the cost.
BENCHMARK(resave_a_directory)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
