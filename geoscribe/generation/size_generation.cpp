/*
 * Generates a world's physical values, beginning with the core type that later steps build on. The
 * core picks the density table, density and size give mass and gravity, and the core also decides
 * which dice enter the stress. Seismic stress is then gathered from the core, the satellites and
 * the star's factor over the orbital distance. Size, atmosphere, orbit, star and satellite data
 * must be in the record beforehand. The order of the calls is also the order in which the dice are
 * drawn.
 */
#include "geoscribe/generation/size_generation.h"

#include "geoscribe/generation/population_generation.h"
#include "geoscribe/generation/roll_table.h"
#include "geoscribe/generation/rule_basics.h"
#include "geoscribe/generation/stellar_tables.h"
#include "geoscribe/star_system/orbit_column_header.h"
#include "standutl/format/number_text.h"
#include "standutl/rules/rule_progress.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace geoscribe {
namespace {

// The modified 2D6 of the core type, from -2 (2 - 2 - 2) to 20 (12 + 1 + 1 + 6).
constexpr std::array<RollRow<std::string_view>, 4> core_types = {{
    {-2, 1, "Heavy"},
    {2, 10, "Molten"},
    {11, 13, "Rocky"},
    {14, 20, "Icy"},
}};

// Densities by 3D6: the roll of 3 reads the first entry.
using DensityTable = std::array<double, 16>;
// Both tables must spell the core words alike, since roll_density finds its row by the word taken
// from core_types.
struct CoreDensities {
    std::string_view core;
    DensityTable densities;
};
// clang-format off
constexpr CoreDensities density_tables[] = {
    {"Heavy",  {1.1, 1.15, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.7, 1.8, 1.9, 2, 2.25}},
    {"Molten", {.82, .84, .86, .88, .9, .92, .94, .96, .98, 1, 1.02, 1.04, 1.06, 1.08, 1.1, 1.12}},
    {"Rocky",  {.5, .52, .54, .56, .58, .6, .62, .64, .66, .68, .7, .72, .74, .76, .78, .8}},
    {"Icy",    {.18, .2, .22, .24, .26, .28, .3, .32, .34, .36, .38, .40, .42, .44, .46, .48}},
};
// clang-format on

// Eccentricities: the near table for a 2D6 of 8 to 11; the far table by a D6 after a 2D6 of 12.
constexpr std::array<double, 4> near_eccentricities = {.005, .01, .015, .02};
constexpr std::array<double, 6> far_eccentricities = {.025, .05, .1, .2, .25, 1};

// The size a small body ("S") counts as for its mass and gravity.
constexpr double small_body_size = 0.6;

// The star factor of a star not in the stellar table, or of a row and class without a star.
constexpr double missing_star_factor = 0.0001;

// Size 5 or more and atmosphere 4 or more each lower the roll by 2; otherwise each raises it by 1.
// A roll of 7 with size 7 and atmosphere 6 becomes 3, "Molten"; with size 3, atmosphere 0 and zone
// "O" it becomes 7 + 1 + 1 + 6 = 15, "Icy".
std::string_view roll_core_type(standutl::Dice& dice, const WorldRecord& world) {
    int roll = roll_2d6(dice);
    roll += world.number(NumberSlot::size_value) >= 5 ? -2 : 1;
    roll += world.number(NumberSlot::atmosphere_value) >= 4 ? -2 : 1;
    if (world.text(TextSlot::orbit_zone) == "O") {
        roll += 6;
    }
    return read_roll_table(core_types, roll);
}

double roll_density(standutl::Dice& dice, std::string_view core) {
    const auto table = std::find_if(std::begin(density_tables), std::end(density_tables),
                                    [&](const CoreDensities& t) { return t.core == core; });
    // 3D6 gives 3 to 18, which less 3 covers the table's 16 entries. The search result is used
    // without a check, so core must be one of the words in density_tables.
    return table->densities[static_cast<std::size_t>(dice.sum(3, 6) - 3)];
}

void set_mass_and_gravity(WorldRecord& world) {
    const double size = world.text(TextSlot::size_code) == "S"
                            ? small_body_size
                            : world.number(NumberSlot::size_value);
    // Size 8 at density 1 is the unit, with mass 1 and gravity 1. Size 4 at density 1 gives mass
    // 0.125 and gravity 0.125 * 64 / 16 = 0.5.
    const double mass = world.number(NumberSlot::density) * (size / 8) * (size / 8) * (size / 8);
    // A world of size 0 has neither mass nor gravity.
    const double gravity = size == 0 ? 0 : mass * 64 / (size * size);
    world.number(NumberSlot::mass) = mass;
    world.number(NumberSlot::gravity) = gravity;
    world.text(TextSlot::gravity_text) = standutl::number_text(gravity) + "g";
}

double roll_eccentricity(standutl::Dice& dice) {
    const int roll = roll_2d6(dice);
    // A 12 draws a second die and must be handled before the near table, whose four entries end at
    // a roll of 11.
    if (roll == 12) {
        return far_eccentricities[static_cast<std::size_t>(dice.roll(6) - 1)];
    }
    if (roll >= 8) {
        return near_eccentricities[static_cast<std::size_t>(roll - 8)];
    }
    return 0;
}

double roll_core_stress(standutl::Dice& dice, std::string_view core) {
    // A D3 less 3 is -2 to 0, and the extra die is never positive either, so the core can only
    // offset other stress: by at most 3 for "Heavy" and 4 for "Molten".
    double stress = dice.roll(3) - 3;
    if (core == "Heavy") {
        stress += dice.roll(2) - 2;
    } else if (core == "Molten") {
        stress += dice.roll(3) - 3;
    }
    return stress;
}

// Lists the satellites and returns the tidal stress they add. Satellites beyond the table's
// twelve have no orbit or diameter to list.
double satellite_stress(standutl::RuleContext& context, const WorldRecord& world) {
    const double count =
        std::min<double>(world.number(NumberSlot::satellite_count), satellite_table_size);
    // Without satellites nothing is printed, not even the column header.
    if (count <= 0) {
        return 0;
    }
    standutl::RuleProgress& progress = context.progress;
    progress.tell_header(orbit_column_header());
    const int last_line = std::min(world.kept_line_count, kept_line_table_size);
    for (int line = 3; line <= last_line; ++line) {
        progress.tell(world.kept_lines[static_cast<std::size_t>(line)]);
    }
    progress.tell("");
    double stress = 0;
    // Satellites are numbered from 1 in both arrays, so entry 0 is not read here.
    for (int satellite = 1; satellite <= count; ++satellite) {
        const double orbit = world.satellite_orbits[static_cast<std::size_t>(satellite)];
        const double diameter = world.satellite_diameters[static_cast<std::size_t>(satellite)];
        progress.tell("For satellite number " + standutl::number_item(satellite));
        progress.tell("Orbit of satellite " + standutl::number_item(orbit));
        progress.tell("Diameter of satellite in miles " + standutl::number_item(diameter));
        stress += orbit * 64 + diameter * 1.6;
    }
    return stress;
}

double star_factor_for_stress(const WorldRecord& world) {
    const auto value =
        lookup_star_value(world.text(TextSlot::star_row), world.text(TextSlot::star_size));
    // A star value of 0 is treated like a missing one, so the factor returned is never 0.
    return value && *value != 0 ? *value : missing_star_factor;
}

} // namespace

void generate_size_related(standutl::RuleContext& context, WorldRecord& world) {
    context.progress.tell("SIZE RELATED");
    select_port_row(world);
    standutl::Dice& dice = context.dice;

    const std::string_view core = roll_core_type(dice, world);
    world.text(TextSlot::core_type) = core;
    world.number(NumberSlot::density) = roll_density(dice, core);
    set_mass_and_gravity(world);
    world.number(NumberSlot::eccentricity) = roll_eccentricity(dice);

    double stress = roll_core_stress(dice, core);
    stress += satellite_stress(context, world);
    const double star_factor = star_factor_for_stress(world);
    const double distance = orbit_distance_of(world.number(NumberSlot::main_orbit));
    world.number(NumberSlot::star_factor_stress) = star_factor;
    world.number(NumberSlot::orbit_distance) = distance;
    stress += star_factor / distance;
    // The core's share may be negative, so the sum can fall below 0 and is held there.
    world.number(NumberSlot::seismic_stress) = std::max(stress, 0.0);
}

} // namespace geoscribe
