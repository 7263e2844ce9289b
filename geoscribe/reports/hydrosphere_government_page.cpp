/*
 * Writes page 2 as three blocks in fixed order, hydrosphere, resources, then government and law,
 * between begin_page and end_page. All values come from slots of the world record, and related
 * slots are reached by an offset from the first of their run, so the order of the slots decides
 * what is printed where. Labels are white and values cyan; the sink keeps its colour and position
 * between calls, so steps that write without a label helper set them first.
 */
#include "geoscribe/reports/hydrosphere_government_page.h"

#include "geoscribe/generation/resource_generation.h"
#include "geoscribe/reports/page_header.h"
#include "geoscribe/reports/page_layout.h"
#include "standutl/screen/console.h"

#include <array>
#include <string>

namespace geoscribe {
namespace {

namespace colour = standutl::colour;

constexpr LabelColumns hydrographic_item{1, 28, 30};
constexpr int composition_column = 40;
// The major and minor counts share one line with the layout name, so their columns have to be
// moved together.
constexpr LabelColumns major_item{12, 0, 21};
constexpr LabelColumns minor_item{27, 0, 34};

// The resources, four to a row, each name followed by its rating, in slot order.
constexpr int resources_per_row = 4;
// Indexed by the remainder of the resource's index: resource 5 uses entry 1, the second place of
// the second row.
constexpr std::array<LabelColumns, resources_per_row> resource_columns = {{
    {1, 0, 15},
    {20, 0, 35},
    {40, 0, 55},
    {60, 0, 75},
}};

// The government texts and the law profiles are each read as a run of this many slots.
constexpr int nation_count = 4;
constexpr int law_profile_column = 60;
// The religious and tech profiles stand side by side on the last line of the block.
constexpr LabelColumns religious_item{1, 0, 21};
constexpr LabelColumns tech_item{41, 0, 55};

void write_hydrosphere(const WorldRecord& world, ReportSink& sink) {
    section_title(sink, "HYDROSPHERE RELATED");
    labelled_masked(sink, hydrographic_item, "Actual hydrographic", masks::percent,
                    world.number(NumberSlot::hydro_percent));
    label_at(sink, composition_column, "Composition: ");
    // The composition text has no value column of its own: it follows its label directly, so its
    // colour is set by hand.
    sink.set_colour(colour::cyan);
    sink.text(world.text(TextSlot::hydrosphere_composition));
    sink.newline();

    const std::string& layout = world.text(TextSlot::surface_layout);
    // The names and the counts share one index from 0 to 3, and the last two names depend on the
    // surface layout.
    const WaterFeatureNames& names = water_feature_names(world);
    const auto feature = [&world](int offset) {
        return world.number(number_slot_after(NumberSlot::water_feature_first, offset));
    };
    // The layout's own text serves as the label, which gives a line such as "Oceans - Major:".
    label_at(sink, 1, layout);
    // Major and Minor are written out because both sets of names begin with them.
    labelled_number(sink, major_item, "- Major:", feature(0));
    labelled_number(sink, minor_item, "Minor:", feature(1));
    // The last two counts flow on after the one before instead of starting at a fixed column, so
    // two blanks keep them apart and the colour is switched for each label and value.
    sink.set_colour(colour::white);
    sink.text("  " + std::string(names[2]) + ": ");
    sink.set_colour(colour::cyan);
    sink.number(feature(2));
    sink.set_colour(colour::white);
    sink.text("  " + std::string(names[3]) + ": ");
    sink.set_colour(colour::cyan);
    sink.number(feature(3));
    sink.newline();
    // Ends the line of counts and leaves a blank one before the next title.
    sink.newline();
}

void write_resources(const WorldRecord& world, ReportSink& sink) {
    section_title(sink, "RESOURCES");
    for (std::size_t index = 0; index < resource_count; ++index) {
        // The rating at this offset belongs to the name at the same index, so the slots and
        // resource_names have to keep one order.
        const TextSlot rating = text_slot_after(TextSlot::resource_first, static_cast<int>(index));
        labelled_text(sink, resource_columns[index % resources_per_row], resource_names[index],
                      world.text(rating));
        // Breaks after indexes 3, 7, 11 and so on.
        if (index % resources_per_row == resources_per_row - 1) {
            sink.newline();
        }
    }
    // After a full last row this leaves a blank line; after a part row it would only end that row.
    sink.newline();
}

void write_government_and_law(const WorldRecord& world, ReportSink& sink) {
    section_title(sink, "GOVERNMENT AND LAW RELATED");
    // Set once for the whole loop, since both texts of a nation's line are values.
    sink.set_colour(colour::cyan);
    for (int nation = 0; nation < nation_count; ++nation) {
        sink.text(world.text(text_slot_after(TextSlot::nation_government_text_first, nation)));
        // A fixed column, so that the law profiles stand under each other whatever the length of
        // the government texts.
        sink.move_to(law_profile_column);
        sink.text(world.text(text_slot_after(TextSlot::law_profile_first, nation)));
        sink.newline();
    }
    labelled_text(sink, religious_item,
                  "Religious profile:", world.text(TextSlot::religious_profile));
    labelled_text(sink, tech_item, "Tech profile:", world.text(TextSlot::tech_profile));
    sink.newline();
}

} // namespace

// Only the exact text "Oceans" selects the first set; any other layout, an empty one included,
// gets the names for continents. Both sets are static, so the returned reference stays valid after
// the call.
const WaterFeatureNames& water_feature_names(const WorldRecord& world) {
    static constexpr WaterFeatureNames oceans = {"Major", "Minor", "Seas", "Islands"};
    static constexpr WaterFeatureNames continents = {"Major", "Minor", "Lakes", "Archip."};
    return world.text(TextSlot::surface_layout) == "Oceans" ? oceans : continents;
}

void write_hydrosphere_government_page(ReportPages& report, ReportSink& sink) {
    begin_page(report, sink, 2);
    write_hydrosphere(report.world, sink);
    write_resources(report.world, sink);
    write_government_and_law(report.world, sink);
    end_page(report, sink);
}

} // namespace geoscribe
