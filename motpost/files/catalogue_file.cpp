/*
 * Turns the catalogue's TOML text into a Catalogue and back, both directions driven by one array,
 * catalogue_file_tables, which pairs each key with its reader and writer. parse_catalogue first
 * tries catalogue_as_it_comes, which fills the catalogue table by table; when that gives nothing,
 * catalogue_of_document parses the whole text and either succeeds or throws a CatalogueError. The
 * sizes of a freshly made Catalogue are the measure for the fixed tables, so the file cannot
 * lengthen or shorten them. Unknown keys do not fail a read: they are gathered on the way and
 * become warnings in line order.
 */
#include "motpost/files/catalogue_file.h"

#include "motpost/files/record_toml.h"
#include "motpost/screens/program_chain.h"
#include "standutl/format/plain_toml.h"
#include "standutl/host/disk_error.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <system_error>

namespace motpost {
namespace {

namespace fs = std::filesystem;
using record_toml::FormatError;
using record_toml::UnknownKeys;

// Ties a key of the file to the vector it fills, through a pointer to member, so that one reader
// and one writer serve these lists. Where `first` is 1, the vector's entry 0 is not in the file
// and keeps what a fresh Catalogue gives it.
struct TextList {
    std::string_view key;
    std::vector<std::string> Catalogue::*member;
    std::size_t first; // the index of the list's first text in the catalogue
};

// The texts of the table "lists", by their keys there.
constexpr TextList text_lists[] = {
    {"class_names", &Catalogue::class_names, 1},
    {"face_names", &Catalogue::face_names, 1},
    {"endurance_items", &Catalogue::endurance_items, 1},
    {"sensor_levels", &Catalogue::sensor_levels, 0}, // by band level 0-5
    {"vehicle_roles", &Catalogue::vehicle_roles, 1},
    {"craft_roles", &Catalogue::craft_roles, 1},
    {"slot_captions", &Catalogue::slot_captions, 1},
};

constexpr std::string_view catalogue_file_name = "catalogue.toml";

std::string table_place(std::string_view key) {
    return "table " + std::string(key);
}

// The number is shown as the caller passes it: slot records and weapons count from 1, rows of
// reals from 0.
std::string entry_place(std::string_view key, std::size_t entry) {
    return table_place(key) + ", entry " + std::to_string(entry);
}

// The match must be exact, since the readers index the array by the catalogue's size afterwards.
// If the catalogue has 38 drive types and the file 37, the message is "table drive_types has 37
// entries, not 38".
void check_size(const toml::array& array, std::size_t size, const std::string& place) {
    if (array.size() != size) {
        throw FormatError(place + " has " + std::to_string(array.size()) + " entries, not " +
                          std::to_string(size));
    }
}

// A table of slot records, entry 1 first.
template <CatalogueTable Catalogue::*Member>
void read_record_table(const toml::node* node, std::string_view key, Catalogue& catalogue,
                       UnknownKeys& unknown) {
    CatalogueTable& entries = catalogue.*Member;
    const toml::array& array = record_toml::array_from(node, table_place(key));
    check_size(array, static_cast<std::size_t>(entries.size()), table_place(key));
    // Entries count from 1 and the TOML array from 0, so entry 1 comes from array[0]. The size
    // check above guarantees that the last index exists.
    for (int index = 1; index <= entries.size(); ++index) {
        *entries.entry(index) = record_toml::slot_record_from(
            array[static_cast<std::size_t>(index - 1)],
            entry_place(key, static_cast<std::size_t>(index)), &unknown);
    }
}

// Writes from entry 1 as the reader expects, so that a written table reads back into the same
// positions.
template <CatalogueTable Catalogue::*Member>
void write_record_table(toml::table& root, std::string_view key, const Catalogue& catalogue) {
    const CatalogueTable& entries = catalogue.*Member;
    toml::array array;
    for (int index = 1; index <= entries.size(); ++index) {
        array.push_back(record_toml::slot_record_table(entries.at(index)));
    }
    root.insert(key, std::move(array));
}

// Gives access to a table through a plain function pointer, so that catalogue_table_sizes can ask
// for its size without knowing which member it is.
template <CatalogueTable Catalogue::*Member>
const CatalogueTable* record_table(const Catalogue& catalogue) {
    return &(catalogue.*Member);
}

// The last parameter is unnamed because an array of reals has no keys to be unknown; it is there
// to fit the `read` pointer of CatalogueFileTable.
void read_armour_factors(const toml::node* node, std::string_view key, Catalogue& catalogue,
                         UnknownKeys&) {
    record_toml::read_reals(node, table_place(key), catalogue.armour_factors);
}

void write_armour_factors(toml::table& root, std::string_view key, const Catalogue& catalogue) {
    root.insert(key, record_toml::real_array(catalogue.armour_factors));
}

// A table of rows of reals, row 0 first.
template <auto Catalogue::*Member>
void read_rows(const toml::node* node, std::string_view key, Catalogue& catalogue, UnknownKeys&) {
    auto& rows = catalogue.*Member;
    const toml::array& array = record_toml::array_from(node, table_place(key));
    // The number of rows is fixed by the catalogue. Rows keep their index from file to catalogue,
    // so a fault in the first one is told as "entry 0".
    check_size(array, rows.size(), table_place(key));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        record_toml::read_reals(&array[row], entry_place(key, row), rows[row]);
    }
}

template <auto Catalogue::*Member>
void write_rows(toml::table& root, std::string_view key, const Catalogue& catalogue) {
    toml::array array;
    for (const auto& row : catalogue.*Member) {
        array.push_back(record_toml::real_array(row));
    }
    root.insert(key, std::move(array));
}

// The weapons table: optional, of any length, entry 1 first.
void read_weapons(const toml::node* node, std::string_view key, Catalogue& catalogue,
                  UnknownKeys& unknown) {
    // A file without this table is valid and leaves the weapons empty.
    if (node == nullptr) {
        return;
    }
    const toml::array& array = record_toml::array_from(node, table_place(key));
    for (std::size_t index = 0; index < array.size(); ++index) {
        // Weapons are appended, with no size to check against, so the catalogue must come in with
        // none: both ways of reading start from a fresh Catalogue.
        catalogue.weapons.push_back(
            record_toml::weapon_record_from(array[index], entry_place(key, index + 1), &unknown));
    }
}

void write_weapons(toml::table& root, std::string_view key, const Catalogue& catalogue) {
    // No weapons means no key at all in the file, which read_weapons takes back as an empty list.
    if (catalogue.weapons.empty()) {
        return;
    }
    toml::array array;
    for (const WeaponRecord& weapon : catalogue.weapons) {
        array.push_back(record_toml::weapon_record_table(weapon));
    }
    root.insert(key, std::move(array));
}

const TextList* text_list_named(std::string_view key) {
    for (const TextList& list : text_lists) {
        if (list.key == key) {
            return &list;
        }
    }
    return nullptr;
}

// The file's array is shorter than the vector by `first`. A vector of 6 texts with `first` 1 needs
// 5 in the file, and array[0] goes to texts[1]; sensor_levels, with `first` 0, needs one for each
// text, and array[0] goes to texts[0]. The entry number in an error is the catalogue's index, not
// the array's.
void read_list(const toml::table& lists, const TextList& list, Catalogue& catalogue) {
    std::vector<std::string>& texts = catalogue.*list.member;
    const std::string place = "list " + std::string(list.key);
    const toml::array& array = record_toml::array_from(lists.get(list.key), place);
    check_size(array, texts.size() - list.first, place);
    for (std::size_t index = list.first; index < texts.size(); ++index) {
        const toml::node& node = array[index - list.first];
        const auto* text = node.as_string();
        if (text == nullptr) {
            throw FormatError(place + ", entry " + std::to_string(index) + " is not a text");
        }
        // Texts are turned into the program's characters here and back to UTF-8 in write_lists;
        // the two conversions must stay paired.
        texts[index] = record_toml::program_text(text->get());
    }
}

void read_lists(const toml::node* node, std::string_view key, Catalogue& catalogue,
                UnknownKeys& unknown) {
    const toml::table& lists = record_toml::table_from(node, table_place(key));
    for (const TextList& list : text_lists) {
        read_list(lists, list, catalogue);
    }
    // The loop above looks lists up by name and so never notices an extra key; this second pass
    // over the table finds those.
    for (const auto& [name, node] : lists) {
        if (text_list_named(name.str()) == nullptr) {
            record_toml::pass_over_unknown(name, table_place(key), &unknown);
        }
    }
}

void write_lists(toml::table& root, std::string_view key, const Catalogue& catalogue) {
    toml::table lists;
    for (const TextList& list : text_lists) {
        const std::vector<std::string>& texts = catalogue.*list.member;
        toml::array array;
        for (std::size_t index = list.first; index < texts.size(); ++index) {
            array.push_back(record_toml::utf8_text(texts[index]));
        }
        lists.insert(list.key, std::move(array));
    }
    root.insert(key, std::move(lists));
}

// A table of the catalogue file: its key, how it is read (from its node, none where the file
// lacks it) and written, and, for a table of slot records, the catalogue's table it fills.
struct CatalogueFileTable {
    std::string_view key;
    // The node is null when the file lacks the table, and the reader decides what that means:
    // read_weapons accepts it, the others hand it on to record_toml.
    void (*read)(const toml::node* node, std::string_view key, Catalogue& catalogue,
                 UnknownKeys& unknown);
    void (*write)(toml::table& root, std::string_view key, const Catalogue& catalogue);
    // Null for a table that holds no slot records, which is how catalogue_table_sizes knows to
    // pass over it.
    const CatalogueTable* (*records)(const Catalogue& catalogue) = nullptr;
};

// Makes the reader, the writer and the size access from one member pointer, so that the three
// cannot end up naming different tables.
template <CatalogueTable Catalogue::*Member>
constexpr CatalogueFileTable records(std::string_view key) {
    return {key, read_record_table<Member>, write_record_table<Member>, record_table<Member>};
}

// Every table of the catalogue file, in its order: the one list of what the file holds, which
// the reading, the writing and the warnings of unknown keys all follow (a table added to the
// catalogue is added here).
constexpr CatalogueFileTable catalogue_file_tables[] = {
    records<&Catalogue::hull_types>("hull_types"),
    records<&Catalogue::construction_eras>("construction_eras"),
    records<&Catalogue::power_plant_types>("power_plant_types"),
    records<&Catalogue::drive_types>("drive_types"),
    records<&Catalogue::sensors>("sensors"),
    records<&Catalogue::communicators>("communicators"),
    records<&Catalogue::environment_options>("environment_options"),
    records<&Catalogue::computer_models>("computer_models"),
    records<&Catalogue::panel_types>("panel_types"),
    records<&Catalogue::weapon_accessories>("weapon_accessories"),
    records<&Catalogue::mount_types>("mount_types"),
    records<&Catalogue::accommodation_types>("accommodation_types"),
    {"armour_factors", read_armour_factors, write_armour_factors},
    {"laser_guides", read_rows<&Catalogue::laser_guides>, write_rows<&Catalogue::laser_guides>},
    {"stabilizers", read_rows<&Catalogue::stabilizers>, write_rows<&Catalogue::stabilizers>},
    {"lists", read_lists, write_lists},
    {"weapons", read_weapons, write_weapons}, // optional
};

// The result points into catalogue_file_tables itself; read_file_table relies on that to work out
// the table's index.
const CatalogueFileTable* catalogue_file_table(std::string_view key) {
    for (const CatalogueFileTable& table : catalogue_file_tables) {
        if (table.key == key) {
            return &table;
        }
    }
    return nullptr;
}

std::string unknown_key_warning(std::string_view source, const record_toml::UnknownKey& unknown) {
    return std::string(source) + " line " + std::to_string(unknown.line) + ": unknown key \"" +
           unknown.key + "\" in " + unknown.place + ", left out";
}

// Which tables of catalogue_file_tables have been read.
using TablesRead = std::array<bool, std::size(catalogue_file_tables)>;

void read_file_table(const toml::key& key, const toml::node& node, Catalogue& catalogue,
                     UnknownKeys& unknown, TablesRead& read) {
    const CatalogueFileTable* table = catalogue_file_table(key.str());
    if (table == nullptr) {
        record_toml::pass_over_unknown(key, "the catalogue", &unknown);
        return;
    }
    table->read(&node, table->key, catalogue, unknown);
    // The distance from the start of the array is the table's index: 0 for hull_types, 15 for
    // lists, 16 for weapons.
    read[static_cast<std::size_t>(table - std::begin(catalogue_file_tables))] = true;
}

// A catalogue of plain TOML without a fault (every catalogue as it is written by hand), read
// table by table as the plain reader gives them, each let go once it is read: the whole document
// is never held, which would be most of a short run's memory. Nothing for any other text, which
// the whole document then reads or refuses, naming the first fault in the order of the tables.
std::optional<Catalogue> catalogue_as_it_comes(std::string_view text, std::string_view source,
                                               UnknownKeys& unknown) {
    Catalogue catalogue;
    TablesRead read{};
    // Kept apart from `unknown` until the reading has succeeded. Otherwise an attempt given up
    // halfway would leave its keys there, and the second reading would report them twice.
    UnknownKeys found;
    try {
        const std::optional<toml::table> headers =
            standutl::parse_plain_toml(text, source, [&](const toml::key& key, toml::node& node) {
                read_file_table(key, node, catalogue, found, read);
            });
        if (!headers) {
            return std::nullopt;
        }
        // What the plain reader returns instead of passing to the callback goes through the same
        // function, so it is marked as read too.
        for (const auto& [key, node] : *headers) {
            read_file_table(key, node, catalogue, found, read);
        }
        // Tables that never came are read with a null node, just as catalogue_from_toml passes
        // null for a key that root lacks. Both ways therefore treat a missing table alike.
        for (std::size_t index = 0; index < read.size(); ++index) {
            if (!read[index]) {
                const CatalogueFileTable& missing = catalogue_file_tables[index];
                missing.read(nullptr, missing.key, catalogue, found);
            }
        }
    } catch (const FormatError&) {
        // The fault's message is dropped on purpose, along with the half-filled catalogue: the
        // whole document is read next and words the error.
        return std::nullopt;
    }
    unknown = std::move(found);
    return catalogue;
}

// The catalogue of the whole document, as toml++ reads it.
Catalogue catalogue_of_document(std::string_view text, std::string_view source,
                                UnknownKeys& unknown) {
    // Two kinds of fault end as one CatalogueError. Text that is no TOML is told with the line
    // toml++ stopped at; a well-formed document with wrong contents is told by its place, as in
    // "catalogue.toml: table drive_types has 37 entries, not 38".
    toml::table root;
    try {
        root = toml::parse(text, source);
    } catch (const toml::parse_error& error) {
        throw CatalogueError(std::string(source) + " line " +
                             std::to_string(error.source().begin.line) + ": " +
                             std::string(error.description()));
    }
    try {
        return catalogue_from_toml(root, unknown);
    } catch (const FormatError& error) {
        throw CatalogueError(std::string(source) + ": " + error.what());
    }
}

} // namespace

