// motoria: the stand-in for the main design program of the vehicle family.
#include "motoria/stand_in.h"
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
        "motoria: a small STAND-IN for the main design program of the vehicle family, with only "
        "what motpost needs of it. It builds a state from the catalogue and a design file (or a "
        "new design) and starts motpost's post-design menu on it. Started again by motpost's "
        "\"Main Menu\" with --state, it shows the design and offers to return to the "
        "post-design menu or to quit.\nThe terminal must be at least 80 x 25."};
    std::string catalogue_file = motpost::default_catalogue_path().string();
    std::optional<std::string> design_file;
    std::string state_file;
    auto* catalogue =
        app.add_option("--catalogue", catalogue_file, "The component catalogue (a TOML file)")
            ->capture_default_str();
    auto* design = app.add_option("design", design_file,
                                  "A design file (.MTD) to start with instead of a new design; "
                                  "its name is remembered when it lies on drive A");
    app.add_option("--state", state_file, "The state file that motpost hands back")
        ->excludes(catalogue)
        ->excludes(design);
    app.set_version_flag("--version",
                         "motoria (stand-in) " + standutl::number_bare(motpost::stand_in_version));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, with status 0; a wrong command line with 2.
        return app.exit(error) == 0 ? 0 : 2;
    }

    try {
        if (!state_file.empty()) {
            return motoria::run_stand_in(state_file);
        }
        std::optional<std::filesystem::path> design_path;
        if (design_file) {
            design_path = *design_file;
        }
        return motoria::start_post_design_program(catalogue_file, design_path);
    } catch (const standutl::TerminalSignal& caught) {
        // The terminal is restored by now: what was kept is told where the user sees it.
        standutl::tell_kept_work(caught, "motoria", std::cerr);
        std::signal(caught.number, SIG_DFL);
        std::raise(caught.number);
        return 128 + caught.number;
    } catch (const std::exception& error) {
        std::cerr << "motoria: " << error.what() << '\n';
        return 1;
    }
}
