#include "geoscribe/generation/technology_profile.h"

#include "geoscribe/generation/profile_digits.h"
#include "geoscribe/generation/roll_table.h"
#include "geoscribe/generation/world_conditions.h"
#include "geoscribe/world_record.h"
#include "standutl/format/number_text.h"
#include "standutl/rules/rule_progress.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <string>

namespace geoscribe {

namespace {

using namespace conditions;

// The figures an area's start value and limits are made of. Energy, computer and land are the
// final values of those areas; air max is the land value when it is 10 or more, otherwise 9.
enum class Figure {
    zero,
    tech_level,
    energy_max, // INT(TL + TL / 5)
    energy,
    computer,
    land,
    air_max,
    energy_or_computer, // the smaller of the two
};

// A limit: INT(figure / divisor) + offset, and at least `at_least`.
struct Limit {
    Figure figure;
    int divisor = 1;
    int offset = 0;
    int at_least = INT_MIN;
};

struct AreaRule {
    Figure start;
    Limit lower;
    Limit upper;
    std::span<const RollModifier> modifiers;
};

constexpr auto population = NumberSlot::population_value;
constexpr auto hydrographics = NumberSlot::hydrographics_value;
constexpr auto aggressiveness = TextSlot::aggressiveness_attitude;
constexpr auto interstellar = TextSlot::extensiveness_interstellar;

constexpr RollModifier low_common_modifiers[] = {
    {+1, below(population, 6)},
    {-1, above(population, 8)},
    {+1, is(TextSlot::extensiveness_global, "Monolithic")},
    {-1, is(TextSlot::extensiveness_global, "Discordant")},
    {-2, is(TextSlot::extensiveness_global, "Fragmented")},
};
constexpr RollModifier computer_modifiers[] = {
    {+1, below(population, 6)},
    {-1, above(population, 8)},
};
constexpr RollModifier medical_modifiers[] = {
    {+1, is(interstellar, "Xenophillic")},
};
constexpr RollModifier environment_modifiers[] = {
    {+1, none_of(NumberSlot::atmosphere_value, 5, 6, 8)},
    {+1, one_of(hydrographics, 0, 10)},
};
constexpr RollModifier land_modifiers[] = {
    {-1, one_of(hydrographics, 10)},
};
constexpr RollModifier space_modifiers[] = {
    {+1, is(TextSlot::starport_code, "A", "B")},
    {+1, is(interstellar, "Friendly", "Xenophillic")},
    {-1, is(interstellar, "Xenophobic", "Aloof")},
};
constexpr RollModifier military_modifiers[] = {
    {+1, is(aggressiveness, "Expansionistic")},
    {-1, is(aggressiveness, "Passive")},
};
constexpr std::span<const RollModifier> no_modifiers{};

// The areas in computing order: start value, lower limit, upper limit, modifiers. High common is
// the tech level itself, never varied or limited.
using enum Figure;
// clang-format off
constexpr std::array<AreaRule, tech_area_count> area_rules = {{
    /* high common    */ {tech_level, {zero}, {zero}, no_modifiers},
    /* low common     */ {tech_level, {tech_level, 2}, {tech_level}, low_common_modifiers},
    /* energy         */ {tech_level, {tech_level, 2}, {energy_max}, no_modifiers},
    /* computer       */ {energy, {energy_max, 3}, {energy_max}, computer_modifiers},
    /* communications */ {computer, {energy, 3}, {energy_max}, no_modifiers},
    /* medical        */ {computer, {zero}, {energy_max}, medical_modifiers},
    /* environment    */ {tech_level, {energy, 5}, {energy_max}, environment_modifiers},
    /* land           */ {energy, {energy, 5}, {energy_max}, land_modifiers},
    /* water          */ {land, {land, 5}, {land}, no_modifiers},
    /* air            */ {energy, {air_max, 1, -5, 2}, {air_max}, no_modifiers},
    /* space          */ {energy_or_computer, {energy_max, 1, -3}, {energy_max}, space_modifiers},
    /* personal mil.  */ {energy, {zero}, {energy_max}, military_modifiers},
    /* heavy military */ {land, {zero}, {energy_max}, military_modifiers},
}};
// clang-format on

// The variation roll of every area but the first: 2D6, and on 2 or 12 a further D6.
struct Variation {
    int change;
    int d6_sign; // -1 or +1: a D6 with that sign instead
};

constexpr auto variations = std::to_array<RollRow<Variation>>({
    {2, 2, {0, -1}},
    {3, 3, {-2, 0}},
    {4, 4, {-1, 0}},
    {5, 9, {0, 0}},
    {10, 10, {1, 0}},
    {11, 11, {2, 0}},
    {12, 12, {0, +1}},
});

int roll_variation(standutl::Dice& dice) {
    const Variation& variation = read_roll_table(variations, dice.sum(2, 6));
    return variation.d6_sign == 0 ? variation.change : variation.d6_sign * dice.roll(6);
}

class TechAreas {
public:
    explicit TechAreas(WorldRecord& world)
        : world_(world), tech_level_(world.number(NumberSlot::tech_value)),
          energy_max_(standutl::integer_part(tech_level_ + tech_level_ / 5)) {}

