/*
 * Combines temperature modifiers already stored in the world into one worksheet row per latitude
 * hex, and joins the words of the set terraforming flags into a list. Each row is computed from
 * the world's numbers alone, not from other rows, and is floored at absolute zero only once all
 * its sums are done. Both results are kept in the world record, so the modifiers and flags must be
 * filled in before these functions run.
 */
#include "geoscribe/generation/temperature_worksheet.h"

#include "geoscribe/world_record.h"
#include "standutl/rules/rule_progress.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace geoscribe {

namespace {

constexpr double absolute_zero = -273;

// The axial factor of a hex row: each threshold at or below the row sets its factor, the last
// such one winning; below every threshold the factor is 0.
struct AxialThreshold {
    NumberSlot from_row;
    double factor;
};

// Keep these in rising order of factor, because the last threshold that matches wins.
constexpr AxialThreshold axial_thresholds[] = {
    {NumberSlot::axial_mod_quarter, 0.25},
    {NumberSlot::axial_mod_half, 0.5},
    {NumberSlot::axial_mod_three_quarters, 0.75},
    {NumberSlot::axial_mod_full, 1},
};

// With thresholds 2, 4, 6 and 8, row 5 passes the first two and gets 0.5, while row 1 gets 0 and
// so feels no seasonal change.
double axial_factor(const WorldRecord& world, int row) {
    double factor = 0;
    for (const auto& threshold : axial_thresholds) {
        if (world.number(threshold.from_row) <= row) {
            factor = threshold.factor;
        }
    }
    return factor;
}

// Covers the modifiers as well as the results; the axial factors lie between 0 and 1, so the floor
// leaves them as they are.
void clip_at_absolute_zero(TemperatureRow& row) {
    for (double* value :
         {&row.base, &row.latitude, &row.summer_plus, &row.axial_factor, &row.daytime_plus,
          &row.orbital_plus, &row.maximum, &row.winter_minus, &row.winter_axial_factor,
          &row.nighttime_minus, &row.orbital_minus, &row.minimum, &row.summer_day,
          &row.summer_night, &row.winter_day, &row.winter_night}) {
        *value = std::max(*value, absolute_zero);
    }
}

TemperatureRow worksheet_row(const WorldRecord& world, int hex) {
    TemperatureRow row;
    row.base = world.number(NumberSlot::base_temperature);
    // Row 1 takes the first value unchanged and each later row loses one more step: with 30 and a
    // step of 5, row 4 gets 15.
    row.latitude = world.number(NumberSlot::latitude_temp_first) -
                   (hex - 1) * world.number(NumberSlot::latitude_temp_step);
    row.summer_plus = world.number(NumberSlot::summer_temp_mod);
    row.axial_factor = axial_factor(world, hex);
    row.daytime_plus = world.number(NumberSlot::day_increase);
    row.orbital_plus = world.number(NumberSlot::ecc_temp_plus);
    row.maximum = row.base + row.latitude + row.summer_plus * row.axial_factor + row.daytime_plus +
                  row.orbital_plus;

    row.winter_minus = world.number(NumberSlot::winter_temp_mod);
    row.winter_axial_factor = row.axial_factor;
    row.nighttime_minus = world.number(NumberSlot::night_decrease);
    row.orbital_minus = world.number(NumberSlot::ecc_temp_minus);
    // The winter, night and orbital terms are added, not subtracted, so they lower the minimum
    // only when their slots hold negative numbers.
    row.minimum = row.base + row.latitude + row.winter_minus * row.winter_axial_factor +
                  row.nighttime_minus + row.orbital_minus;

    // The winter figures start from the minimum, which holds the night decrease already: the
    // winter night takes it a second time.
    row.summer_day = row.maximum;
    row.summer_night = row.maximum + row.nighttime_minus;
    row.winter_day = row.minimum;
    row.winter_night = row.minimum + row.nighttime_minus;
    // Must stay last: a base of -280 with a latitude value of 20 sums to -260, but flooring the
    // base first would give -253.
    clip_at_absolute_zero(row);
    return row;
}

struct TerraformingWord {
    TextSlot flag;
    std::string_view word;
};

constexpr TerraformingWord terraforming_words[] = {
    {TextSlot::terraform_atmosphere, "Atmo "}, {TextSlot::terraform_greenhouse, "Grnh "},
    {TextSlot::terraform_albedo, "Albd "},     {TextSlot::terraform_hydrographic, "Hydr "},
    {TextSlot::terraform_terrain, "Terr "},
};

} // namespace

void build_temperature_worksheet(WorldRecord& world) {
    // Rows are numbered from 1 and used directly as the index, so entry 0 is left untouched.
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        world.worksheet[static_cast<std::size_t>(hex)] = worksheet_row(world, hex);
    }
}

const std::string& build_terraforming_list(WorldRecord& world) {
    std::string& list = world.terraforming_list;
    // Emptying the list first keeps a second build from appending the same words again.
    list.clear();
    for (const auto& entry : terraforming_words) {
        if (world.text(entry.flag) == "Y") {
            list += entry.word;
        }
    }
    // The reference is to the world's own string, so a later build changes what the caller sees.
    return list;
}

void generate_temperature_worksheet(standutl::RuleContext& context, WorldRecord& world) {
    context.progress.tell("TEMPERATURE WORKSHEET");
    build_temperature_worksheet(world);
    build_terraforming_list(world);
}

} // namespace geoscribe