// Takes the sizes from a default Catalogue, so no file is needed. The result follows the order of
// catalogue_file_tables and leaves out the armour factors, the rows of reals, the lists and the
// weapons.
std::vector<CatalogueTableSize> catalogue_table_sizes() {
    const Catalogue sized;
    std::vector<CatalogueTableSize> sizes;
    for (const CatalogueFileTable& table : catalogue_file_tables) {
        if (table.records != nullptr) {
            sizes.push_back({table.key, table.records(sized)->size()});
        }
    }
    return sizes;
}

// Reads in the order of catalogue_file_tables, not of the file, so with several faults the first
// in that order is the one thrown. Keys of root that no table claims are gathered afterwards.
Catalogue catalogue_from_toml(const toml::table& root, UnknownKeys& unknown) {
    Catalogue catalogue;
    for (const CatalogueFileTable& table : catalogue_file_tables) {
        table.read(root.get(table.key), table.key, catalogue, unknown);
    }
    for (const auto& [key, node] : root) {
        if (catalogue_file_table(key.str()) == nullptr) {
            record_toml::pass_over_unknown(key, "the catalogue", &unknown);
        }
    }
    return catalogue;
}

toml::table catalogue_to_toml(const Catalogue& catalogue) {
    toml::table root;
    for (const CatalogueFileTable& table : catalogue_file_tables) {
        table.write(root, table.key, catalogue);
    }
    return root;
}