    const WorldRecord& world() const { return world_; }

    double figure(Figure figure) const {
        switch (figure) {
        case Figure::zero:
            return 0;
        case Figure::tech_level:
            return tech_level_;
        case Figure::energy_max:
            return energy_max_;
        case Figure::energy:
            return value(TechArea::energy);
        case Figure::computer:
            return value(TechArea::computer);
        case Figure::land:
            return value(TechArea::land_transport);
        case Figure::air_max:
            return value(TechArea::land_transport) >= 10 ? value(TechArea::land_transport) : 9;
        case Figure::energy_or_computer:
            return std::min(value(TechArea::energy), value(TechArea::computer));
        }
        return 0;
    }

    double limit(const Limit& limit) const {
        const double whole = limit.divisor == 1
                                 ? figure(limit.figure)
                                 : standutl::integer_part(figure(limit.figure) / limit.divisor);
        return std::max(whole + limit.offset, static_cast<double>(limit.at_least));
    }

    double& value(TechArea area) { return world_.number(tech_area_value_slot(area)); }
    double value(TechArea area) const { return world_.number(tech_area_value_slot(area)); }

private:
    WorldRecord& world_;
    double tech_level_;
    double energy_max_;
};

// A dry world's land transport counts one lower once its water transport is set to start from
// it: the water limits use the land value before, everything after the lowered one.
void lower_dry_land_transport(TechAreas& areas) {
    if (areas.world().number(hydrographics) == 0) {
        areas.value(TechArea::land_transport) -= 1;
    }
}

void roll_area(standutl::Dice& dice, TechAreas& areas, TechArea area) {
    const AreaRule& rule = area_rules[static_cast<std::size_t>(area)];
    const double start = areas.figure(rule.start);
    const double lower = areas.limit(rule.lower);
    const double upper = areas.limit(rule.upper);
    if (area == TechArea::water_transport) {
        lower_dry_land_transport(areas);
    }
    double value = start + roll_variation(dice) + modifier_sum(rule.modifiers, areas.world());
    if (value < lower) {
        value = lower;
    }
    if (value > upper) {
        value = upper;
    }
    areas.value(area) = value;
}

// Where the dashes stand: after low common, after environment, after space transport and after
// heavy military.
constexpr bool dash_after(TechArea area) {
    return area == TechArea::low_common || area == TechArea::environment ||
           area == TechArea::space_transport || area == TechArea::heavy_military;
}

} // namespace

void generate_technology_profile(standutl::RuleContext& context, WorldRecord& world) {
    TechAreas areas(world);
    areas.value(TechArea::high_common) = areas.figure(Figure::tech_level);
    for (int area = 1; area < tech_area_count; ++area) {
        roll_area(context.dice, areas, static_cast<TechArea>(area));
    }

    std::string& novelty = world.text(TextSlot::novelty_digit);
    novelty = "?";
    std::string profile;
    for (int index = 0; index < tech_area_count; ++index) {
        const auto area = static_cast<TechArea>(index);
        const char digit = profile_digit(areas.value(area));
        world.text(tech_area_digit_slot(area)) = std::string(1, digit);
        profile += digit;
        if (dash_after(area)) {
            profile += '-';
        }
    }
    world.text(TextSlot::tech_profile) = profile + novelty;
}

} // namespace geoscribe
