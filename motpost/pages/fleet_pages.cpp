/*
 * Makes the fleet's index page and the file names of the cards it links to. Each design is boiled
 * down to a FleetEntry, a flat record of display texts and the few numbers the chart and the
 * sorting need, so the page is written without the designs themselves. The entries are sorted by
 * class and then by cost, and the tables depend on that order: each unbroken run of one class
 * becomes a table. Designs that failed to load are listed at the end with their reasons.
 */
#include "motpost/pages/fleet_pages.h"

#include "motpost/model/cost_units.h"
#include "motpost/model/slot_fields.h"
#include "motpost/pages/design_card.h"
#include "motpost/pages/design_card_style.h"
#include "standutl/format/number_text.h"
#include "standutl/format/picture_mask.h"
#include "standutl/format/text_util.h"
#include "standutl/format/tl_digits.h"
#include "standutl/web/html_page.h"
#include "standutl/web/page_date.h"
#include "standutl/web/svg_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace motpost {
namespace {

using standutl::MarkupWriter;
using standutl::SvgPoint;
using standutl::TextAnchor;
using standutl::trim_blanks;

// Trims what the mask pads, so a figure can stand in a cell or in the middle of a sentence.
std::string masked(std::string_view mask, float value) {
    return trim_blanks(standutl::format_using(mask, value));
}

// Ten headings for the ten cells of write_entry_row, which must keep the same order.
constexpr std::array<std::string_view, 10> index_headings = {
    "Name",       "Class",      "TL",   "Cost",   "Top speed (kph)",
    "Range (km)", "Cargo (kl)", "Crew", "Armour", "Fit"};

void write_entry_row(MarkupWriter& out, const FleetEntry& entry) {
    out.open("tr", {{"class", entry.fits ? "fits" : "over"}});
    out.open("th", {{"scope", "row"}});
    // The link is the card's name exactly as the entry carries it, so a bare file name works only
    // with the card beside the index.
    out.element("a", entry.name, {{"href", entry.card}});
    out.close();
    out.element("td", entry.class_name);
    out.element("td", entry.tl);
    // The text is worded for people by cost_text; the attribute carries the plain number for a
    // program that reads the page.
    out.element("td", trim_blanks(cost_text(entry.cost)),
                {{"data-cost", standutl::number_bare(entry.cost)}});
    out.element("td", masked("###,###.#", entry.top_speed));
    out.element("td", masked("###,###,###.#", entry.range));
    out.element("td", masked("###,###.##", entry.cargo));
    out.element("td", standutl::number_bare(entry.crew));
    out.element("td", entry.armour);
    out.element("td", entry.fit, {{"class", entry.fits ? "fit-fits" : "fit-over"}});
    out.close();
}

// The designs of one class, cheapest first (by name where the costs are equal).
void write_class_table(MarkupWriter& out, std::string_view class_name,
                       const std::vector<const FleetEntry*>& entries) {
    const std::string id = "class-" + std::to_string(entries.front()->craft_class);
    standutl::open_section(out, id, class_name.empty() ? "Designs of no class" : class_name);
    standutl::open_table(out, "grid fleet", index_headings);
    for (const FleetEntry* entry : entries) {
        write_entry_row(out, *entry);
    }
    standutl::close_table(out);
    out.close();
}

namespace chart {
constexpr double width = 720;
constexpr double left = 70;
constexpr double right = 700;
constexpr double top = 10;
// Larger than top because y grows downwards in SVG. The 50 units below it hold the speed figures
// at 266 and the axis title at 286.
constexpr double bottom = 250;
constexpr double height = bottom + 50;
constexpr double radius = 4;
} // namespace chart

// A cost on the logarithmic axis: a design of no cost stands at 1 Cr.
double plotted_cost(const FleetEntry& entry) {
    // A logarithm needs a number above zero, so anything under 1, a negative cost included, is
    // raised to 1, whose power of ten is 0. Only the plotted height changes; the point's title and
    // data-cost keep the true cost.
    return std::max(static_cast<double>(entry.cost), 1.0);
}

std::string point_class(int craft_class) {
    // Shifts the class number into the style sheet's colours, which start at 1: class 0 gets
    // "group-2", and a class of -1 still lands on "group-1". The legend and the points both call
    // this, so their colours agree.
    return "point group-" + std::to_string(craft_class + 2);
}

// A point and the class's name for each class of the fleet, in the chart's top right corner.
void write_class_legend(MarkupWriter& out, const std::vector<FleetEntry>& entries) {
    // Classes in the order they first appear, which is by rising number because the entries arrive
    // sorted. A vector keeps that order, and the search through it is short.
    std::vector<std::pair<int, std::string>> classes;
    for (const FleetEntry& entry : entries) {
        if (std::none_of(classes.begin(), classes.end(),
                         [&](const auto& known) { return known.first == entry.craft_class; })) {
            classes.emplace_back(entry.craft_class, entry.class_name);
        }
    }
    // Baseline of the first name, at 22. Each dot sits 4 units higher, level with the middle of
    // the letters, and the rows are 16 apart.
    double row = chart::top + 12;
    for (const auto& [kind, name] : classes) {
        out.leaf("circle", {{"class", point_class(kind)},
                            {"cx", standutl::svg_number(chart::right - 110)},
                            {"cy", standutl::svg_number(row - 4)},
                            {"r", standutl::svg_number(chart::radius)}});
        standutl::svg_text(out, name.empty() ? "No class" : name, "legend-label",
                           {chart::right - 100, row});
        row += 16;
    }
}

// Every design a point: its top speed across, its cost up on a logarithmic axis (one design
// would dwarf the others on a linear one); the class by the point's colour.
void write_cost_speed_chart(MarkupWriter& out, const std::vector<FleetEntry>& entries) {
    using namespace chart;
    double cheapest = plotted_cost(entries.front());
    double dearest = cheapest;
    // Starts at zero, as the speed axis does, whereas the costs start from a real entry: a
    // starting cost of zero would have no place on a logarithmic axis.
    double fastest = 0;
    for (const FleetEntry& entry : entries) {
        cheapest = std::min(cheapest, plotted_cost(entry));
        dearest = std::max(dearest, plotted_cost(entry));
        fastest = std::max(fastest, static_cast<double>(entry.top_speed));
    }
    const standutl::PowerRange powers = standutl::powers_around(cheapest, dearest);
    // The low power is paired with bottom and the high one with top, which turns the scale over so
    // that dearer designs stand higher.
    const standutl::LogScale y(powers.low, powers.high, bottom, top);
    // If no design moves, 1 stands in for the top speed so that the axis still has a length.
    const std::vector<double> speed_ticks = standutl::tick_values(0, fastest > 0 ? fastest : 1, 6);
    // Ends at the last tick and not at the fastest design, so the right edge of the scale is a
    // labelled value.
    const standutl::LinearScale x(0, speed_ticks.back(), left, right);
    standutl::open_figure(out, "fleet-chart");
    standutl::open_svg(out, width, height, "Every design's cost against its top speed");
    out.open("g", {{"class", "cost-speed-chart"}});
    // One grid line for each whole power of ten, both ends included: powers 3 to 6 would give four
    // lines, evenly spaced because the scale is logarithmic.
    for (int power = powers.low; power <= powers.high; ++power) {
        const double at = y(std::pow(10.0, power));
        out.leaf("line", {{"class", "grid"},
                          {"data-power", std::to_string(power)},
                          {"x1", standutl::svg_number(left)},
                          {"y1", standutl::svg_number(at)},
                          {"x2", standutl::svg_number(right)},
                          {"y2", standutl::svg_number(at)}});
        standutl::svg_power_of_ten(out, power, "axis-label", {left - 8, at + 4}, TextAnchor::end);
    }
    for (const double tick : speed_ticks) {
        const double at = x(tick);
        out.leaf("line", {{"class", "grid"},
                          {"data-value", standutl::svg_number(tick)},
                          {"x1", standutl::svg_number(at)},
                          {"y1", standutl::svg_number(top)},
                          {"x2", standutl::svg_number(at)},
                          {"y2", standutl::svg_number(bottom)}});
        standutl::svg_text(out, standutl::svg_number(tick), "axis-label", {at, bottom + 16},
                           TextAnchor::middle);
    }
    standutl::svg_line(out, "axis", {left, bottom}, {right, bottom});
    standutl::svg_line(out, "axis", {left, top}, {left, bottom});
    standutl::svg_text(out, "Top speed (kph)", "axis-title", {(left + right) / 2, bottom + 36},
                       TextAnchor::middle);
    standutl::svg_upward_text(out, "Cost (Cr, a logarithmic scale)", "axis-title",
                              {16, (top + bottom) / 2});
    write_class_legend(out, entries);
    // The points are written after grid, axes and legend so that they are painted on top of them.
    for (const FleetEntry& entry : entries) {
        // Opened and closed, unlike the legend's leaf circles, because each point holds a title
        // element, which browsers show as a tooltip with the design's name, cost and speed.
        out.open("circle", {{"class", point_class(entry.craft_class)},
                            {"cx", standutl::svg_number(x(entry.top_speed))},
                            {"cy", standutl::svg_number(y(plotted_cost(entry)))},
                            {"r", standutl::svg_number(radius)},
                            {"data-speed", standutl::number_bare(entry.top_speed)},
                            {"data-cost", standutl::number_bare(entry.cost)}});
        out.element("title", entry.name + ": " + trim_blanks(cost_text(entry.cost)) + ", " +
                                 masked("###,###.#", entry.top_speed) + " kph");
        out.close();
    }
    out.close();
    out.close();
    standutl::close_figure(out, "Cost against top speed, a point per design, coloured by class");
}

void write_failures(MarkupWriter& out, const std::vector<FleetFailure>& failures) {
    // With every design loaded the page has no such section at all.
    if (failures.empty()) {
        return;
    }
    standutl::open_section(out, "not-loaded", "Designs not loaded");
    out.open("ul", {{"class", "failures"}});
    for (const FleetFailure& failure : failures) {
        out.open("li");
        out.element("strong", failure.file);
        out.text(": " + failure.reason);
        out.close();
    }
    out.close();
    out.close();
}

// The order for the sort: class number, then cost, then name, then card. The last step separates
// designs with the same name and cost, so that the result does not hang on the order they came in,
// which std::sort need not keep.
bool cheaper(const FleetEntry& a, const FleetEntry& b) {
    if (a.craft_class != b.craft_class) {
        return a.craft_class < b.craft_class;
    }
    if (a.cost != b.cost) {
        return a.cost < b.cost;
    }
    return a.name != b.name ? a.name < b.name : a.card < b.card;
}

// Maps one byte of a file name to one that suits a link: "Grav Tank #3" becomes "grav-tank--3". It
// sees bytes and not characters, so a letter of several bytes turns into several dashes.
char card_character(char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    return kept ? c : '-';
}

} // namespace

