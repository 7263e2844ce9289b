#include "geoscribe/reports/page_header.h"

#include "geoscribe/reports/page_menu.h"
#include "standutl/screen/console.h"

#include <string>
#include <string_view>

namespace geoscribe {
namespace {

namespace colour = standutl::colour;

constexpr int header_world_column = 25;
constexpr int header_page_column = 73;

// The world's part of the header: name, code and star.
std::string world_part(const WorldRecord& world, std::string_view name) {
    std::string part(name);
    part += "  " + world.text(TextSlot::profile_code);
    part += "  " + world.text(TextSlot::star_type);
    part += " " + world.text(TextSlot::star_size);
    return part;
}

// On the screen the header keeps to one row, so that a page's last line stays above the menu
// line, with a blank before "PAGE": a name that would push "PAGE" onto a row of its own, or fill
// the columns up to it, is cut to leave that blank. The printed and filed header keeps the
// whole name.
std::string header_world_part(const WorldRecord& world) {
    const std::string& name = world.text(TextSlot::world_name);
    std::string part = world_part(world, name);
    const std::size_t room = header_page_column - header_world_column;
    if (world.output_to_printer || part.size() < room) {
        return part;
    }
    const std::size_t rest = part.size() - name.size();
    const std::size_t kept = room - 1 > rest ? room - 1 - rest : 0;
    return world_part(world, std::string_view(name).substr(0, kept));
}

} // namespace

void write_page_header(ReportPages& report, ReportSink& sink) {
    const WorldRecord& world = report.world;
    sink.clear_screen();
    sink.set_colour(colour::red);
    sink.text("WORLD DETAIL SHEET");
    sink.set_colour(colour::cyan);
    sink.move_to(header_world_column);
    sink.text(header_world_part(world));
    sink.set_colour(colour::red);
    sink.move_to(header_page_column);
    sink.text("PAGE");
    sink.number(report.page);
    sink.newline();
    sink.set_colour(colour::white);
    sink.newline();
}

void begin_page(ReportPages& report, ReportSink& sink, int page) {
    report.page = page;
    if (page == 1 || !report.world.output_to_printer) {
        write_page_header(report, sink);
    } else {
        sink.newline();
    }
}

void end_page(ReportPages& report, ReportSink& sink) {
    sink.set_colour(colour::white);
    if (!report.world.output_to_printer) {
        page_menu(report);
    }
}

} // namespace geoscribe
