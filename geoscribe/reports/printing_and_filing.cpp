/*
 * Turns a world's report into text and sends it to the printer or appends it to a chosen file.
 * print_or_file_report picks the way; both ways collect the pages through write_printed_pages and
 * hand the finished text to print_sheet_text or file_sheet_text. Those two take text and not a
 * world, so they can also send a sheet that was built earlier. The string they return is a notice
 * for the user, and an empty one means that nothing went out.
 */
#include "geoscribe/reports/printing_and_filing.h"

#include "geoscribe/reports/report_pages.h"
#include "standutl/context.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/format/cp437.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

namespace geoscribe {
namespace {

constexpr std::size_t longest_title = 80;
constexpr char form_feed = '\f';
constexpr std::string_view survey_directory = "A:\\";
constexpr const char* survey_extension = "STM";

// Keeps the world's printing flag set while the pages are written, whatever happens.
class PrintingFlag {
public:
    // While the flag is set, end_page leaves out the menu line, which would otherwise stop for an
    // answer after each page.
    explicit PrintingFlag(WorldRecord& world) : world_(world) { world_.output_to_printer = true; }
    // This clears the flag and does not bring back an earlier value, so two of these must not
    // overlap on one world.
    ~PrintingFlag() { world_.output_to_printer = false; }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;

private:
    WorldRecord& world_;
};

void clear_whole_screen(standutl::Context& context) {
    // The window is reset first, so that the clearing covers the whole screen.
    context.console.set_window();
    context.console.set_colour(standutl::colour::white, standutl::colour::black);
    context.console.clear_screen();
}

void tell_failure(standutl::Context& context, const std::string& message) {
    clear_whole_screen(context);
    standutl::show_notice(context, message);
}

} // namespace

std::string print_sheet_text(standutl::Context& context, std::string_view pages) {
    try {
        // The form feed is added here and not in printed_pages_text, so that text kept for other
        // uses has none.
        context.printer.print(std::string(pages) + form_feed);
    } catch (const standutl::PrinterError& error) {
        tell_failure(context, std::string("The report was not printed (") + error.what() + ")");
        return {};
    }
    return printed_notice(context.environment);
}

std::string file_sheet_text(standutl::Context& context, std::string_view world_name,
                            std::string_view block) {
    clear_whole_screen(context);
    const std::optional<std::string> chosen =
        standutl::choose_file(context, survey_file_title(world_name), survey_extension,
                              {.directory = std::string(survey_directory),
                               .confirm = true,
                               .existing = standutl::ExistingFile::appended});
    if (!chosen) {
        return {};
    }
    const std::string& file = *chosen;
    try {
        // drive_path turns the chosen name into the host's path; the messages keep the name as the
        // user chose it.
        standutl::append_text(context.drives.drive_path(file), block);
    } catch (const standutl::DiskError& error) {
        tell_failure(context, "Disk error (" + std::to_string(error.number) +
                                  ") - the survey was not added to " + file);
        return {};
    }
    return filed_notice(file);
}

void write_printed_pages(standutl::Context& context, WorldRecord& world, TextSink& sink) {
    const PrintingFlag printing(world);
    // The pages get a ReportPages of their own, so that counting through them leaves the screen
    // report's page, choice and menu option alone.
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
    // The words around the name take 37 characters, so a name of up to 43 fits the full title; one
    // of 44 to 80 stands alone.
    if (title.size() <= longest_title) {
        return title;
    }
    if (world_name.size() <= longest_title) {
        return std::string(world_name);
    }
    return std::string(world_name.substr(0, longest_title - 1));
}

// PRINTER_COMMAND is looked up first and so wins when both settings are there.
std::string printed_notice(const standutl::Environment& environment) {
    // The settings are host text; the screen shows code page 437.
    if (const auto command = environment("PRINTER_COMMAND")) {
        return "Printed with " + standutl::cp437::from_utf8(*command);
    }
    if (const auto file = environment("PRINTER_FILE")) {
        return "Printed to " + standutl::cp437::from_utf8(*file);
    }
    return "Printed to PRN.TXT";
}

std::string filed_notice(std::string_view dos_path) {
    // "A:\X.STM" becomes "Filed in X.STM"; a path that starts otherwise keeps its drive.
    if (dos_path.starts_with(survey_directory)) {
        dos_path.remove_prefix(survey_directory.size());
    }
    return "Filed in " + std::string(dos_path);
}

std::string print_or_file_report(standutl::Context& context, WorldRecord& world,
                                 std::string_view choice) {
    if (choice == "P") {
        return print_sheet_text(context, printed_pages_text(context, world));
    }
    // Every choice but "P" ends here, so the caller must sort out pages and "Q" first. The block
    // is complete before the file selector opens.
    return file_sheet_text(context, world.text(TextSlot::world_name), filing_block(context, world));
}

} // namespace geoscribe
