#include "geoscribe/reports/page_header.h"

#include "geoscribe/reports/page_menu.h"
#include "standutl/screen/console.h"

namespace geoscribe {
namespace {

namespace colour = standutl::colour;

constexpr int header_world_column = 25;
constexpr int header_page_column = 73;

} // namespace

void write_page_header(ReportPages& report, ReportSink& sink) {
    const WorldRecord& world = report.world;
    sink.clear_screen();
    sink.set_colour(colour::red);
    sink.text("WORLD DETAIL SHEET");
    sink.set_colour(colour::cyan);
    sink.move_to(header_world_column);
    sink.text(world.text(TextSlot::world_name));
    sink.text("  ");
    sink.text(world.text(TextSlot::profile_code));
    sink.text("  ");
    sink.text(world.text(TextSlot::star_type));
    sink.text(" ");
    sink.text(world.text(TextSlot::star_size));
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