// Warnings are appended to what the caller's vector already holds, and only once the catalogue has
// been read: a text that is refused adds none.
Catalogue parse_catalogue(std::string_view text, std::string_view source,
                          std::vector<std::string>& warnings) {
    UnknownKeys unknown;
    std::optional<Catalogue> catalogue = catalogue_as_it_comes(text, source, unknown);
    if (!catalogue) {
        catalogue = catalogue_of_document(text, source, unknown);
    }
    // In the order of the file, whichever table a key was found in.
    std::stable_sort(unknown.begin(), unknown.end(), [](const auto& first, const auto& second) {
        // Two unknown keys on one line, as in an inline table, compare equal here, and the stable
        // sort leaves them in the order they were found.
        return first.line < second.line;
    });
    for (const record_toml::UnknownKey& key : unknown) {
        warnings.push_back(unknown_key_warning(source, key));
    }
    // The move is written out because returning *catalogue would copy the whole catalogue out of
    // the optional.
    return std::move(*catalogue);
}

Catalogue parse_catalogue(std::string_view text, std::string_view source) {
    std::vector<std::string> left_out;
    return parse_catalogue(text, source, left_out);
}

Catalogue read_catalogue_file(const fs::path& path, std::vector<std::string>& warnings) {
    std::string text;
    try {
        text = record_toml::read_toml_file(path);
    } catch (const standutl::DiskError& error) {
        // A disk error becomes a CatalogueError, so that a caller meets the same type for a file
        // that cannot be read as for one that is refused.
        throw CatalogueError("cannot read the catalogue: " + std::string(error.what()));
    }
    return parse_catalogue(text, path.string(), warnings);
}

Catalogue read_catalogue_file(const fs::path& path) {
    std::vector<std::string> left_out;
    return read_catalogue_file(path, left_out);
}

// A catalogue beside the program wins over the one in the source data directory. An empty
// executable directory is ruled out first, since the path would then be the bare file name and
// find a file in the current directory. The error_code form makes a failed look-up count as no
// file instead of throwing. The fallback is returned without a check, so its absence shows when it
// is read.
fs::path default_catalogue_path() {
    const fs::path beside_program = executable_directory() / catalogue_file_name;
    std::error_code error;
    if (!executable_directory().empty() && fs::is_regular_file(beside_program, error)) {
        return beside_program;
    }
    return fs::path(MOTPOST_SOURCE_DATA_DIR) / catalogue_file_name;
}

} // namespace motpost
