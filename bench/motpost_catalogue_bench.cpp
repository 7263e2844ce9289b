// The component catalogue read from its file, as every run of the vehicle program starts.
#include "motpost/files/catalogue_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

void read_the_sample_catalogue(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::path(SAMPLE_DATA_DIR) / "catalogue.toml";
    for (auto _ : state) {
        benchmark::DoNotOptimize(motpost::read_catalogue_file(file));
    }
}
BENCHMARK(read_the_sample_catalogue)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
