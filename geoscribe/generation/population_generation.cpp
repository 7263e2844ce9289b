#include "geoscribe/generation/population_generation.h"

#include "geoscribe/generation/rule_basics.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/rules/rule_progress.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace geoscribe {
namespace {

struct PortRow {
    std::string_view starport;
    std::string_view letters; // entries 1 to 8
};

// clang-format off
constexpr PortRow port_rows[] = {
    {"A", "DCCBBBBA"},
    {"B", "FDDCCBBB"},
    {"C", "HGFFEDCC"},
    {"D", "HHGGGEED"},
    {"E", "YYHHHHEE"},
    {"X", "YYYHHHHH"},
    {"F", "HGGGFFFF"},
    {"G", "YHHGGGGG"},
    {"H", "YYHHHHHH"},
    {"Y", "YYYYYYYY"},
};
// clang-format on

constexpr std::string_view unknown_starport_row = "X";

// The three city lines: the largest cities first.
constexpr TextSlot first_city_line = TextSlot::city_line_first;
constexpr TextSlot second_city_line = text_slot_after(TextSlot::city_line_first, 1);
constexpr TextSlot third_city_line = TextSlot::city_line_last;

const PortRow* find_port_row(std::string_view starport) {
    const auto found = std::find_if(std::begin(port_rows), std::end(port_rows),
                                    [&](const PortRow& row) { return row.starport == starport; });
    return found == std::end(port_rows) ? nullptr : &*found;
}

// The powers of ten of the population rules.
double ten_to(double power) {
    return std::pow(10.0, power);
}

// The highest digit a random population digit takes.
constexpr int digit_die = 9;

constexpr int most_cities_in_a_group = 1000;

class CityDistribution {
public:
    CityDistribution(standutl::RuleContext& context, WorldRecord& world)
        : context_(context), world_(world), level_(world.number(NumberSlot::population_value)),
          multiplier_(world.number(NumberSlot::population_multiplier)) {}

    void run();

private:
    int d6() { return context_.dice.roll(6); }
    int digit() { return context_.dice.roll(digit_die); }
    // The count of a group of smaller cities: the integer part of R x (D6 + 9) x scale / 10^P.
    double cities_at(double scale) {
        return standutl::integer_part(remaining_ * (d6() + 9) * scale / ten_to(level_));
    }
    void add_group(TextSlot slot, double count, std::string_view level_text, double level);
    void add_group(TextSlot slot, double count, double level) {
        add_group(slot, count, standutl::number_text(level), level);
    }
    // Cities of D6 x 10^level people each come off the rest, and their group is written.
    void take_cities(TextSlot slot, double count, double level) {
        remaining_ -= d6() * ten_to(level) * count;
        add_group(slot, count, level);
    }

    void roll_total();
    bool all_in_one_city();
    void top_level_group();
    void second_level_group();
    void third_level_group();
    void fourth_and_fifth_level_groups();
    void last_group();

    standutl::RuleContext& context_;
    WorldRecord& world_;
    double level_;      // P
    double multiplier_; // the population multiplier digit
    double remaining_ = 0;
    bool any_group_ = false;
};

void CityDistribution::add_group(TextSlot slot, double count, std::string_view level_text,
                                 double level) {
    std::string text = standutl::number_text(count) + " cities @ population ";
    text += level_text;
    text += " port ";
    text += port_for_level(context_, world_, level);
    world_.text(slot) += text;
    any_group_ = true;
}

void CityDistribution::roll_total() {
    double total = multiplier_ * ten_to(level_);
    for (int k = 1; k <= 10 && k < level_; ++k) {
        total += digit() * ten_to(k);
    }
    world_.number(NumberSlot::total_population) = total;
    remaining_ = total;
}

bool CityDistribution::all_in_one_city() {
    if (level_ >= d6()) {
        return false;
    }
    world_.text(first_city_line) =
        "All population in one city port " + world_.text(TextSlot::starport_code);
    return true;
}

void CityDistribution::top_level_group() {
    if (level_ <= context_.dice.sum(3, 6)) {
        return;
    }
    const int count = roll_sized_die(context_.dice, whole_roll(multiplier_)) - 1;
    add_group(first_city_line, count, world_.text(TextSlot::population_code), level_);
    remaining_ -= count * ten_to(level_);
}

// Cities of the next level until they hold more than half of what is left; the city that
// passes half is taken off the rest but not counted. A digit multiplier needs at most about fifty
// cities; the bound ends the rolls whatever the figures (an infinite or undefined total).
void CityDistribution::second_level_group() {
    if (level_ <= d6()) {
        return;
    }
    const double city_level = level_ - 1;
    double people = 0;
    int count = 0;
    for (; count < most_cities_in_a_group; ++count) {
        people += digit() * ten_to(city_level);
        if (people > remaining_ / 2) {
            break;
        }
    }
    remaining_ -= people;
    add_group(first_city_line, count, city_level);
}

void CityDistribution::third_level_group() {
    const int chance = d6();
    const double count = cities_at(1);
    if (level_ > chance && level_ >= 3 && count >= 1) {
        take_cities(second_city_line, count, level_ - 2);
    }
}

void CityDistribution::fourth_and_fifth_level_groups() {
    if (level_ < 4) {
        return;
    }
    const double fourth_count = cities_at(10);
    if (fourth_count >= 1) {
        take_cities(second_city_line, fourth_count, level_ - 3);
    }
    const double fifth_count = cities_at(100);
    if (fifth_count > 1 && level_ > 5) {
        take_cities(third_city_line, fifth_count, level_ - 4);
    }
}

// The smallest towns; a world with no group yet gets its people in towns of 50.
void CityDistribution::last_group() {
    double count = cities_at(1000);
    double city_level = 0;
    if (level_ > 5) {
        city_level = level_ - 5;
        remaining_ -= digit() * ten_to(city_level) * count;
        any_group_ = true;
    }
    if (!any_group_) {
        count = standutl::integer_part(remaining_ / 50);
        city_level = 1;
    }
    if (city_level > 0) {
        add_group(third_city_line, count, city_level);
    }
}

void CityDistribution::run() {
    roll_total();
    if (all_in_one_city()) {
        return;
    }
    top_level_group();
    second_level_group();
    third_level_group();
    fourth_and_fifth_level_groups();
    last_group();
}

} // namespace

void select_port_row(WorldRecord& world) {
    const std::string& starport = world.text(TextSlot::starport_code);
    const PortRow* row = find_port_row(starport);
    if (row == nullptr) {
        row = find_port_row(standutl::to_upper(starport));
    }
    if (row == nullptr) {
        row = find_port_row(unknown_starport_row);
    }
    std::copy(row->letters.begin(), row->letters.end(), world.port_row.begin() + 1);
}

char port_for_level(standutl::RuleContext& context, const WorldRecord& world, double level) {
    const int entry = context.dice.roll(6) + (level > 6 ? 1 : 0) + (level > 8 ? 1 : 0);
    return world.port_row[static_cast<std::size_t>(entry)];
}

void generate_population_related(standutl::RuleContext& context, WorldRecord& world) {
    context.progress.tell("POPULATION RELATED");
    CityDistribution(context, world).run();
}

} // namespace geoscribe
