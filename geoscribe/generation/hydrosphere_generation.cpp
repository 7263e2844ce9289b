/*
 * Turns the world's hydrographics code, with its size, atmosphere and core, into a description of
 * its water and surface. Those values must already be in the record, since they are read here and
 * not rolled. The code gives a percentage and, by whether it exceeds 4, the choice between a table
 * of oceans and one of continents. The features rolled from that table are stored and also added
 * up, because on a continental world their total sets how many volcano rolls follow. The shared
 * dice make the order of the steps part of the result.
 */
#include "geoscribe/generation/hydrosphere_generation.h"

#include "geoscribe/generation/roll_table.h"
#include "geoscribe/generation/rule_basics.h"
#include "geoscribe/generation/world_conditions.h"
#include "standutl/rules/rule_progress.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace geoscribe {
namespace {

using namespace conditions;

// Terraforming targets for hydrographics and terrain (text slots 54-55). Sizes above 8 and tech
// levels 3 and 4 add nothing.
constexpr TargetRow<2> terraforming_rows[] = {
    {size(below(3)), {2, 4}},
    {size(between(3, 4)), {1, 3}},
    {size(between(5, 6)), {0, 2}},
    {size(between(7, 8)), {-1, 1}},
    {hydrographics(0), {0, 1}},
    {hydrographics(between(1, 4)), {1, 0}},
    {hydrographics(between(5, 9)), {1, 0}},
    {hydrographics(10), {0, 0}},
    {population(below(5)), {-2, -2}},
    {population(between(5, 7)), {0, 0}},
    {population(above(7)), {2, 2}},
    {tech(below(3)), {-10, -10}},
    {tech(between(5, 8)), {1, 1}},
    {tech(between(9, 11)), {2, 3}},
    {tech(above(11)), {3, 4}},
    {life_present, {0, 0}},
    {no_life, {3, 3}},
};

// One feature's count is 1D(die) + add; a die of 0 counts as a roll of 1.
struct FeatureDie {
    int die;
    // Often negative, so die and add together can fall below zero; roll_water_features raises such
    // a count to 0.
    int add;
};
using FeatureRow = std::array<FeatureDie, 4>;

// Major and minor continents, lakes, archipelagos, by D6 + 3 x hydrographics.
// clang-format off
constexpr std::array<RollRow<FeatureRow>, 18> continent_rows = {{
    {1, 1,   {{{2, 1},  {1, -1}, {3, -3}, {2, 0}}}},
    {2, 2,   {{{2, 1},  {2, -2}, {3, -3}, {2, 0}}}},
    {3, 3,   {{{2, 1},  {3, -3}, {3, -3}, {2, 0}}}},
    {4, 4,   {{{2, 0},  {1, -1}, {3, -3}, {2, 0}}}},
    {5, 5,   {{{2, 0},  {2, -2}, {3, -3}, {2, 0}}}},
    {6, 6,   {{{2, 0},  {3, -3}, {3, -3}, {2, 0}}}},
    {7, 7,   {{{1, 0},  {1, -1}, {3, -3}, {2, 0}}}},
    {8, 8,   {{{1, 0},  {2, -2}, {3, -3}, {2, 0}}}},
    {9, 9,   {{{1, 0},  {3, -3}, {3, -3}, {2, 0}}}},
    {10, 10, {{{1, -1}, {1, 0},  {3, -3}, {2, 0}}}},
    {11, 11, {{{1, -1}, {2, 0},  {3, -3}, {2, 0}}}},
    {12, 12, {{{1, -1}, {3, 0},  {3, -3}, {2, 0}}}},
    {13, 13, {{{1, -2}, {1, -1}, {3, -3}, {2, 0}}}},
    {14, 14, {{{1, -3}, {1, -2}, {3, -3}, {2, 0}}}},
    {15, 15, {{{1, -4}, {1, -3}, {2, 0},  {2, 0}}}},
    {16, 16, {{{0, 0},  {0, 0},  {1, -3}, {2, 0}}}},
    {17, 17, {{{0, 0},  {0, 0},  {0, 0},  {0, 1}}}},
    {18, 18, {{{0, 0},  {0, 0},  {0, 0},  {0, 1}}}},
}};

// Major and minor oceans, seas, islands, by D6 + 3 x hydrographics (from 16).
constexpr std::array<RollRow<FeatureRow>, 21> ocean_rows = {{
    {16, 16, {{{0, 0},  {0, 0},  {0, 0},  {0, 0}}}},
    {17, 17, {{{0, 0},  {0, 0},  {0, 0},  {0, 0}}}},
    {18, 18, {{{0, 0},  {0, 0},  {0, 0},  {0, 0}}}},
    {19, 19, {{{0, 0},  {0, 0},  {0, 0},  {0, 0}}}},
    {20, 20, {{{0, 0},  {0, 0},  {0, 0},  {0, 0}}}},
    {21, 21, {{{0, 0},  {0, 0},  {1, -3}, {2, 0}}}},
    {22, 22, {{{1, -4}, {1, -3}, {2, -3}, {2, 0}}}},
    {23, 23, {{{1, -4}, {1, -2}, {3, -3}, {2, 0}}}},
    {24, 24, {{{1, -3}, {1, -1}, {3, -3}, {2, 0}}}},
    {25, 25, {{{1, -3}, {1, -1}, {3, -3}, {2, 0}}}},
    {26, 26, {{{1, -2}, {1, -1}, {3, -3}, {2, 0}}}},
    {27, 27, {{{1, -2}, {2, -2}, {3, -3}, {2, 0}}}},
    {28, 28, {{{1, -1}, {1, -1}, {3, -3}, {2, 0}}}},
    {29, 29, {{{1, -1}, {2, -2}, {3, -3}, {2, 0}}}},
    {30, 30, {{{1, -1}, {3, -3}, {3, -3}, {2, 0}}}},
    {31, 31, {{{1, 0},  {1, -1}, {3, -3}, {2, 0}}}},
    {32, 32, {{{1, 0},  {2, -2}, {3, -3}, {2, 0}}}},
    {33, 33, {{{1, 0},  {3, -3}, {2, 0},  {0, 1}}}},
    {34, 34, {{{1, -1}, {3, -3}, {2, 0},  {0, 1}}}},
    {35, 35, {{{2, -2}, {3, -3}, {2, 0},  {0, 1}}}},
    {36, 36, {{{3, -3}, {3, -3}, {2, 0},  {1, 4}}}},
}};
// clang-format on

constexpr std::string_view chemical_mix = "Atmosphere related chemical mix";

// The D10 shifts the percentage by -4 to +5 around ten times the code. Code 7 and a roll of 3 give
// 68. The clamp matters at the ends: code 0 with a 2 would give -3, and code 10 with a 9 would
// give 104.
double roll_hydro_percent(standutl::Dice& dice, double hydrographics) {
    return std::clamp(hydrographics * 10 + (dice.roll(10) - 5), 0.0, 100.0);
}

// Fresh or salt oceans, by 2D6 and the core. An icy core gets no note: its -100 is meant to
// keep it below every note, though the bare sum would reach -89 and -88 on 11 and 12.
std::string_view roll_ocean_note(standutl::Dice& dice, std::string_view core) {
    // A molten core leans towards salt and a rocky one slightly towards fresh: a roll of 5 becomes
    // 8 and gives salt oceans on a molten core, while an 8 becomes 7 and gives fresh ones on a
    // rocky core. The dice are thrown before the icy test, so an icy core uses up a roll as well.
    const int roll = roll_2d6(dice) + (core == "Molten" ? 3 : core == "Rocky" ? -1 : 0);
    if (core == "Icy") {
        return "";
    }
    return roll < 8 ? ", fresh oceans" : ", salt oceans";
}

std::string roll_composition(standutl::Dice& dice, const WorldRecord& world) {
    const double hydrographics = world.number(NumberSlot::hydrographics_value);
    const double atmosphere = world.number(NumberSlot::atmosphere_value);
    // A world without water leaves before any dice are thrown.
    if (hydrographics == 0) {
        return "N/A";
    }
    std::string composition = "Standard";
    // For these atmosphere codes a 5 or 6 on one die adds the taint. Code 10 below needs 10 or
    // more on 2D6 to stay "Standard, tainted" and otherwise becomes the chemical mix.
    if (is_one_of(atmosphere, {2, 4, 7, 9})) {
        if (dice.roll(6) >= 5) {
            composition += ", tainted";
        }
    } else if (atmosphere == 10) {
        composition = roll_2d6(dice) > 9 ? "Standard, tainted" : chemical_mix;
    } else if (atmosphere == 11 || atmosphere == 12) {
        composition = chemical_mix;
    }
    // The first letter tells the chemical mix from the two "Standard" texts, and the mix takes no
    // note about fresh or salt oceans. A new composition starting with "A" would lose its note
    // here too.
    if (composition.front() == 'A') {
        return composition;
    }
    return composition + std::string(roll_ocean_note(dice, world.text(TextSlot::core_type)));
}

void roll_tectonic_plates(standutl::Dice& dice, WorldRecord& world) {
    const std::string& core = world.text(TextSlot::core_type);
    // With any other core the slot is not written and keeps what it held. For size 8,
    // hydrographics 7 and a roll of 6 the result is 8 + 7 - 6 = 9.
    if (core == "Heavy" || core == "Molten") {
        world.number(NumberSlot::tectonic_plates) = world.number(NumberSlot::size_value) +
                                                    world.number(NumberSlot::hydrographics_value) -
                                                    roll_2d6(dice);
    }
}

// Writes the four features and returns their sum.
int roll_water_features(standutl::Dice& dice, WorldRecord& world, bool oceans) {
    // Codes 0 to 4 lead to 1 to 18, the span of the continent table, and codes 5 to 10 lead to 16
    // to 36, that of the ocean table. Both have rows 16 to 18, so the roll alone cannot tell which
    // table applies. The caller's limit for oceans has to stay in step with these spans.
    const double row_roll = dice.roll(6) + 3 * world.number(NumberSlot::hydrographics_value);
    // The tables differ in length and therefore in type, so the choice is between the rows read
    // from them, not between the tables.
    const FeatureRow& row = oceans ? read_roll_table(ocean_rows, whole_roll(row_roll))
                                   : read_roll_table(continent_rows, whole_roll(row_roll));
    int total = 0;
    for (std::size_t feature = 0; feature < row.size(); ++feature) {
        const int count = std::max(roll_sized_die(dice, row[feature].die) + row[feature].add, 0);
        // The same four slots serve both layouts. Whether the first one holds major oceans or
        // major continents can only be told from surface_layout.
        world.number(
            number_slot_after(NumberSlot::water_feature_first, static_cast<int>(feature))) = count;
        total += count;
    }
    return total;
}

int roll_volcanoes(standutl::Dice& dice, int rolls) {
    int volcanoes = 0;
    for (int roll = 0; roll < rolls; ++roll) {
        // Each roll adds between -5 and +5, and low rolls cancel high ones because only the final
        // sum is held at 0. Rolls of 10, 4 and 9 give 3 - 3 + 2 = 2. With no rolls the answer is
        // 0.
        volcanoes += roll_2d6(dice) - 7;
    }
    return std::max(volcanoes, 0);
}

} // namespace

