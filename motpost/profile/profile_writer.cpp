/*
 * Turns a design into the text of its profile and writes it, with notes and footer, to a profile
 * file or a help source. ProfileText holds the finished lines, the open line and the section
 * starts; profile_by_section passes one through the section writers in a fixed order, and a writer
 * may leave its line open for the next to finish. profile_sections joins the sections again,
 * profile_lines adds what surrounds them, and write_profile recalculates first, then reads the
 * notes and stores the result.
 */
#include "motpost/profile/profile_writer.h"

#include "motpost/files/help_sources.h"
#include "motpost/model/cost_units.h"
#include "motpost/model/drive_types.h"
#include "motpost/model/slot_fields.h"
#include "motpost/screens/calculation_screen.h"
#include "standutl/format/cp437.h"
#include "standutl/format/date_text.h"
#include "standutl/format/number_text.h"
#include "standutl/format/picture_mask.h"
#include "standutl/format/text_util.h"
#include "standutl/format/tl_digits.h"

#include <array>
#include <cmath>

namespace motpost {
namespace {

using standutl::fit_width;
using standutl::format_using;
using standutl::number_bare;
using standutl::number_item;
using standutl::trim_trailing_blanks;

// This one width sizes both the labels and the indent, so continuation lines start under the text
// beside a label.
constexpr std::size_t label_width = 16;
constexpr int zone_width = 14;
const std::string indent_text(label_width, ' ');

// The profile as it is written, line by line. A section may leave its line open, and the next
// one then goes on in it, as the profile has always read.
class ProfileText {
public:
    void text(std::string_view piece) { line_ += piece; }
    // An open line with nothing in it is stored as an empty line. The clear is needed because a
    // moved-from string may hold anything, and label relies on the line being empty.
    void end_line() {
        lines_.push_back(std::move(line_));
        line_.clear();
    }
    void line(std::string_view piece) {
        text(piece);
        end_line();
    }
    // A section's name, left in the 16-character label column; at the start of a line it starts
    // a section.
    void label(std::string_view name) {
        // lines_.size() is the index this line will get once it is ended. On a line already begun
        // the name is added as plain text, and the section before it goes on.
        if (line_.empty()) {
            sections_.push_back({std::string(name), lines_.size()});
        }
        text(fit_width(name, label_width));
    }
    void indent() { text(indent_text); }
    // Blanks up to a column (counted from 1); a new line first when the line is past it.
    void move_to(int column) {
        // Column 35 asks for 34 characters before it: a line of 30 gets 4 blanks, one of 34 gets
        // none, and one of 36 is ended and the next starts with 34 blanks. Ending the line first
        // also keeps the unsigned subtraction below from wrapping round.
        const std::size_t wanted = static_cast<std::size_t>(column - 1);
        if (line_.size() > wanted) {
            end_line();
        }
        line_.append(wanted - line_.size(), ' ');
    }
    // The start of the next 14-column print zone.
    void next_zone() {
        // With 26 characters written the next column is 27, in the zone 15-28, so the text goes on
        // in column 29. A line that ends exactly at a zone's edge still moves a whole zone: 28
        // characters lead to column 43.
        const int column = static_cast<int>(line_.size()) + 1;
        move_to(((column - 1) / zone_width + 1) * zone_width + 1);
    }

    // Ends a line still open, so that its text is not lost, and gives the lines away. Meant for
    // the end of the writing, as the object no longer holds them afterwards.
    std::vector<std::string> take() {
        if (!line_.empty()) {
            end_line();
        }
        return std::move(lines_);
    }

