// The component catalogue as a file of our own, data/catalogue.toml: one array of tables per
// table of records (hull_types, construction_eras, power_plant_types, drive_types, sensors,
// communicators, environment_options, computer_models, panel_types, weapon_accessories,
// mount_types, accommodation_types; entry 1 first, each entry a slot record in the form of
// record_toml.h), the real tables armour_factors (armour values 0-100), laser_guides (levels 0-5
// of 3 columns) and stabilizers (levels 0-5 of 5 columns), and the text lists of [lists].
//
// A catalogue that lacks a table, has a table of the wrong size or a value of the wrong type is
// refused with a message that names the file, the table and the entry.
#pragma once

#include "motpost/design_record.h"
#include "standutl/format/toml.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace motpost {

struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a catalogue file. Throws CatalogueError.
Catalogue read_catalogue_file(const std::filesystem::path& path);

// A table of slot records by its key in the file, with the size it has in every catalogue.
struct CatalogueTableSize {
    std::string_view key;
    int size;
};
std::vector<CatalogueTableSize> catalogue_table_sizes();

// The catalogue of a TOML text; `source` names it in the messages. Throws CatalogueError.
Catalogue parse_catalogue(std::string_view text, std::string_view source);

// The catalogue held in a TOML table of the file's schema. Throws record_toml::FormatError,
// naming the table and the entry.
Catalogue catalogue_from_toml(const toml::table& root);
// The catalogue as a TOML table of the same schema.
toml::table catalogue_to_toml(const Catalogue& catalogue);

// The catalogue that comes with the programs: catalogue.toml beside the running program when
// there is one, else data/catalogue.toml of the source tree the program was built from.
std::filesystem::path default_catalogue_path();

} // namespace motpost
