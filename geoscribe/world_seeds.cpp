/*
 * Gives each world of a run a repeatable seed by hashing the run's seed, the file's key and the
 * world line.
 */
#include "geoscribe/world_seeds.h"

#include "geoscribe/program_driver.h"
#include "standutl/format/text_util.h"

#include <cstdint>

namespace geoscribe {
namespace {

constexpr std::uint64_t fnv_offset_basis = 14695981039346656037ULL;
constexpr std::uint64_t fnv_prime = 1099511628211ULL;
// The remainder is 0 to 9,999,998, so adding 1 keeps 0 from being a seed.
constexpr std::uint64_t seed_count = 9'999'999;

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = fnv_offset_basis;
    for (const char c : bytes) {
        // Where char is signed, the cast stops UTF-8 bytes above 127 from sign-extending into the
        // upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= fnv_prime;
    }
    return hash;
}

} // namespace

double world_seed(double run_seed, std::string_view key, int world_line) {
    const std::string text =
        seed_text(run_seed) + "|" + std::string(key) + "|" + std::to_string(world_line);
    return static_cast<double>(fnv1a(text) % seed_count + 1);
}

std::string seed_key(std::string_view name) {
    return standutl::to_upper(name);
}

} // namespace geoscribe
