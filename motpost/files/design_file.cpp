#include "motpost/files/design_file.h"

#include "motpost/model/design_reset.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace motpost {
namespace {

// A file of 21 slots or fewer is of the older kind without value4 and value5 in its slots.
constexpr int short_slot_count = 21;
constexpr int vehicle_crew_count = table_size::vehicle_crew_roles;
constexpr int damage_width = 5;
constexpr int range_width = 4;
constexpr int rof_width = 4;
constexpr int sig_width = 1;
constexpr int stored_extras = 4; // weapon extras 1-4
// How much of a wrong line a message quotes: a binary file or one of a single long line would
// otherwise put megabytes of it, control characters and all, on the screen or the terminal.
constexpr std::size_t quoted_length = 40;

class LineWriter {
public:
    // Room for a whole design file (some 950 lines), so that the lines are never moved.
    LineWriter() { lines.reserve(1024); }

    // A text at its width; a line break inside it would shift every following line.
    void text(std::string_view text, std::size_t width) {
        std::string line = standutl::fit_width(text, width);
        std::replace_if(
            line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        lines.push_back(std::move(line));
    }
    void real(float value) { lines.push_back(standutl::number_item_round_trip(value)); }
    void whole(int value) { lines.push_back(standutl::number_item(value)); }

    std::vector<std::string> lines;
};

enum class NameForm { item, line };

// A line of the file as a message shows it: without its outer blanks, control characters as
// "?", and cut short with "..." when it is long.
std::string shown_line(std::string_view line) {
    std::string text = standutl::trim_blanks(line);
    if (text.size() > quoted_length) {
        text = text.substr(0, quoted_length) + "...";
    }
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }, '?');
    return text;
}

class LineReader {
public:
    LineReader(const std::vector<std::string>& lines, std::string_view file)
        : lines_(lines), file_(file) {}

    bool at_end() const { return next_ >= lines_.size(); }
    // What the following lines hold, for the message of a file that ends there.
    void enter(std::string_view section) { section_ = section; }

    float real() { return real_of(next()); }

    // The TL, a 16-bit whole number.
    int whole() {
        const float value = std::round(real());
        if (value < std::numeric_limits<short>::min() ||
            value > std::numeric_limits<short>::max()) {
            refuse(standutl::number_bare(value) + " is out of the range of a tech level");
        }
        return static_cast<int>(value);
    }

    // A count line, limited to the size of its table; a real like any other first, refused
    // when it is not finite or out of the 32-bit range.
    int count(int limit) {
        const std::string& text = next();
        real_of(text);
        const std::optional<double> value = standutl::parse_typed_number(text);
        if (!value) {
            refuse("\"" + shown_line(text) + "\" is not the count of " + section_ +
                   "; this is not a design file");
        }
        return static_cast<int>(std::clamp(std::floor(*value), 0.0, static_cast<double>(limit)));
    }

    // A text read as an item: leading blanks skipped, up to the first comma or the line's end,
    // or between double quotes.
    std::string item(std::size_t width) {
        const std::string& text = next();
        std::size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos) {
            return std::string(width, ' ');
        }
        std::size_t end = 0;
        if (text[start] == '"') {
            ++start;
            end = std::min(text.find('"', start), text.size());
        } else {
            end = std::min(text.find(',', start), text.size());
        }
        return standutl::fit_width(std::string_view(text).substr(start, end - start), width);
    }

    std::string line(std::size_t width) { return standutl::fit_width(next(), width); }

