// motoria: the design program of the vehicle family.
#include "motoria/design_program.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/screens/program_chain.h"
#include "standutl/format/number_text.h"
#include "standutl/program_flow.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{
        "motoria: the design program of the vehicle family. It designs a vehicle, aircraft or "
        "helicopter from nothing, or works on a design file, on a design menu under the status "
        "header: a screen for each group of choices, the figures worked out at every change, "
        "undo, save and load, and \"Post-design\", which hands the design to motpost's "
        "post-design menu; motpost's \"Main Menu\" comes back here with --state.\nThe terminal "
        "must be at least 80 x 25."};
    // Set before the option is added, because capture_default_str takes the variable's present
    // value as the default that the help shows.
    std::string catalogue_file = motpost::default_catalogue_path().string();
    std::optional<std::string> design_file;
    std::string state_file;
    auto* catalogue =
        app.add_option("--catalogue", catalogue_file, "The component catalogue (a TOML file)")
            ->capture_default_str();
    auto* design = app.add_option("design", design_file,
                                  "A design file (.MTD) to start with instead of a new design; "
                                  "its name is remembered when it lies on drive A");
    // The state file brings its own catalogue and design, so the parser refuses --state beside
    // either of them.
    app.add_option("--state", state_file, "The state file that motpost hands back")
        ->excludes(catalogue)
        ->excludes(design);
    app.set_version_flag("--version",
                         "motoria " + standutl::number_bare(motpost::stand_in_version));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, with status 0; a wrong command line with 2.
        return app.exit(error) == 0 ? 0 : 2;
    }

    try {
        // An empty name counts as no --state at all and leads to a first start.
        if (!state_file.empty()) {
            return motoria::return_to_design_program(state_file);
        }
        std::optional<std::filesystem::path> design_path;
        if (design_file) {
            design_path = *design_file;
        }
        return motoria::run_design_program(catalogue_file, design_path);
    } catch (const standutl::TerminalSignal& caught) {
        // The terminal is restored by now: what was kept is told where the user sees it.
        standutl::tell_kept_work(caught, "motoria", std::cerr);
        // The default action is put back before the signal is raised again, so that the process
        // ends by the signal itself and its parent can see that. The return below matters only if
        // raise comes back: it gives the shell's form of the status, 130 for signal 2.
        std::signal(caught.number, SIG_DFL);
        std::raise(caught.number);
        return 128 + caught.number;
    } catch (const std::exception& error) {
        // What the two starts do not catch themselves ends here with status 1, which keeps it
        // apart from the 2 of a wrong command line or a state that cannot be made or read.
        std::cerr << "motoria: " << error.what() << '\n';
        return 1;
    }
}
