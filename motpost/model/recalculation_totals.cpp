// The steps that always run: the grand totals with the control points and panels, the road
// speed, and the defence DM and agility.
#include "motpost/model/recalculation_steps.h"
#include "motpost/model/speed_rules.h"
#include "standutl/format/number_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace motpost::recalc {
namespace {

// Each display fitted divides the control points the panels must carry by the number fitted
// times its factor.
struct Display {
    int slot;
    float factor;
};
inline constexpr Display displays[] = {
    {slot::heads_up_display, 50},
    {slot::large_holodisplay, 1500},
    {slot::heads_up_holodisplay, 200},
};

// The control points: the support cost over the computer's capacity, eased by the displays;
// 1 at the least (and with a computer of no capacity).
float control_points(const Pass& pass) {
    const float capacity = chosen_entry(pass.catalogue.computer_models, pass.design,
                                        field::computer_model)[computer_entry::capacity];
    float points = quotient_or(pass.design.support_cost, capacity, 0);
    for (const Display& display : displays) {
        const float fitted = pass.design.slot(display.slot)[number_fitted];
        if (fitted > 0) {
            points = quotient_or(points, fitted * display.factor, 0);
        }
    }
    return points <= 0 ? 1 : points;
}

// The panels of an aircraft or helicopter of types 1-3 take a tenth of the volume, weight and
// cost.
inline constexpr int first_full_size_panel = 4;
inline constexpr float craft_panel_share = 10;

void fit_panels(Pass& pass, float points) {
    SlotRecord& panels = pass.slot(slot::panels);
    const int type = table_index(pass.design[field::panel_type]);
    // A panel type of no capacity has been given 1 in the catalogue (correct_panel_capacity); one
    // outside the table counts so.
    const SlotRecord& panel =
        chosen_entry(pass.catalogue.panel_types, pass.design, field::panel_type);
    const float capacity = panel[panel_entry::capacity] == 0 ? 1 : panel[panel_entry::capacity];
    float needed = quotient_or(points, capacity, 0);
    if (needed == 0) {
        needed = 1;
    }
    pass.design[field::panels] = fix(needed);
    set_amounts(panels, panel, pass.design[field::panels]);
    if (pass.design.craft_class() > craft::vehicle && type < first_full_size_panel) {
        panels.volume /= craft_panel_share;
        panels.weight /= craft_panel_share;
        panels.cost /= craft_panel_share;
    }
}

} // namespace

void calculate_grand_totals(Pass& pass) {
    pass.heading("    Grand totals");
    DesignRecord& design = pass.design;
    const SlotRecord& capabilities = design.slot(slot::special_capabilities);
    // The panels are worked out from the rest and counted once, after it; slot 34 is added
    // last, so that the next calculation finds the sums without it (totals_before_capabilities).
    Totals totals = totals_without_panels_and_capabilities(design);
    design.support_cost = support_share(totals.cost + capabilities.cost, design.tl);
    fit_panels(pass, control_points(pass));
    totals.add(design.slot(slot::panels));
    totals.add(capabilities);
    design.used_volume = totals.volume;
    design.used_weight = totals.weight;
    design.used_power = totals.power;
    design.total_cost = totals.cost;
    design.support_cost = static_cast<float>(design.tl) * design.total_cost * 10;
}

