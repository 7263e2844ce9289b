// motpost: the post-design program of the vehicle design family. The main design program starts
// it with a hand-over state; on the command line it writes a design file's recalculated record
// as JSON.
#include "motpost/catalogue_file.h"
#include "motpost/command_line_json.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

namespace {

constexpr const char* version_text = "motpost (Terragraph) 8.8";
constexpr int exit_no_hand_over = 2;

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"motpost: the post-design program of the vehicle design family. The main design "
                 "program (motoria) starts it with the design it hands over.\nOn the command line "
                 "it loads a design file (.MTD) as the program does and writes the recalculated "
                 "design as JSON."};
    std::string catalogue = motpost::default_catalogue_path().string();
    std::string json_file;
    app.add_option("--catalogue", catalogue, "The component catalogue (a TOML file)")
        ->capture_default_str();
    app.add_option("--json", json_file,
                   "Load this design file, recalculate it and write the design record as JSON to "
                   "standard output, without the terminal");
    app.set_version_flag("--version", version_text);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, with status 0; a wrong command line with 2.
        return app.exit(error) == 0 ? 0 : 2;
    }

    if (json_file.empty()) {
        std::cerr << "motpost: there is no hand-over state: the main design program (motoria) "
                     "starts motpost with one; see motpost --help\n";
        return exit_no_hand_over;
    }
    try {
        return motpost::run_command_line_json({json_file, catalogue}, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "motpost: " << error.what() << '\n';
        return 1;
    }
}
