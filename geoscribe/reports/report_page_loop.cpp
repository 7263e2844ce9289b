/*
 * Runs the report on the screen until an exception ends it. Each page's menu line sets
 * report.choice, which either picks the next page, restarts the program or goes to
 * print_or_file_report, whose notice then shows under page 1.
 */
#include "geoscribe/reports/report_page_loop.h"

#include "geoscribe/reports/kept_world.h"
#include "geoscribe/reports/printing_and_filing.h"
#include "geoscribe/reports/report_pages.h"
#include "standutl/context.h"
#include "standutl/program_flow.h"

namespace geoscribe {
namespace {

bool is_page_choice(const std::string& choice) {
    return choice.size() == 1 && choice[0] >= '1' && choice[0] <= '0' + report_page_count;
}

} // namespace

void run_report_pages(standutl::Context& context, WorldRecord& world) {
    ReportPages report{context, world};
    bool printed_or_filed = false;
    try {
        for (;;) {
            report.choice = "1";
            while (is_page_choice(report.choice)) {
                ScreenSink screen(context.console);
                write_report_page(report, screen, report.choice[0] - '0');
            }
            if (report.choice == "Q") {
                throw standutl::ProgramRestart{};
            }
            report.notice = print_or_file_report(context, world, report.choice);
            // Once set, this stays set: a later failed print gives an empty notice but does not
            // undo the earlier success.
            printed_or_filed = printed_or_filed || !report.notice.empty();
        }
    } catch (standutl::TerminalSignal& stop) {
        standutl::keep_unsaved_work(stop, [&]() -> standutl::KeptWork {
            if (printed_or_filed) {
                return std::nullopt;
            }
            return keep_world(context, world);
        });
        // The same exception goes on to the caller after the work is kept, so the stop still takes
        // effect.
        throw;
    }
}

} // namespace geoscribe
