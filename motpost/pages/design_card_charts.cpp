/*
 * Draws where a design's volume, weight, power and cost go, as SVG bars with captions, and repeats
 * the figures in a table. The figures by group are computed once and handed to each chart and to
 * the table, so a group's place in that list is its identity throughout: it picks the same colour
 * class everywhere. A Resource describes one limited quantity, which lets a single function draw
 * all the bars that have a limit. The cost has no limit and gets a chart of its own, one row a
 * group.
 */
#include "motpost/pages/design_card_charts.h"

#include "motpost/pages/slot_groups.h"
#include "standutl/format/picture_mask.h"
#include "standutl/format/text_util.h"
#include "standutl/web/bar_charts.h"
#include "standutl/web/html_page.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace motpost {
namespace {

using standutl::BarPart;
using standutl::MarkupWriter;
using standutl::SvgPoint;
using standutl::TextAnchor;

namespace layout {
// Units of the drawing, not pixels on the screen: the style sheet stretches each picture to the
// width of its column.
constexpr double width = 640;
constexpr double left = 16;
constexpr double right = 620;
// Leaves room above the bar for the limit's label, whose baseline is at 11, and for the limit
// line, which starts at 14.
constexpr double bar_top = 22;
constexpr double bar_height = 26;
// 22 + 26 + 6 puts the axis at 54, just below the bar.
constexpr double axis_y = bar_top + bar_height + 6;
// 38 units below the axis for its figures and title, 92 in all.
constexpr double height = axis_y + 38;
constexpr double row_height = 20;
// The cost bars start further right than the others because the group names stand to their left,
// ending at 182.
constexpr double cost_left = 190;
} // namespace layout

// A share in per cent to a tenth: "25.2%".
std::string percent(double share) {
    return standutl::trim_blanks(standutl::format_using("###.#", static_cast<float>(share))) + "%";
}

// A figure as the card's tables show it: grouped thousands, up to three decimals, trailing zeros
// dropped ("1,257.4", "0.018").
std::string shown(double figure) {
    std::string text = standutl::format_using("###,###,###.###", static_cast<float>(figure));
    text = standutl::trim_blanks(text);
    // Zeros are taken off only when there is a decimal point; without this test "100" would shrink
    // to "1". "1,257.400" becomes "1,257.4", and "12.000" loses its zeros and then the bare point.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

// One quantity with a limit, as write_resource_chart needs it: the words for titles and captions,
// the design's two totals, and where to find each group's share.
struct Resource {
    std::string_view id;
    std::string_view title; // "Volume"
    std::string_view unit;  // "kl"
    std::string_view limit; // "available"
    // A pointer to the member of GroupFigures that holds this quantity, so the same loop can add
    // up volume, weight or power.
    double GroupFigures::*figure;
    double available;
    double used;
};

// Counts from 1, as the style sheet's colours do: the first group is "group-1". The sheet has nine
// colours, so a tenth group would have none.
std::string group_class(std::size_t index) {
    return "group-" + std::to_string(index + 1);
}

// The parts of one resource's bar, each group marked "beyond" where it ends past the limit.
std::vector<BarPart> parts_of(const std::vector<GroupFigures>& groups, const Resource& resource) {
    std::vector<BarPart> parts;
    double so_far = 0;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const double figure = groups[index].*resource.figure;
        // A negative figure does not pull the running sum back, though its part is still handed on
        // so that parts and groups keep the same indexes.
        so_far += std::max(figure, 0.0);
        // With 10 available and groups of 6, 3 and 4 the sums are 6, 9 and 13, so only the third
        // is beyond. A group that ends exactly on the limit is not, nor is one with a figure of
        // zero after it.
        const bool beyond = figure > 0 && so_far > resource.available;
        parts.push_back({std::string(groups[index].name),
                         shown(figure) + " " + std::string(resource.unit), figure,
                         group_class(index) + (beyond ? " beyond" : "")});
    }
    return parts;
}

void write_resource_chart(MarkupWriter& out, const std::vector<GroupFigures>& groups,
                          const Resource& resource) {
    using namespace layout;
    // Judged by the design's own totals, while the "beyond" marks come from the running sum of the
    // groups.
    const bool over = resource.used > resource.available;
    const std::string unit(resource.unit);
    standutl::open_figure(out, "load");
    standutl::open_svg(out, width, height,
                       std::string(resource.title) + " by group against what is " +
                           std::string(resource.limit));
    out.open("g", {{"class", std::string("load-chart") + (over ? " over" : "")},
                   {"data-resource", std::string(resource.id)}});
    // The axis covers the larger of the two totals, so that both the end of the bar and the limit
    // line fall on it.
    const standutl::FigureAxis axis =
        standutl::figure_axis(std::max(resource.used, resource.available), 5, left, right);
    standutl::write_figure_axis(out, axis, bar_top - 4, axis_y,
                                std::string(resource.title) + " (" + unit + ")");
    const std::vector<BarPart> parts = parts_of(groups, resource);
    const double end = standutl::write_part_bar(out, axis.scale, bar_top, bar_height, parts);
    const double limit_at = axis.scale(resource.available);
    if (over) {
        // Written after the bar because SVG paints in document order; the style makes it
        // translucent, so the groups under it stay visible. It reaches 3 units above and below the
        // bar.
        standutl::svg_rect(out, "excess", {limit_at, bar_top - 3}, end - limit_at, bar_height + 6);
    }
    out.open("g", {{"class", "limit"}, {"data-value", standutl::svg_number(resource.available)}});
    standutl::svg_line(out, "limit-line", {limit_at, bar_top - 8},
                       {limit_at, bar_top + bar_height + 4});
    standutl::svg_text(out,
                       std::string(resource.limit) + " " + shown(resource.available) + " " + unit,
                       "limit-label", {limit_at, bar_top - 11},
                       limit_at > (left + right) / 2 ? TextAnchor::end : TextAnchor::start);
    out.close();
    out.close();
    out.close();
    // With 116.9 used of 100 this reads "Volume: 116.9 of 100 kl available used", and the excess
    // adds ", over by 16.9 kl" and the names of the groups beyond the line.
    std::string caption = std::string(resource.title) + ": " + shown(resource.used) + " of " +
                          shown(resource.available) + " " + unit + " " +
                          std::string(resource.limit) + " used";
    if (over) {
        caption += ", over by " + shown(resource.used - resource.available) + " " + unit +
                   "; beyond the line: ";
        const char* separator = "";
        for (const BarPart& part : parts) {
            // Reads the mark back from the class that parts_of set, so the caption names exactly
            // the groups outlined in the picture. It works only as long as group_class itself
            // never yields "beyond".
            if (part.css_class.find("beyond") != std::string::npos) {
                caption += separator + part.name;
                separator = ", ";
            }
        }
    }
    standutl::close_figure(out, caption);
}

// One bar a group with a cost, as long as its share of the total cost.
void write_cost_chart(MarkupWriter& out, const std::vector<GroupFigures>& groups, double total) {
    using namespace layout;
    // Keeps the indexes and not the groups, so a group holds its colour even when groups before it
    // cost nothing and are left out. The test on the total also guards the division.
    std::vector<std::size_t> costed;
    double largest_share = 0;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (groups[index].cost > 0 && total > 0) {
            costed.push_back(index);
            largest_share = std::max(largest_share, groups[index].cost / total * 100);
        }
    }
    // The picture grows with its rows: five costed groups end at 8 + 5 × 20 = 108, and the drawing
    // is 152 high with the axis below.
    const double rows_bottom = 8 + static_cast<double>(costed.size()) * row_height;
    standutl::open_figure(out, "cost-shares");
    standutl::open_svg(out, width, rows_bottom + 6 + 38,
                       "The cost by group as shares of the total");
    out.open("g", {{"class", "cost-chart"}, {"data-resource", "cost"}});
    // Scaled to the largest share and not to 100, so that a cost spread over many groups still
    // gives bars of a readable length.
    const standutl::FigureAxis axis = standutl::figure_axis(largest_share, 5, cost_left, right);
    standutl::write_figure_axis(out, axis, 4, rows_bottom + 6, "Share of the total cost (%)", "%");
    double row_top = 8;
    for (const std::size_t index : costed) {
        const double share = groups[index].cost / total * 100;
        const std::array<BarPart, 1> part = {
            {{std::string(groups[index].name), percent(share), share, group_class(index)}}};
        // A text's y is its baseline, so 4 units below the row's middle centre it by eye: in the
        // first row 8 + 10 + 4 = 22, beside a bar from 11 to 25.
        const double baseline = row_top + row_height / 2 + 4;
        standutl::svg_text(out, groups[index].name, "bar-label", {cost_left - 8, baseline},
                           TextAnchor::end);
        const double end =
            standutl::write_part_bar(out, axis.scale, row_top + 3, row_height - 6, part);
        standutl::svg_text(out, percent(share), "bar-value", {end + 5, baseline});
        row_top += row_height;
    }
    out.close();
    out.close();
    standutl::close_figure(out, "The cost by group, as shares of the total");
}

