/*
 * Works out how a world's air, tilt, star and day length shape its temperatures, then rolls for
 * native life and terraforming, all into the slots of one WorldRecord. The entry function at the
 * end runs the steps in a fixed order, since later ones read slots that earlier ones filled:
 * insolation feeds the day and night figures, and the life result feeds the terraforming rows.
 * Size, atmosphere, hydrographics, eccentricity, base temperature, day length, orbit distance and
 * star must already be in the record. All rolls come from the context's one dice stream, so
 * adding, dropping or moving a roll changes everything rolled after it for the same seed.
 */
#include "geoscribe/generation/atmosphere_generation.h"

#include "geoscribe/generation/roll_table.h"
#include "geoscribe/generation/rule_basics.h"
#include "geoscribe/generation/stellar_tables.h"
#include "geoscribe/generation/world_conditions.h"
#include "standutl/format/number_text.h"
#include "standutl/rules/rule_progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace geoscribe {
namespace {

using namespace conditions;

// Composition tables, by 2D6: the roll of 2 reads the first entry.
using CompositionTable = std::array<std::string_view, 11>;
// clang-format off
constexpr CompositionTable taints = {
    "disease", "gas mix", "high oxygen", "pollutant",                     // 2-5
    "sulphur compound", "pollutant", "sulphur compound", "pollutant",     // 6-9
    "low oxygen", "gas mix", "disease"};                                  // 10-12
constexpr CompositionTable exotic_atmospheres = {
    "very thin irritant", "very thin", "thin", "thin irritant",           // 2-5
    "standard", "standard irritant", "dense", "dense irritant",           // 6-9
    "very dense", "very dense irritant", "occasional corrosive"};         // 10-12
// The likeliest roll, 7, reads the sixth entry, "normal -25c to 50c"; the two open-ended entries
// sit at 2 and 12, one chance in 36 each.
constexpr CompositionTable corrosive_atmospheres = {
    "below -100c",                                                        // 2
    "very thin -100c to -25c", "very thin -25c to 50c", "very thin 50c to 100c",   // 3-5
    "normal -200c to -25c", "normal -25c to 50c", "normal 50c to 100c",            // 6-8
    "very dense -200c to -25c", "very dense -25c to 50c", "very dense 50c to 100c", // 9-11
    "over 100c"};                                                         // 12
// Repeats weight the outcome: "gas mix" and "pressure" each come up on 13 of the 36 throws,
// "temperature" on 6 and "radiation" on 4.
constexpr CompositionTable insidious_atmospheres = {
    "gas mix", "gas mix", "radiation", "temperature",                     // 2-5
    "pressure", "gas mix", "pressure", "gas mix",                         // 6-9
    "pressure", "temperature", "radiation"};                              // 10-12
// clang-format on

constexpr std::string_view composition_failed_note =
    "NOTE: ATM COMP HAS FAILED - NOTE AND PRESS ENTER";

// Degrees for the hex rows of the map; in each row of the table below, the first figure is three
// steps.
struct Latitude {
    double first; // hex row 1
    double step;  // each further row
};
// By size: below 2, 2-3, 4-5, 6-7, 8-9, above 9.
constexpr std::array<RollRow<Latitude>, 6> latitude_rows = {{
    {0, 1, {9, 3}},
    {2, 3, {12, 4}},
    {4, 5, {15, 5}},
    {6, 7, {18, 6}},
    {8, 9, {21, 7}},
    {10, 10, {24, 8}},
}};

// Axial tilt by the first 2D6 (r1) up to 11; a 12 reads the D6 (r4) instead. Most rows add the
// third roll (r3).
struct TiltRule {
    double degrees;
    bool adds_third_roll;
};
// The third roll adds 0 to 10, so each base reaches up to the next one: a first roll of 7 gives 20
// to 30 degrees.
constexpr std::array<RollRow<TiltRule>, 5> tilt_by_first_roll = {{
    {2, 3, {0, true}},
    {4, 5, {10, true}},
    {6, 7, {20, true}},
    {8, 9, {30, true}},
    {10, 11, {40, true}},
}};
constexpr std::array<RollRow<TiltRule>, 5> tilt_by_d6 = {{
    {1, 2, {50, true}},
    {3, 3, {60, true}},
    {4, 4, {70, true}},
    {5, 5, {80, true}},
    {6, 6, {90, false}},
}};

// From tilt `threshold` on, the hex rows that get a quarter, half, three quarters and a full hex
// of axial modifier.
struct AxialRow {
    // Rows must stay in ascending order of threshold, because the last one that the tilt reaches
    // is the one that counts.
    double threshold;
    std::array<double, 4> hex_rows;
};
// clang-format off
constexpr AxialRow axial_rows[] = {
    {0,  {11, 99, 99, 99}},
    {1,  {10, 11, 99, 99}},
    {2,  {9,  10, 11, 99}},
    {4,  {8,  9,  10, 11}},
    {6,  {7,  8,  9,  10}},
    {9,  {6,  7,  8,  9}},
    {13, {5,  6,  7,  8}},
    {17, {4,  5,  6,  7}},
    {23, {3,  4,  5,  6}},
    {29, {2,  3,  4,  5}},
    {35, {1,  2,  3,  4}},
    {45, {0,  1,  2,  3}},
    {60, {0,  0,  1,  2}},
    {85, {0,  0,  0,  1}},
};
// clang-format on

// Day and night by atmosphere: day factor, day ceiling factor, night rate in degrees an hour.
struct DayNight {
    // Times insolation, this gives the warming in degrees an hour.
    double day_factor;
    // Scales the absolute temperature, not the Celsius one, to limit the day's warming.
    double ceiling_factor;
    double night_rate;
};
// clang-format off
constexpr RollRow<DayNight> day_night_rows[] = {
    {0, 0,   {1,   0.1, -20}},
    {1, 1,   {0.9, 0.3, -15}},
    {2, 3,   {0.8, 0.8, -8}},
    {15, 15, {0.8, 0.8, -8}}, // the row of 2 and 3
    {4, 5,   {0.6, 1.5, -3}},
    {6, 7,   {0.5, 2.5, -1}},
    {8, 9,   {0.4, 4,   -0.5}},
    {13, 14, {0.2, 5,   -0.2}},
};
// clang-format on

// Terraforming targets for atmosphere, greenhouse and albedo (text slots 48-50). Sizes above 8
// and atmospheres other than 0 and 12 add nothing.
constexpr TargetRow<3> terraforming_rows[] = {
    {size(below(3)), {2, 2, 2}},
    {size(between(3, 4)), {1, 1, 1}},
    {size(between(5, 6)), {0, 0, 0}},
    {size(between(7, 8)), {-1, -1, -1}},
    {atmosphere(0), {-5, -5, -5}},
    {atmosphere(12), {-5, -5, 0}},
    {hydrographics(0), {-1, 1, 2}},
    {hydrographics(between(1, 4)), {0, 0, 0}},
    {hydrographics(between(5, 9)), {0, 1, 0}},
    {hydrographics(10), {1, 2, 1}},
    {population(below(5)), {-3, -2, -2}},
    {population(between(5, 7)), {0, 0, 0}},
    {population(above(7)), {1, 2, 2}},
    {tech(below(5)), {-10, -10, -10}},
    {tech(between(5, 8)), {-1, 1, 1}},
    {tech(between(9, 11)), {1, 2, 2}},
    {tech(above(11)), {2, 2, 3}},
    {life_present, {-4, -2, -2}},
    {no_life, {2, 2, 2}},
};

// The 2D6 roll plus life_modifier must reach this. A modifier of -2 still succeeds on a 12;
// anything lower rules life out.
constexpr int life_threshold = 10;

// A 2D6 roll less 2 runs from 0 to 10, exactly the indices of the eleven entries.
std::string_view roll_entry(standutl::Dice& dice, const CompositionTable& table) {
    return table[static_cast<std::size_t>(roll_2d6(dice) - 2)];
}

// Dice are thrown only for the tainted, exotic, corrosive and insidious atmospheres, so the
// atmosphere code also decides where the dice stream stands for the tilt roll that follows.
std::string roll_composition(standutl::RuleContext& context, double atmosphere) {
    standutl::Dice& dice = context.dice;
    if (atmosphere < 2) {
        return "N/A";
    }
    if (is_one_of(atmosphere, {3, 5, 6, 8, 13, 14, 15})) {
        return "Standard";
    }
    if (is_one_of(atmosphere, {2, 4, 7, 9})) {
        return "Standard with " + std::string(roll_entry(dice, taints)) + " taint";
    }
    if (atmosphere == 10) {
        return "Exotic " + std::string(roll_entry(dice, exotic_atmospheres));
    }
    if (atmosphere == 11) {
        return "Corrosive " + std::string(roll_entry(dice, corrosive_atmospheres));
    }
    if (atmosphere == 12) {
        return "Insidious " + std::string(roll_entry(dice, insidious_atmospheres));
    }
    // Reached by codes above 15, and by fractional ones from 2 up, since the tests above compare
    // for equality.
    context.progress.pause(std::string(composition_failed_note) + "? ");
    return "OTHER";
}

// All four dice groups are rolled, the second of them for nothing.
double roll_axial_tilt(standutl::Dice& dice) {
    const int first = roll_2d6(dice);
    // The result is dropped, but the throw has to stay: without it the third roll and all later
    // ones would shift for a given seed.
    roll_2d6(dice);
    const int third = roll_2d6(dice) - 2;
    const int last = dice.roll(6);
    // A first roll of 7 with a third throw of 9 gives 20 + 7 = 27 degrees. A first roll of 12 with
    // a D6 of 4 and a third throw of 5 gives 70 + 3 = 73. A D6 of 6 gives a flat 90, so no rolled
    // tilt exceeds 90.
    const TiltRule& rule = first == 12 ? read_roll_table(tilt_by_d6, last)
                                       : read_roll_table(tilt_by_first_roll, first);
    return rule.degrees + (rule.adds_third_roll ? third : 0);
}

// Only an answer above zero replaces the rolled tilt; zero or a negative number keeps it.
double ask_axial_tilt(standutl::RuleProgress& progress, double rolled) {
    progress.tell("Axial tilt =    " + standutl::number_item(rolled));
    const double answer = progress.ask_number("New value [OLD] ");
    return answer > 0 ? answer : rolled;
}

void set_axial_modifiers(WorldRecord& world, double tilt) {
    // Each row the tilt reaches overwrites the one before. A tilt of 27 passes the thresholds 0 to
    // 23 and ends with hex rows 3, 4, 5 and 6. The row at threshold 0 makes sure that an untilted
    // world gets figures too.
    for (const AxialRow& row : axial_rows) {
        if (row.threshold > tilt) {
            continue;
        }
        // Relies on the quarter, half, three-quarter and full slots following one another in
        // NumberSlot.
        for (int hex = 0; hex < 4; ++hex) {
            world.number(number_slot_after(NumberSlot::axial_mod_quarter, hex)) =
                row.hex_rows[static_cast<std::size_t>(hex)];
        }
    }
}

// Atmospheres no row covers have no day and night figures.
std::optional<DayNight> day_night_of(double atmosphere) {
    if (const DayNight* row = find_in_roll_table(day_night_rows, whole_roll(atmosphere))) {
        return *row;
    }
    return std::nullopt;
}

// Cut to one decimal, downwards: -12.34 becomes -12.4.
double cut_to_tenths(double value) {
    return standutl::integer_part(value * 10) / 10;
}

// Without a row for the atmosphere (10 to 12, for instance) the slots keep what they held, and
// only the rounding at the end touches them.
void set_day_and_night(WorldRecord& world) {
    const double insolation = world.number(NumberSlot::insolation_factor);
    const double base_temperature = world.number(NumberSlot::base_temperature);
    const double day_hours = world.number(NumberSlot::day_length);
    double& day_rate = world.number(NumberSlot::day_rate);
    double& day_increase = world.number(NumberSlot::day_increase);
    double& night_decrease = world.number(NumberSlot::night_decrease);
    if (const auto row = day_night_of(world.number(NumberSlot::atmosphere_value))) {
        day_rate = insolation * row->day_factor;
        // Adding 273 turns Celsius into kelvins for the scaling, and taking it off turns the
        // result back. Atmosphere 4 at 15 degrees and insolation 1 gives 1.5 * 288 - 273 = 159.
        const double day_ceiling =
            row->ceiling_factor * (base_temperature + 273) * insolation - 273;
        // Half of the day length counts as daylight, the other half as night. With atmosphere 4,
        // insolation 1 and a 600-hour day this is 0.6 * 300 = 180, which the ceiling of 159 then
        // cuts.
        day_increase = day_rate * day_hours / 2;
        // At zero insolation the ceiling works out at -273, which would replace a rise of 0; the
        // second test prevents that.
        if (day_increase > day_ceiling && insolation > 0) {
            day_increase = day_ceiling;
        }
        world.number(NumberSlot::night_rate) = row->night_rate;
        night_decrease = row->night_rate * day_hours / 2;
    }
    day_increase = std::abs(day_increase);
    // Rounding waits until the products are done. A rate of 0.57 over a 24-hour day gives 6.84,
    // stored as 6.8; a rate already cut to 0.5 would have given 6.
    day_rate = cut_to_tenths(day_rate);
    day_increase = cut_to_tenths(day_increase);
    night_decrease = cut_to_tenths(night_decrease);
}

// The modifiers add up to between -7 and +6. Atmosphere 6, hydrographics 7, 15 degrees and a G
// star reach +6, so a roll of 4 is enough for life.
int life_modifier(const WorldRecord& world) {
    const double atmosphere = world.number(NumberSlot::atmosphere_value);
    const double hydrographics = world.number(NumberSlot::hydrographics_value);
    const double base_temperature = world.number(NumberSlot::base_temperature);
    const std::string& star_row = world.text(TextSlot::star_row);
    // The blank stands in for an empty star row, where front() must not be called, and matches
    // none of the letters below.
    const char spectral_letter = star_row.empty() ? ' ' : star_row.front();
    int modifier = 0;
    if (atmosphere == 0) {
        modifier -= 3;
    }
    if (atmosphere >= 4 && atmosphere <= 9) {
        modifier += 4;
    }
    if (hydrographics == 0) {
        modifier -= 2;
    }
    if (hydrographics >= 2 && hydrographics <= 8) {
        modifier += 1;
    }
    if (base_temperature < -20 || base_temperature > 30) {
        modifier -= 1;
    }
    if (spectral_letter == 'G' || spectral_letter == 'K') {
        modifier += 1;
    }
    if (spectral_letter == 'F' || spectral_letter == 'A' || spectral_letter == 'B') {
        modifier -= 1;
    }
    return modifier;
}

} // namespace

