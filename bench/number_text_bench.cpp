// Number text and the code-page conversion, one call at a time: the figures of a sheet and a
// profile, the texts of files as they are read and written.
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/picture_mask.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Figures as a world and a design give them: whole counts, short decimals, worked-out values.
const std::vector<double> figures = {
    0.3 * 10, 45123.45, 1.0 / 3, 8.8, 1234567, 12345678, 0.00001, -0.25, 9999999.6, 120.7609, 2025,
    0.64,     6851.8,   40.5,    3.8, -17.3,   1e-20,    98.6,    7,     1.5e100,   0.1 + 0.2};

template <typename Call>
void for_each_figure(benchmark::State& state, Call call) {
    for (auto _ : state) {
        for (const double figure : figures) {
            benchmark::DoNotOptimize(call(figure));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(figures.size()));
}

void round_to_seven_digits(benchmark::State& state) {
    for_each_figure(state, [](double figure) { return standutl::round7(figure); });
}
BENCHMARK(round_to_seven_digits);

void integer_part_of_its_digits(benchmark::State& state) {
    for_each_figure(state, [](double figure) { return standutl::integer_part(figure); });
}
BENCHMARK(integer_part_of_its_digits);

void seven_digit_text(benchmark::State& state) {
    for_each_figure(state, [](double figure) { return standutl::number_text(figure); });
}
BENCHMARK(seven_digit_text);

void round_trip_item_of_a_float(benchmark::State& state) {
    for_each_figure(state, [](double figure) {
        return standutl::number_item_round_trip(static_cast<float>(figure));
    });
}
BENCHMARK(round_trip_item_of_a_float);

void picture_mask_of_a_double(benchmark::State& state) {
    for_each_figure(state,
                    [](double figure) { return standutl::format_using("###,###.##", figure); });
}
BENCHMARK(picture_mask_of_a_double);

void picture_mask_of_a_float(benchmark::State& state) {
    for_each_figure(state, [](double figure) {
        return standutl::format_using("+###.#", static_cast<float>(figure));
    });
}
BENCHMARK(picture_mask_of_a_float);

std::string sample_file(const char* name) {
    std::ifstream file(std::filesystem::path(SAMPLE_DATA_DIR) / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A profile as it is written (UTF-8, a few box and unit glyphs among ASCII) and as the program
// holds it (code page 437).
void profile_from_utf8(benchmark::State& state) {
    const std::string utf8 = sample_file("designs/JEEP.MTP");
    for (auto _ : state) {
        benchmark::DoNotOptimize(standutl::cp437::from_utf8(utf8));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(utf8.size()));
}
BENCHMARK(profile_from_utf8);

void profile_to_utf8(benchmark::State& state) {
    const std::string text = standutl::cp437::from_utf8(sample_file("designs/JEEP.MTP"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(standutl::cp437::to_utf8(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(profile_to_utf8);

void catalogue_is_valid_utf8(benchmark::State& state) {
    const std::string utf8 = sample_file("catalogue.toml");
    for (auto _ : state) {
        benchmark::DoNotOptimize(standutl::cp437::is_valid_utf8(utf8));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(utf8.size()));
}
BENCHMARK(catalogue_is_valid_utf8);

} // namespace

BENCHMARK_MAIN();