FleetEntry fleet_entry(const DesignRecord& design, const Catalogue& catalogue, std::string card) {
    const int kind = design.craft_class();
    // The crew is held in different tables for vehicles and for other craft, so the class decides
    // which one is read.
    const float crew = kind == craft::vehicle ? design.vehicle_crew[0][0] : design.craft_crew[0][0];
    const SlotRecord& armour = design.slot(slot::armour);
    // Filled by position, so the order here must match the members of FleetEntry. Several are
    // worked out on the way: the range is speed times duration, so 300 kph for 8 hours gives 2,400
    // km; the cargo is the volume left over, so 95 kl used of 120 leaves 25; the armour's value
    // and code are joined without a blank. The flag and the text of the fit both go by valid being
    // 1, and so agree.
    return {std::move(card),
            trim_blanks(design.name),
            kind,
            list_text(catalogue.class_names, kind),
            standutl::tl_to_digit(design.tl),
            design.total_cost,
            design[field::top_speed],
            design[field::top_speed] * design[field::duration],
            design.available_volume - design.used_volume,
            crew,
            standutl::number_bare(design[field::armour_value]) + trim_blanks(armour.code),
            design.valid == 1,
            fit_summary(design)};
}

// Takes the entries by value, so the sort leaves the caller's list as it was.
std::string fleet_index_html(std::vector<FleetEntry> entries,
                             const std::vector<FleetFailure>& failures, std::string_view date) {
    // Has to come before anything is written: the grouping below needs each class in one run, and
    // it keeps pointers into this vector, which must not be reordered afterwards.
    std::sort(entries.begin(), entries.end(), cheaper);
    MarkupWriter out;
    standutl::open_document(out, "Fleet index", card_style);
    out.open("main", {{"class", "fleet"}});
    out.open("header", {{"class", "fleet-title"}});
    out.element("p", "Motor pool", {{"class", "kicker"}});
    out.element("h1", "Fleet index");
    // Reads "1 design", or "12 designs, 2 not loaded" when there are failures.
    out.element("p",
                std::to_string(entries.size()) + (entries.size() == 1 ? " design" : " designs") +
                    (failures.empty() ? std::string()
                                      : ", " + std::to_string(failures.size()) + " not loaded"),
                {{"class", "codes"}});
    out.close();
    if (!entries.empty()) {
        write_cost_speed_chart(out, entries);
    }
    // Each pass handles one run of equal classes. For classes 0, 0, 2 the first pass takes entries
    // 0 and 1 and the second takes entry 2. An entry matches itself, so the inner loop runs at
    // least once, which keeps the table from being empty and moves the outer loop forward.
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first;
        std::vector<const FleetEntry*> of_class;
        while (end < entries.size() && entries[end].craft_class == entries[first].craft_class) {
            of_class.push_back(&entries[end]);
            ++end;
        }
        write_class_table(out, entries[first].class_name, of_class);
        first = end;
    }
    write_failures(out, failures);
    out.open("footer");
    out.text("Made by motpost on ");
    standutl::write_page_date(out, date);
    out.close();
    out.close();
    return standutl::close_document(out);
}

