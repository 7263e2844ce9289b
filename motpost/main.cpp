// motpost: the post-design program of the vehicle design family. The main design program starts
// it with a hand-over state (--state); without one it starts the main design program at once. On
// the command line it writes a design file's recalculated record as JSON, a design's profile, or
// re-saves whole directories of designs, and turns a design file into readable text and back.
#include "motpost/cli/command_line_batch.h"
#include "motpost/cli/command_line_design_text.h"
#include "motpost/cli/command_line_json.h"
#include "motpost/cli/command_line_pages.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/screens/post_design_program.h"
#include "standutl/host/host_clock.h"
#include "standutl/program_flow.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* version_text = "motpost (Terragraph) 8.8";

} // namespace

// Runs in three stages: the command line is parsed and checked, then the jobs that work without
// the terminal run in a block of their own, then come --json, the post-design menu and the start
// of the main design program. The two blocks differ in the exit status they give for an exception.
int main(int argc, char** argv) {
    CLI::App app{"motpost: the post-design program of the vehicle design family. The main design "
                 "program (motoria) starts it with the design it hands over in a state file; "
                 "without one, motpost starts the main design program at once. The terminal must "
                 "be at least 80 x 25.\nOn the command line it loads a design file (.MTD) as the "
                 "program does and writes the recalculated design as JSON or its profile, or "
                 "re-saves every design of directories; --html writes a design's card as a web "
                 "page and --fleet "
                 "the cards of whole directories with their index; --export writes a design as "
                 "readable text (TOML) "
                 "and --import makes the design file, its profile and description from such a "
                 "text."};
    // Has to be set before the option is added, because capture_default_str copies the value held
    // at that moment into the help text.
    std::string catalogue = motpost::default_catalogue_path().string();
    std::string json_file;
    std::string state_file;
    app.add_option("--catalogue", catalogue, "The component catalogue (a TOML file)")
        ->capture_default_str();
    auto* json = app.add_option(
        "--json", json_file,
        "Load this design file, recalculate it and write the design record as JSON to "
        "standard output, without the terminal");
    std::string profile_file;
    std::vector<std::string> resave_directories;
    std::string help_root;
    auto* profile = app.add_option("--profile", profile_file,
                                   "Load this design file and write its profile, as a save writes "
                                   "it, to standard output; no file is written");
    // expected(1, -1) takes one or more directories, so the words that follow belong to this
    // option until the next option begins.
    auto* resave =
        app.add_option("--resave", resave_directories,
                       "Load, recalculate and save every design file of these directories with "
                       "its profile and description, one line a design; exit status 1 when a "
                       "design does not fit, 2 when a design or directory cannot be read")
            ->expected(1, -1);
    // needs makes the parser refuse --help-files without --resave, so the jobs below need not
    // check for it.
    app.add_option("--help-files", help_root,
                   "With --resave: build the help-source files (MOTQCN.TXT, MOTIND?.TXT, "
                   "MOTQH.TXT) of all the profiles in this directory")
        ->needs(resave);
    std::string export_file;
    std::string import_file;
    std::string output_file;
    auto* export_text = app.add_option(
        "--export", export_file,
        "Load this design file and write it as text (TOML) to standard output: components by "
        "their catalogue names, the figures the recalculation works out in [computed]");
    auto* import_text = app.add_option(
        "--import", import_file,
        "Build the design of this text, recalculate it as a load does and save it as a save from "
        "the menu does: the design file, its profile and their descriptions; exit status 1 when "
        "the design does not fit, 2 when the text is refused (nothing is written) or a file "
        "cannot be written");
    std::string html_file;
    std::vector<std::string> fleet_directories;
    auto* html = app.add_option(
        "--html", html_file,
        "Load this design file and write its card to standard output: one self-contained web "
        "page with every item of its profile, the weapons as a table, whether it fits, and "
        "pictures of where its volume, weight, power and cost go; exit status 2 when the design "
        "cannot be read");
    auto* fleet =
        app.add_option("--fleet", fleet_directories,
                       "Write a card for every design file of these directories into the "
                       "directory of -o, with index.html listing them all by class and cost; "
                       "only pages whose content changed are written, and the cards of designs "
                       "no longer there are removed; exit status 2 when a design or directory "
                       "cannot be read or a page cannot be written")
            ->expected(1, -1);
    auto* output = app.add_option("-o,--output", output_file,
                                  "With --import: the design file to write (by default the "
                                  "text's name with .MTD, beside it); with --fleet: the "
                                  "directory for the cards and the index (made when missing)");
    auto* state = app.add_option("--state", state_file,
                                 "The hand-over state file of the main design program: the "
                                 "post-design menu on the terminal");
    // CLI11 records an exclusion on both options, so each pair is stated once and the chains grow
    // shorter: 5, 4, 3, 2 and 1 make the 15 pairs of these six options.
    json->excludes(profile)
        ->excludes(resave)
        ->excludes(state)
        ->excludes(export_text)
        ->excludes(import_text);
    profile->excludes(resave)->excludes(state)->excludes(export_text)->excludes(import_text);
    resave->excludes(state)->excludes(export_text)->excludes(import_text);
    export_text->excludes(import_text)->excludes(state);
    import_text->excludes(state);
    // --html is set against all the other modes, --fleet included, which is why the next loop does
    // not list it again.
    for (CLI::Option* other : {json, profile, resave, state, export_text, import_text, fleet}) {
        html->excludes(other);
    }
    for (CLI::Option* other : {json, profile, resave, state, export_text, import_text}) {
        fleet->excludes(other);
    }
    // -o belongs to --import and --fleet; --fleet cannot go without it.
    app.callback([&] {
        if (output->count() > 0 && import_text->count() == 0 && fleet->count() == 0) {
            throw CLI::ValidationError("-o,--output", "needs --import or --fleet");
        }
        if (fleet->count() > 0 && output->count() == 0) {
            throw CLI::RequiredError("--fleet needs -o OUTDIR");
        }
    });
    app.set_version_flag("--version", version_text);
    try {
        // On failure app.exit prints the help, the version or the error and returns CLI11's own
        // code, such as 105 for a ValidationError; all codes but 0 are folded into 2.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, with status 0; a wrong command line with 2.
        return app.exit(error) == 0 ? 0 : 2;
    }

    // The modes exclude each other, so at most one of these is set and the order of the tests
    // inside does not decide anything. --json is not among them and is handled further down.
    if (!profile_file.empty() || !resave_directories.empty() || !export_file.empty() ||
        !import_file.empty() || !html_file.empty() || !fleet_directories.empty()) {
        try {
            motpost::CommandLineClock clock;
            if (!html_file.empty()) {
                return motpost::print_card(catalogue, html_file, clock, std::cout, std::cerr);
            }
            if (!fleet_directories.empty()) {
                // The callback has already made sure that -o was given. The last field is true
                // when standard error is a terminal and false when it is redirected, to a file for
                // example.
                motpost::FleetRequest request{catalogue,
                                              {fleet_directories.begin(), fleet_directories.end()},
                                              output_file,
                                              0,
                                              ::isatty(STDERR_FILENO) != 0};
                return motpost::write_fleet(request, clock, std::cout, std::cerr);
            }
            if (!export_file.empty()) {
                return motpost::export_design(catalogue, export_file, std::cout, std::cerr);
            }
            if (!import_file.empty()) {
                // The design file stays unset unless -o names one; the import then uses the text's
                // own name with .MTD, beside the text.
                motpost::ImportRequest request{catalogue, import_file, std::nullopt};
                if (!output_file.empty()) {
                    request.design_file = output_file;
                }
                return motpost::import_design(request, clock, std::cout, std::cerr);
            }
            if (!profile_file.empty()) {
                return motpost::print_profile(catalogue, profile_file, clock, std::cout, std::cerr);
            }
            // Needs no test of its own: the outer condition held and the other five modes have
            // returned, so only --resave is left.
            const std::vector<std::filesystem::path> directories(resave_directories.begin(),
                                                                 resave_directories.end());
            // Stays empty without --help-files, which tells resave_directories that no help-source
            // files are wanted.
            std::optional<std::filesystem::path> help;
            if (!help_root.empty()) {
                help = help_root;
            }
            return motpost::resave_directories(catalogue, directories, help, clock, std::cout,
                                               std::cerr);
        } catch (const std::exception& error) {
            // Status 2 keeps an exception apart from 1, which --resave and --import use for a
            // design that does not fit.
            std::cerr << "motpost: " << error.what() << '\n';
            return 2;
        }
    }
    try {
        // Runs in this block, so an exception from --json ends with status 1, not the 2 of the
        // modes above.
        if (!json_file.empty()) {
            return motpost::run_command_line_json({json_file, catalogue}, std::cout, std::cerr);
        }
        // The catalogue option is not passed on here: the state file carries its own catalogue
        // tables.
        if (!state_file.empty()) {
            return motpost::run_post_design_program(state_file);
        }
        // Reached when no mode was asked for, also with --catalogue alone, whose value is then not
        // used.
        return motpost::start_main_design_program();
    } catch (const standutl::TerminalSignal& caught) {
        // The terminal is restored by now: what was kept is told where the user sees it.
        standutl::tell_kept_work(caught, "motpost", std::cerr);
        // The default action is put back and the signal raised again so that the process ends by
        // the signal itself and its parent can see that. The message has to come before this,
        // since raise normally does not return.
        std::signal(caught.number, SIG_DFL);
        std::raise(caught.number);
        // Only reached when the raised signal did not end the process, for example because it is
        // blocked. It gives the status a shell would show: 143 for SIGTERM, which is 15.
        return 128 + caught.number;
    } catch (const std::exception& error) {
        // Reports a failure of --json, the menu or the start of the main design program, after the
        // terminal signals have been dealt with above.
        std::cerr << "motpost: " << error.what() << '\n';
        return 1;
    }
}
