// How long one world takes: reading a sample star-system file's lines, the whole generation and
// the seven printed pages, on a console that answers every question with its default.
#include "geoscribe/code_values.h"
#include "geoscribe/generation/world_generation.h"
#include "geoscribe/geoscribe_options.h"
#include "geoscribe/reports/printing_and_filing.h"
#include "geoscribe/star_system/star_system_reader.h"
#include "standutl/host/host.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/answering_console.h"
#include "standutl/testing/fixed_clock.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

const std::filesystem::path sample =
    std::filesystem::path(SAMPLE_DATA_DIR) / "systems" / "VELTRANE.STM";

void generate_and_print_a_world(benchmark::State& state) {
    const auto lines = standutl::read_text_lines(sample).lines;
    standutl::Host host(sample.parent_path());
    standutl::FixedClock clock{45123.45, "12-31-2026"};
    host.use_clock(clock);
    double seed = 1;
    for (auto _ : state) {
        standutl::AnsweringConsole console;
        standutl::RandomDice dice(seed++);
        standutl::Context context = host.context(console, dice, geoscribe::program_options);
        geoscribe::WorldRecord world;
        geoscribe::read_world_from_star_system_lines(context, world, lines);
        geoscribe::resolve_code_values(context, world);
        geoscribe::build_profile_code(world);
        geoscribe::generate_world(context, world);
        benchmark::DoNotOptimize(geoscribe::printed_pages_text(context, world));
    }
}
BENCHMARK(generate_and_print_a_world);

} // namespace

BENCHMARK_MAIN();