private:
    // The line just read as a real: refused when it names no finite number or one out of the
    // 32-bit range.
    float real_of(const std::string& text) const {
        if (names_no_finite_number(text)) {
            refuse(shown_line(text) + " is not a finite number");
        }
        const std::optional<float> value = standutl::numeric_value_float(text);
        if (!value) {
            refuse(shown_line(text) + " is out of the range of a 32-bit real");
        }
        return *value;
    }

    static bool names_no_finite_number(std::string_view text) {
        std::string_view word = text.substr(std::min(text.find_first_not_of(' '), text.size()));
        if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
            word.remove_prefix(1);
        }
        const std::string_view start = word.substr(0, 3);
        return standutl::equal_ignoring_case(start, "inf") ||
               standutl::equal_ignoring_case(start, "nan");
    }

    const std::string& next() {
        if (at_end()) {
            refuse_at(next_ + 1, "the file ends inside " + section_);
        }
        return lines_[next_++];
    }

    // The line just read is wrong.
    [[noreturn]] void refuse(const std::string& what) const { refuse_at(next_, what); }

    [[noreturn]] void refuse_at(std::size_t line, const std::string& what) const {
        throw DesignFileError(std::string(file_) + " line " + std::to_string(line) + ": " + what,
                              static_cast<int>(line));
    }

    const std::vector<std::string>& lines_;
    std::string_view file_;
    std::string section_ = "the design";
    std::size_t next_ = 0;
};

void write_slot(LineWriter& out, const SlotRecord& slot) {
    out.text(slot.name, slot_name_width);
    out.text(slot.code, 1);
    for (const float value : {slot.value1, slot.value2, slot.value3, slot.value4, slot.value5,
                              slot.volume, slot.weight, slot.cost, slot.power}) {
        out.real(value);
    }
}

void read_slot(LineReader& in, SlotRecord& slot, NameForm name_form, bool with_value4_5) {
    slot.name = name_form == NameForm::line ? in.line(slot_name_width) : in.item(slot_name_width);
    slot.code = in.item(1);
    slot.value1 = in.real();
    slot.value2 = in.real();
    slot.value3 = in.real();
    if (with_value4_5) {
        slot.value4 = in.real();
        slot.value5 = in.real();
    }
    slot.volume = in.real();
    slot.weight = in.real();
    slot.cost = in.real();
    slot.power = in.real();
}

void write_weapon(LineWriter& out, const WeaponRecord& weapon) {
    out.real(weapon.count);
    out.text(weapon.name, weapon_name_width);
    for (const float value :
         {weapon.volume, weapon.weight, weapon.cost, weapon.power, weapon.pen, weapon.att}) {
        out.real(value);
    }
    out.text(weapon.damage, damage_width);
    out.text(weapon.max_range, range_width);
    out.text(weapon.rof, rof_width);
    out.text(weapon.sig, sig_width);
    for (const float value : {weapon.max_target, weapon.danger, weapon.spare}) {
        out.real(value);
    }
    for (int position = 1; position <= stored_extras; ++position) {
        out.real(weapon.extras[static_cast<std::size_t>(position)]);
    }
}

void read_weapon(LineReader& in, WeaponRecord& weapon) {
    weapon.count = in.real();
    weapon.name = in.line(weapon_name_width);
    for (float* value :
         {&weapon.volume, &weapon.weight, &weapon.cost, &weapon.power, &weapon.pen, &weapon.att}) {
        *value = in.real();
    }
    weapon.damage = in.item(damage_width);
    weapon.max_range = in.item(range_width);
    weapon.rof = in.item(rof_width);
    weapon.sig = in.item(sig_width);
    for (float* value : {&weapon.max_target, &weapon.danger, &weapon.spare}) {
        *value = in.real();
    }
    for (int position = 1; position <= stored_extras; ++position) {
        weapon.extras[static_cast<std::size_t>(position)] = in.real();
    }
}

// A list of choices numbered from 1, after its count.
template <std::size_t Size>
void write_choices(LineWriter& out, const std::array<float, Size>& choices) {
    out.whole(static_cast<int>(Size) - 1);
    for (std::size_t index = 1; index < Size; ++index) {
        out.real(choices[index]);
    }
}

template <std::size_t Size>
void read_choices(LineReader& in, std::string_view section, std::array<float, Size>& choices) {
    in.enter(section);
    const int count = in.count(static_cast<int>(Size) - 1);
    for (int index = 1; index <= count; ++index) {
        choices[static_cast<std::size_t>(index)] = in.real();
    }
}

