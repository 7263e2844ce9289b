/*
 * Turns a design file into text, and a text back into a saved design, with the exit status telling
 * the outcome. Export loads, writes and then looks at the stream. Import goes through catalogue,
 * text, target name, design and save in that order, and a step that fails returns before the next,
 * so the save is reached only with a text accepted whole.
 */
#include "motpost/cli/command_line_design_text.h"

#include "motpost/cli/command_line_batch.h"
#include "motpost/cli/command_line_support.h"
#include "motpost/files/design_loading.h"
#include "motpost/files/design_saving.h"
#include "motpost/files/design_text.h"
#include "motpost/files/design_text_reader.h"
#include "motpost/files/record_toml.h"
#include "motpost/motpost_options.h"
#include "standutl/format/cp437.h"
#include "standutl/host/disk_error.h"
#include "standutl/quiet_run.h"

#include <cstdio>
#include <ctime>

namespace motpost {
namespace {

namespace fs = std::filesystem;

// A message of the save names the design by its name on drive A; the user knows the host path.
std::string with_host_path(std::string message, const std::string& dos_name,
                           const fs::path& host_path) {
    const std::string shown = host_path.string();
    // The search goes on behind the inserted path, so a host path that itself contains the name is
    // not replaced again without end.
    for (std::size_t at = message.find(dos_name); at != std::string::npos;
         at = message.find(dos_name, at + shown.size())) {
        message.replace(at, dos_name.size(), shown);
    }
    return message;
}

} // namespace

int export_design(const fs::path& catalogue_file, const fs::path& design_file, std::ostream& output,
                  std::ostream& errors) {
    const std::optional<CommandDesign> loaded =
        load_command_design(catalogue_file, design_file, stand_in_design(), errors);
    if (!loaded) {
        return exit_status::unreadable;
    }
    output << design_text(loaded->design, loaded->catalogue);
    // A stream that has failed by now, as on a full disk, gives 2 although the design was loaded.
    return output ? exit_status::all_fit : exit_status::unreadable;
}

fs::path imported_design_file(const ImportRequest& request) {
    if (request.design_file) {
        fs::path file = *request.design_file;
        // Only the last part of the path changes; the directory asked for stays.
        file.replace_filename(design_file_name(file.filename().string()));
        return file;
    }
    fs::path file = request.text_file;
    // Only the last extension is replaced: pump.v2.toml gives pump.v2.MTD, and a name without one
    // gets .MTD added.
    file.replace_extension(".MTD");
    return file;
}

int import_design(const ImportRequest& request, standutl::Clock& clock, std::ostream& output,
                  std::ostream& errors) {
    std::optional<Catalogue> catalogue = read_catalogue(request.catalogue, errors);
    if (!catalogue) {
        return exit_status::unreadable;
    }
    std::string text;
    try {
        text = record_toml::read_toml_file(request.text_file);
    } catch (const standutl::DiskError& error) {
        errors << program_prefix << error.what() << '\n';
        return exit_status::unreadable;
    }
    const fs::path design_file = imported_design_file(request);
    // The design's directory is drive A, where the save finds the notes beside it.
    const std::string dos_name = "A:\\" + standutl::shown_name(design_file.filename());
    DesignFromText imported;
    try {
        imported = import_design_text(text, request.text_file.string(), *catalogue,
                                      stand_in_design(), dos_name);
    } catch (const DesignTextError& error) {
        errors << program_prefix << error.what() << "; nothing is written\n";
        return exit_status::unreadable;
    }
    tell_warnings(imported.warnings, errors);

    standutl::QuietRun run(standutl::directory_of(design_file), no_settings(), clock,
                           program_options);
    standutl::Context& context = run.context();
    DirectSaveFiles files(context);
    const SaveOutcome saved =
        save_design(context, imported.design, *catalogue, dos_name, index_mode::menu_save, files);
    // Any message counts as a failure, even when the outcome says that the design was saved.
    if (!saved.saved || !saved.message.empty()) {
        errors << program_prefix << with_host_path(saved.message, dos_name, design_file) << '\n';
        return exit_status::unreadable;
    }
    // Only the value 1 counts as fitting. The files are written by now, so this changes the line
    // and the status, not the save.
    const bool fits = imported.design.valid == 1;
    output << standutl::cp437::to_utf8(standutl::shown_name(design_file)) << " saved "
           << (fits ? standutl::cp437::to_utf8(std::string(1, standutl::cp437::square_root))
                    : std::string("No: the design does not fit"))
           << '\n';
    if (!output) {
        return exit_status::unreadable;
    }
    return fits ? exit_status::all_fit : exit_status::some_do_not_fit;
}

std::string CommandLineClock::date_text() const {
    const std::optional<std::string> epoch = environment_("SOURCE_DATE_EPOCH");
    // Anything but 1 to 12 digits falls back to the system's date. The limit keeps std::stoll
    // below from overflowing, and the digit test leaves it no sign, blank or text to meet.
    if (!epoch || epoch->empty() || epoch->find_first_not_of("0123456789") != std::string::npos ||
        epoch->size() > 12) {
        return system_.date_text();
    }
    const std::time_t seconds = static_cast<std::time_t>(std::stoll(*epoch));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    // tm_mon counts from 0 and tm_year from 1900, hence the additions: 86400 seconds is one day
    // after the start of 1970 and gives 01-02-1970, month first.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_year + 1900);
    return text;
}

} // namespace motpost
