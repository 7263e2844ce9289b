#include "motpost/cli/command_line_batch.h"

#include "motpost/cli/command_line_support.h"
#include "motpost/files/directory_batch.h"
#include "motpost/files/help_sources.h"
#include "motpost/motpost_options.h"
#include "motpost/profile/profile_writer.h"
#include "motpost/screens/batch.h"
#include "standutl/format/cp437.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/ordered_work.h"
#include "standutl/quiet_run.h"

#include <algorithm>

namespace motpost {
namespace {

namespace fs = std::filesystem;

// The files of a save with the profile kept instead of written, and no description set.
class CapturedProfile : public SaveFiles {
public:
    explicit CapturedProfile(standutl::Context& context) : beside_(context) {}

    std::optional<std::vector<std::string>> read_if_present(std::string_view file) override {
        return beside_.read_if_present(file);
    }
    void write(std::string_view, const std::vector<std::string>& lines) override {
        profile = lines;
    }
    void describe(std::string_view, std::string_view) override {}

    std::vector<std::string> profile;

private:
    DirectSaveFiles beside_;
};

void print_lines(std::ostream& output, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        output << standutl::cp437::to_utf8(line) << "\r\n";
    }
}

// The worst of two outcomes: a file that could not be read outweighs a design that does not fit.
int worse(int status, int other) {
    return std::max(status, other);
}

// The messages name a design by its name on drive A, which the user knows as a host path.
void replace_all(std::string& text, const std::string& name, const std::string& shown) {
    for (std::size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + shown.size())) {
        text.replace(at, name.size(), shown);
    }
}

// A design of a directory as the user knows it: by its host name (a name found without regard
// to case, in its own spelling), or by the name listed for one the drive does not lead to (a link
// out of the directory).
std::string shown_file(const DirectoryBatch& files, const fs::path& directory,
                       const std::string& file) {
    try {
        return standutl::shown_name(directory / files.host_path(file).filename());
    } catch (const standutl::DiskError&) {
        return standutl::shown_name(directory / file.substr(files.directory().size()));
    }
}

// A line of the program's characters for the terminal, in UTF-8, with the control characters a
// file's name may hold shown as "?": no name in a directory moves the cursor or retitles the
// window.
std::string terminal_line(std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }, '?');
    return standutl::cp437::to_utf8(text);
}

// Why a directory given on the command line cannot be re-saved, naming it as given: the file
// layer names it as the drive root it is mapped as ("no such directory: A:\\").
std::string directory_failure(const fs::path& directory, const standutl::DiskError& error) {
    std::string message = error.what();
    const std::string drive_root = "A:\\";
    if (message.find(drive_root) == std::string::npos) {
        return directory.string() + ": " + message;
    }
    replace_all(message, drive_root, directory.string());
    return message;
}

// A directory that could not be re-saved, named as the user gave it.
void tell_directory_error(std::ostream& errors, const fs::path& directory,
                          const standutl::DiskError& error) {
    if (error.number == standutl::disk_error::in_use) {
        errors << program_prefix << directory.string() << " is being written by another run\n";
        return;
    }
    errors << program_prefix << directory_failure(directory, error) << '\n';
}

int status_of(const DesignOutcome& outcome) {
    switch (outcome.result) {
    case DesignResult::fits:
        return exit_status::all_fit;
    case DesignResult::does_not_fit:
        return exit_status::some_do_not_fit;
    case DesignResult::not_loaded:
    case DesignResult::not_saved:
        break;
    }
    return exit_status::unreadable;
}

} // namespace

int print_profile(const fs::path& catalogue_file, const fs::path& design_file,
                  standutl::Clock& clock, std::ostream& output, std::ostream& errors) {
    std::optional<CommandDesign> loaded =
        load_command_design(catalogue_file, design_file, stand_in_design(), errors);
    if (!loaded) {
        return exit_status::unreadable;
    }
    auto& [catalogue, design] = *loaded;
    standutl::QuietRun run(standutl::directory_of(design_file), no_settings(), clock,
                           program_options);
    standutl::Context& context = run.context();
    // The design's directory is drive A, where the profile step finds the notes beside it.
    CapturedProfile files(context);
    write_profile(context, design, catalogue, "A:\\" + standutl::shown_name(design_file.filename()),
                  index_mode::menu_save, files);
    print_lines(output, files.profile);
    return output ? exit_status::all_fit : exit_status::unreadable;
}

int resave_directories(const fs::path& catalogue_file, const std::vector<fs::path>& directories,
                       const std::optional<fs::path>& help_root, standutl::Clock& clock,
                       std::ostream& output, std::ostream& errors, unsigned loaders) {
    std::optional<Catalogue> catalogue = read_catalogue(catalogue_file, errors);
    if (!catalogue) {
        return exit_status::unreadable;
    }
    standutl::QuietRun run(fs::current_path(), no_settings(), clock, program_options);
    standutl::Context& context = run.context();
    // The help-source files have a drive of their own, so that every directory can be drive A.
    std::optional<standutl::Drives> help_drive;
    std::optional<HelpSources> help;
    if (help_root && !fs::is_directory(*help_root)) {
        errors << program_prefix
               << "no such directory for the help-source files: " << help_root->string() << '\n';
        return exit_status::unreadable;
    }
    if (help_root) {
        help_drive.emplace(*help_root, no_settings());
        help_drive->map('A', *help_root);
        help.emplace(*help_drive, "A:\\");
    }

    DesignRecord design = stand_in_design();
    int status = exit_status::all_fit;
    // A directory whose designs were not all saved: the help-source files would not match it.
    std::optional<fs::path> not_saved;
    for (const fs::path& directory : directories) {
        run.host().drives().map('A', directory);
        std::optional<DirectoryBatch> files;
        try {
            files.emplace(context, "A:\\", help ? &*help : nullptr);
        } catch (const standutl::DiskError& error) {
            tell_directory_error(errors, directory, error);
            status = exit_status::unreadable;
            continue;
        }
        try {
            const std::vector<std::string> designs = files->design_files();
            const DirectoryResult result = resave_directory(
                context, design, *catalogue, *files,
                help ? index_mode::help_source : index_mode::batch_save,
                [&](int number, const DesignOutcome& outcome) {
                    const std::string shown = shown_file(*files, directory, outcome.file);
                    // The message is in the program's characters, host paths in it too.
                    DesignOutcome told = outcome;
                    replace_all(told.message, outcome.file, shown);
                    output << terminal_line(progress_text(number, static_cast<int>(designs.size()),
                                                          shown, told))
                           << '\n';
                    for (const std::string& warning : outcome.warnings) {
                        errors << program_prefix << "warning: " << terminal_line(shown) << ": "
                               << warning << '\n';
                    }
                    status = worse(status, status_of(outcome));
                },
                standutl::worker_count(loaders));
            if (result == DirectoryResult::unchanged) {
                errors << program_prefix << directory.string()
                       << ": stopped at a design that could not be saved; no file there is "
                          "changed\n";
                not_saved = directory;
            }
        } catch (const standutl::DiskError& error) {
            tell_directory_error(errors, directory, error);
            status = exit_status::unreadable;
            not_saved = directory;
        }
    }
    if (help && not_saved) {
        errors << program_prefix << "help-source files not written: the designs of "
               << not_saved->string() << " are not all saved\n";
    } else if (help) {
        try {
            help->write();
        } catch (const standutl::DiskError& error) {
            errors << program_prefix << "help-source files not written: " << error.what() << '\n';
            status = exit_status::unreadable;
        }
    }
    return output ? status : exit_status::unreadable;
}

} // namespace motpost
