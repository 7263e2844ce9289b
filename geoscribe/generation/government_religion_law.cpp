/*
 * Works out the political, religious and legal descriptions of a world and stores them as texts in
 * its record. The world's government code decides whether there is one nation or four, and each
 * nation gets one government text and one law profile. On a balkanized world the government pass
 * also stores each nation's rolled number, which the law pass reads back, so the first loop has to
 * finish before the second starts. The religious profile is made once, from the world's own codes.
 * All steps draw from the same dice, so moving one changes which rolls the others get.
 */
#include "geoscribe/generation/government_religion_law.h"

#include "geoscribe/generation/profile_digits.h"
#include "geoscribe/generation/roll_table.h"
#include "geoscribe/world_record.h"
#include "standutl/format/number_text.h"
#include "standutl/rules/rule_progress.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace geoscribe {

namespace {

using Words = RollRow<std::string_view>;

constexpr double balkanized = 7;
constexpr int balkanized_nations = 4;

// ---- Representation ----

constexpr auto r1_representation =
    std::to_array<Words>({{1, 4, "Elite Council"}, {5, 6, "Several Councils"}});
constexpr auto r2_representation =
    std::to_array<Words>({{1, 1, "Demos"}, {2, 4, "Elite Council"}, {5, 6, "Ruler"}});
// The rows cover 2 to 12 without a gap, the full range of 2D6. A caller with another kind of roll
// has to stay inside that range.
constexpr auto r3_representation = std::to_array<Words>({{2, 2, "Demos"},
                                                         {3, 5, "Elite Council"},
                                                         {6, 7, "Ruler"},
                                                         {8, 11, "Several Councils"},
                                                         {12, 12, "Demos"}});
constexpr auto law_uniformity =
    std::to_array<Words>({{2, 5, "Personal"}, {6, 7, "Territorial"}, {8, 12, "Undivided"}});

// How a nation's government is represented, by its government number G.
std::string representation(standutl::Dice& dice, double government) {
    if (government == 2) {
        return "Rep: Demos";
    }
    if (government == 3 || government == 12 || government == 15) {
        return "Rep: " + std::string(read_roll_table(r1_representation, dice.roll(6)));
    }
    // Like code 2, these codes have a fixed answer and draw no dice.
    if (government == 8 || government == 9) {
        return "Rep: Several Councils";
    }
    if (government == 10 || government == 11) {
        return "Rep: " + std::string(read_roll_table(r2_representation, dice.roll(6)));
    }
    const bool theocratic = government == 13 || government == 14;
    // Codes 13 and 14 roll 1 + D5 + D5, which gives 3 to 11. The rows for 2 and 12 are therefore
    // out of reach, and these governments never come out as "Demos".
    const int roll = theocratic ? 1 + dice.roll(5) + dice.roll(5) : dice.sum(2, 6);
    return "Rep: " + std::string(read_roll_table(r3_representation, roll));
}

// ---- Branches: executive, legislative, judicial ----

// The branches one representation holds, and the others, each held by a further R3 roll.
struct BranchSplit {
    // The branch texts carry their own leading space, because they are appended straight after a
    // representation name.
    std::string_view held;
    std::array<std::string_view, 2> others;
    // Tells how many entries of others are filled. With two branches held only one is left over,
    // and the second entry must not be printed.
    std::size_t other_count;
};

constexpr auto one_branch_held = std::to_array<RollRow<BranchSplit>>({
    {1, 2, {" (Ex)", {" (Le)", " (Ju)"}, 2}},
    {3, 4, {" (Le)", {" (Ex)", " (Ju)"}, 2}},
    {5, 6, {" (Ju)", {" (Ex)", " (Le)"}, 2}},
});
constexpr auto two_branches_held = std::to_array<RollRow<BranchSplit>>({
    {1, 2, {" (Ex&Ju)", {" (Le)"}, 1}},
    {3, 5, {" (Ex&Le)", {" (Ju)"}, 1}},
    {6, 6, {" (Le&Ju)", {" (Ex)"}, 1}},
});

constexpr std::string_view all_branches_held = " (All)";

std::string branches(standutl::Dice& dice) {
    // D6: 1-2 one branch held, 3-4 two, 5-6 all three.
    const int held = dice.roll(6);
    if (held >= 5) {
        return std::string(all_branches_held);
    }
    // Both tables have three rows and so the same array type, which this choice by reference
    // relies on. A row added to just one of them would stop it compiling.
    const auto& splits = held <= 2 ? one_branch_held : two_branches_held;
    const BranchSplit& split = read_roll_table(splits, dice.roll(6));
    std::string text(split.held);
    for (std::size_t i = 0; i < split.other_count; ++i) {
        // For example, held = 3 and then a 4 give " (Ex&Le)"; a 2D6 of 9 for the branch left over
        // makes the whole text " (Ex&Le) Several Councils (Ju)".
        text.append(" ")
            .append(read_roll_table(r3_representation, dice.sum(2, 6)))
            .append(split.others[i]);
    }
    return text;
}

// ---- Nations ----

bool is_balkanized(const WorldRecord& world) {
    return world.number(NumberSlot::government_value) == balkanized;
}

// A balkanized nation's government: 2D6 - 7 + population code, never the balkanized code.
double roll_nation_government(standutl::Dice& dice, const WorldRecord& world) {
    const double population = world.number(NumberSlot::population_value);
    double government = 0;
    // With population code 8 a roll of 6 gives 6 - 7 + 8 = 7 and is thrown again. Just one 2D6
    // total can hit 7 for a given population, so the loop ends.
    do {
        government = dice.sum(2, 6) - 7 + population;
    } while (government == balkanized);
    return government;
}

void write_nation_government(standutl::Dice& dice, WorldRecord& world, int nation) {
    double government = world.number(NumberSlot::government_value);
    std::string marker;
    if (is_balkanized(world)) {
        government = roll_nation_government(dice, world);
        // write_law_profile takes its base from this slot later. With a single nation the slot is
        // left alone, and both passes use the world's government code.
        world.number(number_slot_after(NumberSlot::nation_government_first, nation)) = government;
        marker = "(" + standutl::number_text(government) + ")";
    }
    std::string text = "No government";
    // Government 0 has nobody to represent and no branches to share out, so no dice are drawn for
    // it.
    if (government != 0) {
        text = representation(dice, government);
        text += branches(dice);
    }
    world.text(text_slot_after(TextSlot::nation_government_text_first, nation)) = text + marker;
}

// ---- Religious profile ----

constexpr double religious_digit_high = 15;
constexpr double highest_3d6 = 18;

double clamp_religious(double value) {
    return std::clamp(value, 0.0, religious_digit_high);
}

// The factor of adherents. With government code 13 or 14 the 3D6 roll is repeated until it
// reaches population code - 1 (at most 15), but never asks for more than 18 - missionary fervour,
// for a higher target could never be rolled and the repetition would not end. So with a fervour
// of 8 or more the factor stays below "B", however populous the world.
double roll_adherents(standutl::Dice& dice, const WorldRecord& world, double fervour) {
    const double government = world.number(NumberSlot::government_value);
    double adherents = 0;
    if (government == 13 || government == 14) {
        // With fervour 5 the best result is 18 - 5 = 13, so population code 10 asks for 9 and the
        // 3D6 must show 14 or more. With fervour 10 the best is 8, which needs an 18. The limit of
        // 15 matters too, because the clamp in the loop lets nothing higher through.
        const double highest_roll = std::min(religious_digit_high, highest_3d6 - fervour);
        const double wanted =
            std::min(world.number(NumberSlot::population_value) - 1, highest_roll);
        do {
            adherents = clamp_religious(dice.sum(3, 6) - fervour);
        } while (adherents < wanted);
    } else {
        adherents = clamp_religious(dice.sum(2, 6) - fervour);
    }
    // The factor of adherents is never 0; the lowest digit shown is 1.
    return adherents == 0 ? 1 : adherents;
}

double roll_god_view(standutl::Dice& dice, const WorldRecord& world) {
    const double government = world.number(NumberSlot::government_value);
    if (government == 13) {
        return dice.sum(2, 6) + 2 + world.number(NumberSlot::tech_value);
    }
    if (government == 14) {
        // Rolled in a statement of its own because C++ does not fix the order in which the
        // operands of one expression are evaluated. The sum runs from -4 to 21, and
        // religious_profile clamps it.
        const int subtracted = dice.sum(2, 6);
        return 5 - subtracted + dice.sum(3, 6);
    }
    return dice.sum(2, 6);
}

std::string religious_profile(standutl::Dice& dice, const WorldRecord& world) {
    std::string profile;
    double previous = clamp_religious(roll_god_view(dice, world));
    profile += profile_digit(previous);
    // Only a third of the god view counts here: a view of 7 and a roll of 6 give 6 + 2.33, cut to
    // 8.
    previous = clamp_religious(standutl::integer_part(dice.sum(2, 6) + previous / 3)); // aim
    profile += profile_digit(previous);
    for (int i = 0; i < 3; ++i) { // devotion, organisation, liturgical formality
        // Each digit starts from the clamped one before it, so the order of the digits matters. A
        // roll of 7 keeps the digit; after an 8, a roll of 5 gives 6.
        previous = clamp_religious(dice.sum(2, 6) + previous - 7);
        profile += profile_digit(previous);
    }
    // Fervour does not build on the chain above and lies between 0 and 10. It is kept because the
    // adherents roll subtracts it.
    const double fervour = clamp_religious(dice.sum(2, 6) - 2);
    profile += profile_digit(fervour);
    profile += '-';
    profile += profile_digit(roll_adherents(dice, world, fervour));
    return profile;
}

// ---- Law ----

constexpr int law_areas = 5; // weapons, trade, criminal law, civil law, personal freedom

void write_law_profile(standutl::Dice& dice, WorldRecord& world, int nation) {
    const double base =
        is_balkanized(world)
            ? world.number(number_slot_after(NumberSlot::nation_government_first, nation))
            : world.number(NumberSlot::government_value);
    std::string profile = world.text(TextSlot::law_code) + "-";
    for (int area = 0; area < law_areas; ++area) {
        // Each area rolls separately around the same base. Base 9 and a roll of 4 give 6; base 3
        // and a roll of 2 give -2, which is raised to 0.
        profile += profile_digit(std::max(0.0, dice.sum(2, 6) - 7 + base));
    }
    profile.append(" - ").append(read_roll_table(law_uniformity, dice.sum(2, 6)));
    world.text(text_slot_after(TextSlot::law_profile_first, nation)) = profile;
}

} // namespace

int nation_count(const WorldRecord& world) {
    return is_balkanized(world) ? balkanized_nations : 1;
}

void generate_government_religion_law(standutl::RuleContext& context, WorldRecord& world) {
    // Counted once for both loops. Nothing in this step writes the world's government code, so the
    // count stays valid.
    const int nations = nation_count(world);
    context.progress.tell("GOVERNMENT RELATED");
    for (int nation = 0; nation < nations; ++nation) {
        write_nation_government(context.dice, world, nation);
    }
    context.progress.tell(" - Religious profile");
    world.text(TextSlot::religious_profile) = religious_profile(context.dice, world);
    context.progress.tell("LAW RELATED");
    for (int nation = 0; nation < nations; ++nation) {
        write_law_profile(context.dice, world, nation);
    }
}

} // namespace geoscribe
