/*
 * Fills in the social side of a world: a line on its orbital population, six attitudes and a list
 * of customs. generate_social_profile runs the three parts in that order on the same dice, so
 * moving one changes what the others draw. The attitudes are table driven: attitude_rules names
 * the text slot, the roll table and the modifiers of each, and a result written to the record can
 * modify a later roll. The codes, life_present, the starport letter and the first city line are
 * read from the record and must be written before.
 */
#include "geoscribe/generation/social_profile.h"

#include "geoscribe/generation/roll_table.h"
#include "geoscribe/generation/world_conditions.h"
#include "geoscribe/world_record.h"
#include "standutl/format/number_text.h"
#include "standutl/rules/rule_progress.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace geoscribe {

namespace {

using namespace conditions;

using Words = RollRow<std::string_view>;

// ---- Orbital population ----

void roll_orbital_population(standutl::Dice& dice, WorldRecord& world) {
    const double atmosphere = world.number(NumberSlot::atmosphere_value);
    const double population = world.number(NumberSlot::population_value);
    const double tech = world.number(NumberSlot::tech_value);
    std::string& orbital = world.text(TextSlot::orbital_population);
    // Some paths below write nothing, so the slot is emptied first and an earlier text cannot
    // remain.
    orbital.clear();

    double figure = 0;
    // Habitats need an atmosphere code of 10, 11 or 12 (for whole codes), a life_present of "N"
    // and tech above 8.
    const bool orbital_habitats =
        atmosphere > 9 && atmosphere < 13 && world.text(TextSlot::life_present) == "N" && tech > 8;
    // The dice are drawn only when the habitat conditions hold. 3D6 less 3 runs from 0 to 15, so
    // population 8 passes on a dice total of 11 or less, and population 15 always passes.
    if (orbital_habitats && population >= dice.sum(3, 6) - 3) {
        // Tech is above 8 here, so the figure exceeds 2 and the next test tells a successful roll
        // from the initial 0.
        figure = tech - 6;
    }
    if (figure >= 1) {
        // The figure may not exceed the world's own population: tech 12 gives 6, but with
        // population 4 the line says 4. The return keeps the starport rules from replacing this
        // line.
        orbital = "Orbital population: " + standutl::number_text(std::min(figure, population));
        return;
    }

    const std::string& starport = world.text(TextSlot::starport_code);
    if (starport == "A") {
        orbital = "One orbital city of 2ndy size per A port";
    } else if (starport == "B") {
        orbital = "One orbital city of 2ndy size";
    } else if (starport == "C") {
        // One 2D6 must be below both values: with population 7 and tech 9 a roll of 6 gives the
        // city and a 7 does not. A failed roll leaves the slot empty, as does any starport letter
        // other than A, B or C.
        const int roll = dice.sum(2, 6);
        if (roll < population && roll < tech) {
            orbital = "One orbital city of <=2ndy size";
        }
    }
}

// ---- Attitudes: a modified 2D6 read in each table, in this order ----

constexpr Words progressiveness_attitudes[] = {
    {2, 3, "Radical"}, {4, 7, "Progressive"}, {8, 9, "Conservative"}, {10, 11, "Reactionary"}};
// Modified rolls run up to 12 + 6 + 1 = 19, and those above 13 read the last row, "Stagnant".
constexpr Words progressiveness_actions[] = {
    {2, 5, "Enterprising"}, {6, 9, "Advancing"}, {10, 12, "Indifferent"}, {13, 13, "Stagnant"}};
// The words are stored as spelled here and later compared letter for letter by the a1 modifiers,
// so a word they test must be changed in both places.
constexpr Words aggressiveness_attitudes[] = {
    {2, 3, "Expansionistic"}, {4, 6, "Competitive"}, {7, 10, "Unaggressive"}, {11, 13, "Passive"}};
constexpr Words aggressiveness_actions[] = {
    {2, 4, "Militant"}, {5, 8, "Neutral"}, {9, 11, "Peaceable"}, {12, 13, "Concilliatory"}};
constexpr Words global_extensiveness[] = {
    {2, 3, "Monolithic"}, {4, 7, "Harmonious"}, {8, 10, "Discordant"}, {11, 12, "Fragmented"}};
constexpr Words interstellar_extensiveness[] = {
    {2, 3, "Xenophillic"}, {4, 7, "Friendly"}, {8, 11, "Aloof"}, {12, 13, "Xenophobic"}};

constexpr auto population = NumberSlot::population_value;
constexpr auto government = NumberSlot::government_value;
constexpr auto law = NumberSlot::law_value;
constexpr auto starport = TextSlot::starport_code;
// The first result of each attitude pair, which later rolls test after it has been written to the
// record.
constexpr auto p1 = TextSlot::progressiveness_attitude;
constexpr auto a1 = TextSlot::aggressiveness_attitude;

// Rows add up: population 9 satisfies both population rows and law 10 the third, so a roll of 7
// becomes 10, "Reactionary".
constexpr RollModifier progressiveness_attitude_modifiers[] = {
    {+1, above(population, 6)},
    {+1, above(population, 8)},
    {+1, above(law, 9)},
};
// The two p1 rows exclude each other. After "Reactionary" with law 10, a roll of 6 becomes 6 + 6 +
// 1 = 13, "Stagnant".
constexpr RollModifier progressiveness_action_modifiers[] = {
    {+3, is(p1, "Conservative")},
    {+6, is(p1, "Reactionary")},
    {+1, above(law, 9)},
};
constexpr RollModifier aggressiveness_attitude_modifiers[] = {
    {+1, above(law, 9)},
};
// With law 9 or less, a roll of 6 becomes 4, "Militant", after "Expansionistic", but 8, "Neutral",
// after "Passive".
constexpr RollModifier aggressiveness_action_modifiers[] = {
    {+1, above(law, 9)},
    {-2, is(a1, "Expansionistic")},
    {-1, is(a1, "Competitive")},
    {+2, is(a1, "Passive")},
};
// Law adds 1 at either extreme and nothing from 5 to 9. The three government rows exclude each
// other. The last row tests how the first city line begins, so the city lines must already be in
// the record.
constexpr RollModifier global_extensiveness_modifiers[] = {
    {+1, above(law, 9)},
    {+1, below(law, 5)},
    {+1, below(government, 3)},
    {+4, one_of(government, 7)},
    {-1, one_of(government, 15)},
    {+2, is(a1, "Passive")},
    {-3, begins_with(TextSlot::city_line_first, "A")},
};
// The starport rows exclude each other, and "C" has no row, so it leaves the roll as it is. With
// law 9 or less, starport "X" after "Conservative" turns a 7 into 7 + 3 + 2 = 12, "Xenophobic".
constexpr RollModifier interstellar_extensiveness_modifiers[] = {
    {-2, is(starport, "A")},     {-1, is(starport, "B")}, {+1, is(starport, "D")},
    {+2, is(starport, "E")},     {+3, is(starport, "X")}, {+2, is(p1, "Conservative")},
    {+4, is(p1, "Reactionary")}, {+1, above(law, 9)},
};

// The spans own nothing, so the arrays they view must outlive the rule; those above are constants
// at namespace scope.
struct AttitudeRule {
    TextSlot slot;
    // A span also provides the front() and back() that read_roll_table calls, which a plain array
    // lacks.
    std::span<const Words> table;
    std::span<const RollModifier> modifiers;
};

// The order matters. progressiveness_action and extensiveness_interstellar test p1, while
// aggressiveness_action and extensiveness_global test a1, so each must come after the rule that
// writes the tested slot. Moved before it, a rule would test whatever the slot held earlier.
constexpr AttitudeRule attitude_rules[] = {
    {TextSlot::progressiveness_attitude, progressiveness_attitudes,
     progressiveness_attitude_modifiers},
    {TextSlot::progressiveness_action, progressiveness_actions, progressiveness_action_modifiers},
    {TextSlot::aggressiveness_attitude, aggressiveness_attitudes,
     aggressiveness_attitude_modifiers},
    {TextSlot::aggressiveness_action, aggressiveness_actions, aggressiveness_action_modifiers},
    {TextSlot::extensiveness_global, global_extensiveness, global_extensiveness_modifiers},
    {TextSlot::extensiveness_interstellar, interstellar_extensiveness,
     interstellar_extensiveness_modifiers},
};

void roll_attitudes(standutl::Dice& dice, WorldRecord& world) {
    for (const auto& rule : attitude_rules) {
        // The modifiers are summed anew for each rule, so they see the results stored by the rules
        // before it.
        const int roll = dice.sum(2, 6) + modifier_sum(rule.modifiers, world);
        world.text(rule.slot) = std::string(read_roll_table(rule.table, roll));
    }
}

// ---- Customs: D6 customs, each a D6 group, a D36 entry and a D36 subject ----

constexpr std::size_t custom_list_size = 36;

// A repeated entry is a weight: "Unusual clothes" fills rolls 2 to 4 and so has 3 chances in 36.
constexpr std::string_view group_1[] = {
    "Same clothes for all sexes",
    "Unusual clothes",
    "Unusual clothes",
    "Unusual clothes",
    "Unusual headgear",
    "Unusual headgear",
    "Shaved heads",
    "Shaved heads",
    "Hair never cut",
    "Hair never cut",
    "Unusual hair colour",
    "Unusual hair colour",
    "Unusual hairdos",
    "Unusual hairdos",
    "Unusual hairdos",
    "Unusual eyebrows",
    "Unusual facial alterations",
    "Unusual body alterations",
    "Unusual fingernails",
    "Unusual fingernails",
    "Unusual toenails",
    "Unusual toenails",
    "Unusual cosmetics",
    "Unusual cosmetics",
    "Unusual cosmetics",
    "Unusual jewelery",
    "Unusual jewelery",
    "Unusual jewelery",
    "Unusual accessories",
    "Unusual accessories",
    "Unusual handgear",
    "Unusual handgear",
    "Tattooing on face",
    "Tattooing on body",
    "Tattooing on body",
    "Hidden tattooing",
};
constexpr std::string_view group_2[] = {
    "Unusual foods",
    "Unusual foods",
    "Unusual beverages",
    "Unusual beverages",
    "Unusual food preparation",
    "Unusual food preparation",
    "Segregated during meals",
    "Segregated during meals",
    "Vegetarians",
    "Vegetarians",
    "Carnivores",
    "Carnivores",
    "Omnivores",
    "Omnivores",
    "Certain food colour taboo",
    "Certain coloured food taboo",
    "Certain shaped food taboo",
    "Certain food sources taboo",
    "Eat in special location",
    "Eat only in private",
    "Eat in special orientation",
    "Eat with unusual utensils",
    "Eat only at home",
    "Eat only at home",
    "Eat at unusual times",
    "Eat at unusual times",
    "Eat only at certain times",
    "Eat only certain ways",
    "Eat only certain ways",
    "Rituals after eating",
    "Rituals before eating",
    "One sex eats other's leftovers",
    "One age eats other's leftovers",
    "One group eats other's leftovers",
    "One class eats other's leftovers",
    "One race eats other's leftovers",
};
constexpr std::string_view group_3[] = {
    "Live privately",
    "Live privately",
    "Live apart in groups",
    "Live apart in groups",
    "Live in special locations",
    "Live in special locations",
    "Live at place of work",
    "Live at place of work",
    "Live at place of work",
    "Live under special conditions",
    "Live under special conditions",
    "Confined to quarters",
    "Live under special care",
    "Have extravagant quarters",
    "Have extravagant quarters",
    "Have minimal quarters",
    "Have minimal quarters",
    "Have minmal quarters",
    "Have unusual quarters",
    "Have unusual quarters",
    "Quarters are taboo",
    "Quarters are taboo",
    "Quarters must be visited",
    "Quarters must be visited",
    "Quarters must be visited",
    "Live with extended families",
    "",
    "Live with groom's family",
    "Live with bride's family",
    "Live with children's family",
    "Live with relaitives",
    "Live in communal housing",
    "Live in communal housing",
    "Live in communal housing",
    "Live only in certain terrain",
    "Must move around",
};
// Entries ending in "by" or "for" are completed by the subject that roll_customs appends, as in
// "Child named by - Heroic figures".
constexpr std::string_view group_4[] = {
    "Child named by",
    "Child named for living relative",
    "Child named for dead relative",
    "Child named for hero",
    "Child named for",
    "Child named for object",
    "Child renamed at adulthood",
    "Child renamed on marriage",
    "Marriage arranged by",
    "Marriage performed by",
    "Marriage arranged by parents",
    "Marriage arranged by parents",
    "Marriage performed by parents",
    "Marriage only within group",
    "Remarriage prohibited",
    "Remarriage required",
    "Groom's family pay dowry",
    "Bride's family pays dowry",
    "Dowry paid by outsider",
    "Very short marriages the rule",
    "Very long marriages the rule",
    "Non-marriage the rule",
    "Very short marriages prohibited",
    "Very long marriages prohibited",
    "Non-marriage prohibited",
    "Divorce and remarriage required",
    "Widow must marry husband's relative",
    "Widow/er must commit suicide",
    "Onerous prequisite to marriage",
    "Onerous prequisite to marriage",
    "Marriage only at certain times",
    "Marriage must be blessed by",
    "Polyandry practiced",
    "Polygyny practiced",
    "Communal polygamy practiced",
    "Unusual sleep time",
};
constexpr std::string_view group_5[] = {
    "Unusual sleep time",
    "Unusual sleep location",
    "Unusual sleep duration",
    "Unusual sleep orientation",
    "Special language for",
    "Sacred symbols for",
    "Unusual duties for",
    "Anonimity required for",
    "Drinking/drugs prohibited",
    "Drinking/drugs required",
    "Bodily abuse prohibited",
    "Bodily abuse required",
    "Special privileges for",
    "Special privileges for",
    "Special privileges prohibited",
    "Unusual greetings",
    "Unusual greetings",
    "Unusual mannerisms for",
    "Unusual leavetakings",
    "Unusual secret societies",
    "Closed meetings taboo",
    "Psionics allowd for",
    "Psionics mean instant death",
    "Cloning allowed for",
    "Cloning required for",
    "Cloning prohibited for",
    "Robots allowed for",
    "Robots required for",
    "Robots prohibited for",
    "High-tech allowed for",
    "High-tech required for",
    "High-tech prohibited for",
    "Offworld contact allowed for",
    "Offworld contact required for",
    "Offworld contact prohibited for",
    "Unusual gift-giving customs",
};
constexpr std::string_view group_6[] = {
    "Free food/clothing required for",
    "Free food/clothing prohibited for",
    "Free education required for",
    "Free education prohibited for",
    "Unusual punishment required for",
    "Unusual punishment prohibited for",
    "Unusual training required for",
    "Unusual training prohibited for",
    "Unusual responsibilites",
    "Fixed times for visiting",
    "Bargaining/haggling required",
    "Bargaining/haggling prohibited",
    "Travelling far away required",
    "Travelling far away prohibited",
    "Unusual holidays for",
    "No holidays for",
    "Unusual leisure/recreation",
    "Regimented leisure/recreation",
    "Unusual maturity ceremony",
    "Unusual attitudes toward",
    "Unusual significance of flora",
    "Unusual significance of fauna",
    "Unusual significance of smell",
    "Unusual significance of sound",
    "Unusual significance of colour",
    "Unusual significance of air",
    "Unusual significance of water",
    "Unusual significance of light",
    "Unusual significance of clothing",
    "Unusual significance of computers",
    "Unusual significance of technology",
    "Unusual significance of robots",
    "Unusual significance of art",
    "Unusual significance of superstition",
    "Daytime (siesta) rest required",
    "Daytime (siesta) rest prohibited",
};
// Rolled apart from the group and entry, so any subject can follow any entry, even one that reads
// complete by itself: "Shaved heads - Convicted criminals".
constexpr std::string_view custom_subjects[] = {
    "Certain political groups",
    "Certain political groups",
    "Certain geographic regions",
    "Certain geographic regions",
    "Certain sex",
    "Certain sex",
    "Certain sex",
    "Enforcement figures",
    "Entertainment figures",
    "Heroic figures",
    "Athletic figures",
    "Certain races",
    "Certain races",
    "Certain races",
    "Religious figures",
    "Religious figures",
    "Military figures",
    "Military figures",
    "Certain occupations",
    "Certain occupations",
    "Political figures",
    "Political figures",
    "Medical figures",
    "Medical figures",
    "Certain age groups",
    "Certain age groups",
    "Scientific figures",
    "Scientific figures",
    "Academic figures",
    "Academic figures",
    "Academic figures",
    "Low social class",
    "Low social class",
    "High social class",
    "High social class",
    "Convicted criminals",
};
// A missing entry would shift the later rolls and leave a D36 of 36 without one, so the lengths
// are checked when compiling.
static_assert(std::size(group_1) == custom_list_size && std::size(group_2) == custom_list_size &&
              std::size(group_3) == custom_list_size && std::size(group_4) == custom_list_size &&
              std::size(group_5) == custom_list_size && std::size(group_6) == custom_list_size &&
              std::size(custom_subjects) == custom_list_size);

using CustomList = std::span<const std::string_view, custom_list_size>;

constexpr CustomList custom_groups[] = {group_1, group_2, group_3, group_4, group_5, group_6};

// The entry a D36 names: the position in the list is the roll.
std::string_view entry_by_roll(CustomList list, int roll) {
    // The roll must be 1 to 36, as nothing is checked here: 1 reads entry 0 and 36 reads entry 35.
    return list[static_cast<std::size_t>(roll - 1)];
}

void roll_customs(standutl::Dice& dice, WorldRecord& world) {
    constexpr int slots =
        static_cast<int>(TextSlot::custom_last) - static_cast<int>(TextSlot::custom_first) + 1;
    const int count = dice.roll(6);
    for (int i = 0; i < slots; ++i) {
        std::string& custom = world.text(text_slot_after(TextSlot::custom_first, i));
        custom.clear();
        // Slots past the count are emptied but draw no dice. With a count of 2, the first two
        // slots are filled and the rest are left empty, whatever they held before.
        if (i >= count) {
            continue;
        }
        // Group, entry and subject are drawn in separate statements, which fixes the order of the
        // three draws. Nothing compares the customs with each other, so the same one can come up
        // twice.
        const auto& group = custom_groups[static_cast<std::size_t>(dice.roll(6) - 1)];
        const auto entry = entry_by_roll(group, dice.roll(36));
        const auto subject = entry_by_roll(custom_subjects, dice.roll(36));
        custom.append(entry).append(" - ").append(subject);
    }
}

} // namespace

void generate_social_profile(standutl::RuleContext& context, WorldRecord& world) {
    roll_orbital_population(context.dice, world);
    roll_attitudes(context.dice, world);
    roll_customs(context.dice, world);
}

} // namespace geoscribe