void generate_hydrosphere_related(standutl::RuleContext& context, WorldRecord& world) {
    standutl::Dice& dice = context.dice;
    context.progress.tell("HYDROSPHERE RELATED");
    const double hydrographics = world.number(NumberSlot::hydrographics_value);
    world.number(NumberSlot::hydro_percent) = roll_hydro_percent(dice, hydrographics);
    world.text(TextSlot::hydrosphere_composition) = roll_composition(dice, world);
    roll_tectonic_plates(dice, world);
    // The 2 is the number of targets in each row. Size 4, hydrographics 6, population 8, tech 10
    // and no life add up to 1 + 1 + 2 + 2 + 3 = 9 for hydrographics and 3 + 0 + 2 + 3 + 3 = 11 for
    // terrain.
    roll_target_flags<2>(dice, world, terraforming_rows, TextSlot::terraform_hydrographic);

    const bool oceans = hydrographics > 4;
    world.text(TextSlot::surface_layout) = oceans ? "Oceans" : "Continents";
    const int feature_total = roll_water_features(dice, world, oceans);
    // The features must be rolled first, since a continental world makes one volcano roll for each
    // feature counted. An ocean world ignores that total and throws a D6 for the number of rolls.
    const int volcano_rolls = oceans ? dice.roll(6) : feature_total;
    world.number(NumberSlot::volcanoes) = roll_volcanoes(dice, volcano_rolls);
}

} // namespace geoscribe
