/*
 * Turns the hand-over state into TOML text and back, with a reading half that mirrors the writing
 * half. Writing runs from state_text through the design, library and catalogue tables. Reading
 * runs from parse_state, which checks the format name and version, to state_from, which checks the
 * table sizes before it reads a record. Both directions walk the same lists of keys and member
 * pointers, so a field added to a list is written and read alike. The readers throw FormatError
 * naming the place in the file, and parse_state turns that into a StateFileError naming the file.
 */
#include "motpost/files/state_file.h"

#include "motpost/files/catalogue_file.h"
#include "motpost/files/record_toml.h"
#include "standutl/host/disk_error.h"

#include <climits>
#include <cmath>
#include <sstream>

namespace motpost {
namespace {

using record_toml::FormatError;

constexpr std::string_view format_key = "format";
constexpr std::string_view format_name = "motpost hand-over state";
constexpr std::string_view format_version_key = "format_version";
// The reader takes exactly this number and refuses a lower one as well as a higher one, so raising
// it makes every state already written unreadable.
constexpr long long format_version = 1;

using TableSize = CatalogueTableSize;

// The sizes the two programs agree on: the design's tables, the catalogue's tables of slot records
// (named as in the catalogue) and the armour values.
std::vector<TableSize> table_sizes() {
    // state_text writes this list into the sizes table and check_sizes compares against it, so a
    // table added here is checked at once, and a state written without it is refused as missing
    // that key.
    std::vector<TableSize> sizes = {
        {"design_slots", table_size::design_slots},
        {"weapons", table_size::weapons},
        {"custom_features", table_size::custom_features},
    };
    for (const TableSize& table : catalogue_table_sizes()) {
        sizes.push_back(table);
    }
    sizes.push_back({"armour_values", table_size::armour_values - 1}); // armour 0-100
    return sizes;
}

// Ties a TOML key to the member it stands for, so that design_table and design_from cannot
// disagree on a key or leave a field out on one side only.
struct RealField {
    std::string_view key;
    float DesignRecord::*member;
};

// Each key here is required on reading: design_from throws when one is absent instead of keeping
// the record's initial value.
constexpr RealField design_reals[] = {
    {"available_volume", &DesignRecord::available_volume},
    {"available_lift", &DesignRecord::available_lift},
    {"available_power", &DesignRecord::available_power},
    {"used_volume", &DesignRecord::used_volume},
    {"used_weight", &DesignRecord::used_weight},
    {"used_power", &DesignRecord::used_power},
    {"total_cost", &DesignRecord::total_cost},
    {"support_cost", &DesignRecord::support_cost},
};

struct WholeField {
    std::string_view key;
    int DesignRecord::*member;
};

// The flags among these are ints in the record and are written as whole numbers; reading takes
// whatever int is in the file and does not narrow it to 0 or 1.
constexpr WholeField design_wholes[] = {
    {"tl", &DesignRecord::tl},
    {"valid", &DesignRecord::valid},
    {"changed", &DesignRecord::changed},
    {"recalc_all", &DesignRecord::recalc_all},
};

// The same pairing for the texts of the library state, shared by library_table and library_from.
struct LibraryText {
    std::string_view key;
    std::string standutl::LibState::*member;
};

constexpr LibraryText library_texts[] = {
    {"menu_word", &standutl::LibState::menu_word},
    {"key_word", &standutl::LibState::key_word},
    {"last_dir", &standutl::LibState::last_dir},
    {"file_pattern", &standutl::LibState::file_pattern},
    {"colour_scheme", &standutl::LibState::colour_scheme},
};

struct LibraryColour {
    std::string_view key;
    int standutl::LibState::*member;
};

// These go through int_from on reading, so a missing colour or one beyond the range of int is
// refused; no narrower range is checked here.
constexpr LibraryColour library_colours[] = {
    {"list_fg", &standutl::LibState::list_fg},
    {"list_bg", &standutl::LibState::list_bg},
};

// Array members of the design record, written with their entry 0 so that the record comes back
// whole.
constexpr std::string_view slots_key = "slots";
constexpr std::string_view weapons_key = "weapons";
constexpr std::string_view custom_features_key = "custom_features";
// This key and the warnings key stand at the root of the file, not in the design table like the
// others of this group.
constexpr std::string_view saved_design_key = "saved_design";
constexpr std::string_view warnings_key = "warnings";
constexpr std::string_view vehicle_crew_key = "vehicle_crew";
constexpr std::string_view craft_crew_key = "craft_crew";

// The lists of reals of the design record (spans of const reals for a const record).
template <typename Design, typename Visit>
void for_each_list(Design& design, Visit visit) {
    // Each call hands over a key and the whole array as a span: design_table copies out of it and
    // design_from fills it in place. The keys share the design table with the fields above, so a
    // new one must differ from all of those.
    visit("sensor_choices", std::span(design.sensor_choices));
    visit("communicator_choices", std::span(design.communicator_choices));
    visit("environment_choices", std::span(design.environment_choices));
    visit("accessory_choices", std::span(design.accessory_choices));
    visit("face_armour", std::span(design.face_armour));
    visit("sensor_bands", std::span(design.sensor_bands));
}

// Builds the location used in messages: place("design", "tl") gives "design, tl".
std::string place(std::string_view table, std::string_view key) {
    return std::string(table) + ", " + std::string(key);
}

template <typename Record, std::size_t Size, typename Write>
toml::array records_array(const std::array<Record, Size>& records, Write write) {
    // No index is written: the position in the TOML array is the entry's number, which is why the
    // order must be kept and unused entries may not be skipped.
    toml::array array;
    for (const Record& record : records) {
        array.push_back(write(record));
    }
    return array;
}

template <std::size_t Columns, std::size_t Rows>
toml::array rows_array(const std::array<std::array<float, Columns>, Rows>& rows) {
    // Gives an array of arrays, one inner array for each row in order; read_rows expects the same
    // nesting.
    toml::array array;
    for (const auto& row : rows) {
        array.push_back(record_toml::real_array(row));
    }
    return array;
}

// Leaves out the record's program version, which state_text writes at the root of the file
// instead.
toml::table design_table(const DesignRecord& design) {
    toml::table table;
    // TOML text must be UTF-8, so the record's texts are converted on the way out and converted
    // back by program_text or record_toml::text_from on the way in.
    table.insert("name", record_toml::utf8_text(design.name));
    for (const WholeField& field : design_wholes) {
        table.insert(field.key, design.*field.member);
    }
    for (const RealField& field : design_reals) {
        record_toml::insert_real(table, field.key, design.*field.member);
    }
    const auto slot_table = [](const SlotRecord& record) {
        return record_toml::slot_record_table(record);
    };
    table.insert(slots_key, records_array(design.slots, slot_table));
    table.insert(weapons_key, records_array(design.weapons, [](const WeaponRecord& record) {
                     return record_toml::weapon_record_table(record);
                 }));
    table.insert(custom_features_key, records_array(design.custom_features, slot_table));
    for_each_list(design, [&](std::string_view key, std::span<const float> values) {
        table.insert(key, record_toml::real_array(values));
    });
    table.insert(vehicle_crew_key, rows_array(design.vehicle_crew));
    table.insert(craft_crew_key, rows_array(design.craft_crew));
    table.insert("design_file", record_toml::utf8_text(design.design_file));
    return table;
}

toml::table library_table(const standutl::LibState& library) {
    toml::table table;
    table.insert("menu_choice", library.menu_choice);
    for (const LibraryText& field : library_texts) {
        table.insert(field.key, record_toml::utf8_text(library.*field.member));
    }
    for (const LibraryColour& field : library_colours) {
        table.insert(field.key, library.*field.member);
    }
    table.insert("automatic_run", library.automatic_run);
    return table;
}

// Takes a pointer because table.get gives null for an absent key, so callers can pass the result
// straight in and a missing key is reported by its place.
int int_from(const toml::node* node, const std::string& where) {
    if (node == nullptr) {
        throw FormatError(where + " is missing");
    }
    const long long value = record_toml::whole_from(*node, where);
    // The value is checked before it is narrowed: with a 32-bit int, 4294967297 would otherwise
    // quietly become 1.
    if (value < INT_MIN || value > INT_MAX) {
        throw FormatError(where + " is out of range");
    }
    return static_cast<int>(value);
}

std::string text_from(const toml::table& table, std::string_view key, const std::string& where,
                      std::size_t width = std::string::npos) {
    const toml::node* node = table.get(key);
    if (node == nullptr) {
        throw FormatError(where + " is missing");
    }
    // The default npos stands for no width: such a text is taken at whatever length it has, while
    // a given width is passed on to record_toml::text_from.
    if (width != std::string::npos) {
        return record_toml::text_from(*node, where, width);
    }
    const auto* text = node->as_string();
    if (text == nullptr) {
        throw FormatError(where + " is not a text");
    }
    return record_toml::program_text(text->get());
}

template <typename Record, std::size_t Size, typename Read>
void read_records(const toml::table& table, std::string_view key, std::array<Record, Size>& records,
                  Read read) {
    const std::string where = place("design", key);
    const toml::array& array = record_toml::array_from(table.get(key), where);
    // The count must match exactly, entry 0 included. With fewer entries the loop would index past
    // the end of the TOML array, and with more the rest would be dropped unnoticed.
    if (array.size() != Size) {
        throw FormatError(where + " has " + std::to_string(array.size()) + " entries, not " +
                          std::to_string(Size));
    }
    for (std::size_t index = 0; index < Size; ++index) {
        // Entries are numbered from 0 in messages, as in the record's arrays, for example "design,
        // slots, entry 3".
        records[index] = read(array[index], where + ", entry " + std::to_string(index));
    }
}

template <std::size_t Columns, std::size_t Rows>
void read_rows(const toml::table& table, std::string_view key,
               std::array<std::array<float, Columns>, Rows>& rows) {
    const std::string where = place("design", key);
    const toml::array& array = record_toml::array_from(table.get(key), where);
    // Only the number of rows is checked here; each row is handed to read_reals together with the
    // fixed-size array it has to fill.
    if (array.size() != Rows) {
        throw FormatError(where + " has " + std::to_string(array.size()) + " rows, not " +
                          std::to_string(Rows));
    }
    for (std::size_t row = 0; row < Rows; ++row) {
        record_toml::read_reals(&array[row], where + ", row " + std::to_string(row), rows[row]);
    }
}

// The state is written by the programs themselves: a key of a record that they do not know is
// refused as damage.
SlotRecord slot_record_of_state(const toml::node& node, const std::string& where) {
    return record_toml::slot_record_from(node, where, nullptr);
}

WeaponRecord weapon_record_of_state(const toml::node& node, const std::string& where) {
    return record_toml::weapon_record_from(node, where, nullptr);
}

// Reads the keys that design_table writes, into a fresh record that is returned only when every
// one was read. The program version is still unset then; state_from adds it.
DesignRecord design_from(const toml::table& table) {
    DesignRecord design;
    design.name = text_from(table, "name", "design, name", design_name_width);
    for (const WholeField& field : design_wholes) {
        design.*field.member = int_from(table.get(field.key), place("design", field.key));
    }
    for (const RealField& field : design_reals) {
        // real_from takes a reference, so an absent key has to be caught here before the pointer
        // is followed.
        const toml::node* node = table.get(field.key);
        if (node == nullptr) {
            throw FormatError(place("design", field.key) + " is missing");
        }
        design.*field.member = record_toml::real_from(*node, place("design", field.key));
    }
    read_records(table, slots_key, design.slots, slot_record_of_state);
    read_records(table, weapons_key, design.weapons, weapon_record_of_state);
    read_records(table, custom_features_key, design.custom_features, slot_record_of_state);
    // The record is not const here, so the visitor gets spans it can write to, and the values land
    // directly in the design's arrays.
    for_each_list(design, [&](std::string_view key, std::span<float> values) {
        record_toml::read_reals(table.get(key), place("design", key), values);
    });
    read_rows(table, vehicle_crew_key, design.vehicle_crew);
    read_rows(table, craft_crew_key, design.craft_crew);
    design.design_file = text_from(table, "design_file", "design, design_file");
    return design;
}

standutl::LibState library_from(const toml::table& table) {
    standutl::LibState library;
    const toml::node* choice = table.get("menu_choice");
    // is_number accepts a whole number as well as a real, so both 3 and 3.0 are read as 3.
    if (choice == nullptr || !choice->is_number()) {
        throw FormatError("library, menu_choice is not a number");
    }
    library.menu_choice = choice->value<double>().value_or(0);
    // TOML has inf and nan as ordinary reals, which pass the test for a number above and have to
    // be refused separately.
    if (!std::isfinite(library.menu_choice)) {
        throw FormatError("library, menu_choice is not a finite number");
    }
    for (const LibraryText& field : library_texts) {
        library.*field.member = text_from(table, field.key, place("library", field.key));
    }
    for (const LibraryColour& field : library_colours) {
        library.*field.member = int_from(table.get(field.key), place("library", field.key));
    }
    const toml::node* automatic = table.get("automatic_run");
    // Only a TOML boolean will do: 1 or "true" in quotes is refused.
    if (automatic == nullptr || !automatic->is_boolean()) {
        throw FormatError("library, automatic_run is not true or false");
    }
    library.automatic_run = automatic->as_boolean()->get();
    return library;
}

toml::array text_array(const std::vector<std::string>& texts) {
    toml::array array;
    for (const std::string& text : texts) {
        array.push_back(record_toml::utf8_text(text));
    }
    return array;
}

// The texts of an array of texts, none when the key is not there.
std::vector<std::string> texts_from(const toml::table& root, std::string_view key) {
    std::vector<std::string> texts;
    const toml::node* node = root.get(key);
    // An absent key and an empty array give the same result. For the saved design that means no
    // snapshot, so design_is_unsaved answers true; for the warnings it means nothing to tell.
    if (node == nullptr) {
        return texts;
    }
    const toml::array& array = record_toml::array_from(node, std::string(key));
    for (std::size_t index = 0; index < array.size(); ++index) {
        const auto* text = array[index].as_string();
        if (text == nullptr) {
            // Lines are counted from 1 here, unlike the entries and rows of the design's arrays,
            // which count from 0.
            throw FormatError(std::string(key) + ", line " + std::to_string(index + 1) +
                              " is not a text");
        }
        texts.push_back(record_toml::program_text(text->get()));
    }
    return texts;
}

// Walks this program's own list, so each size it knows must be present and equal; an additional
// key in the sizes table is not looked at.
void check_sizes(const toml::table& root) {
    const toml::table& sizes = record_toml::table_from(root.get("sizes"), "sizes");
    for (const TableSize& table : table_sizes()) {
        const int size = int_from(sizes.get(table.key), place("sizes", table.key));
        if (size != table.size) {
            throw FormatError("sizes, " + std::string(table.key) + " is " + std::to_string(size) +
                              ", not " + std::to_string(table.size));
        }
    }
}

HandOverState state_from(const toml::table& root) {
    // Done first so that programs with different table sizes get a message about the size itself,
    // not about an array with the wrong number of entries further on.
    check_sizes(root);
    HandOverState state;
    state.design = design_from(record_toml::table_from(root.get("design"), "design"));
    const toml::node* version = root.get("program_version");
    if (version == nullptr) {
        throw FormatError("program_version is missing");
    }
    // Must follow the assignment of the whole design above, which would overwrite the version
    // again.
    state.design.program_version = record_toml::real_from(*version, std::string("program_version"));
    // Nor is a key of the catalogue that the programs do not know.
    record_toml::UnknownKeys unknown;
    state.catalogue =
        catalogue_from_toml(record_toml::table_from(root.get("catalogue"), "catalogue"), unknown);
    // The catalogue reader gathers unknown keys in a list, so the refusal has to be made here. The
    // message names the first of them only.
    if (!unknown.empty()) {
        throw FormatError("catalogue, " + unknown.front().place + " has an unknown key \"" +
                          unknown.front().key + "\"");
    }
    state.library = library_from(record_toml::table_from(root.get("library"), "library"));
    state.saved_design.lines = texts_from(root, saved_design_key);
    state.warnings = texts_from(root, warnings_key);
    return state;
}

} // namespace

std::string state_text(const HandOverState& state) {
    toml::table root;
    root.insert(format_key, format_name);
    root.insert(format_version_key, format_version);
    record_toml::insert_real(root, "program_version", state.design.program_version);
    toml::table sizes;
    // Sizes come from the same function that check_sizes uses, so a state read by the program that
    // wrote it always agrees. The order of inserts does not matter, as toml++ keeps a table sorted
    // by key.
    for (const TableSize& table : table_sizes()) {
        sizes.insert(table.key, table.size);
    }
    root.insert("sizes", std::move(sizes));
    root.insert("design", design_table(state.design));
    root.insert("catalogue", catalogue_to_toml(state.catalogue));
    root.insert("library", library_table(state.library));
    root.insert(saved_design_key, text_array(state.saved_design.lines));
    // Left out when there are none, which texts_from reads back as an empty list. The saved design
    // is written even when empty.
    if (!state.warnings.empty()) {
        root.insert(warnings_key, text_array(state.warnings));
    }
    std::ostringstream text;
    text << root << '\n';
    return text.str();
}

HandOverState parse_state(std::string_view text, std::string_view source) {
    const std::string file(source);
    toml::table root;
    try {
        root = toml::parse(text, source);
    } catch (const toml::parse_error& error) {
        throw StateFileError(file + " is not a state file of motpost (line " +
                             std::to_string(error.source().begin.line) + ": " +
                             std::string(error.description()) + ")");
    }
    // A missing key, or one that is not a text, gives an empty optional, which is unequal to the
    // name; any other valid TOML file is therefore refused here.
    if (root[format_key].value<std::string_view>() != format_name) {
        throw StateFileError(file + " is not a state file of motpost");
    }
    const std::optional<long long> version = root[format_version_key].value<long long>();
    // An absent version also compares unequal and is shown as "none"; a file with version 2 is
    // shown as "2".
    if (version != format_version) {
        throw StateFileError(file + " is a state file of another version of motpost (" +
                             (version ? std::to_string(*version) : "none") + ")");
    }
    try {
        // From here on the file is known to be a state of this version, so whatever does not fit
        // is reported as damage.
        return state_from(root);
    } catch (const FormatError& error) {
        throw StateFileError(file + " is damaged: " + error.what());
    }
}

void write_state_file(const std::filesystem::path& path, const HandOverState& state) {
    // The whole text is built before the file is touched, so a failure while building it leaves
    // the old file as it was.
    record_toml::write_toml_file(path, state_text(state));
}

HandOverState read_state_file(const std::filesystem::path& path) {
    std::string text;
    try {
        text = record_toml::read_toml_file(path);
    } catch (const standutl::DiskError& error) {
        // A disk error becomes a StateFileError, so a caller has one type to catch whether the
        // file is unreadable, foreign or damaged.
        throw StateFileError(std::string("cannot read the state: ") + error.what());
    }
    return parse_state(text, path.string());
}

} // namespace motpost
