/*
 * Converts the catalogue between its TOML file and the Catalogue structure, in both directions.
 * Two constant tables pair each key of the file with a member of Catalogue, and the reader and the
 * writer both walk them, which keeps the two directions in step. Reading goes from file to text to
 * TOML table to catalogue, and the sizes a default Catalogue has are the sizes the file must have.
 * Faults in the contents arise as FormatError with the place named, and parse_catalogue adds the
 * source and rethrows them as CatalogueError.
 */
#include "motpost/catalogue_file.h"

#include "motpost/program_chain.h"
#include "motpost/record_toml.h"
#include "standutl/host/disk_error.h"

#include <system_error>

namespace motpost {
namespace {

namespace fs = std::filesystem;
using record_toml::FormatError;

// The pointer to member lets one loop serve tables that are separate members of Catalogue.
struct RecordTable {
    std::string_view key;
    CatalogueTable Catalogue::*member;
};

// A row added here is read, written and listed by catalogue_table_sizes without further code, and
// is from then on required in a catalogue file. The keys are part of the file's form, so renaming
// one makes existing files unreadable.
constexpr RecordTable record_tables[] = {
    {"hull_types", &Catalogue::hull_types},
    {"construction_eras", &Catalogue::construction_eras},
    {"power_plant_types", &Catalogue::power_plant_types},
    {"drive_types", &Catalogue::drive_types},
    {"sensors", &Catalogue::sensors},
    {"communicators", &Catalogue::communicators},
    {"environment_options", &Catalogue::environment_options},
    {"computer_models", &Catalogue::computer_models},
    {"panel_types", &Catalogue::panel_types},
    {"weapon_accessories", &Catalogue::weapon_accessories},
    {"mount_types", &Catalogue::mount_types},
    {"accommodation_types", &Catalogue::accommodation_types},
};

// Some lists count from 1 in the catalogue and leave index 0 out of the file; first tells where
// the file's texts begin.
struct TextList {
    std::string_view key;
    std::vector<std::string> Catalogue::*member;
    std::size_t first; // the index of the list's first text in the catalogue
};

constexpr TextList text_lists[] = {
    {"class_names", &Catalogue::class_names, 1},
    {"face_names", &Catalogue::face_names, 1},
    {"endurance_items", &Catalogue::endurance_items, 1},
    {"sensor_levels", &Catalogue::sensor_levels, 0}, // by band level 0-5
    {"vehicle_roles", &Catalogue::vehicle_roles, 1},
    {"craft_roles", &Catalogue::craft_roles, 1},
    {"slot_captions", &Catalogue::slot_captions, 1},
};

constexpr std::string_view armour_factors_key = "armour_factors";
constexpr std::string_view laser_guides_key = "laser_guides";
constexpr std::string_view stabilizers_key = "stabilizers";
constexpr std::string_view lists_key = "lists";
constexpr std::string_view catalogue_file_name = "catalogue.toml";

std::string table_place(std::string_view key) {
    return "table " + std::string(key);
}

// Gives, for instance, "table sensors, entry 3". The caller chooses the base of the number: 1 for
// slot records, 0 for the rows of levels.
std::string entry_place(std::string_view key, std::size_t entry) {
    return table_place(key) + ", entry " + std::to_string(entry);
}

// The match must be exact, neither fewer nor more. The readers call this before they index the
// array, so their loops can run to the expected size without further checks.
void check_size(const toml::array& array, std::size_t size, const std::string& place) {
    if (array.size() != size) {
        throw FormatError(place + " has " + std::to_string(array.size()) + " entries, not " +
                          std::to_string(size));
    }
}

// Fills a catalogue that already has its sizes, and takes the expected count from it. A missing
// key makes get return null, which goes to array_from along with the name of the table for the
// message.
void read_record_table(const toml::table& root, const RecordTable& table, Catalogue& catalogue) {
    CatalogueTable& entries = catalogue.*table.member;
    const toml::array& array = record_toml::array_from(root.get(table.key), table_place(table.key));
    check_size(array, static_cast<std::size_t>(entries.size()), table_place(table.key));
    // Entries count from 1 and the TOML array from 0, so entry 1 comes from array[0]. The message
    // uses the entry's number.
    for (int index = 1; index <= entries.size(); ++index) {
        *entries.entry(index) =
            record_toml::slot_record_from(array[static_cast<std::size_t>(index - 1)],
                                          entry_place(table.key, static_cast<std::size_t>(index)));
    }
}

// Rows are numbered from 0 here, in the array and in the messages, because they stand for levels
// that start at 0. The dimensions come from the type of the member passed in, so a change to
// Catalogue changes what the file must hold.
template <std::size_t Columns, std::size_t Rows>
void read_rows(const toml::table& root, std::string_view key,
               std::array<std::array<float, Columns>, Rows>& rows) {
    const toml::array& array = record_toml::array_from(root.get(key), table_place(key));
    check_size(array, Rows, table_place(key));
    for (std::size_t row = 0; row < Rows; ++row) {
        record_toml::read_reals(&array[row], entry_place(key, row), rows[row]);
    }
}

void read_list(const toml::table& lists, const TextList& list, Catalogue& catalogue) {
    std::vector<std::string>& texts = catalogue.*list.member;
    const std::string place = "list " + std::string(list.key);
    const toml::array& array = record_toml::array_from(lists.get(list.key), place);
    // Index 0 does not count when the list starts at 1: a vector of 6 texts with first 1 needs 5
    // in the file, and array[0] goes to texts[1]. With first 0 the same vector needs 6.
    check_size(array, texts.size() - list.first, place);
    for (std::size_t index = list.first; index < texts.size(); ++index) {
        const toml::node& node = array[index - list.first];
        const auto* text = node.as_string();
        if (text == nullptr) {
            // The number named is the index in the catalogue, so a list with first 1 calls its
            // first text entry 1.
            throw FormatError(place + ", entry " + std::to_string(index) + " is not a text");
        }
        // Texts are held in the program's own characters; catalogue_to_toml makes the opposite
        // conversion with utf8_text.
        texts[index] = record_toml::program_text(text->get());
    }
}

// The counterpart of read_rows: one inner array for each row, in the same order.
template <std::size_t Columns, std::size_t Rows>
toml::array rows_array(const std::array<std::array<float, Columns>, Rows>& rows) {
    toml::array array;
    for (const auto& row : rows) {
        array.push_back(record_toml::real_array(row));
    }
    return array;
}

} // namespace

// Measured on a default Catalogue, the same source of sizes that read_record_table checks a file
// against.
std::vector<CatalogueTableSize> catalogue_table_sizes() {
    const Catalogue sized;
    std::vector<CatalogueTableSize> sizes;
    for (const RecordTable& table : record_tables) {
        sizes.push_back({table.key, (sized.*table.member).size()});
    }
    return sizes;
}

// The first fault ends the reading by an exception, so a caller never receives a half-filled
// catalogue. The order of the steps decides which of several faults is reported.
Catalogue catalogue_from_toml(const toml::table& root) {
    Catalogue catalogue;
    for (const RecordTable& table : record_tables) {
        read_record_table(root, table, catalogue);
    }
    record_toml::read_reals(root.get(armour_factors_key), table_place(armour_factors_key),
                            catalogue.armour_factors);
    read_rows(root, laser_guides_key, catalogue.laser_guides);
    read_rows(root, stabilizers_key, catalogue.stabilizers);
    const toml::table& lists = record_toml::table_from(root.get(lists_key), "table lists");
    for (const TextList& list : text_lists) {
        read_list(lists, list, catalogue);
    }
    return catalogue;
}

// Writes the same keys and bases that catalogue_from_toml reads, so a change to one has to be made
// in the other, except for rows of the two constant tables, which both share.
toml::table catalogue_to_toml(const Catalogue& catalogue) {
    toml::table root;
    for (const RecordTable& table : record_tables) {
        const CatalogueTable& entries = catalogue.*table.member;
        toml::array array;
        for (int index = 1; index <= entries.size(); ++index) {
            array.push_back(record_toml::slot_record_table(entries.at(index)));
        }
        root.insert(table.key, std::move(array));
    }
    root.insert(armour_factors_key, record_toml::real_array(catalogue.armour_factors));
    root.insert(laser_guides_key, rows_array(catalogue.laser_guides));
    root.insert(stabilizers_key, rows_array(catalogue.stabilizers));
    toml::table lists;
    for (const TextList& list : text_lists) {
        const std::vector<std::string>& texts = catalogue.*list.member;
        toml::array array;
        // Starting at first leaves out the unused index 0. Writing it would give the file one text
        // too many for the size check in read_list.
        for (std::size_t index = list.first; index < texts.size(); ++index) {
            array.push_back(record_toml::utf8_text(texts[index]));
        }
        lists.insert(list.key, std::move(array));
    }
    root.insert(lists_key, std::move(lists));
    return root;
}

Catalogue parse_catalogue(std::string_view text, std::string_view source) {
    toml::table root;
    try {
        root = toml::parse(text, source);
    } catch (const toml::parse_error& error) {
        throw CatalogueError(std::string(source) + " line " +
                             std::to_string(error.source().begin.line) + ": " +
                             std::string(error.description()));
    }
    try {
        return catalogue_from_toml(root);
    } catch (const FormatError& error) {
        throw CatalogueError(std::string(source) + ": " + error.what());
    }
}

// A disk error is turned into CatalogueError as well, so callers need to catch one type for
// reading, parsing and contents.
Catalogue read_catalogue_file(const fs::path& path) {
    std::string text;
    try {
        text = record_toml::read_toml_file(path);
    } catch (const standutl::DiskError& error) {
        throw CatalogueError("cannot read the catalogue: " + std::string(error.what()));
    }
    return parse_catalogue(text, path.string());
}

fs::path default_catalogue_path() {
    const fs::path beside_program = executable_directory() / catalogue_file_name;
    // The overload with an error code keeps a failed look at the file from throwing; it then
    // counts as no file there.
    std::error_code error;
    // With an empty program directory the path above would be just the file's name, and the test
    // would find a catalogue in whatever directory is current.
    if (!executable_directory().empty() && fs::is_regular_file(beside_program, error)) {
        return beside_program;
    }
    // This directory is fixed when the program is built. The path is returned without a test, so a
    // missing file shows up when read_catalogue_file tries to open it.
    return fs::path(MOTPOST_SOURCE_DATA_DIR) / catalogue_file_name;
}

} // namespace motpost