constexpr std::array<std::string_view, 6> table_headings = {
    "Group", "Volume (kl)", "Weight (tons)", "Power (MW)", "Cost (Cr)", "Share of cost"};

// Lists every group, those without a cost included, which the cost chart leaves out. The cells
// must follow the order of table_headings.
void write_group_table(MarkupWriter& out, const std::vector<GroupFigures>& groups, double total) {
    standutl::open_table(out, "grid groups", table_headings);
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const GroupFigures& group = groups[index];
        out.open("tr");
        out.open("th", {{"scope", "row"}});
        // An empty box that the style sheet colours, which makes the table the key to the bars'
        // colours.
        out.element("span", "", {{"class", "swatch " + group_class(index)}});
        out.text(group.name);
        out.close();
        for (const double figure : {group.volume, group.weight, group.power, group.cost}) {
            out.element("td", shown(figure));
        }
        // Without a total there is nothing to divide by, so the share is a dash.
        out.element("td", total > 0 ? percent(group.cost / total * 100) : "-");
        out.close();
    }
    standutl::close_table(out);
}

} // namespace

void write_load_charts(MarkupWriter& out, const DesignRecord& design) {
    const std::vector<GroupFigures> groups = group_figures(design);
    standutl::open_section(out, "loads", "Where it goes");
    std::vector<Resource> resources = {
        {"volume", "Volume", "kl", "available", &GroupFigures::volume, design.available_volume,
         design.used_volume},
    };
    // A design without lift has no weight limit to draw against, so that chart is dropped; the
    // table still shows the weights. The power is added afterwards to keep the order volume,
    // weight, power.
    if (design.available_lift > 0) {
        resources.push_back({"weight", "Weight", "tons", "lift", &GroupFigures::weight,
                             design.available_lift, design.used_weight});
    }
    resources.push_back({"power", "Power", "MW", "available", &GroupFigures::power,
                         design.available_power, design.used_power});
    out.open("div", {{"class", "charts"}});
    for (const Resource& resource : resources) {
        write_resource_chart(out, groups, resource);
    }
    write_cost_chart(out, groups, design.total_cost);
    out.close();
    write_group_table(out, groups, design.total_cost);
    out.close();
}

} // namespace motpost
