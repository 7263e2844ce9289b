#include "geoscribe/reports/printing_and_filing.h"

#include "geoscribe/reports/report_pages.h"
#include "standutl/context.h"
#include "standutl/dialogs/file_selector.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

namespace geoscribe {
namespace {

constexpr std::size_t longest_title = 80;
constexpr char form_feed = '\f';
constexpr const char* survey_directory = "A:\\";
constexpr const char* survey_extension = "STM";

// Keeps the world's printing flag set while the pages are written, whatever happens.
class PrintingFlag {
public:
    explicit PrintingFlag(WorldRecord& world) : world_(world) { world_.output_to_printer = true; }
    ~PrintingFlag() { world_.output_to_printer = false; }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;

private:
    WorldRecord& world_;
};

void clear_whole_screen(standutl::Context& context) {
    context.console.set_window();
    context.console.set_colour(standutl::colour::white, standutl::colour::black);
    context.console.clear_screen();
}

void tell_failure(standutl::Context& context, const std::string& message) {
    clear_whole_screen(context);
    standutl::show_notice(context, message);
}

void print_report(standutl::Context& context, WorldRecord& world) {
    const std::string report = printed_pages_text(context, world) + form_feed;
    try {
        context.printer.print(report);
    } catch (const standutl::PrinterError& error) {
        tell_failure(context, std::string("The report was not printed (") + error.what() + ")");
    }
}

void file_report(standutl::Context& context, WorldRecord& world) {
    clear_whole_screen(context);
    std::string directory = survey_directory;
    std::string confirm = "Y";
    const std::string file = standutl::select_file(
        context, survey_file_title(world.text(TextSlot::world_name)), directory, survey_extension,
        confirm, standutl::ExistingFile::appended);
    if (file.empty()) {
        return;
    }
    const std::string block = filing_block(context, world);
    try {
        standutl::append_text(context.drives.drive_path(file), block);
    } catch (const standutl::DiskError& error) {
        tell_failure(context, "Disk error (" + std::to_string(error.number) +
                                  ") - the survey was not added to " + file);
    }
}

} // namespace

void write_printed_pages(standutl::Context& context, WorldRecord& world, TextSink& sink) {
    const PrintingFlag printing(world);
    ReportPages report{context, world};
    for (int page = 1; page <= report_page_count; ++page) {
        write_report_page(report, sink, page);
    }
}

std::string printed_pages_text(standutl::Context& context, WorldRecord& world) {
    TextSink sink;
    write_printed_pages(context, world, sink);
    return sink.collected();
}

std::string filing_block(standutl::Context& context, WorldRecord& world) {
    TextSink sink;
    sink.newline();
    write_printed_pages(context, world, sink);
    return sink.collected();
}

std::string survey_file_title(std::string_view world_name) {
    std::string title = "Give name of file to add survey to (";
    title += world_name;
    title += ")";
    if (title.size() <= longest_title) {
        return title;
    }
    if (world_name.size() <= longest_title) {
        return std::string(world_name);
    }
    return std::string(world_name.substr(0, longest_title - 1));
}

void print_or_file_report(standutl::Context& context, WorldRecord& world, std::string_view choice) {
    if (choice == "P") {
        print_report(context, world);
    } else {
        file_report(context, world);
    }
}

} // namespace geoscribe
