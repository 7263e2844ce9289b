// The fleet's index: one web page listing every design whose card a run wrote, with its name
// (linked to its card), class, TL, cost, top speed, range, cargo, crew, armour and whether it
// fits, grouped by class and ordered by cost within each; one picture of every design's cost
// against its top speed; and a line for each design that could not be loaded, with the reason.
// Self-contained like the cards, in their style.
#pragma once

#include "motpost/model/design_record.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

// What the index shows of a design. Texts are program text (code page 437).
struct FleetEntry {
    std::string card; // the card's file name beside the index: "bastion.html"
    std::string name;
    int craft_class = 0;
    std::string class_name;
    std::string tl;
    float cost = 0;      // Cr
    float top_speed = 0; // kph
    float range = 0;     // km
    float cargo = 0;     // kl
    float crew = 0;
    std::string armour; // "40D"
    bool fits = true;
    std::string fit; // fit_summary
};

FleetEntry fleet_entry(const DesignRecord& design, const Catalogue& catalogue, std::string card);

struct FleetFailure {
    std::string file;   // the design file as given (its host path, shown)
    std::string reason; // why it was not loaded
};

// The index page; the date as the cards' footers show it.
std::string fleet_index_html(std::vector<FleetEntry> entries,
                             const std::vector<FleetFailure>& failures, std::string_view date);

// The card's file name of each design file, in order: the file's name without its extension, in
// small letters, with what is not a letter, a digit, "-" or "_" made "-", and ".html"; a name
// already taken (two directories with a design of one name, or "index") gets "-2", "-3", ....
std::vector<std::string> card_names(const std::vector<std::filesystem::path>& design_files);

} // namespace motpost
