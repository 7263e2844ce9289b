// The component catalogue as a file of our own, data/catalogue.toml: one array of tables per
// table of records (hull_types, construction_eras, power_plant_types, drive_types, sensors,
// communicators, environment_options, computer_models, panel_types, weapon_accessories,
// mount_types, accommodation_types; entry 1 first, each entry a slot record in the form of
// record_toml.h), the real tables armour_factors (armour values 0-100), laser_guides (levels 0-5
// of 3 columns) and stabilizers (levels 0-5 of 5 columns), the text lists of [lists], and the
// optional weapons table (an array of weapon records in the form of record_toml.h, of any
// length).
//
// A catalogue that lacks a table, has a table of the wrong size or a value of the wrong type is
// refused with a message that names the file, the table and the entry. A key that the catalogue
// does not know (a table name, an entry's key, a list's name: a typo) is left out with a warning
// that names the file, the line and the key.
#pragma once

#include "motpost/files/record_toml.h"
#include "motpost/model/design_record.h"
#include "standutl/format/toml.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a catalogue file, adding a warning for each unknown key: "catalogue.toml line 12:
// unknown key "wieght" in table sensors, entry 3, left out". Throws CatalogueError.
Catalogue read_catalogue_file(const std::filesystem::path& path,
                              std::vector<std::string>& warnings);
// The same for a catalogue whose warnings no one is to be told of (the tests' own).
Catalogue read_catalogue_file(const std::filesystem::path& path);

// A table of slot records by its key in the file, with the size it has in every catalogue.
struct CatalogueTableSize {
    std::string_view key;
    int size;
};
std::vector<CatalogueTableSize> catalogue_table_sizes();

// The catalogue of a TOML text; `source` names it in the messages. Throws CatalogueError.
Catalogue parse_catalogue(std::string_view text, std::string_view source,
                          std::vector<std::string>& warnings);
Catalogue parse_catalogue(std::string_view text, std::string_view source);

// The catalogue held in a TOML table of the file's schema, its unknown keys listed in `unknown`.
// Throws record_toml::FormatError, naming the table and the entry.
Catalogue catalogue_from_toml(const toml::table& root, record_toml::UnknownKeys& unknown);
// The catalogue as a TOML table of the same schema.
toml::table catalogue_to_toml(const Catalogue& catalogue);

// The catalogue that comes with the programs: catalogue.toml beside the running program when
// there is one, else data/catalogue.toml of the source tree the program was built from.
std::filesystem::path default_catalogue_path();

} // namespace motpost