// Gives one name for each file, in the same order, so the caller can pair them by position.
// Earlier files keep the plain name, which means that a different order of files can give
// different names.
std::vector<std::string> card_names(const std::vector<std::filesystem::path>& design_files) {
    // The name "index" counts as used from the start, so a design file called "index" gets
    // "index-2.html".
    std::set<std::string> taken = {"index"};
    std::vector<std::string> names;
    for (const std::filesystem::path& file : design_files) {
        // Only the last extension goes: "scout.v2.dat" leaves "scout.v2", which becomes
        // "scout-v2".
        std::string stem = file.stem().string();
        std::transform(stem.begin(), stem.end(), stem.begin(), card_character);
        // A path that ends in a separator has no file name and so no stem; the card still needs a
        // name.
        if (stem.empty()) {
            stem = "design";
        }
        std::string name = stem;
        // Counts up from 2 until the name is free, so "Tank" and "tank" give "tank.html" and
        // "tank-2.html". As names are lowered before the test, two cards never differ by case
        // alone, which would make one overwrite the other on a file system that ignores case.
        for (int number = 2; taken.contains(name); ++number) {
            name = stem + "-" + std::to_string(number);
        }
        taken.insert(name);
        names.push_back(name + ".html");
    }
    return names;
}

} // namespace motpost
