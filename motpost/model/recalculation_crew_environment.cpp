// Crew and accommodation (category 8): the crew totals, the control load, seats or accommodation
// with cockpit armour, the custom features; then environment and control (category 7): the
// environment options, which partly scale with the crewed volume, the computer and the panels
// (worked out in the grand totals).
#include "motpost/model/recalculation_steps.h"

namespace motpost::recalc {
namespace {

// The vehicle crew table: a row per role; column 1 marks a role as needed, column 2 holds its
// crew count and column 3 the control figures.
inline constexpr int needed_column = 1;
inline constexpr int crew_count_column = 2;
inline constexpr int control_column = 3;
inline constexpr int role_2 = 2;
inline constexpr int role_3 = 3;

void count_crew(Pass& pass) {
    DesignRecord& design = pass.design;
    if (design.craft_class() == craft::vehicle) {
        auto& crew = design.vehicle_crew;
        // A crew in role 2 needs role 3 as well.
        if (crew[role_2][crew_count_column] > 0) {
            crew[role_3][needed_column] = 1;
        }
        float total = 0;
        for (int role = 1; role <= table_size::vehicle_crew_roles; ++role) {
            total += crew[static_cast<std::size_t>(role)][crew_count_column];
        }
        crew[0][0] = total;
        return;
    }
    auto& crew = design.craft_crew;
    float total = 0;
    for (int role = 1; role <= table_size::craft_crew_roles; ++role) {
        const float count = crew[static_cast<std::size_t>(role)][crew_count_column];
        total += count;
        pass.slot(slot::craft_crew).real_at(role) = count;
    }
    crew[0][0] = total;
}

// The control load of the sensors and weapons on the computer, recorded in the vehicle crew
// table.
void set_control_load(Pass& pass) {
    DesignRecord& design = pass.design;
    float sensor_cost = 0;
    for (int i = 1; i <= table_size::sensors; ++i) {
        const float fitted = design.sensor_choices[static_cast<std::size_t>(i)];
        if (fitted > 0) {
            sensor_cost += pass.catalogue.sensors.at(i).cost * fitted;
        }
    }
    const float design_support = support_share(pass.previous.cost, design.tl);
    const float sensor_support = support_share(sensor_cost, design.tl);
    const float weapon_support = support_share(pass.slot(slot::weapons).cost, design.tl);
    const float computer_model = design[field::computer_model];
    const float capacity = chosen_entry(pass.catalogue.computer_models, design,
                                        field::computer_model)[computer_entry::capacity];

    float handled = 0;
    float load = 0;
    if (sensor_support > 0 && weapon_support > 0 && capacity > 0) {
        handled = computer_model == 0 ? 0 : fix(capacity * sensor_support / weapon_support);
        load = design_support / (capacity * sensor_support);
    }
    auto& crew = design.vehicle_crew;
    crew[role_2][control_column] = handled;
    crew[role_3][control_column] = load;
    // A load of 1 or less leaves role 3 unneeded.
    if (load > 0 && load <= 1) {
        crew[role_3][needed_column] = 0;
    }
}

// The seats of a ground vehicle: kl per place by comfort, and the weight and cost of a place.
struct SeatKind {
    int slot;
    float volume_per_place;
};
inline constexpr SeatKind seat_kinds[] = {
    {slot::cramped_seats, 2},
    {slot::adequate_seats, 3},
    {slot::roomy_seats, 4},
};
inline constexpr float seat_weight = 0.02f;
inline constexpr float seat_cost = 100;

// Cockpit armour per point, added to every accommodation that holds places.
inline constexpr float cockpit_armour_weight = 0.125f;
inline constexpr float cockpit_armour_cost = 0.0013f;

void fit_accommodation(Pass& pass) {
    DesignRecord& design = pass.design;
    if (design.craft_class() == craft::vehicle) {
        for (const SeatKind& seats : seat_kinds) {
            SlotRecord& fitted = pass.slot(seats.slot);
            const float places = fitted[number_fitted];
            fitted.volume = places * seats.volume_per_place;
            fitted.weight = places * seat_weight;
            fitted.cost = places * seat_cost;
        }
        return;
    }
    const float cockpit_armour = design[field::cockpit_armour];
    for (int k = 1; k <= table_size::accommodation_types; ++k) {
        SlotRecord& fitted = pass.slot(slot::accommodation_base + k);
        const float places = fitted[number_fitted];
        if (places <= 0) {
            continue;
        }
        const SlotRecord& kind = pass.catalogue.accommodation_types.at(k);
        fitted.volume = kind.volume * places;
        fitted.weight = kind.weight * places;
        fitted.cost = kind.cost * places;
        if (cockpit_armour > 0) {
            fitted.weight += cockpit_armour * cockpit_armour_weight;
            fitted.cost += cockpit_armour * cockpit_armour_cost;
        }
    }
}

void fit_custom_features(Pass& pass) {
    DesignRecord& design = pass.design;
    clear_slot(design, slot::custom_features);
    for (int f = 1; f <= table_size::custom_features; ++f) {
        const SlotRecord& feature = design.custom_features[static_cast<std::size_t>(f)];
        if (feature[number_fitted] > 0) {
            add_amounts(pass.slot(slot::custom_features), feature, feature[number_fitted]);
        }
    }
}

} // namespace

void calculate_crew_and_accommodation(Pass& pass) {
    pass.heading("    Crew");
    count_crew(pass);
    set_control_load(pass);
    pass.heading("    Accommodation");
    fit_accommodation(pass);
    pass.heading("    Custom Features");
    fit_custom_features(pass);
}

namespace {

// The volume the crew sits in: the seats of a ground vehicle, the accommodation of a craft.
float crewed_volume(const Pass& pass) {
    const DesignRecord& design = pass.design;
    const bool vehicle = design.craft_class() == craft::vehicle;
    const int first = vehicle ? slot::cramped_seats : slot::accommodation_base + 1;
    const int last =
        vehicle ? slot::roomy_seats : slot::accommodation_base + table_size::accommodation_types;
    float volume = 0;
    for (int k = first; k <= last; ++k) {
        volume += design.slot(k).volume;
    }
    return volume;
}

void fit_environment(Pass& pass) {
    DesignRecord& design = pass.design;
    clear_slot(design, slot::environment);
    const float crewed = crewed_volume(pass);
    for (int i = 1; i <= table_size::environment_options; ++i) {
        const float fitted = design.environment_choices[static_cast<std::size_t>(i)];
        if (fitted <= 0) {
            continue;
        }
        const SlotRecord& option = pass.catalogue.environment_options.at(i);
        // A flat item, or one that scales with the crewed volume.
        const float factor = option[environment_entry::scales] == 0 ? fitted : fitted * crewed;
        add_amounts(pass.slot(slot::environment), option, factor);
    }
}

} // namespace

void calculate_environment_and_control(Pass& pass) {
    pass.heading("    Environ");
    fit_environment(pass);
    pass.heading("    Computers");
    set_amounts(pass.slot(slot::computer),
                chosen_entry(pass.catalogue.computer_models, pass.design, field::computer_model),
                1);
    // The control points and the panels they need follow in the grand totals, which know the
    // design's cost; until then the panels count nothing.
    pass.heading("    CPs");
    pass.heading("    Panels");
    pass.design[field::panels] = 0;
    set_amounts(pass.slot(slot::panels),
                chosen_entry(pass.catalogue.panel_types, pass.design, field::panel_type), 0);
}

} // namespace motpost::recalc