    // The lines as taken, cut where each section starts; lines before the first label go with
    // it.
    std::vector<ProfileSection> take_sections() {
        // The starts are indexes, not pointers, so they stay right after take has moved the lines
        // out.
        const std::vector<Start> starts = sections_;
        std::vector<std::string> lines = take();
        std::vector<ProfileSection> sections;
        for (std::size_t index = 0; index < starts.size(); ++index) {
            // Starts at 0, 4 and 9 in a text of 12 lines give the sections 0-3, 4-8 and 9-11.
            // Without a label no section is returned, whatever lines were written.
            const std::size_t first = index == 0 ? 0 : starts[index].line;
            const std::size_t end =
                index + 1 < starts.size() ? starts[index + 1].line : lines.size();
            sections.push_back({starts[index].label,
                                {lines.begin() + static_cast<std::ptrdiff_t>(first),
                                 lines.begin() + static_cast<std::ptrdiff_t>(end)}});
        }
        return sections;
    }

private:
    struct Start {
        std::string label;
        std::size_t line;
    };
    std::vector<std::string> lines_;
    std::string line_;
    std::vector<Start> sections_;
};

std::string list(float value) {
    return number_item(value);
}
std::string bare(float value) {
    return number_bare(value);
}
std::string masked(std::string_view mask, float value) {
    return format_using(mask, value);
}
std::string trimmed(const std::string& text) {
    return trim_trailing_blanks(text);
}

// FIX: the whole part, cut toward zero.
float whole_part(float value) {
    return std::trunc(value);
}

// Thrust or lift over the used weight, less 1: how many g the drive gives above carrying the
// craft. A craft of no weight gives 0.
float excess_g(float thrust, float used_weight) {
    // A thrust of 50 tons on a craft of 40 gives 50 / 40 - 1 = 0.25. A negative result means the
    // thrust is less than the weight.
    return used_weight == 0 ? 0.0f : thrust / used_weight - 1.0f;
}

// The damage table: the hits that light and heavy damage take off the hull, the power plant and
// the drive. The shares are guarded against a hull of no volume, and power and drive take at
// least 1 light hit.
struct DamageRow {
    float light = 0;
    float heavy = 0;
};
struct DamageTable {
    DamageRow hull;
    DamageRow power;
    DamageRow drive;
};

DamageRow share_of_hull(float size, float hull_light, float available_volume) {
    // With a volume of 300 and 20 light hits on the hull, a size of 45 gives 45 * 20 / 300 = 3,
    // shown as 3/6. A size of 10 gives 0.67, cut to 0 and raised to 1, shown as 1/2.
    float light = available_volume > 0 ? whole_part(size * hull_light / available_volume) : 0.0f;
    if (light < 1) {
        light = 1;
    }
    return {light, light * 2};
}

DamageTable damage_table(const DesignRecord& design) {
    const float volume = design.available_volume;
    DamageTable table;
    // A volume of 300 gives 20 light and 50 heavy hits. The hull comes first because the other two
    // rows are shares of its light hits; unlike them it has no minimum, so a volume below 15 shows
    // 0 light hits.
    table.hull = {whole_part(volume / 15.0f), whole_part(volume / 6.0f)};
    // The plant is measured by its rating, the drive by the volume of its slot.
    table.power = share_of_hull(design[field::plant_rating], table.hull.light, volume);
    table.drive = share_of_hull(design.slot(slot::drive).volume, table.hull.light, volume);
    return table;
}

std::string damage_text(const DamageRow& row) {
    return bare(row.light) + "/" + bare(row.heavy);
}

// The plant-driven drives whose size factor the profile shows beside the drive's name.
constexpr int sized_drive_first = 11;
constexpr int sized_drive_last = 13;

bool is_vehicle(const DesignRecord& design) {
    return design.craft_class() == craft::vehicle;
}

// 1. The identification line.
void identification(ProfileText& out, const DesignRecord& design, const Catalogue& catalogue) {
    out.label(standutl::to_upper(list_text(catalogue.class_names, design.craft_class()) + " ID:"));
    out.text(fit_width(design.name, design_name_width) + "  TL " +
             standutl::tl_to_digit(design.tl) + "  ");
    out.line(cost_text(design.total_cost));
}

// By configuration code: unstreamlined, streamlined, airframe.
constexpr std::array<std::string_view, configuration_code::last + 1> configuration_marks = {
    "", " US", " SL", " AF"};

// 2-4. Hull, armour and weights, hull form.
void hull(ProfileText& out, const DesignRecord& design, const DamageTable& damage) {
    const SlotRecord& configuration = design.slot(slot::configuration);
    out.label("HULL:");
    out.text(damage_text(damage.hull) + ", Displacement=" + bare(design[field::hull_tons]) +
             ", Config=" + trimmed(configuration.name));
    // A code outside 1 to last has no mark and leaves the line open; the indent and the armour
    // text below then go on in that same line.
    const int kind = table_index(design[field::configuration]);
    if (kind >= 1 && kind <= configuration_code::last) {
        out.line(configuration_marks[static_cast<std::size_t>(kind)]);
    }

    const SlotRecord& armour = design.slot(slot::armour);
    out.indent();
    out.text("Armour=" + bare(design[field::armour_value]) + armour.code);
    if (design[field::reflective_coating] == 1) {
        out.text("+Rflc");
    }
    // Unloaded leaves out the fuel slot's weight and nothing else: 40 tons used, 3 of them fuel,
    // read as 37 unloaded and 40 loaded.
    out.text("  Unloaded=" +
             masked("#,###.## tons", design.used_weight - design.slot(slot::fuel).weight));
    out.line(", Loaded=" + masked("#,###.## tons", design.used_weight));

    const float form = design[field::hull_form];
    const float share = design[field::hull_form_share];
    if (form == hull_form_code::open_topped) {
        out.indent();
        out.line("Open-topped=" + bare(share) + "%");
    } else if (form == hull_form_code::turreted) {
        out.indent();
        out.line("Turreted=" + bare(share) + "%");
    }
}

// 5. What an aircraft or a helicopter can do besides flying.
void craft_capabilities(ProfileText& out, const DesignRecord& design) {
    if (is_vehicle(design)) {
        return;
    }
    // Each capability takes a line of its own. The take-off field holds one code, so STOL and VTOL
    // cannot both appear.
    const auto capability = [&](bool fitted, const std::string& text) {
        if (fitted) {
            out.indent();
            out.line(text);
        }
    };
    capability(design[field::take_off] == take_off_code::stol, "STOL capability");
    capability(design[field::take_off] == take_off_code::vtol, "VTOL capability");
    capability(design[field::seaplane] == 1, "Seaplane");
    const float enhancement = design[field::manoeuvre_enhancement];
    capability(enhancement > 0, "Maneuver enhancement=" + bare(enhancement) + "%");
}

// 6. Armour given face by face.
void armour_by_face(ProfileText& out, const DesignRecord& design, const Catalogue& catalogue) {
    if (design[field::armour_by_face] != 1) {
        return;
    }
    const auto faces = [&](int first, int last) {
        for (int face = first; face <= last; ++face) {
            out.text(list_text(catalogue.face_names, face) + "=" +
                     bare(design.face_armour[static_cast<std::size_t>(face)]) + " ");
        }
        out.end_line();
    };
    out.indent();
    out.text("Armour on ");
    // The indent and the words after it take 26 characters, so the first face of this row starts
    // in column 29. The second row has only the indent and starts in column 17.
    out.next_zone();
    faces(1, 3);
    out.indent();
    // Face numbers index face_armour directly, counted from 1; a turreted hull has its sixth face
    // listed too.
    faces(4, design[field::hull_form] == hull_form_code::turreted ? 6 : 5);
}

// The power line and the fuel line both take the plant from here, so they speak of the same
// catalogue entry.
const SlotRecord& power_plant_of(const DesignRecord& design, const Catalogue& catalogue) {
    return chosen_entry(catalogue.power_plant_types, design, field::plant_type);
}

// 7. The power plant and the extended endurance.
void power(ProfileText& out, const DesignRecord& design, const Catalogue& catalogue,
           const DamageTable& damage) {
    // Built first because both branches end in it: a vehicle puts the plant's hits and name before
    // it, while another craft shows it alone and gets no endurance lines.
    const std::string output_and_duration =
        bare(design.available_power) + " MW, Duration=" + bare(design[field::duration]) + " hrs";
    out.label("POWER:");
    if (!is_vehicle(design)) {
        out.line(output_and_duration);
        return;
    }
    out.line(damage_text(damage.power) + " " + trimmed(power_plant_of(design, catalogue).name) +
             "=" + output_and_duration);
    const SlotRecord& endurance = design.slot(slot::extended_endurance);
    if (design[field::extended_endurance] <= 0) {
        return;
    }
    const float hours = design[field::extended_duration];
    out.indent();
    // The same hours are shown twice: 60 hours are also 60 / 24 = 2.5 days.
    out.line("Extended Endurance: " + masked("##,###.## hrs / ", hours) +
             masked("###.#", hours / 24.0f) + " dys");
    out.indent();
    out.text("(Excludes ");
    // An item is named when its stored number equals 1, and each name brings the blank that parts
    // it from the next.
    for (int item = 1; item <= 4; ++item) {
        if (endurance.real_at(item) == 1) {
            out.text(list_text(catalogue.endurance_items, item) + " ");
        }
    }
    out.line(")");
}

// Takes kph and shows both units; the cruise, top and afterburner speeds come through here, so
// they are converted and laid out alike.
std::string speeds(float kph) {
    return masked("#,###.# Kph/", kph) + masked("#,###.# Mph", kph / km_per_mile);
}

// 8. The drives by class. A vehicle's line stays open for its thrust or its top speed.
void drives(ProfileText& out, const DesignRecord& design, const DamageTable& damage) {
    const SlotRecord& drive = design.slot(slot::drive);
    out.label("DRIVES:");
    const int kind = design.craft_class();
    // A class outside vehicle to helicopter leaves the label alone in an open line, which
    // thrust_and_speed then goes on in.
    if (kind < craft::vehicle || kind > craft::helicopter) {
        return;
    }
    out.text(damage_text(damage.drive) + " " + trimmed(drive.name));
    if (kind == craft::vehicle) {
        return;
    }
    out.text(" x" + list(design[field::engines]));
    // Cruise is three quarters of the top speed: 800 kph gives 600. A vehicle has returned by now
    // and shows no cruise speed.
    const float cruise = design[field::top_speed] * 0.75f;
    if (kind == craft::aircraft) {
        out.line("Min speed=300kph Cruise=" + speeds(cruise));
        return;
    }
    out.line(fit_width(design.slot(slot::rotor_arrangement).name, slot_name_width));
    out.indent();
    out.line("Cruise=" + speeds(cruise));
}

// 9-12. Thrust and lift, the size factor of drives 11-13, the top speed, the afterburners.
void thrust_and_speed(ProfileText& out, const DesignRecord& design) {
    const float capacity = design[field::drive_capacity];
    const float lift = design.available_lift;
    const float weight = design.used_weight;
    const int type = design.drive_type();
    // A vehicle arrives here with its drive line still open. Drive types up to capacity_last end
    // that line with the thrust and open an Atmosphere line; for the others it stays open, so the
    // top speed lands beside the drive's name.
    if (type <= drive_type::capacity_last) {
        out.line("  Thrust=" + bare(capacity) + " tons" +
                 masked("##.##g", excess_g(capacity, weight)));
        out.indent();
        out.text("Atmosphere");
    }
    if (design.craft_class() == craft::aircraft) {
        out.indent();
        out.line("Thrust=" + bare(lift) + " tons" + masked("##.##g", excess_g(lift, weight)));
        out.indent();
        out.text("Atmosphere");
    }
    if (design.craft_class() == craft::helicopter) {
        out.indent();
        // The thrust shown is a quarter of the lift, but the g figure is taken from the whole
        // lift: 20 tons of lift on a craft of 16 show a thrust of 5 and 20 / 16 - 1 = 0.25 g.
        out.line("Thrust=" + bare(lift * 0.25f) + " tons Lift=" + bare(lift) + " tons" +
                 masked("##.##g", excess_g(lift, weight)));
        out.indent();
        out.text("Atmosphere");
    }
    if (type >= sized_drive_first && type <= sized_drive_last) {
        out.text("(" + bare(capacity) + ")");
    }
    // Ends whichever line is open at this point, the drive's own or an Atmosphere line, which is
    // why it starts with blanks and not with an indent.
    out.line("  Max speed=" + speeds(design[field::top_speed]));

    if (design[field::afterburners] == 1 && design.craft_class() == craft::aircraft) {
        out.indent();
        out.line("Afterburners=" + speeds(design[field::afterburner_speed]) +
                 "  Double use of duration");
    }
}

// 13-14. Range, engine armour and agility.
void range_and_agility(ProfileText& out, const DesignRecord& design) {
    // The range counts the full duration at top speed, not at cruise: 100 kph for 10 hours gives
    // 1000 km.
    const float range = design[field::top_speed] * design[field::duration];
    out.indent();
    out.text("Effective range=" + masked("##,###.#Km/", range) +
             masked("##,###.#m", range / km_per_mile));
    if (design.craft_class() > craft::vehicle) {
        out.text(" Engine armour=" + list(design[field::engine_armour]));
    }
    out.end_line();
    out.indent();
    out.line("Agility=" + list(design[field::agility]));
}

// The fitted entries of a catalogue table under a label: the first on the label's line, the
// others indented, each its 20-character name, "x" and the number fitted. Returns how many.
template <std::size_t Size>
int fitted_entries(ProfileText& out, std::string_view label, const CatalogueTable& table,
                   const std::array<float, Size>& fitted) {
    out.label(label);
    int written = 0;
    // Entries count from 1. The loop stops at the shorter of the table and the array, so a
    // catalogue with more entries than the design has places for does not lead past the array's
    // end.
    for (int entry = 1; entry <= table.size() && entry < static_cast<int>(Size); ++entry) {
        const float count = fitted[static_cast<std::size_t>(entry)];
        if (count <= 0) {
            continue;
        }
        if (written > 0) {
            out.indent();
        }
        out.line(fit_width(table.at(entry).name, slot_name_width) + "x" + list(count));
        ++written;
    }
    // A result of 0 means the label still stands in an open line, which the caller must end or go
    // on in.
    return written;
}

// The first letter of a sensor level's name: what one band of the sensor scans shows.
std::string level_letter(const DesignRecord& design, const Catalogue& catalogue, int band) {
    // The bands are stored as floats and table_index makes a level number of them. A level whose
    // name is empty gives an empty text, since substr from 0 is valid on an empty string.
    const int level = table_index(design.sensor_bands[static_cast<std::size_t>(band)]);
    return list_text(catalogue.sensor_levels, level).substr(0, 1);
}

// 15-16. Communications, sensors and the sensor scans.
void communications_and_sensors(ProfileText& out, const DesignRecord& design,
                                const Catalogue& catalogue) {
    // With nothing fitted the label's line is still open. Ending it puts SENSORS: at the start of
    // a line, where label opens a section for it.
    if (fitted_entries(out, "COMMUNICATIONS:", catalogue.communicators,
                       design.communicator_choices) == 0) {
        out.end_line();
    }
    if (fitted_entries(out, "SENSORS:", catalogue.sensors, design.sensor_choices) == 0) {
        out.end_line();
    }
    out.indent();
    out.line("Sensor scans: AOS/AOP=" + level_letter(design, catalogue, 1) + "  POS=" +
             level_letter(design, catalogue, 2) + "  POP=" + level_letter(design, catalogue, 3) +
             "  PES=" + level_letter(design, catalogue, 4) +
             "  PEP=" + level_letter(design, catalogue, 5));
}

// A row of the laser guide or stabilizer table by level; levels outside 0-5 read row 0.
template <std::size_t Columns>
const std::array<float, Columns>&
level_row(const std::array<std::array<float, Columns>, table_size::guide_levels>& table,
          int level) {
    // The level is tested while it is still an int, because a negative one would turn into a huge
    // index in the cast.
    const bool inside = level >= 0 && level < table_size::guide_levels;
    return table[static_cast<std::size_t>(inside ? level : 0)];
}

// What a weapon carries besides itself: its mount, laser guide and stabilizer.
std::string weapon_accessories(const WeaponRecord& weapon, const Catalogue& catalogue) {
    // Each part brings its own leading blank, so they join in any combination. A weapon with none
    // gives an empty text, and weapons then writes no second line for it.
    std::string text;
    const int mount = table_index(weapon.extras[weapon_extra::mount]);
    if (mount > 0) {
        text += " " + trimmed(catalogue.mount_types.at(mount).name);
    }
    const int guide = table_index(weapon.extras[weapon_extra::laser_guide]);
    if (guide > 0) {
        text += " Laser CPR guide TL" +
                standutl::number_text(level_row(catalogue.laser_guides, guide)[1]);
    }
    const int stabilizer = table_index(weapon.extras[weapon_extra::stabilizer]);
    if (stabilizer > 0) {
        // Column 1 of the row is shown as the TL and column 4 as a speed in kph.
        const auto& row = level_row(catalogue.stabilizers, stabilizer);
        text += " TL" + standutl::number_text(row[1]) + " stabilizer (" + bare(row[4]) + "Kph)";
    }
    return text;
}

// 17. The weapons table, a weapon a row with its accessories below it.
void weapons(ProfileText& out, const DesignRecord& design, const Catalogue& catalogue) {
    out.label("WEAPONS:");
    out.end_line();
    // An indent ended at once is a line of 16 blanks, not an empty one; it parts the label from
    // the headings.
    out.indent();
    out.end_line();
    out.line("Name                      Number Pen/Att Damage M-Range M-Tgt Danger Sig ROF");
    for (const WeaponRow& row : weapon_rows(design, catalogue)) {
        out.text(row.name + row.mark + row.number);
        // Fields go to fixed columns instead of being joined, so a short one leaves its neighbours
        // in place. One that runs past the next column makes move_to end the line there and go on
        // at that column of a new line.
        out.move_to(35);
        out.text(row.pen_att);
        out.move_to(43);
        out.text(row.damage);
        out.move_to(50);
        out.text(row.max_range);
        out.move_to(58);
        out.text(row.max_target);
        out.move_to(64);
        out.text(row.danger);
        out.move_to(71);
        out.text(row.sig);
        out.move_to(75);
        out.line(row.rof);
        if (!row.accessories.empty()) {
            out.indent();
            out.line(std::string(10, ' ') + row.accessories);
        }
    }
    // This closing line of blanks belongs to the weapons section, as the next label comes after
    // it.
    out.indent();
    out.end_line();
}

// 18. The defences and the defence DM.
void defences(ProfileText& out, const DesignRecord& design, const Catalogue& catalogue) {
    // When something was fitted its last line is already ended, so DefDM needs an indent of its
    // own. With nothing fitted, DefDM goes on in the label's open line.
    if (fitted_entries(out, "DEFENCES:", catalogue.weapon_accessories, design.accessory_choices) >
        0) {
        out.indent();
    }
    out.line("DefDM=" + list(design[field::defence_dm]));
    if (design[field::em_mask] == 1) {
        out.indent();
        out.line("EM Mask");
    }
}

// Each slot stands with the text that goes before its count, in the order the profile shows them.
constexpr std::array<std::pair<int, std::string_view>, 3> displays = {{
    {slot::heads_up_display, "Heads-up display x"},
    {slot::large_holodisplay, "Large holodisplay x"},
    {slot::heads_up_holodisplay, "Heads-up holodisplay x"},
}};

// 19. The computer, the panels, the displays and the environment.
void control(ProfileText& out, const DesignRecord& design, const Catalogue& catalogue) {
    const SlotRecord& computer =
        chosen_entry(catalogue.computer_models, design, field::computer_model);
    const SlotRecord& panel = chosen_entry(catalogue.panel_types, design, field::panel_type);
    out.label("CONTROL:");
    out.line("Computer=" + trimmed(computer.name) + " x" + list(design[field::computers]) +
             "  Panel=" + fit_width(panel.name, slot_name_width) + "x" +
             list(design[field::panels]));
    for (const auto& [display, text] : displays) {
        const float fitted = design.slot(display)[number_fitted];
        if (fitted > 0) {
            out.indent();
            out.line(std::string(text) + list(fitted));
        }
    }
    for (int entry = 1; entry <= table_size::environment_options; ++entry) {
        const float fitted = design.environment_choices[static_cast<std::size_t>(entry)];
        if (fitted <= 0) {
            continue;
        }
        const SlotRecord& option = catalogue.environment_options.at(entry);
        out.indent();
        out.text(fit_width(option.name, slot_name_width));
        // An option whose entry has scales set to 1 is shown by its name alone; the others add the
        // number fitted.
        if (option[environment_entry::scales] == 1) {
            out.end_line();
        } else {
            out.line("x" + list(fitted));
        }
    }
}

// 20. The crew by role.
void crew(ProfileText& out, const DesignRecord& design, const Catalogue& catalogue) {
    out.label("CREW:");
    if (is_vehicle(design)) {
        // Row 0, column 0 holds the number shown after Crew=, and column 2 of the rows from 1 up
        // the number in each role. The other branch reads a table laid out the same way, with role
        // names of its own, so a change to this layout concerns both.
        out.text("Crew=" + list(design.vehicle_crew[0][0]));
        for (int role = 1; role <= table_size::vehicle_crew_roles; ++role) {
            const float count = design.vehicle_crew[static_cast<std::size_t>(role)][2];
            if (count > 0) {
                out.text(list_text(catalogue.vehicle_roles, role) + "=" + bare(count) + " ");
            }
        }
    } else {
        out.text("Crew=" + list(design.craft_crew[0][0]));
        for (int role = 1; role <= table_size::craft_crew_roles; ++role) {
            const float count = design.craft_crew[static_cast<std::size_t>(role)][2];
            if (count > 0) {
                out.text(list_text(catalogue.craft_roles, role) + "=" + bare(count) + " ");
            }
        }
    }
    out.end_line();
}

constexpr std::array<std::pair<int, std::string_view>, 3> seats = {{
    {slot::cramped_seats, "Cramped="},
    {slot::adequate_seats, "Adequate="},
    {slot::roomy_seats, "Roomy="},
}};

// 21. Seats of a vehicle, or the accommodation and cockpit armour of a craft.
void accommodation(ProfileText& out, const DesignRecord& design, const Catalogue& catalogue) {
    out.label("ACCOMMODATION:");
    if (is_vehicle(design)) {
        for (const auto& [seat, text] : seats) {
            const float places = design.slot(seat)[number_fitted];
            if (places > 0) {
                out.text(std::string(text) + bare(places) + " ");
            }
        }
        out.end_line();
        return;
    }
    for (int kind = 1; kind <= table_size::accommodation_types; ++kind) {
        // The accommodation slots lie side by side, kind 1 being the slot just after
        // accommodation_base. The same number picks the name from the catalogue, so the slots and
        // accommodation_types must keep one order.
        const float places = design.slot(slot::accommodation_base + kind)[number_fitted];
        if (places > 0) {
            out.text(trimmed(catalogue.accommodation_types.at(kind).name) + "=" + bare(places) +
                     " ");
        }
    }
    // The line is ended even when no place is fitted, so the cockpit armour gets a line of its
    // own.
    out.end_line();
    out.indent();
    out.line("Cockpit armour=" + list(design[field::cockpit_armour]));
}

// By fuel code: hydrocarbons, plutonium, hydrogen.
constexpr std::array<std::string_view, fuel_code::hydrogen + 1> fuel_names = {
    "", "Hydrocarbons", "Plutonium", "Hydrogen"};

// 22. The fuel: the plant's kind, or the engines' when the drive burns its own.
void fuel(ProfileText& out, const DesignRecord& design, const Catalogue& catalogue) {
    const int type = design.drive_type();
    const float kind = has_own_engines(type)
                           ? catalogue.drive_types.at(type)[drive_entry::fuel_kind]
                           : power_plant_of(design, catalogue)[plant_entry::fuel_kind];
    out.label("OTHER:");
    // Batteries have no tank to describe, so the label stands alone. The line must still be ended,
    // because signature_and_cargo begins with an indent and would go on in it.
    if (kind == fuel_code::batteries) {
        out.end_line();
        return;
    }
    const SlotRecord& tank = design.slot(slot::fuel);
    out.text("Fuel=");
    // A code outside 1 to 3 leaves the name out, while the tank's volume and cost are still shown.
    const int named = table_index(kind);
    if (named >= 1 && named <= 3) {
        out.text(fuel_names[static_cast<std::size_t>(named)]);
    }
    out.line(list(tank.volume) + "Kl  Full tank Cr" + bare(tank.cost));
}

constexpr std::array<std::string_view, 4> signature_words = {"None", "Faint", "Moderate", "Strong"};

// The electromagnetic signature: stronger with more power, one step more for a small hull of
// that power, one less with an EM mask.
int signature_level(const DesignRecord& design) {
    const float power = design.available_power;
    const float volume = design.available_volume;
    int level = 0;
    // The middle band takes in both 1000 and 100000. A power of 5000 in a volume of 1000 gives 3,
    // as the hull is below 1350; an EM mask makes that 2, shown as Moderate.
    if (power > 100000) {
        level = volume < 13500 ? 4 : 3;
    } else if (power >= 1000) {
        level = volume < 1350 ? 3 : 2;
    } else if (power < 1000) {
        level = volume < 270 ? 2 : 1;
    }
    if (design[field::em_mask] == 1) {
        --level;
    }
    return level;
}

std::string object_size(float weight) {
    // Exactly 100 and exactly 10000 are both Medium. The empty text at the end is left for a
    // weight that is not a number, for which each of these comparisons is false.
    if (weight > 10000) {
        return "Large";
    }
    if (weight >= 100) {
        return "Medium";
    }
    return weight < 100 ? "Small" : "";
}

// 23-24. Signature, object size and cargo space.
void signature_and_cargo(ProfileText& out, const DesignRecord& design) {
    const int level = signature_level(design);
    out.indent();
    out.text("EMLevel=");
    // An EM mask can bring level 1 down to 0, which reads None.
    if (level < 1) {
        out.text(signature_words[0]);
    } else if (level <= 3) {
        out.text(signature_words[static_cast<std::size_t>(level)]);
    }
    out.line("    ObjSize=" + object_size(design.used_weight));
    // The cargo space is what the design leaves unused, and it goes negative when more volume is
    // used than available. The tons shown are this volume in displacement tons, not a weight.
    const float cargo = design.available_volume - design.used_volume;
    out.indent();
    out.line("Cargo=" + masked("#,###.##Kl/", cargo) +
             masked("#,###.## tons", cargo / kl_per_displacement_ton));
}

// 25. Auxiliary water propulsion, shown where the recalculation books it: a craft on wheels or
// tracks (drive types up to 4) that floats.
void water_propulsion(ProfileText& out, const DesignRecord& design) {
    const SlotRecord& special = design.slot(slot::special_capabilities);
    // The weight of the special capabilities slot is left out of the test. Tons are compared
    // directly with kl because a kl of water weighs about a ton: with 12 tons used, 1 of them in
    // that slot, the craft floats on 11 kl.
    const bool floats = design.used_weight - special.weight <= design.available_volume;
    if (design[field::water_propulsion] != 1 || !floats ||
        design.drive_type() > drive_type::capacity_last) {
        return;
    }
    // A tenth of the top speed, but at least 1 kph: 80 gives 8, while 6 gives 0.6 and is raised to
    // 1.
    float speed = design[field::top_speed] * 0.1f;
    if (speed < 1) {
        speed = 1;
    }
    out.indent();
    out.line("Auxiliary water propulsion; Speed=" + list(speed) + "Kph/" +
             list(speed / km_per_mile) + "Mph");
}

// 26. The custom features.
void custom_features(ProfileText& out, const DesignRecord& design) {
    for (int feature = 1; feature <= table_size::custom_features; ++feature) {
        const SlotRecord& custom = design.custom_features[static_cast<std::size_t>(feature)];
        if (custom[number_fitted] > 0) {
            out.indent();
            out.line(fit_width(custom.name, slot_name_width) + "x" + list(custom[number_fitted]));
        }
    }
}

// The help index contexts of the craft classes, by class.
constexpr std::array<std::string_view, 4> class_index_contexts = {"", "h.vcontents", "h.acontents",
                                                                  "h.hcontents"};

// Indexed by class code. The closing parenthesis is part of the mark because design_description
// writes the opening one before it, giving for instance (V).
constexpr std::array<std::string_view, 4> class_marks = {"", "V)", "A)", "H)"};

} // namespace

// Swaps the last three characters for the replacement, giving each new letter the case of the one
// it replaces: rover.dat with PRO becomes rover.pro, and ROVER.DAT becomes ROVER.PRO. A name
// shorter than three is replaced whole, and letters past its end stay as given, so a1 becomes pRO.
std::string with_last_three(std::string_view name, std::string_view replacement) {
    const std::size_t kept = name.size() >= 3 ? name.size() - 3 : 0;
    std::string derived(name.substr(0, kept));
    for (std::size_t k = 0; k < replacement.size(); ++k) {
        const std::size_t replaced = kept + k;
        const bool lower = replaced < name.size() && name[replaced] >= 'a' && name[replaced] <= 'z';
        derived += lower ? standutl::to_lower(replacement.substr(k, 1))
                         : std::string(replacement.substr(k, 1));
    }
    return derived;
}

std::vector<WeaponRow> weapon_rows(const DesignRecord& design, const Catalogue& catalogue) {
    std::vector<WeaponRow> rows;
    for (int entry = 1; entry <= table_size::weapons; ++entry) {
        const WeaponRecord& weapon = design.weapons[static_cast<std::size_t>(entry)];
        // Places without a weapon are skipped, so a row's index is not the weapon's number in the
        // design.
        if (weapon.count <= 0) {
            continue;
        }
        // The mark goes to a weapon of an aircraft or helicopter that takes no volume; a vehicle's
        // weapon gets a blank even at volume 0.
        const bool external = !is_vehicle(design) && weapon.volume == 0;
        // The braces fill WeaponRow by position, so this order must follow that of its members.
        // Numbers become text here, and weapons only has to place the fields.
        rows.push_back({fit_width(weapon.name, weapon_name_width), external ? "E" : " ",
                        list(weapon.count), bare(weapon.pen) + "/" + bare(weapon.att),
                        fit_width(weapon.damage, 5), fit_width(weapon.max_range, 4),
                        list(weapon.max_target), list(weapon.danger), fit_width(weapon.sig, 1),
                        fit_width(weapon.rof, 4), weapon_accessories(weapon, catalogue)});
    }
    return rows;
}

std::vector<std::string> profile_sections(const DesignRecord& design, const Catalogue& catalogue) {
    std::vector<std::string> lines;
    // The sections are cut without gaps, so joining their lines gives the text back as it was
    // written. The lines can be moved out because the sections exist for this loop alone.
    for (ProfileSection& section : profile_by_section(design, catalogue)) {
        lines.insert(lines.end(), std::make_move_iterator(section.lines.begin()),
                     std::make_move_iterator(section.lines.end()));
    }
    return lines;
}

std::vector<ProfileSection> profile_by_section(const DesignRecord& design,
                                               const Catalogue& catalogue) {
    ProfileText out;
    // Worked out once, before the first line, because the hull, power and drive writers all show a
    // row of it.
    const DamageTable damage = damage_table(design);
    identification(out, design, catalogue);
    hull(out, design, damage);
    craft_capabilities(out, design);
    armour_by_face(out, design, catalogue);
    power(out, design, catalogue, damage);
    // Must stay directly before thrust_and_speed, which goes on in the line this may leave open; a
    // writer put between them would have its text land in that line.
    drives(out, design, damage);
    thrust_and_speed(out, design);
    range_and_agility(out, design);
    communications_and_sensors(out, design, catalogue);
    weapons(out, design, catalogue);
    defences(out, design, catalogue);
    control(out, design, catalogue);
    crew(out, design, catalogue);
    accommodation(out, design, catalogue);
    fuel(out, design, catalogue);
    signature_and_cargo(out, design);
    water_propulsion(out, design);
    custom_features(out, design);
    return out.take_sections();
}

std::vector<std::string> copied_notes(const std::vector<std::string>& notes) {
    std::vector<std::string> copied;
    for (const std::string& line : notes) {
        // Lines of nothing but blanks are dropped; the others are copied unchanged, with any
        // blanks at their end.
        if (!trimmed(line).empty()) {
            copied.push_back(line);
        }
    }
    return copied;
}

std::string designed_by(const DesignRecord& design) {
    return "Craft designed by MOTORIA v" + list(design.program_version);
}

std::vector<std::string> profile_lines(standutl::Context& context, const DesignRecord& design,
                                       const Catalogue& catalogue,
                                       const std::vector<std::string>* notes, int index_mode) {
    std::vector<std::string> lines;
    // The parameter has the same name as the scope index_mode. Both can be used here because the
    // lookup of a name before :: passes over variables.
    const bool help_topic = index_mode == index_mode::help_source;
    if (help_topic) {
        lines.push_back(".context " + fit_width(design.name, design_name_width));
    }
    const std::vector<std::string> sections = profile_sections(design, catalogue);
    lines.insert(lines.end(), sections.begin(), sections.end());
    // A null pointer means there are no notes and adds nothing. Notes made up of blank lines still
    // add the empty line.
    if (notes) {
        lines.emplace_back();
        const std::vector<std::string> copied = copied_notes(*notes);
        lines.insert(lines.end(), copied.begin(), copied.end());
    }
    lines.emplace_back();
    lines.push_back(designed_by(design) + "  on " +
                    standutl::format_date(context, context.clock.date_text()));
    lines.emplace_back();
    if (help_topic) {
        const int kind = design.craft_class();
        // The check keeps the class code inside the table of contexts. For another class the link
        // line is still written but ends without a context name.
        if (kind >= craft::vehicle && kind <= craft::helicopter) {
            lines.push_back("\\a\\b" + list_text(catalogue.class_names, kind) + " Index \\b\\v" +
                            std::string(class_index_contexts[static_cast<std::size_t>(kind)]));
        } else {
            lines.push_back("\\a\\b" + list_text(catalogue.class_names, kind) + " Index \\b\\v");
        }
        lines.emplace_back("\\a\\bVehicle/Aircraft/Helicopter Index\\b\\vh.mcontents");
        lines.emplace_back("\\a\\bMain Index\\b\\vh.contents");
    }
    return lines;
}

// The second copy of the name must equal what profile_lines writes after .context, or the index
// line would lead nowhere. Both pad it to design_name_width, so change the two together.
std::string class_index_line(const DesignRecord& design) {
    const std::string name = fit_width(design.name, design_name_width);
    return "\\a\\b" + name + "\\b\\v" + name;
}

std::string design_description(const DesignRecord& design) {
    const int kind = design.craft_class();
    // A valid vehicle reads as its name, its TL, (V) and the root sign; a design whose valid field
    // is not 1 ends in No instead.
    const std::string mark = kind >= craft::vehicle && kind <= craft::helicopter
                                 ? std::string(class_marks[static_cast<std::size_t>(kind)])
                                 : std::string();
    return fit_width(design.name, design_name_width) + " TL" + standutl::tl_to_digit(design.tl) +
           " (" + mark +
           (design.valid == 1 ? std::string(" ") + standutl::cp437::square_root : " No");
}

void write_profile(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                   std::string_view design_file, int index_mode, SaveFiles& files) {
    const std::string profile = profile_name_of(design_file);
    // Comes before the lines are built, as they and the description below show the design's
    // figures and would otherwise give old ones. It works on the caller's design, which is why
    // that is not const.
    recalculate(context, design, catalogue);
    // The notes' name is made from the profile's name, not straight from the design file's. When
    // the read gives no value, profile_lines gets a null pointer.
    const std::optional<std::vector<std::string>> notes =
        files.read_if_present(notes_name_of(profile));
    const std::vector<std::string> lines =
        profile_lines(context, design, catalogue, notes ? &*notes : nullptr, index_mode);
    // The text goes to the help source only when the mode asks for it and there are help sources;
    // otherwise it goes to the profile file. The topic and its index line are added together, so
    // the index has an entry for it.
    HelpSources* help = files.help_sources();
    if (index_mode == index_mode::help_source && help) {
        help->add_topic(lines);
        help->add_index_line(design.craft_class(), class_index_line(design));
    } else {
        files.write(profile, lines);
    }
    // The header is drawn again as the description goes into the list, over the one the
    // recalculation drew.
    redraw_status_header(context, design, catalogue);
    // The description is filed under the profile's name in both cases, even when the text itself
    // went to the help source.
    files.describe(profile, design_description(design));
}

} // namespace motpost
