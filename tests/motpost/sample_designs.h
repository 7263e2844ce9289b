// The sample designs of data/designs, made here as the main design program would make them
// against data/catalogue.toml (its choices, and the figures it fills in itself: a wheeled drive's
// capacity and share of the hull, a weapon's figures, a custom feature's), then written as its
// design file, loaded by the program's own load and saved by its own save, profiles included,
// with a description list and notes for some, so that re-saving a sample changes no byte. The files
// are never typed by hand: scripts/make-sample-designs.sh writes them again from here, and a test
// checks that data/designs holds what this builder writes.
#pragma once

#include "motpost/design_record.h"

#include <filesystem>
#include <string>
#include <vector>

namespace motpost::samples {

struct SampleDesign {
    std::string file; // the design file's name, 8.3
    DesignRecord design;
    std::vector<std::string> notes; // the .MTN beside it; none when empty
};

// The designs with their choices, not yet calculated.
std::vector<SampleDesign> sample_designs(const Catalogue& catalogue);

// Loads and saves every sample design into the directory (which must exist): the notes, the
// design files and their profiles (dated 31 Dec 2026, by the stand-in's version), the
// description list.
void write_sample_designs(const std::filesystem::path& directory, Catalogue& catalogue);

} // namespace motpost::samples
