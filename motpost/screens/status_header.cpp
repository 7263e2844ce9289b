/*
 * Draws the four-row header above the screens: heads, available figures, used figures, and a rule
 * that carries speed, thrust, agility and version. The fit check is made once and passed to the
 * last two rows, so that the red figures and the fit mark rest on the same result. The rows are
 * drawn from top to bottom, and colours carry over from one print to the next. The stall rules at
 * the end serve the header's warning and can be called on their own.
 */
#include "motpost/screens/status_header.h"

#include "motpost/model/cost_units.h"
#include "motpost/model/drive_types.h"
#include "motpost/model/fit_check.h"
#include "motpost/model/slot_fields.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/tl_digits.h"

#include <cmath>
#include <limits>
#include <string>

namespace motpost {
namespace {

namespace colour = standutl::colour;
using standutl::LineEnd;

constexpr std::string_view figure_mask = "#,###.#";
constexpr std::string_view tons_mask = " (###.#)";
constexpr std::string_view thrust_mask = "##.##";

// Columns of the figures: volume, lift or weight, power, cost.
constexpr int volume_column = 10;
// Figures that fit their masks keep clear of each other: a volume takes columns 10 to 16 and its
// tons 17 to 24, before the weight at 30.
constexpr int weight_column = 30;
constexpr int power_column = 50;
constexpr int tl_column = 65;
constexpr int cost_column = 70;
constexpr int speed_column = 6;
constexpr int version_column = 70;
// "No" covers columns 3 and 4, which leaves one dash of the rule before the speed at column 6.
constexpr int fit_mark_column = 3;
constexpr int screen_width = 80;

// Stall speeds by the aircraft's size in displacement tons (up to and including `up_to`).
struct StallRow {
    float up_to;
    float speed;
};
// The sizes must ascend, because the first row that is large enough wins; the infinite last row
// takes all larger craft. Speeds are in the unit of top_speed, which the rule prints as Kph.
constexpr StallRow stall_speeds[] = {
    {2, 150}, {5, 160}, {10, 176}, {20, 280}, {std::numeric_limits<float>::infinity(), 300},
};
constexpr float vtol_stall_speed = 1;

// The cursor stays right behind the text, and callers rely on that to print the next item beside
// it.
void print_at(standutl::Console& console, int row, int col, std::string_view text) {
    console.locate(row, col);
    console.print_text(text, LineEnd::none);
}

void print_figure_at(standutl::Console& console, int row, int col, float value) {
    console.locate(row, col);
    console.print_using(figure_mask, value);
}

// A volume with its displacement tons beside it.
void print_volume_at(standutl::Console& console, int row, float volume) {
    print_figure_at(console, row, volume_column, volume);
    console.print_using(tons_mask, volume / kl_per_displacement_ton);
}

void draw_heads(standutl::Console& console, const DesignRecord& design,
                const Catalogue& catalogue) {
    console.set_colour(colour::green);
    print_at(console, 1, 1, list_text(catalogue.class_names, design.craft_class()));
    // The leading blanks push the unit to the right, so that it ends over the decimal point of the
    // figures below, here column 15.
    print_at(console, 1, volume_column, "    KL");
    print_at(console, 1, weight_column, "  TONS");
    print_at(console, 1, power_column, "    MW");
    print_at(console, 1, cost_column, "    COST");
}

void draw_available(standutl::Console& console, const DesignRecord& design) {
    // Still in the green set by draw_heads, which therefore has to run first.
    print_at(console, 2, 1, "AVAIL");
    console.set_colour(colour::cyan);
    print_volume_at(console, 2, design.available_volume);
    // Without any lift the place under "TONS" stays blank instead of showing a zero.
    if (design.available_lift > 0) {
        print_figure_at(console, 2, weight_column, design.available_lift);
    }
    print_figure_at(console, 2, power_column, design.available_power);
    console.set_colour(colour::white);
    print_at(console, 2, tl_column, "TL ");
    console.set_colour(colour::cyan);
    console.print_text(standutl::tl_to_digit(design.tl), LineEnd::none);
}

int figure_colour(bool over) {
    return over ? colour::red : colour::cyan;
}

void draw_used(standutl::Console& console, const DesignRecord& design, const FitCheck& fit) {
    console.set_colour(colour::white);
    print_at(console, 3, 1, "USED");
    console.set_colour(figure_colour(fit.volume_over));
    print_volume_at(console, 3, design.used_volume);
    console.set_colour(figure_colour(fit.weight_over));
    print_figure_at(console, 3, weight_column, design.used_weight);
    console.set_colour(figure_colour(fit.power_over));
    print_figure_at(console, 3, power_column, design.used_power);
    console.set_colour(colour::cyan);
    // The mask is chosen together with the value, so the two must be printed as a pair.
    const CostFigure cost = cost_figure(design.total_cost);
    console.locate(3, cost_column);
    console.print_using(cost.mask, cost.value);
}

// How far the thrust or capacity exceeds the used weight, in g; 0 with no used weight.
float excess_thrust(const DesignRecord& design) {
    // Lift 12 over a used weight of 10 gives 12 / 10 - 1 = 0.2 g; a weight above the thrust gives
    // a negative figure. The zero check avoids a division by zero.
    const int type = design.drive_type();
    const float thrust =
        has_own_engines(type) ? design.available_lift : design[field::drive_capacity];
    return design.used_weight == 0 ? 0 : thrust / design.used_weight - 1;
}

bool shows_excess_thrust(const DesignRecord& design) {
    return !is_plant_driven(design.drive_type());
}

void draw_rule(standutl::Console& console, const DesignRecord& design, const FitCheck& fit) {
    console.set_colour(colour::white);
    // The full line of dashes goes down first and the items are printed over it, so it must stay
    // the first print of this row.
    print_at(console, 4, 1, std::string(screen_width, '-'));
    // Set even when no speed is shown: the items up to the agility follow one another from the
    // cursor, and the first one present starts here.
    console.locate(4, speed_column);
    const float speed = design[field::top_speed];
    if (speed > 0) {
        console.print_text("Speed:-" + standutl::number_item(speed) + "Kph/" +
                               standutl::number_item(speed / km_per_mile) + "Mph",
                           LineEnd::none);
    }
    if (shows_excess_thrust(design)) {
        console.print_using(thrust_mask, excess_thrust(design));
        console.print_text("g", LineEnd::none);
    }
    if (stalls(design)) {
        console.print_text("--", LineEnd::none);
        console.set_colour(colour::red);
        console.print_text("Stall!", LineEnd::none);
        console.set_colour(colour::white);
    }
    console.print_text("-Agil:-" + standutl::number_item(design[field::agility]), LineEnd::none);
    // The items on the left vary in length, so the version and the fit mark are placed by column.
    print_at(console, 4, version_column, "v" + standutl::number_item(design.program_version));
    print_at(console, 4, fit_mark_column,
             fit.fits() ? std::string(1, standutl::cp437::square_root) : std::string("No"));
}

} // namespace

float stall_speed(const DesignRecord& design) {
    const float capability = design[field::take_off];
    if (capability == take_off_code::vtol) {
        return vtol_stall_speed;
    }
    // Only whole tons count: 5.9 becomes 5 and gives 160, while 6 falls in the next row and gives
    // 176.
    const float tons = std::trunc(design.available_volume / kl_per_displacement_ton);
    // This start value remains only when no comparison holds, as with a volume that is not a
    // number.
    float speed = stall_speeds[std::size(stall_speeds) - 1].speed;
    for (const StallRow& row : stall_speeds) {
        if (tons <= row.up_to) {
            speed = row.speed;
            break;
        }
    }
    // A STOL craft of 12 tons finds 280 in the table and stalls below 140.
    return capability == take_off_code::stol ? speed / 2 : speed;
}

bool stalls(const DesignRecord& design) {
    // VTOL is ruled out here because stall_speed still gives it 1, and a top speed of 0 would then
    // count as a stall.
    if (design.craft_class() != craft::aircraft || design[field::take_off] == take_off_code::vtol) {
        return false;
    }
    // A top speed equal to the stall speed is enough to fly.
    return design[field::top_speed] < stall_speed(design);
}

void draw_status_header(standutl::Console& console, const DesignRecord& design,
                        const Catalogue& catalogue) {
    const FitCheck fit = check_fit(design);
    draw_heads(console, design, catalogue);
    draw_available(console, design);
    draw_used(console, design, fit);
    draw_rule(console, design, fit);
}

} // namespace motpost