namespace {

// An aircraft or helicopter loses 1 % of its speed for each weapon carried outside.
float external_mount_share(const DesignRecord& design) {
    int external = 0;
    for (int w = 1; w <= table_size::weapons; ++w) {
        const WeaponRecord& weapon = design.weapons[static_cast<std::size_t>(w)];
        if (weapon.count > 0 && weapon.volume == 0) {
            ++external;
        }
    }
    return static_cast<float>(external) / 100;
}

float less_share(float speed, float share) {
    return std::max(0.0f, speed - speed * share);
}

inline constexpr float rotor_speed_share = 0.25f;
inline constexpr float afterburner_thrust_per_engine = 10;

// The speed from the drive; `x` receives the last figure given to a speed rule.
float drive_speed(Pass& pass, int type, float weight, float& x) {
    DesignRecord& design = pass.design;
    if (has_capacity(type)) {
        x = (design[field::drive_capacity] / weight - 1) * 200;
        return ground_speed(x);
    }
    if (const PoweredDriveGroup* group = powered_drive_group(type)) {
        x = design.available_power / weight * group->speed_factor;
        return ground_speed(x) + group->speed_bonus;
    }
    const float external = external_mount_share(design);
    if (is_engine(type)) {
        x = design.available_lift / weight - 1;
        const float speed = less_share(air_speed(x), external);
        if (design[field::afterburners] == 1) {
            x = (design[field::engines] * afterburner_thrust_per_engine + design.available_lift) /
                    weight -
                1;
            design[field::afterburner_speed] = less_share(air_speed(x), external);
        }
        return speed;
    }
    if (is_rotor(type)) {
        x = design.available_lift / weight - 1;
        return less_share(air_speed(x) * rotor_speed_share, external);
    }
    return design[field::top_speed];
}

} // namespace

void calculate_road_speed(Pass& pass) {
    pass.heading("    Road speed");
    DesignRecord& design = pass.design;
    const int type = design.drive_type();
    const float weight = design.used_weight;
    pass.last_speed_argument = 0;
    // A craft with no weight to move has no speed to show.
    if (!(weight > 0)) {
        if (type >= 1 && type <= drive_type::rotor_last) {
            design[field::top_speed] = 0;
        }
        if (is_engine(type) && design[field::afterburners] == 1) {
            design[field::afterburner_speed] = 0;
        }
        return;
    }
    float x = 0;
    design[field::top_speed] = drive_speed(pass, type, weight, x);
    pass.last_speed_argument = x;
}

namespace {

inline constexpr float base_defence_dm = 2;
inline constexpr float lowest_agility = 0;
inline constexpr float highest_agility = 6;

// The model number that a computer's name carries after "Model " (one digit, or two when the
// second is 0: "Model 10"); 0 for "No computer" and a name without a model.
float computer_model_number(std::string_view name) {
    if (name.starts_with("No")) {
        return 0;
    }
    const std::size_t model = name.find("Model");
    constexpr std::size_t digits_offset = 6;
    if (model == std::string_view::npos || model + digits_offset >= name.size()) {
        return 0;
    }
    std::string_view digits = name.substr(model + digits_offset, 2);
    if (digits.size() < 2 || digits[1] != '0') {
        digits = digits.substr(0, 1);
    }
    return static_cast<float>(standutl::numeric_value(digits));
}

float agility_before_limits(const Pass& pass) {
    const DesignRecord& design = pass.design;
    if (design.craft_class() > craft::vehicle) {
        const float enhancement_room = 100 - design[field::manoeuvre_enhancement];
        if (enhancement_room == 0) {
            return 0;
        }
        const float panel_capacity = chosen_entry(pass.catalogue.panel_types, design,
                                                  field::panel_type)[panel_entry::capacity];
        return fix(design[field::top_speed] / 100 +
                   pass.last_speed_argument / enhancement_room * 100 + panel_capacity);
    }
    const float moved = pass.previous.weight - design.slot(slot::fuel).weight;
    return fix(quotient_or(design.available_power - design.used_power, moved, 0) * 5.4f);
}

} // namespace

void calculate_defence_and_agility(Pass& pass) {
    pass.heading("    DefDM & agility");
    DesignRecord& design = pass.design;
    const SlotRecord& computer =
        chosen_entry(pass.catalogue.computer_models, design, field::computer_model);
    const float defence_dm = base_defence_dm + computer_model_number(computer.name);
    float agility = agility_before_limits(pass);
    agility = std::isnan(agility) ? 0 : std::clamp(agility, lowest_agility, highest_agility);
    design[field::agility] = agility;
    design[field::defence_dm] = defence_dm + agility;
}

} // namespace motpost::recalc
