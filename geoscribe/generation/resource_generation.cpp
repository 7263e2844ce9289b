/*
 * Rolls a world's resource flags and its weather control. Three tables pair a condition on the
 * world with a change per resource; the targets they give are laid end to end in one array whose
 * index is also the offset from the first resource text slot. generate_resources works out all the
 * targets before it rolls, then rolls in slot order with weather control last. The conditions and
 * the weather rule read population, tech and other codes from the record, so those must be written
 * before the call.
 */
#include "geoscribe/generation/resource_generation.h"

#include "geoscribe/generation/rule_basics.h"
#include "geoscribe/generation/world_conditions.h"
#include "standutl/rules/rule_progress.h"

#include <span>

namespace geoscribe {
namespace {

using namespace conditions;

// Agricultural, Mined Ores, Radioactives, Crystals, Compounds, Agroproducts, Metals, Non-metals.
constexpr TargetRow<8> natural_resource_rows[] = {
    {core("Heavy"), {1, 8, 7, 6, 5, 0, 2, 1}},
    {core("Molten"), {4, 7, 5, 5, 6, 1, 0, 0}},
    {core("Rocky"), {4, 3, 3, 2, 1, 1, 0, 0}},
    {core("Icy"), {-4, 0, 0, 0, -4, 0, -1, -1}},
    {atmosphere(between(4, 9)), {1, 0, 0, 0, 0, 2, 0, 1}},
    {atmosphere(other_than(4, 9)), {-3, 1, 1, 0, 1, 0, 1, 1}},
    {population(below(5)), {0, 0, 0, 0, 0, 1, -1, 0}},
    {population(at_least(5)), {0, 0, 0, 0, 0, 2, 1, 1}},
    {tech(below(4)), {1, 1, 1, 1, 1, 1, -1, 0}},
    {tech(between(4, 6)), {0, 0, 0, 0, 0, 2, 2, 2}},
    {tech(between(7, 11)), {-1, 0, 0, 0, 0, 1, 4, 4}},
    {tech(above(11)), {-2, 1, 1, 1, 1, 1, 5, 6}},
    {life_present, {5, 0, 0, 0, 1, 5, 0, 3}},
    {no_life, {0, 0, 0, 0, -1, 0, 0, 0}},
};

// Parts, Durables, Consumables, Weapons.
constexpr TargetRow<4> manufactured_goods_rows[] = {
    {atmosphere(between(4, 9)), {0, 0, 0, 0}},
    {atmosphere(other_than(4, 9)), {1, 1, 1, 1}},
    {population(below(5)), {-1, -1, -1, -1}},
    {population(between(5, 8)), {1, 2, 1, 0}},
    {population(above(8)), {2, 3, 4, 1}},
    {government(below(2)), {-1, -1, -1, 0}},
    {government(between(2, 6)), {1, 1, 1, 1}},
    {government(7), {2, 2, 2, 3}},
    {government(above(7)), {0, 0, 1, 1}},
    {tech(below(4)), {0, 0, 0, 0}},
    {tech(between(4, 7)), {0, 1, 1, 1}},
    {tech(between(8, 11)), {2, 2, 2, 1}},
    {tech(above(11)), {4, 3, 4, 2}},
    {life_present, {1, 1, 1, 1}},
    {no_life, {0, 0, 0, 0}},
};

// Recordings, Artforms, Software, Documents.
constexpr TargetRow<4> information_goods_rows[] = {
    {population(below(5)), {0, 0, 0, -1}},
    {population(between(5, 8)), {1, 2, 1, 0}},
    {population(above(8)), {2, 3, 4, 1}},
    {government(below(2)), {0, 0, 0, 0}},
    {government(between(2, 6)), {1, 1, 1, 1}},
    {government(7), {1, 2, 1, 2}},
    {government(above(7)), {2, 0, 1, 4}},
    {law(below(3)), {0, 0, 0, 0}},
    {law(between(3, 6)), {1, 0, 1, 2}},
    {law(between(7, 9)), {2, 0, 2, 4}},
    {law(above(9)), {3, 0, 3, 6}},
    {tech(below(4)), {-3, 2, -9, 0}},
    {tech(between(4, 6)), {1, 1, 0, 1}},
    {tech(between(7, 11)), {2, 1, 1, 3}},
    {tech(above(11)), {3, 1, 4, 1}},
};

// Natural resources hold indexes 0 to 7, manufactured goods 8 to 11 and information goods 12 to
// 15. Both offsets must follow the order of resource_names.
constexpr std::size_t first_manufactured_good = 8;
constexpr std::size_t first_information_good = 12;

// The targets of one table's columns into their places from `first` on.
template <std::size_t Columns>
void fill_targets(std::span<const TargetRow<Columns>> rows, const WorldRecord& world,
                  std::span<int> targets, std::size_t first) {
    // The caller must leave room for first + Columns entries, as the span index is not checked.
    for (std::size_t column = 0; column < Columns; ++column) {
        targets[first + column] = target_of(rows, column, world);
    }
}

std::string roll_weather_control(standutl::Dice& dice, const WorldRecord& world) {
    const int roll = roll_2d6(dice);
    // One roll serves both comparisons, and each value must be strictly above it. With population
    // 8 and tech 6, a roll of 5 gives "Y" while a roll of 6 gives "N".
    const bool controlled = world.number(NumberSlot::population_value) > roll &&
                            world.number(NumberSlot::tech_value) > roll;
    return controlled ? "Y" : "N";
}

} // namespace

std::array<int, resource_count> resource_targets(const WorldRecord& world) {
    std::array<int, resource_count> targets{};
    // The column count is given explicitly because it cannot be deduced through the conversion
    // from a plain array to a span.
    fill_targets<8>(natural_resource_rows, world, targets, 0);
    fill_targets<4>(manufactured_goods_rows, world, targets, first_manufactured_good);
    fill_targets<4>(information_goods_rows, world, targets, first_information_good);
    return targets;
}

void generate_resources(standutl::RuleContext& context, WorldRecord& world) {
    standutl::Dice& dice = context.dice;
    const std::array<int, resource_count> targets = resource_targets(world);
    for (std::size_t index = 0; index < resource_count; ++index) {
        // The same index picks the target and the slot, so a new resource needs its name, slot and
        // table column at matching places.
        world.text(text_slot_after(TextSlot::resource_first, static_cast<int>(index))) =
            roll_against_target(dice, targets[index]);
    }
    world.text(TextSlot::weather_control) = roll_weather_control(dice, world);
}

} // namespace geoscribe