void generate_atmosphere_related(standutl::RuleContext& context, WorldRecord& world) {
    standutl::Dice& dice = context.dice;
    context.progress.tell("ATMOSPHERE RELATED");
    world.text(TextSlot::atmosphere_composition) =
        roll_composition(context, world.number(NumberSlot::atmosphere_value));

    const double eccentricity = world.number(NumberSlot::eccentricity);
    // An eccentricity of 0.1 swings the temperature by 3 degrees either way.
    world.number(NumberSlot::ecc_temp_plus) = eccentricity * 30;
    world.number(NumberSlot::ecc_temp_minus) = eccentricity * -30;
    const Latitude& latitude =
        read_roll_table(latitude_rows, whole_roll(world.number(NumberSlot::size_value)));
    world.number(NumberSlot::latitude_temp_first) = latitude.first;
    world.number(NumberSlot::latitude_temp_step) = latitude.step;

    const double tilt = ask_axial_tilt(context.progress, roll_axial_tilt(dice));
    world.number(NumberSlot::axial_tilt) = tilt;
    // Summer gains less than winter loses: a tilt of 25 gives +15 and -25.
    world.number(NumberSlot::summer_temp_mod) = tilt * 0.6;
    world.number(NumberSlot::winter_temp_mod) = -tilt;
    set_axial_modifiers(world, tilt);

    // When the lookup finds no value, the star factor already in the record stays and is used for
    // the insolation below.
    if (const auto star =
            lookup_star_value(world.text(TextSlot::star_row), world.text(TextSlot::star_size))) {
        world.number(NumberSlot::star_factor) = *star;
    }
    // Falls with the square root of the distance: four times as far out halves it. It must be
    // stored before set_day_and_night, which reads it from the record.
    world.number(NumberSlot::insolation_factor) =
        world.number(NumberSlot::star_factor) / std::sqrt(world.number(NumberSlot::orbit_distance));
    set_day_and_night(world);

    world.text(TextSlot::life_present) =
        roll_2d6(dice) + life_modifier(world) >= life_threshold ? "Y" : "N";
    // Comes after the life result because the last two terraforming rows depend on it; it fills
    // three text slots starting at terraform_atmosphere.
    roll_target_flags<3>(dice, world, terraforming_rows, TextSlot::terraform_atmosphere);
}

} // namespace geoscribe
