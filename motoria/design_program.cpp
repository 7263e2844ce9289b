#include "motoria/design_program.h"

#include "motoria/model/design_session.h"
#include "motoria/screens/design_menu.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/model/calculation_progress.h"
#include "motpost/model/design_reset.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/program_chain.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/host.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/answering_console.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace motoria {
namespace {

namespace fs = std::filesystem;
using motpost::HandOverState;

// The design of the file, its load's warnings added to `warnings`.
motpost::DesignRecord loaded_design(standutl::Context& context, motpost::Catalogue& catalogue,
                                    const fs::path& design_file,
                                    std::vector<std::string>& warnings) {
    std::vector<std::string> lines;
    try {
        lines = standutl::read_text_lines(design_file).lines;
    } catch (const standutl::DiskError& error) {
        throw StartError(error.what());
    }
    motpost::DesignRecord design;
    // The load's screens go nowhere: the design menu comes after it.
    motpost::SilentCalculation silent;
    const std::string name = name_on_drive_a(context.drives, design_file).value_or("");
    const motpost::LoadOutcome outcome =
        motpost::load_design_lines(silent, design, catalogue, lines, name);
    if (!outcome.loaded) {
        throw StartError(outcome.message);
    }
    warnings.insert(warnings.end(), outcome.warnings.begin(), outcome.warnings.end());
    return design;
}

// The design menu on the state, for as long as the program runs on it: true when the user hands
// it to the post-design program. What the state has to tell is told once.
int run_on_state(HandOverState& state, const fs::path& state_file) {
    std::optional<DesignSession> session;
    return motpost::run_on_handed_over_state(
        "motoria", state, state_file, motpost::post_design_program,
        [&session](standutl::Context& context, HandOverState& handed) {
            if (!session) {
                session.emplace(handed);
            }
            std::vector<std::string> warnings = std::move(handed.warnings);
            handed.warnings.clear();
            return run_design_menu(context, *session, std::move(warnings)) == MenuExit::post_design;
        });
}

} // namespace

std::optional<std::string> name_on_drive_a(const standutl::Drives& drives, const fs::path& file) {
    const auto root = drives.root('A');
    if (!root) {
        return std::nullopt;
    }
    const fs::path relative =
        fs::weakly_canonical(fs::absolute(file)).lexically_relative(fs::weakly_canonical(*root));
    if (relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    std::string name = "A:";
    for (const fs::path& part : relative) {
        name += "\\" + part.string();
    }
    return name;
}

HandOverState first_state(standutl::Context& context, const fs::path& catalogue_file,
                          const std::optional<fs::path>& design_file) {
    HandOverState state;
    try {
        state.catalogue = motpost::read_catalogue_file(catalogue_file, state.warnings);
    } catch (const motpost::CatalogueError& error) {
        throw StartError(error.what());
    }
    if (design_file) {
        state.design = loaded_design(context, state.catalogue, *design_file, state.warnings);
        // A file keeps it as it is loaded.
        state.saved_design = motpost::design_snapshot(state.design);
    } else {
        // A new design is in no file: unsaved.
        motpost::reset_design(state.design);
        settle_figures(state.design, state.catalogue);
    }
    state.design.program_version = motpost::stand_in_version;
    state.library = context.lib;
    return state;
}

int run_design_program(const fs::path& catalogue_file, const std::optional<fs::path>& design_file) {
    if (!motpost::on_a_terminal()) {
        std::cerr << "motoria: the design program needs a terminal\n";
        return 2;
    }
    standutl::Host host;
    // The loading's screens go nowhere: the design menu comes after it.
    standutl::AnsweringConsole no_terminal;
    standutl::RandomDice dice(host.clock().seconds_since_midnight());
    standutl::Context context = host.context(no_terminal, dice, motpost::program_options);
    HandOverState state;
    fs::path state_file;
    try {
        state = first_state(context, catalogue_file, design_file);
        // On standard error too, where they stay when the programs have ended.
        for (const std::string& warning : state.warnings) {
            std::cerr << "motoria: warning: " << warning << '\n';
        }
        state_file = motpost::create_state_file(context.environment);
    } catch (const std::runtime_error& error) {
        std::cerr << "motoria: " << error.what() << '\n';
        return 2;
    }
    return run_on_state(state, state_file);
}

int return_to_design_program(const fs::path& state_file) {
    HandOverState state;
    try {
        state = motpost::read_state_file(state_file);
    } catch (const motpost::StateFileError& error) {
        std::cerr << "motoria: " << error.what() << '\n';
        return 2;
    }
    return run_on_state(state, state_file);
}

} // namespace motoria