// The parts of a design that the reading takes from its slots once the file is read.
void settle_read_design(DesignRecord& design) {
    const SlotRecord& crew = design.slot(slot::craft_crew);
    for (int role = 1; role <= table_size::craft_crew_roles; ++role) {
        design.craft_crew[static_cast<std::size_t>(role)][2] = crew.real_at(role);
    }
    if (design.craft_class() == craft::vehicle) {
        clear_craft_slots(design);
    }
}

} // namespace

std::vector<std::string> design_file_lines(const DesignRecord& design) {
    LineWriter out;
    out.text(design.name, design_name_width);
    out.whole(design.tl);
    out.real(design.available_volume);
    out.real(design.available_lift);
    out.real(design.available_power);
    out.whole(table_size::design_slots);
    for (int k = 1; k <= table_size::design_slots; ++k) {
        write_slot(out, design.slot(k));
    }
    write_choices(out, design.sensor_choices);
    write_choices(out, design.communicator_choices);
    out.whole(table_size::weapons);
    for (int w = 1; w <= table_size::weapons; ++w) {
        write_weapon(out, design.weapons[static_cast<std::size_t>(w)]);
    }
    write_choices(out, design.environment_choices);
    out.whole(vehicle_crew_count);
    for (int role = 1; role <= vehicle_crew_count; ++role) {
        out.real(design.vehicle_crew[static_cast<std::size_t>(role)][2]);
    }
    write_choices(out, design.accessory_choices);
    out.whole(table_size::custom_features);
    for (int f = 1; f <= table_size::custom_features; ++f) {
        write_slot(out, design.custom_features[static_cast<std::size_t>(f)]);
    }
    for (int face = 1; face <= table_size::faces; ++face) {
        out.real(design.face_armour[static_cast<std::size_t>(face)]);
    }
    return std::move(out.lines);
}

void write_design_file(const std::filesystem::path& path, const DesignRecord& design) {
    standutl::write_text_lines(path, design_file_lines(design));
}

void read_design_lines(const std::vector<std::string>& lines, std::string_view file_name,
                       DesignRecord& design) {
    if (lines.empty()) {
        throw DesignFileError(std::string(file_name) + " is empty: this is not a design file", 1);
    }
    LineReader in(lines, file_name);
    in.enter("the design's name and figures");
    design.name = standutl::nul_to_space(in.item(design_name_width));
    design.tl = in.whole();
    design.available_volume = in.real();
    design.available_lift = in.real();
    design.available_power = in.real();

    in.enter("the design slots");
    const int slots = in.count(table_size::design_slots);
    for (int k = 1; k <= slots; ++k) {
        read_slot(in, design.slot(k), NameForm::item, slots > short_slot_count);
    }
    read_choices(in, "the sensor choices", design.sensor_choices);
    read_choices(in, "the communicator choices", design.communicator_choices);
    in.enter("the weapons");
    const int weapons = in.count(table_size::weapons);
    for (int w = 1; w <= weapons; ++w) {
        read_weapon(in, design.weapons[static_cast<std::size_t>(w)]);
    }
    read_choices(in, "the environment choices", design.environment_choices);
    in.enter("the vehicle crew");
    const int roles = in.count(vehicle_crew_count);
    for (int role = 1; role <= roles; ++role) {
        design.vehicle_crew[static_cast<std::size_t>(role)][2] = in.real();
    }
    read_choices(in, "the weapon accessory choices", design.accessory_choices);

    // An older file ends here: no custom features, no armour by face.
    if (!in.at_end()) {
        in.enter("the custom features");
        const int features = in.count(table_size::custom_features);
        for (int f = 1; f <= features; ++f) {
            read_slot(in, design.custom_features[static_cast<std::size_t>(f)], NameForm::line,
                      true);
        }
    }
    if (!in.at_end()) {
        in.enter("the armour by face");
        for (int face = 1; face <= table_size::faces; ++face) {
            design.face_armour[static_cast<std::size_t>(face)] = in.real();
        }
    }
    settle_read_design(design);
}

void read_design_file(const std::filesystem::path& path, std::string_view file_name,
                      DesignRecord& design) {
    read_design_lines(standutl::read_text_lines(path).lines, file_name, design);
}

} // namespace motpost
